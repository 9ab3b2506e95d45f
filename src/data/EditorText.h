#pragma once

class CStringTree;

// The editor's own interface texts (labels, tab titles, menu items, messages),
// looked up by keys such as "T_SCENARIO_EDITOR" and loaded from
// "config\editor.csv".

// Loads the file into a new table, replacing the previous one. A key given
// twice shows the duplicate box; lines whose key starts with '#' are comments,
// and the key "#EOF" ends the file.
void LoadEditorTexts();

// The text of key, or "UNKNOWN STRING WANTED\n" (also before any load).
const char* EditorText(const char* key);

// The current table; null before the first load.
const CStringTree* EditorTextTable();

inline constexpr const char* kEditorTextFileName = "config\\editor.csv";
