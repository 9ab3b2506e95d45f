#pragma once

#include "document/Game.h"
#include "support/TestFiles.h"

#include <string>

// A started editor core on the fixture data directory (tests/golden/data)
// with boxes recorded, and a temporary folder for scenario files.
class CScenarioFixture {
public:
    CScenarioFixture();
    ~CScenarioFixture();

    // Writes text to a file in the temporary folder and opens it as File >
    // Open does. Answers the file's path.
    std::string OpenText(const std::string& text, const std::string& fileName = "test.scn");
    // Opens an existing file as File > Open does.
    void OpenFile(const std::string& path);
    // Saves as Save does into the temporary folder and answers the bytes.
    std::string SaveToText(const std::string& fileName = "saved.scn");

    CRecordingPlatform platform;
    CTempDir dir;
    CGame game;
};
