#include "base/ProgramVersion.h"

// Only this file sees the build's definition, so a new version rebuilds one file.
const char* ProgramVersion()
{
    return TARNOWYN_VERSION;
}
