/*
 * Turns window events into text in order of arrival, so a test can compare a whole sequence at
 * once. Keys are logged as the number of their enum value, so expected lines depend on the order
 * of that enum.
 */
#pragma once

#include "platform/MainWindow.h"

#include <string>
#include <vector>

// Logs what reaches a main window's handler, one line per event.
class CRecordingWindowHandler : public IMainWindowHandler {
public:
    void OnCreate(CMainWindow&) override { log.push_back("create"); }
    void OnKeyDown(Key key) override { log.push_back("down " + std::to_string(static_cast<int>(key))); }
    void OnKeyUp(Key key) override { log.push_back("up " + std::to_string(static_cast<int>(key))); }
    void OnMouseDown(MouseButton button, int x, int y, bool ctrl) override
    {
        // A left press at 5, 7 with control held gives "left 5,7 ctrl"; a button other than Left
        // is logged as "right".
        log.push_back(std::string(button == MouseButton::Left ? "left " : "right ") + std::to_string(x) + "," +
                      std::to_string(y) + (ctrl ? " ctrl" : ""));
    }
    void OnTabChange(int index) override { log.push_back("tab " + std::to_string(index)); }
    void OnMenuCommand(int id) override { log.push_back("menu " + std::to_string(id)); }
    void OnActivate(bool active) override { log.push_back(active ? "active" : "inactive"); }
    void OnClose() override { log.push_back("close"); }

    std::vector<std::string> log;
};
