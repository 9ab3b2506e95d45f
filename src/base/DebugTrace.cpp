/*
 * Writes trace text to one process-wide stream, which starts from the environment and can be
 * replaced later; formatted traces are built in a buffer and passed to the plain writer.
 */
#include "base/DebugTrace.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

std::FILE*& TraceStream()
{
    // Runs once, on first use, even when that use is the setter, so a stream set explicitly wins
    // over the environment.
    static std::FILE* stream = [] {
        const char* env = std::getenv("TARNOWYN_TRACE");
        return env != nullptr && std::strcmp(env, "1") == 0 ? stderr : nullptr;
    }();
    return stream;
}

} // namespace

void SetDebugTraceStream(std::FILE* stream)
{
    TraceStream() = stream;
}

bool DebugTraceEnabled()
{
    return TraceStream() != nullptr;
}

void DebugTrace(const char* text)
{
    std::FILE* stream = TraceStream();
    if (stream == nullptr || text == nullptr)
        return;
    std::fputs(text, stream);
    const std::size_t n = std::strlen(text);
    if (n == 0 || text[n - 1] != '\n')
        std::fputc('\n', stream);
}

void DebugTraceF(const char* format, ...)
{
    if (TraceStream() == nullptr)
        return;
    char text[1024];
    va_list args;
    va_start(args, format);
    // Longer output is cut to 1023 characters.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    DebugTrace(text);
}
