#pragma once

// The part of the editor's start-up that needs no window: the heap's reuse
// policy, the text tables, the databases, the keyword table and the global
// data with its first scenario header, read from the data directory in the
// editor's order. The editor and the command-line tool both start this way.
void LoadStartupData();

// Releases what LoadStartupData holds open.
void ReleaseStartupData();
