// Opening and saving a scenario of 150 countries that own every land province
// of the generated sample world, each with a city in every province, a
// ruler, historical rulers and leaders, a loan, relations towards every
// other country and the rest of a full country block.
//
// Opening and saving the sample world's "Scenarios\Sample Full.scn" beside
// tokenizing the same file and reading its statement heads with no object
// built, so that they can be compared in one run (Arg 0); saving is also
// measured without its file, and its file alone. When
// TARNOWYN_BENCH_SCENARIO names a scenario file, it is measured too (Arg 1),
// with the databases of TARNOWYN_BENCH_DATA (default: the generated sample
// data).
//   build/bench/scenario_file_bench

#include "base/AtomicFile.h"
#include "base/DataPath.h"
#include "script/KeywordTable.h"
#include "data/CountryTags.h"
#include "document/Game.h"
#include "document/ScenarioFile.h"
#include "platform/HeadlessPlatform.h"
#include "script/ScriptWriter.h"
#include "script/TokenStream.h"
#include "shell/Startup.h"
#include "world/CountryTable.h"
#include "world/ProvinceIds.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kCountries = 150;

// Country ids 1..150 without the pseudo-country 80.
std::vector<int> CountryIds()
{
    std::vector<int> ids;
    for (int id = 1; static_cast<int>(ids.size()) < kCountries; ++id) {
        if (id != 80)
            ids.push_back(id);
    }
    return ids;
}

std::string CountryBlock(int id, const std::vector<int>& provinces, const std::vector<int>& ids)
{
    std::string list;
    for (int p : provinces)
        list += std::to_string(p) + " ";
    std::string text = "country = {\r\n\ttag = " + std::string(CountryIdToTag(id)) +
                       "\r\n\ttreasury = 150.5 badboy = 3 vp = 12 manpower = 20 inflation = 0.1\r\n"
                       "\tpolicy = { aristocracy = 4 centralization = 6 quality = 7 serfdom = 3 }\r\n"
                       "\tculture = { type = french type = basque }\r\n"
                       "\ttechnology = { land = { level = 12 value = 40 } naval = { level = 8 } group = latin }\r\n"
                       "\tledger = { income = { 1 2 3 4 5 6 } lastmonthincome = 4.5 }\r\n"
                       "\treligion = { type = catholic catholic = 1 protestant = 0.5 }\r\n"
                       "\tmonarch = { name = \"Ruler\" MIL = 5 DIP = 6 ADM = 7 startdate = { year = 1480 } }\r\n"
                       "\tmonarchtable = { historicalmonarch = { name = \"Heir\" MIL = 4 startdate = { year = 1510 } } "
                       "historicalmonarch = { name = \"Second\" MIL = 3 } }\r\n"
                       "\tleadertable = { historicalleader = { name = \"General\" rank = 2 fire = 3 shock = 2 } "
                       "historicalleader = { name = \"Admiral\" category = admiral } }\r\n"
                       "\tloan = { tag = bank interest = 5 amount = 300 expirydate = { year = 1500 } }\r\n"
                       "\tdiplomacy = {\r\n";
    for (int other : ids) {
        if (other != id)
            text += "\t\trelation = { tag = " + std::string(CountryIdToTag(other)) + " value = " +
                    std::to_string((id * 7 + other * 13) % 401 - 200) + " }\r\n";
    }
    text += "\t}\r\n\townedprovinces = { " + list + "}\r\n\tcontrolledprovinces = { " + list +
            "}\r\n\tknownprovinces = { " + list + "}\r\n\tnationalprovinces = { " + list + "}\r\n";
    for (int p : provinces)
        text += "\tcity = { name = \"Town\" location = " + std::to_string(p) +
                " population = 6000 fortress = { level = 2 } shipyard = yes }\r\n";
    return text + "}\r\n";
}

