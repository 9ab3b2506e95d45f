#pragma once

#include <span>

class CListValue;
class CTokenStream;

// A block of yes/no flags, each named by its keyword: the reading and the
// writing that the global discoveries and establishments share.

// The block after "= {": each keyword sets its flag to whether the value is
// yes; any other key is reported with unexpectedMessage and passed over with
// its value, and reading goes on. 0 at the closing brace, -1 at the end of
// the file. keywords and flags are parallel.
int ReadKeywordFlags(CTokenStream& stream, std::span<const int> keywords, std::span<bool> flags,
                     const char* unexpectedMessage);

// Every flag as "keyword = yes|no", in keyword order.
CListValue* KeywordFlagsTree(std::span<const int> keywords, std::span<const bool> flags);
