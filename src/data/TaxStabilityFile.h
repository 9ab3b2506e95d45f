#pragma once

// "db\tax_stab.csv" is held open from start-up to exit; nothing is read from
// it, but a missing file shows the "excel file not found" box at start-up.

// Opens the file (closing an earlier handle first).
void OpenTaxStabilityFile();
void CloseTaxStabilityFile();

// True while a handle is held and the file is open.
bool IsTaxStabilityFileOpen();

inline constexpr const char* kTaxStabilityFileName = "db\\tax_stab.csv";