class CBenchScenario {
public:
    CBenchScenario()
        : directory(std::filesystem::temp_directory_path() / ("scenario-file-bench-" + std::to_string(getpid())))
    {
        SetDataDirectory(TARNOWYN_SAMPLE_DATA_DIR);
        LoadStartupData();
        std::filesystem::create_directories(directory);
        input = (directory / "countries.scn").string();
        output = (directory / "saved.scn").string();
        const std::vector<int> ids = CountryIds();
        std::vector<std::vector<int>> owned(ids.size());
        int next = 0;
        for (int p = 1; p < kProvinceCount; ++p) {
            if (GetProvince(p)->terrain < kFirstWaterTerrain)
                owned[next++ % ids.size()].push_back(p);
        }
        std::string text = "header = { name = \"Bench\" startyear = 1492 endyear = 1792 }\r\n"
                           "globaldata = { startdate = { year = 1492 month = january day = 1 } }\r\n";
        for (std::size_t i = 0; i < ids.size(); ++i)
            text += CountryBlock(ids[i], owned[i], ids);
        std::ofstream(input, std::ios::binary) << text;
        bytes = text.size();
    }
    ~CBenchScenario() { std::filesystem::remove_all(directory); }

    std::filesystem::path directory;
    std::string input;
    std::string output;
    std::size_t bytes = 0;
    CHeadlessPlatform platform{nullptr};
    CPlatformScope scope{platform};
};

int CountryCount()
{
    int count = 0;
    for (int id = 0; id < kCountrySlotCount; ++id)
        count += CountryExists(id) ? 1 : 0;
    return count;
}

CBenchScenario& Scenario()
{
    static CBenchScenario scenario;
    return scenario;
}

// A scenario file as the user has it: 0 the sample world's full scenario,
// 1 the one TARNOWYN_BENCH_SCENARIO names.
class CGivenScenario {
public:
    explicit CGivenScenario(int input)
        : output(std::filesystem::temp_directory_path() / ("scenario-file-bench-" + std::to_string(getpid()) + ".scn"))
    {
        const char* data = std::getenv("TARNOWYN_BENCH_DATA");
        SetDataDirectory(input == 1 && data != nullptr ? data : TARNOWYN_SAMPLE_DATA_DIR);
        LoadStartupData();
        path = input == 1 ? std::getenv("TARNOWYN_BENCH_SCENARIO") : ResolveDataPath("Scenarios\\Sample Full.scn");
        bytes = std::filesystem::file_size(path);
    }
    ~CGivenScenario() { std::filesystem::remove(output); }

    std::string path;
    std::filesystem::path output;
    std::size_t bytes = 0;
    CHeadlessPlatform platform{nullptr};
    CPlatformScope scope{platform};
};

CGivenScenario& GivenScenario(int input)
{
    static std::unique_ptr<CGivenScenario> scenario;
    static int loaded = -1;
    if (loaded != input) {
        scenario.reset();
        scenario = std::make_unique<CGivenScenario>(input);
        loaded = input;
    }
    return *scenario;
}

void GivenInputs(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(0);
    if (std::getenv("TARNOWYN_BENCH_SCENARIO") != nullptr)
        benchmark->Arg(1);
}

void SetBytes(benchmark::State& state, std::size_t bytes)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}

// The yardstick for opening and saving: every token of the file.
void BM_TokenizeScenario(benchmark::State& state)
{
    CGivenScenario& scenario = GivenScenario(static_cast<int>(state.range(0)));
    RegisterKeywords();
    long tokens = 0;
    for (auto _ : state) {
        CTokenStream stream;
        stream.Open(scenario.path.c_str(), "r");
        while (stream.Next())
            ++tokens;
        stream.Close();
    }
    benchmark::DoNotOptimize(tokens);
    SetBytes(state, scenario.bytes);
}
BENCHMARK(BM_TokenizeScenario)->Apply(GivenInputs)->Unit(benchmark::kMillisecond);

// Every token of the file taken through statement heads, as the object
// readers take them, with nothing read into objects: what Open costs beyond
// tokenizing before any object is built.
void BM_ReadScenarioStatements(benchmark::State& state)
{
    CGivenScenario& scenario = GivenScenario(static_cast<int>(state.range(0)));
    RegisterKeywords();
    long heads = 0;
    for (auto _ : state) {
        CTokenStream stream;
        stream.Open(scenario.path.c_str(), "r");
        for (int head; (head = stream.ReadStatement()) != -1;) {
            if (head == 0)
                stream.Next();
            heads += head == 1;
        }
        stream.Close();
    }
    benchmark::DoNotOptimize(heads);
    SetBytes(state, scenario.bytes);
}
BENCHMARK(BM_ReadScenarioStatements)->Apply(GivenInputs)->Unit(benchmark::kMillisecond);

