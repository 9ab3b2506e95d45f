#pragma once

#include "script/JumpTarget.h"

#include <optional>

// Edit > Go To: asks through the platform what to go to, the list following
// what is typed over an index of the open scenario made when asked. Answers
// the chosen result's target; nothing when the prompt was cancelled.
std::optional<CJumpTarget> AskGoToTarget();
