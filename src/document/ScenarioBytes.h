#pragma once

#include "base/Result.h"

#include <optional>
#include <string>

class CGame;

// The open scenario as the bytes File > Save writes, and back, without a
// file on disk: the bytes are the text Save hands to its file, and the
// reader runs on a file held in memory, so reading them back gives the same
// bytes again when saved.

// The scenario as Save would write it (always some bytes: the text is put
// together in memory).
std::optional<std::string> WriteScenarioBytes();

// Replaces the open scenario with the one the bytes hold, read as File >
// Open reads a file but taken as it was written (CGame::RestoreScenario):
// the bytes are a state of this editor. The document keeps its file name. The boxes that
// reading may show are answered with their default buttons and shown to
// nobody: the bytes were the document once, and their messages were seen
// then. A failure (no memory file) leaves the open scenario as it was.
CResult ReadScenarioBytes(CGame& game, const std::string& bytes);
