#include "map/MapLoader.h"
#include "map/MapView.h"
#include "platform/DataPath.h"
#include "platform/HeadlessPlatform.h"
#include "platform/MainWindow.h"
#include "sampledata/SampleDataWriter.h"
#include "shell/EditorMapFactory.h"
#include "shell/EditorShell.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The generated sample data, written once per run into a temporary folder
// and removed at exit.
class CSampleData {
public:
    CSampleData()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "startup-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("startup_bench: mkdtemp");
            std::exit(1);
        }
        path = pattern;
        std::string error;
        if (!CSampleDataWriter(nullptr).Write(path, error)) {
            std::fprintf(stderr, "startup_bench: the sample data cannot be written: %s\n", error.c_str());
            std::exit(1);
        }
    }
    ~CSampleData()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    const std::string& Path() const { return path; }

private:
    std::string path;
};

const std::string& SampleDataDirectory()
{
    static CSampleData data;
    return data.Path();
}

// Stands where the Qt window would: keeps a copy of the last picture the
// display presented.
class CFrameKeeper : public IMainWindowView {
public:
    void TitleChanged() override {}
    void TabsChanged() override {}
    void MenuChanged() override {}
    void FocusMap() override {}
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
                    fault = "a box was shown: " + CHeadlessPlatform::DescribeBox(platform.Shown().front().box);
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
