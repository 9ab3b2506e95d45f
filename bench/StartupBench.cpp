#include "map/MapLoader.h"
#include "map/MapView.h"
#include "base/DataPath.h"
#include "platform/HeadlessPlatform.h"
#include "platform/MainWindow.h"
#include "shell/EditorMapFactory.h"
#include "shell/EditorShell.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The build's generated sample data directory.
const std::string& SampleDataDirectory()
{
    static const std::string directory = TARNOWYN_SAMPLE_DATA_DIR;
    return directory;
}

// Stands where the Qt window would: keeps a copy of the last picture the
// display presented.
class CFrameKeeper : public IMainWindowView {
public:
    void TitleChanged() override {}
    void TabsChanged() override {}
    void MenuChanged() override {}
    void MenuItemChanged(int) override {}
    void FocusMap() override {}
    void StatusChanged() override {}
    void FrameChanged(const CFrame& frame) override
    {
        width = frame.width;
        height = frame.height;
        pixels.clear();
        for (int y = 0; y < frame.height; ++y) {
            const std::uint16_t* row = frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.pitch;
            pixels.insert(pixels.end(), row, row + frame.width);
        }
    }

    // Empty when the picture is missing, has the wrong size or is one flat
    // colour (nothing of the map was drawn); otherwise what is wrong.
    std::string Fault() const
    {
        if (pixels.empty())
            return "no frame was presented";
        if (width != CMainWindow::kMapWidth || height != CMainWindow::kMapHeight)
            return "the frame is " + std::to_string(width) + " x " + std::to_string(height);
        for (std::uint16_t pixel : pixels) {
            if (pixel != pixels.front())
                return {};
        }
        return "the frame is one flat colour";
    }

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint16_t> pixels;
};

// The editor's start-up as `scenario-editor --data DIR [SCENARIO]` runs it,
// through the first pass of the main loop (which sleeps its 10 ms before it
// draws and presents). Teardown is outside the timed region; it releases the
// shell's state and the map's tables so that every iteration loads from
// nothing.
void RunStartup(benchmark::State& state, const char* scenario)
{
    const std::string& directory = SampleDataDirectory();
    SetDataDirectory(directory);
    CHeadlessPlatform platform(nullptr);
    CPlatformScope scope(platform);
    for (auto _ : state) {
        CFrameKeeper frames;
        std::string fault;
        {
            const auto begin = std::chrono::steady_clock::now();
            CEditorShell shell;
            shell.Window().SetView(&frames);
            if (!shell.Start(CreateEditorMap)) {
                fault = "the editor did not start";
            } else {
                if (scenario != nullptr)
                    shell.OpenScenario(scenario); // as typed; the document resolves it
                shell.RunPass();
                const auto end = std::chrono::steady_clock::now();
                state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
                if (scenario != nullptr && !shell.ScenarioLoaded())
                    fault = "the scenario was not opened";
                else if (!platform.Shown().empty())
                    fault = "a box was shown: " + DescribeBox(platform.Shown().front().box);
                else
                    fault = frames.Fault();
            }
            shell.Window().SetView(nullptr);
        }
        ReleaseMap();
        CMapView::Reset();
        if (!fault.empty()) {
            state.SkipWithError(fault.c_str());
            break;
        }
    }
    SetDataDirectory(".");
}

void BM_StartupToFirstFrame(benchmark::State& state)
{
    RunStartup(state, nullptr);
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_StartupWithTemplateToFirstFrame(benchmark::State& state)
{
    RunStartup(state, "Scenarios\\Scenario Template");
}
BENCHMARK(BM_StartupWithTemplateToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
