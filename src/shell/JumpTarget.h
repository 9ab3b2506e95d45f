#pragma once

// The jump target is the script layer's, where the readers name what a
// message is about; this name of it stays for the shell's includers.
#include "script/JumpTarget.h"
