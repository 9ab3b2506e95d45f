#pragma once

// The religion database: ten tables of eleven floats, each indexed by
// religion. Table 0 holds the per-religion values that the scenario's global
// data reads and writes; tables 1 to 9 hold the numeric columns of
// "db\religion.csv", kept but not used by the editor.

inline constexpr int kReligionTableCount = 10;

// Table 0 at religion, where REFORMED reads the PROTESTANT entry and
// CREFCATHOLIC the CATHOLIC one; 0 for a value outside 0..10.
float GetReligionValue(int religion);

// Stores into table 0 at religion itself; values outside 0..10 are ignored.
void SetReligionValue(int religion, float value);

// Any table's entry; 0 outside the tables.
float ReligionTableValue(int table, int religion);

// Reads "db\religion.csv": a header line, then one row per religion in value
// order (a name and nine whole numbers, stored divided by 100), ended by
// "END". Rows beyond the eleventh are ignored. Table 0 is set to 0.
void LoadReligionDatabase();

// Every entry of every table back to 0.
void ResetReligionDatabase();

inline constexpr const char* kReligionDatabaseFileName = "db\\religion.csv";
