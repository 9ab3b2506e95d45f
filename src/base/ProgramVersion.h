#pragma once

// The program's version as the build names it ("0.9.0"): one number for the
// command line, the window's title and the About box.
const char* ProgramVersion();
