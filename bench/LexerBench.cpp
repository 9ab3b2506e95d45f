#include "ScriptTextGenerator.h"

#include "script/KeywordTable.h"
#include "script/ScriptLexer.h"
#include "script/TokenStream.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// The texts the benchmarks read, each from a file in the page cache as
// opening a scenario would: 0 the generated country blocks, 1 province
// blocks as saved scenarios hold them (about 32 MB each), 2 the scenario
// that TARNOWYN_BENCH_SCENARIO names, when it names one.
enum Input : int { INPUT_COUNTRIES = 0, INPUT_PROVINCES = 1, INPUT_OUTSIDE = 2 };

class CScriptFile {
public:
    explicit CScriptFile(int input)
    {
        if (input == INPUT_OUTSIDE) {
            path = std::getenv("TARNOWYN_BENCH_SCENARIO");
            size = static_cast<std::size_t>(std::filesystem::file_size(path));
            return;
        }
        const std::string text =
            input == INPUT_PROVINCES ? GenerateProvinceText(32u << 20) : GenerateScriptText(32u << 20);
        size = text.size();
        path = (std::filesystem::temp_directory_path() /
                ("tarnowyn-bench-" + std::to_string(getpid()) + "-" + std::to_string(input) + ".txt"))
                   .string();
        std::ofstream(path, std::ios::binary) << text;
        generated = true;
    }
    ~CScriptFile()
    {
        if (generated)
            std::remove(path.c_str());
    }

    std::string path;
    std::size_t size = 0;
    bool generated = false;
};

const CScriptFile& ScriptFile(int input)
{
    static std::map<int, std::unique_ptr<CScriptFile>> files;
    std::unique_ptr<CScriptFile>& file = files[input];
    if (!file)
        file = std::make_unique<CScriptFile>(input);
    return *file;
}

void Inputs(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(INPUT_COUNTRIES)->Arg(INPUT_PROVINCES);
    if (std::getenv("TARNOWYN_BENCH_SCENARIO") != nullptr)
        benchmark->Arg(INPUT_OUTSIDE);
}

void SetBytes(benchmark::State& state, const CScriptFile& file)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size));
}

// The reference the lexer is measured against: the same 64 KiB reads and a
// plain byte loop that counts the runs of bytes other than space, tab, CR
// and LF.
void BM_CountWords(benchmark::State& state)
{
    const CScriptFile& file = ScriptFile(static_cast<int>(state.range(0)));
    std::vector<unsigned char> buffer(1 << 16);
    long words = 0;
    for (auto _ : state) {
        std::FILE* stream = std::fopen(file.path.c_str(), "rb");
        bool inWord = false;
        for (std::size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), stream)) > 0;) {
            for (std::size_t i = 0; i < read; ++i) {
                const unsigned char c = buffer[i];
                const bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n';
                if (!space && !inWord)
                    ++words;
                inWord = !space;
            }
        }
        std::fclose(stream);
    }
    benchmark::DoNotOptimize(words);
    SetBytes(state, file);
}
BENCHMARK(BM_CountWords)->Apply(Inputs)->Unit(benchmark::kMillisecond);

// The lexer alone: every token of the file through Next.
void BM_TokenizeFile(benchmark::State& state)
{
    RegisterKeywords();
    const CScriptFile& file = ScriptFile(static_cast<int>(state.range(0)));
    long tokens = 0;
    for (auto _ : state) {
        CTokenStream stream;
        stream.Open(file.path.c_str(), "r");
        while (stream.Next())
            ++tokens;
        stream.Close();
    }
    benchmark::DoNotOptimize(tokens);
    SetBytes(state, file);
    state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TokenizeFile)->Apply(Inputs)->Unit(benchmark::kMillisecond);

// The lexer alone, driven as the token stream drives it: what the stream's
// own work (look-ahead, brace depth, the call per token) adds to reading.
void BM_LexFile(benchmark::State& state)
{
    RegisterKeywords();
    const CScriptFile& file = ScriptFile(static_cast<int>(state.range(0)));
    long tokens = 0;
    for (auto _ : state) {
        CScriptLexer lexer;
        lexer.Open(file.path.c_str(), "r");
        while (lexer.ReadBufferedToken() || lexer.ReadTokenByCharacter())
            ++tokens;
        lexer.Close();
    }
    benchmark::DoNotOptimize(tokens);
    SetBytes(state, file);
    state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LexFile)->Apply(Inputs)->Unit(benchmark::kMillisecond);

// Statement heads as object readers use them, including the copies into the
// key, equals and value slots.
void BM_ReadStatements(benchmark::State& state)
{
    RegisterKeywords();
    const CScriptFile& file = ScriptFile(static_cast<int>(state.range(0)));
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
    SetBytes(state, file);
}
BENCHMARK(BM_ReadStatements)->Apply(Inputs)->Unit(benchmark::kMillisecond);

} // namespace
