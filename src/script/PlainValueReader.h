#pragma once

class CListValue;
struct CToken;
class CTokenStream;
class CValue;

// Values read as the file writes them, without giving them a meaning: a
// number, a text or a keyword as its token (CTokenValue, which keeps the
// spelling, the number's written form and whether a text was quoted), a
// block as a list of its items and "key = value" pairs in file order,
// nested blocks included. Commas between items, comments and layout are not
// kept.

// Blocks nested deeper than this are kept empty and passed over: reading
// recurses once per level, and a file must not be able to exhaust the stack.
inline constexpr int kMostPlainNesting = 32;

// The value the token just read begins: a block (read up to and including
// its closing brace) or the token itself; null for any other token (a comma,
// a stray "="). result is 0, or -1 when the file ended inside the block
// (what was read is kept).
CValue* ReadPlainValue(CTokenStream& stream, const CToken& token, int& result, int nesting = 0);

// Every statement from where the stream stands to the end of the file, in
// file order; a closing brace with no block open is passed over. Never null.
CListValue* ReadPlainStatements(CTokenStream& stream);
