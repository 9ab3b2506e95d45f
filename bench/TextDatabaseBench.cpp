/*
 * Times loading a large generated text table and looking up its keys. The first call of
 * GeneratedTexts writes the file and points the data directory at it, so each benchmark makes that
 * call before it loads anything. The load benchmark fills a database of its own, whereas the
 * lookup benchmark fills the shared one and clears it afterwards. Both check their counts after
 * the timed loop and report an error if keys are missing.
 */
#include "data/TextDatabase.h"
#include "base/DataPath.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kKeyCount = 20000;

// A data directory holding a generated config\text.csv of 20,000 keys with
// ten language columns and CR LF line ends, in sorted key order as the
// game's files come; removed when the program ends.
class CGeneratedTexts {
public:
    CGeneratedTexts()
    {
        directory = (std::filesystem::temp_directory_path() / ("tarnowyn-bench-" + std::to_string(getpid())))
                        .string();
        std::filesystem::create_directories(directory + "/config");
        static const char* const kWords[] = {"ARMY", "CITY", "FLEET", "LEADER", "PROVINCE", "TRADE", "WAR"};
        for (int i = 0; i < kKeyCount; ++i) {
            char key[64];
            // Sorted order comes from the alphabetical words and the zero-padded number together.
            // The word index rises with i: 2857 * 7 / 20000 is 0 (ARMY_02857) and 2858 * 7 / 20000
            // is 1 (CITY_02858). Five digits suffice for fewer than 100,000 keys.
            std::snprintf(key, sizeof key, "%s_%05d", kWords[i * 7 / kKeyCount], i);
            keys.emplace_back(key);
        }
        std::ofstream out(directory + "/config/text.csv", std::ios::binary);
        for (const std::string& key : keys) {
            out << key;
            for (int column = 0; column < CTextDatabase::kColumnCount; ++column)
                out << ';' << "Text of " << key << " in language " << column;
            out << ";\r\n";
        }
        out << "#EOF;\r\n";
        // The position counts bytes still buffered in the stream; the file itself is complete once
        // out is destroyed at the end of the constructor.
        size = static_cast<std::size_t>(out.tellp());
        SetDataDirectory(directory);
    }
    ~CGeneratedTexts()
    {
        // Moves the data directory away before its files go. The error_code overload keeps a
        // failed removal from throwing out of the destructor.
        SetDataDirectory(".");
        std::error_code error;
        std::filesystem::remove_all(directory, error);
    }

    std::string directory;
    std::vector<std::string> keys;
    std::size_t size = 0;
};

const CGeneratedTexts& GeneratedTexts()
{
    static const CGeneratedTexts texts;
    return texts;
}

// A whole load: reading the file, collecting, sorting and inserting.
void BM_LoadTextDatabase(benchmark::State& state)
{
    const CGeneratedTexts& texts = GeneratedTexts();
    CTextDatabase database;
    for (auto _ : state) {
        database.Load(0);
        benchmark::DoNotOptimize(database.EntryCount());
    }
    // Every iteration loads into the same object, so the count must be 20,000 however many loads
    // ran.
    if (database.EntryCount() != kKeyCount)
        state.SkipWithError("the generated file did not load completely");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(texts.size));
    state.counters["loads/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoadTextDatabase)->Unit(benchmark::kMillisecond);

// Translate of every key of the loaded database.
void BM_TranslateEveryKey(benchmark::State& state)
{
    const CGeneratedTexts& texts = GeneratedTexts();
    TextDatabase().Load(0);
    long found = 0;
    for (auto _ : state) {
        for (const std::string& key : texts.keys) {
            const char* text = Translate(key.c_str());
            benchmark::DoNotOptimize(text);
            // Each generated text starts with "Text of", so a hit adds one; three passes over the
            // keys must give 60,000.
            found += text[0] == 'T' ? 1 : 0;
        }
    }
    if (found != static_cast<long>(state.iterations()) * kKeyCount)
        state.SkipWithError("a key was not found");
    state.counters["lookups/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kKeyCount,
                                                     benchmark::Counter::kIsRate);
    TextDatabase().Clear();
}
BENCHMARK(BM_TranslateEveryKey)->Unit(benchmark::kMillisecond);

} // namespace
