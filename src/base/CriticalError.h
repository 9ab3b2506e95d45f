#pragma once

// The blocking error box that the user may pass over: the message is shown as
// "\n---  <message>  ---\nDo you still want to continue?" with the caption
// "Critical error!" and the buttons Abort, Retry and Ignore (Ignore default).
// Abort ends the program with exit code 3 (inside a CAbortScope it stops the
// work under way instead, and the box carries the scope's note); Retry
// breaks into an attached debugger and returns; Ignore returns. The message
// is formatted printf-style and cut at 1023 characters.
void CriticalError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The same box for a message about a place in a script file: the box shows
// what CriticalError(format, ...) shows, and carries sourceFile, sourceLine
// and summary (the message without the place) for listings.
void CriticalErrorAt(const char* sourceFile, int sourceLine, const char* summary, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// The exit code of an Abort answer.
inline constexpr int kAbortExitCode = 3;
