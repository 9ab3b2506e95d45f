/*
 * Turns each window event into one string in a log the handler owns, in the order the events
 * arrive, so a test can compare a whole sequence at once. Nothing is filtered or merged: repeated
 * events give repeated entries.
 */
#pragma once

#include "platform/MainWindow.h"

#include <string>
#include <vector>

// Logs what reaches a main window's handler, one line per event.
class CRecordingWindowHandler : public IMainWindowHandler {
public:
    void OnCreate(CMainWindow&) override { log.push_back("create"); }
    // Keys are logged as their enum numbers, so expected texts should be built from the same cast.
    void OnKeyDown(Key key) override { log.push_back("down " + std::to_string(static_cast<int>(key))); }
    void OnKeyUp(Key key) override { log.push_back("up " + std::to_string(static_cast<int>(key))); }
    void OnMouseDown(MouseButton button, int x, int y, bool ctrl) override
    {
        // A button other than Left is logged as "right". Ctrl with the left button at (10, 20)
        // gives "left 10,20 ctrl".
        log.push_back(std::string(button == MouseButton::Left ? "left " : "right ") + std::to_string(x) + "," +
                      std::to_string(y) + (ctrl ? " ctrl" : ""));
    }
    void OnMapResize(int width, int height) override
    {
        log.push_back("resize " + std::to_string(width) + "," + std::to_string(height));
    }
    void OnMapHover(int x, int y) override { log.push_back("hover " + std::to_string(x) + "," + std::to_string(y)); }
    void OnMapWheel(const CWheelInput& wheel) override
    {
        // Position first, then the angles, then the modifiers with ctrl before shift: "wheel 10,20
        // 0,120 ctrl shift".
        log.push_back("wheel " + std::to_string(wheel.x) + "," + std::to_string(wheel.y) + " " +
                      std::to_string(wheel.angleX) + "," + std::to_string(wheel.angleY) +
                      (wheel.ctrl ? " ctrl" : "") + (wheel.shift ? " shift" : ""));
    }
    void OnMapDrag(int dx, int dy) override { log.push_back("drag " + std::to_string(dx) + "," + std::to_string(dy)); }
    void OnTabChange(int index) override { log.push_back("tab " + std::to_string(index)); }
    void OnMenuCommand(int id) override { log.push_back("menu " + std::to_string(id)); }
    void OnActivate(bool active) override { log.push_back(active ? "active" : "inactive"); }
    void OnClose() override { log.push_back("close"); }

    std::vector<std::string> log;
};