// File > Open with the databases already loaded.
void BM_OpenScenario(benchmark::State& state)
{
    CGivenScenario& scenario = GivenScenario(static_cast<int>(state.range(0)));
    CGame game;
    for (auto _ : state) {
        if (!game.OpenScenario(scenario.path).IsOk())
            state.SkipWithError("the scenario did not open");
    }
    SetBytes(state, scenario.bytes);
}
BENCHMARK(BM_OpenScenario)->Apply(GivenInputs)->Unit(benchmark::kMillisecond);

// File > Save of the opened scenario, to a file beside the temporary folder.
void BM_SaveScenario(benchmark::State& state)
{
    CGivenScenario& scenario = GivenScenario(static_cast<int>(state.range(0)));
    CGame game;
    if (!game.OpenScenario(scenario.path).IsOk())
        state.SkipWithError("the scenario did not open");
    for (auto _ : state) {
        if (!game.Save(scenario.output.string()))
            state.SkipWithError("the scenario was not saved");
    }
    SetBytes(state, scenario.bytes);
}
BENCHMARK(BM_SaveScenario)->Apply(GivenInputs)->Unit(benchmark::kMillisecond);

// The text File > Save writes, put together in memory as Save does it:
// saving without the file system's part (the temporary file, the page cache
// and the rename).
void BM_SaveScenarioText(benchmark::State& state)
{
    CGivenScenario& scenario = GivenScenario(static_cast<int>(state.range(0)));
    CGame game;
    if (!game.OpenScenario(scenario.path).IsOk())
        state.SkipWithError("the scenario did not open");
    for (auto _ : state) {
        CScriptWriter out;
        WriteScenario(out);
        benchmark::DoNotOptimize(out.TakeText());
    }
    SetBytes(state, scenario.bytes);
}
BENCHMARK(BM_SaveScenarioText)->Apply(GivenInputs)->Unit(benchmark::kMillisecond);

// The file system's part of File > Save alone: the saved text, prepared
// once, written to a temporary file beside the target and renamed over the
// file of the previous round, as Save does it. On ext4 the rename over an
// existing file also starts the new file's write-back.
void BM_ReplaceSavedFile(benchmark::State& state)
{
    CGivenScenario& scenario = GivenScenario(static_cast<int>(state.range(0)));
    CGame game;
    if (!game.OpenScenario(scenario.path).IsOk())
        state.SkipWithError("the scenario did not open");
    CScriptWriter out;
    WriteScenario(out);
    const std::string text = out.TakeText();
    for (auto _ : state) {
        CAtomicFile file(scenario.output.string());
        if (!file.Write(text) || !file.Commit())
            state.SkipWithError("the file was not replaced");
    }
    SetBytes(state, scenario.bytes);
}
BENCHMARK(BM_ReplaceSavedFile)->Apply(GivenInputs)->Unit(benchmark::kMillisecond);

void BM_OpenScenarioWithCountries(benchmark::State& state)
{
    CBenchScenario& scenario = Scenario();
    CGame game;
    for (auto _ : state) {
        if (!game.OpenScenario(scenario.input).IsOk())
            state.SkipWithError("the scenario did not open");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * scenario.bytes));
}
BENCHMARK(BM_OpenScenarioWithCountries)->Unit(benchmark::kMillisecond);

void BM_SaveScenarioWithCountries(benchmark::State& state)
{
    CBenchScenario& scenario = Scenario();
    CGame game;
    if (!game.OpenScenario(scenario.input).IsOk() || CountryCount() != kCountries)
        state.SkipWithError("the scenario did not open with its countries");
    for (auto _ : state) {
        if (!game.Save(scenario.output))
            state.SkipWithError("the scenario was not saved");
    }
    state.counters["saved_bytes"] = static_cast<double>(std::filesystem::file_size(scenario.output));
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(scenario.output)));
}
BENCHMARK(BM_SaveScenarioWithCountries)->Unit(benchmark::kMillisecond);

} // namespace
