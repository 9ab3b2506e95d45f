#pragma once

#include "base/DataPath.h"
#include "document/Game.h"
#include "shell/Startup.h"

#include <string>

// The editor's start-up on the data directory, for the length of one run.
class CStartedCore {
public:
    explicit CStartedCore(const std::string& dataDirectory)
    {
        SetDataDirectory(dataDirectory);
        LoadStartupData();
    }
    ~CStartedCore()
    {
        game.Clear();
        ReleaseStartupData();
    }
    CStartedCore(const CStartedCore&) = delete;
    CStartedCore& operator=(const CStartedCore&) = delete;

    CGame game;
};
