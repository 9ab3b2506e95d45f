// Reading and writing the diplomacy blocks of a full scenario: 100 countries,
// each with a relation record about every one of the 339 country tags (a
// value, some trade agreements, access, warnings and casus belli).
//   build/bench/relations_bench

#include "data/CountryTags.h"
#include "script/ListValue.h"
#include "script/TokenStream.h"
#include "world/Country.h"
#include "world/CountryTable.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int kCountries = 100;

// One block per country in ascending id order, with no name of its owner in the text, so a reader
// has to match blocks to countries by position.
std::string DiplomacyText()
{
    std::string text;
    for (int country = 1; country <= kCountries; ++country) {
        text += "diplomacy = {\r\n";
        for (int other = 1; other <= kMaxCountryId; ++other) {
            text += "    relation = { tag = ";
            text += CountryIdToTag(other);
            // Spreads the values over -200 to 200 without a random generator, so each run gets the
            // same text: country 1 and other 2 give 33 % 401 - 200 = -167.
            text += " value = " + std::to_string((country * 7 + other * 13) % 401 - 200) + ".000";
            // The extras depend on the sum of both ids, so they can coincide: a sum of 55 gets
            // trade and access. All three would need 935, beyond the largest sum, 100 + 339.
            if ((country + other) % 5 == 0)
                text += " trade = yes";
            if ((country + other) % 11 == 0)
                text += " access = yes warned = { year = 1430 month = may day = 2 }";
            if ((country + other) % 17 == 0)
                text += " casusbelli = { type = temporary expirydate = { year = 1440 month = june day = 1 } }";
            text += " }\r\n";
        }
        text += "}\r\n";
    }
    return text;
}

class CBenchFiles {
public:
    // The process id in the directory name keeps simultaneous runs from overwriting or removing
    // each other's files.
    CBenchFiles()
        : directory(std::filesystem::temp_directory_path() / ("relations-bench-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(directory);
        input = (directory / "diplomacy.txt").string();
        output = (directory / "written.txt").string();
        text = DiplomacyText();
        // Binary mode keeps the \r\n as generated, and the temporary stream is closed at the end
        // of this statement, before anything reads the file.
        std::ofstream(input, std::ios::binary) << text;
    }
    ~CBenchFiles() { std::filesystem::remove_all(directory); }

    std::filesystem::path directory;
    std::string input;
    std::string output;
    std::string text;
};

CBenchFiles& Files()
{
    static CBenchFiles files;
    return files;
}

void CreateCountries()
{
    DestroyCountries();
    for (int id = 1; id <= kCountries; ++id)
        CreateCountry(id);
}

// Gives the nth block to country n, so CreateCountries must have run first. It stops early at the
// first statement head that does not return 1.
void ReadAll()
{
    CTokenStream stream;
    stream.Open(Files().input.c_str(), "r");
    for (int id = 1; id <= kCountries && stream.ReadStatement() == 1; ++id)
        GetCountry(id)->relations.Read(stream);
    stream.Close();
}

void BM_ReadDiplomacy(benchmark::State& state)
{
    for (auto _ : state) {
        // Replacing the countries stays out of the measured time, and each pass reads into newly
        // created ones.
        state.PauseTiming();
        CreateCountries();
        state.ResumeTiming();
        ReadAll();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Files().text.size()));
    state.SetItemsProcessed(state.iterations() * kCountries * kMaxCountryId);
    DestroyCountries();
}
BENCHMARK(BM_ReadDiplomacy)->Unit(benchmark::kMillisecond);

// Building each country's tree and printing it (only relations about the 100
// existing countries are written).
void BM_WriteDiplomacy(benchmark::State& state)
{
    CreateCountries();
    ReadAll();
    for (auto _ : state) {
        CTokenStream stream;
        stream.Open(Files().output.c_str(), "w");
        for (int id = 1; id <= kCountries; ++id) {
            CValueRef tree(GetCountry(id)->relations.ToTree());
            stream.WriteValue(*tree);
        }
        stream.Close();
    }
    state.SetItemsProcessed(state.iterations() * kCountries * kCountries);
    // Every pass reopens the same path for writing, so the size after the loop is taken as that of
    // one pass.
    state.counters["bytes_written"] = static_cast<double>(std::filesystem::file_size(Files().output));
    DestroyCountries();
}
BENCHMARK(BM_WriteDiplomacy)->Unit(benchmark::kMillisecond);

} // namespace
