#pragma once

// The blocking error box that the user may pass over: the message is shown as
// "\n---  <message>  ---\nDo you still want to continue?" with the caption
// "Critical error!" and the buttons Abort, Retry and Ignore (Ignore default).
// Abort ends the program with exit code 3; Retry breaks into an attached
// debugger and returns; Ignore returns. The message is formatted printf-style
// and cut at 1023 characters.
void CriticalError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The exit code of an Abort answer.
inline constexpr int kAbortExitCode = 3;
