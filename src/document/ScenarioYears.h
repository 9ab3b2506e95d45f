#pragma once

#include <string>

// The years a scenario file covers, as the Properties dialog shows them: the
// years of the global data's start and end dates, else the header's start
// and end years; 0 where the file gives neither.
struct CScenarioYears {
    int start = 0;
    int end = 0;
};

// Reads only the header and global data of the scenario file name (a path or
// a data name, as CGame::OpenScenario takes it), so that the years of a file
// can be shown before it replaces the open scenario: nothing of the open
// scenario changes, and the file's messages are shown to nobody (they show
// when the file is opened). A file that cannot be read gives no years.
CScenarioYears ReadScenarioYears(const std::string& name);
