/*
 * Appends one line of text to a shared log for each drawing, view or selection call, so a test can
 * compare the order of calls as plain strings. The two queries, ZoomLevel and ProvinceAtScreen,
 * answer from public fields the test sets, and leave no entry in the log.
 */
#pragma once

#include "shell/EditorMap.h"

#include <string>
#include <vector>

// A map that records what the shell asks of it.
class CRecordingEditorMap : public IEditorMap {
public:
    // Keeps a reference, so the log must outlive the map; CStartedEditorShell declares its log
    // before the shell for that order of destruction.
    explicit CRecordingEditorMap(std::vector<std::string>& sharedLog) : log(sharedLog) {}
    void Draw(int layer) override { log.push_back("draw " + std::to_string(layer)); }
    void ScrollView(int dx, int dy) override { log.push_back("scroll " + std::to_string(dx) + "," + std::to_string(dy)); }
    void ZoomIn() override { log.push_back("zoom in"); }
    void ZoomOut() override { log.push_back("zoom out"); }
    void ResizeView(int width, int height) override
    {
        log.push_back("resize " + std::to_string(width) + "," + std::to_string(height));
    }
    void ZoomAt(int x, int y, int steps) override
    {
        // Signs are kept: two steps back at (10, 20) read "zoom at 10,20,-2".
        log.push_back("zoom at " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(steps));
    }
    void PanView(int dx, int dy) override { log.push_back("pan " + std::to_string(dx) + "," + std::to_string(dy)); }
    int ZoomLevel() const override { return zoomLevel; }
    void PickProvince(int x, int y) override { log.push_back("pick " + std::to_string(x) + "," + std::to_string(y)); }
    // Ignores the position: the answer is the same for the whole screen until the test changes the
    // field.
    int ProvinceAtScreen(int, int) override { return provinceUnderMouse; }
    void CentreView(int x, int y) override { log.push_back("centre " + std::to_string(x) + "," + std::to_string(y)); }
    void SetMapMode(int country, int mode) override
    {
        log.push_back("mode " + std::to_string(country) + "," + std::to_string(mode));
    }
    void MarkMapDirty() override { log.push_back("dirty"); }
    void SelectProvince(int p) override { log.push_back("select " + std::to_string(p)); }
    void ProvinceChanged(int p) override { log.push_back("changed " + std::to_string(p)); }
    void DrawUnitIcons(int country) override
    {
        std::string entry = "unit icons " + std::to_string(country);
        // The counter is read through the pointer at the moment of the call, so it must still
        // exist then. Country 3 with a count of 2 gives "unit icons 3 after frame 2"; with no
        // counter the entry ends after the 3.
        if (presentedFrames != nullptr)
            entry += " after frame " + std::to_string(*presentedFrames);
        log.push_back(entry);
    }

    std::vector<std::string>& log;
    int provinceUnderMouse = kNoProvince;
    // What ZoomLevel answers; the stand-in does not zoom.
    int zoomLevel = 0;
    // When set, the entry of an icon draw also tells how many frames had
    // been presented by then.
    const int* presentedFrames = nullptr;
};
