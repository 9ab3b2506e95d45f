#include "ScriptTextGenerator.h"

#include "script/KeywordTable.h"
#include "script/TokenStream.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A generated script of about 32 MB written once to a temporary file; the
// benchmark reads it from the page cache, as opening a scenario would.
class CScriptFile {
public:
    CScriptFile()
    {
        const std::string text = GenerateScriptText(32u << 20);
        size = text.size();
        path = (std::filesystem::temp_directory_path() / ("tarnowyn-bench-" + std::to_string(getpid()) + ".txt"))
                   .string();
        std::ofstream(path, std::ios::binary) << text;
    }
    ~CScriptFile() { std::remove(path.c_str()); }

    std::string path;
    std::size_t size = 0;
};

const CScriptFile& ScriptFile()
{
    static const CScriptFile file;
    return file;
}

// The lexer alone: every token of the file through Next.
void BM_TokenizeFile(benchmark::State& state)
{
    RegisterKeywords();
    const CScriptFile& file = ScriptFile();
    long tokens = 0;
    for (auto _ : state) {
        CTokenStream stream;
        stream.Open(file.path.c_str(), "r");
        while (stream.Next())
            ++tokens;
        stream.Close();
    }
    benchmark::DoNotOptimize(tokens);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size));
    state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TokenizeFile)->Unit(benchmark::kMillisecond);

// Statement heads as object readers use them, including the copies into the
// key, equals and value slots.
void BM_ReadStatements(benchmark::State& state)
{
    RegisterKeywords();
    const CScriptFile& file = ScriptFile();
    long statements = 0;
    for (auto _ : state) {
        CTokenStream stream;
        stream.Open(file.path.c_str(), "r");
        for (;;) {
            const int result = stream.ReadStatement();
            if (result == 1) {
                ++statements;
            } else if (result == -1) {
                break;
            } else if (!stream.Next()) {
                break;
            }
        }
        stream.Close();
    }
    benchmark::DoNotOptimize(statements);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size));
}
BENCHMARK(BM_ReadStatements)->Unit(benchmark::kMillisecond);

} // namespace
