#pragma once

#include <cstdio>

// The diagnostic log: parse errors, findings after loading, rendering traces.
// It discards what it receives unless a stream is set, which the tools do for
// --trace and which the environment variable TARNOWYN_TRACE=1 does for any
// program at start.
void DebugTrace(const char* text);
void DebugTraceF(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Where traces go; null discards them.
void SetDebugTraceStream(std::FILE* stream);
bool DebugTraceEnabled();
