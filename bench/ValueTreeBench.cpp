#include "script/FloatValue.h"
#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "script/ScriptWriter.h"
#include "script/StringValue.h"
#include "script/TokenStream.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// 100,000 pairs shaped like saved records: 10,000 records of ten fields
// each, one of them a nested date.
CListValue* BuildTree()
{
    auto* root = new CListValue;
    for (int record = 0; record < 10000; ++record) {
        auto* fields = new CListValue;
        fields->Add(MakePair(KW_name, new CStringValue("Record name")));
        fields->Add(MakePair(KW_id, new CIntValue(record)));
        fields->Add(MakePair(KW_gold, new CFloatValue(static_cast<float>(record) * 0.25f)));
        fields->Add(MakePair(KW_stability, new CIntValue(record % 7 - 3)));
        fields->Add(MakePair(KW_inflation, new CFloatValue(0.05f)));
        fields->Add(MakePair(KW_capital, new CIntValue(record % 1614)));
        fields->Add(MakePair(KW_colonists, new CIntValue(2)));
        fields->Add(MakePair(KW_diplomats, new CIntValue(3)));
        auto* date = new CListValue;
        date->Add(MakePair(KW_year, new CIntValue(1419)));
        date->Add(MakePair(KW_month, new CIntValue(3)));
        fields->Add(MakePair(KW_date, date));
        root->Add(MakePair(KW_country, fields));
    }
    return root; // 10,000 x 10 pairs
}

std::string BenchFile()
{
    return (std::filesystem::temp_directory_path() / ("tarnowyn-tree-" + std::to_string(getpid()) + ".txt")).string();
}

// Prints a tree to a file as saving does; answers the bytes written.
long PrintToFile(const CValue& root, const std::string& path)
{
    CTokenStream stream;
    stream.Open(path.c_str(), "w");
    stream.WriteValue(root);
    stream.Close();
    return static_cast<long>(std::filesystem::file_size(path));
}

// Prints a tree into a writer that keeps the text; answers its length.
long PrintToMemory(const CValue& root)
{
    CScriptWriter out;
    root.Print(out, 0);
    const std::string text = out.TakeText();
    benchmark::DoNotOptimize(text.data());
    return static_cast<long>(text.size());
}

// Building the tree, printing it to a file and destroying it, as saving does.
void BM_BuildAndPrintTree(benchmark::State& state)
{
    RegisterKeywords();
    const std::string path = BenchFile();
    long bytes = 0;
    for (auto _ : state) {
        CValueRef root(MakePair(KW_data, BuildTree()));
        bytes += PrintToFile(*root, path);
    }
    std::remove(path.c_str());
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_BuildAndPrintTree)->Unit(benchmark::kMillisecond);

// Building, printing into a writer that keeps the text, and destroying:
// saving's work on its trees without the file system's part.
void BM_BuildAndPrintTreeToMemory(benchmark::State& state)
{
    RegisterKeywords();
    long bytes = 0;
    for (auto _ : state) {
        CValueRef root(MakePair(KW_data, BuildTree()));
        bytes += PrintToMemory(*root);
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_BuildAndPrintTreeToMemory)->Unit(benchmark::kMillisecond);

// Printing alone, of one tree built beforehand.
void BM_PrintTree(benchmark::State& state)
{
    RegisterKeywords();
    const std::string path = BenchFile();
    CValueRef root(MakePair(KW_data, BuildTree()));
    long bytes = 0;
    for (auto _ : state)
        bytes += PrintToFile(*root, path);
    std::remove(path.c_str());
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_PrintTree)->Unit(benchmark::kMillisecond);

// Printing the same tree into a writer that keeps the text: printing without
// the file system's part. Over a file on a disk file system, replacing the
// last print's pages and starting their write-back when the file closes
// costs the kernel more than the printing itself.
void BM_PrintTreeToMemory(benchmark::State& state)
{
    RegisterKeywords();
    CValueRef root(MakePair(KW_data, BuildTree()));
    long bytes = 0;
    for (auto _ : state) {
        bytes += PrintToMemory(*root);
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_PrintTreeToMemory)->Unit(benchmark::kMillisecond);

// The yardstick for printing: every token of the very text BM_PrintTree
// prints, read back from the page cache.
void BM_TokenizePrintedTree(benchmark::State& state)
{
    RegisterKeywords();
    const std::string path = BenchFile();
    long bytes = 0;
    {
        CValueRef root(MakePair(KW_data, BuildTree()));
        bytes = PrintToFile(*root, path);
    }
    long tokens = 0;
    for (auto _ : state) {
        CTokenStream stream;
        stream.Open(path.c_str(), "r");
        while (stream.Next())
            ++tokens;
        stream.Close();
    }
    std::remove(path.c_str());
    benchmark::DoNotOptimize(tokens);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
}
BENCHMARK(BM_TokenizePrintedTree)->Unit(benchmark::kMillisecond);

} // namespace
