#pragma once

#include "shell/EditorShell.h"
#include "base/DataPath.h"
#include "support/RecordingEditorMap.h"
#include "support/TestFiles.h"

#include <memory>
#include <string>
#include <vector>

// An editor shell started on the test data, drawing on a map that records
// what the shell asks of it, with the platform that answers its boxes. The
// data directory goes back to "." when it is gone.
struct CStartedEditorShell {
    CStartedEditorShell()
    {
        SetDataDirectory(TARNOWYN_TEST_DATA_DIR);
        auto fake = std::make_unique<CRecordingEditorMap>(log);
        map = fake.get();
        started = shell.Start([&fake] { return std::move(fake); });
    }
    ~CStartedEditorShell() { SetDataDirectory("."); }
    CStartedEditorShell(const CStartedEditorShell&) = delete;
    CStartedEditorShell& operator=(const CStartedEditorShell&) = delete;

    CRecordingPlatform platform;
    std::vector<std::string> log;
    CRecordingEditorMap* map = nullptr;
    CEditorShell shell;
    bool started = false;
};
