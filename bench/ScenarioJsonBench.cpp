// The tool's to-json and from-json of the sample world's
// "Scenarios\Sample Full.scn" beside its format, in one run: each command as
// a user runs it (start-up on the data directory, open, convert, write a
// file), so the three compare directly; and both with --raw, which read and
// write the file's own statements without the editor's objects.
//   build/bench/scenario_json_bench

#include "CommandLine.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string kData = TARNOWYN_SAMPLE_DATA_DIR;
const std::string kScenario = kData + "/Scenarios/Sample Full.scn";

std::string BenchPath(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("scenario-json-bench-" + std::to_string(getpid()) + name))
        .string();
}

int RunTool(std::vector<std::string> args)
{
    args.insert(args.begin(), "scenario-tool");
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    std::FILE* quiet = std::fopen("/dev/null", "w");
    const int status = RunScenarioTool(static_cast<int>(argv.size()), argv.data(), quiet, quiet);
    std::fclose(quiet);
    return status;
}

void RunEach(benchmark::State& state, const std::vector<std::string>& args)
{
    for (auto _ : state) {
        if (RunTool(args) != 0) {
            state.SkipWithError("the command failed");
            break;
        }
    }
    std::error_code ignored;
    std::filesystem::remove(args.back(), ignored); // the output file
}

void BM_Format(benchmark::State& state)
{
    RunEach(state, {"format", "--data", kData, kScenario, "-o", BenchPath(".scn")});
}
BENCHMARK(BM_Format)->Unit(benchmark::kMillisecond);

void BM_ToJson(benchmark::State& state)
{
    RunEach(state, {"to-json", "--data", kData, kScenario, "-o", BenchPath(".json")});
}
BENCHMARK(BM_ToJson)->Unit(benchmark::kMillisecond);

void BM_FromJson(benchmark::State& state)
{
    const std::string json = BenchPath("-input.json");
    if (RunTool({"to-json", "--data", kData, kScenario, "-o", json}) != 0) {
        state.SkipWithError("to-json failed");
        return;
    }
    RunEach(state, {"from-json", "--data", kData, json, "-o", BenchPath("-back.scn")});
    std::filesystem::remove(json);
}
BENCHMARK(BM_FromJson)->Unit(benchmark::kMillisecond);

void BM_ToJsonRaw(benchmark::State& state)
{
    RunEach(state, {"to-json", "--raw", kScenario, "-o", BenchPath("-raw.json")});
}
BENCHMARK(BM_ToJsonRaw)->Unit(benchmark::kMillisecond);

void BM_FromJsonRaw(benchmark::State& state)
{
    const std::string json = BenchPath("-raw-input.json");
    if (RunTool({"to-json", "--raw", kScenario, "-o", json}) != 0) {
        state.SkipWithError("to-json --raw failed");
        return;
    }
    RunEach(state, {"from-json", "--raw", json, "-o", BenchPath("-raw-back.scn")});
    std::filesystem::remove(json);
}
BENCHMARK(BM_FromJsonRaw)->Unit(benchmark::kMillisecond);

} // namespace
