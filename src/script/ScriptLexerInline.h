#pragma once

// The lexer's reading of the common tokens straight over its buffer, inline
// so that the token stream's Next takes a token without a call.

#include "base/FixedText.h"
#include "script/FoldedKeywordHash.h"
#include "script/ScriptCharacterClasses.h"

#include <cstring>

namespace ScriptLexing {

inline constexpr int kMaxTokenLength = CToken::kTextSize - 1;

// The byte kept right after the buffer's data: it ends a word and is not
// blank, so scans over the buffer stop there without a bound check.
inline constexpr unsigned char kEndMark = '=';

// Words shorter than this are stored as two 16-byte blocks that already hold
// the text's NUL and zeros after it. Storing the text in the same blocks that
// CopyToken then loads lets the processor hand the stores straight on to the
// loads; a NUL stored on its own into the middle of a block would make each
// load wait until the stores reach the cache.
inline constexpr int kShortWord = 32;
static_assert(kShortWord >= kPaddedKeywordText, "the keyword lookup reads the token text 8 bytes at a time");

using CTextBlock = unsigned char __attribute__((vector_size(16)));

// 0xFF for the first kShortWord bytes, then zeros: the block at offset
// kShortWord - length keeps a text's first length bytes.
struct CKeepMasks {
    unsigned char bytes[2 * kShortWord];
    constexpr CKeepMasks() : bytes()
    {
        for (int i = 0; i < kShortWord; ++i)
            bytes[i] = 0xFF;
    }
};

inline constexpr CKeepMasks kKeepMasks;

inline CTextBlock LoadBlock(const void* from)
{
    CTextBlock block;
    std::memcpy(&block, from, sizeof block);
    return block;
}

// Stores the first length (< kShortWord) bytes at from as text, padded with
// zeros to kShortWord bytes.
inline void StoreShortText(char* text, const unsigned char* from, int length)
{
    const unsigned char* keep = kKeepMasks.bytes + kShortWord - length;
    const CTextBlock low = LoadBlock(from) & LoadBlock(keep);
    const CTextBlock high = LoadBlock(from + 16) & LoadBlock(keep + 16);
    std::memcpy(text, &low, sizeof low);
    std::memcpy(text + 16, &high, sizeof high);
}

} // namespace ScriptLexing

[[gnu::always_inline]] inline bool CScriptLexer::ReadBufferedToken()
{
    using namespace ScriptLexing;
    // The common case: blanks and comments, then a punctuation mark, a bare
    // word or a quoted string that lies wholly in the buffer with its
    // following byte, straight over the buffer. The byte past the buffer's
    // data ends every word and is not blank, so the word and blank loops need
    // no bound check. Anything else is left, read from its first byte, to
    // ReadTokenByCharacter.
    if (pushback >= 0)
        return false;
    for (;;) {
        SkipBufferedBlanks();
        const unsigned char* start = cursor;
        const unsigned char* end = limit;
        if (start == end)
            return false;
        const int kind = kCharacters.classOf[*start];
        switch (kind) {
        case kWord:
            return ReadBufferedWord(start, end);
        case TOKEN_QUOTE:
            return ReadBufferedString(start, end);
        case TOKEN_COMMENT:
            if (!SkipBufferedComment(start, end))
                return false;
            continue;
        case TOKEN_DIRECTIVE:
            return false;
        default:
            tokenLine = line + 1;
            StoreShortText(token.text, start, 1);
            tokenLength = 1;
            token.type = kind;
            token.quoted = false;
            ++cursor;
            return true;
        }
    }
}

inline bool CScriptLexer::SkipBufferedComment(const unsigned char* start, const unsigned char* end)
{
    using namespace ScriptLexing;
    // A comment runs to its line feed; a CR before it changes nothing.
    const unsigned char* p = start;
    while (p != end && *p != '\n')
        ++p;
    if (p == end)
        return false;
    cursor = p + 1;
    ++line;
    return true;
}

inline bool CScriptLexer::ReadBufferedString(const unsigned char* start, const unsigned char* end)
{
    using namespace ScriptLexing;
    // A string whose closing quote is in the buffer, with no CR to fold and
    // short enough to keep whole: its text is the bytes between the quotes.
    const unsigned char* p = start + 1;
    while (p != end && *p != '"' && *p != '\r')
        ++p;
    const int length = static_cast<int>(p - start - 1);
    if (p == end || *p != '"' || length >= kShortWord)
        return false;
    StoreShortText(token.text, start + 1, length);
    tokenLength = length;
    tokenLine = line + 1;
    token.type = TOKEN_STRING;
    token.quoted = true;
    cursor = p + 1;
    return true;
}

[[gnu::always_inline]] inline bool CScriptLexer::ReadBufferedWord(const unsigned char* start, const unsigned char* end)
{
    using namespace ScriptLexing;
    // One pass over the word, each byte tested against the bits that stop
    // the scan: the end of the word or a NUL, and, while a word that starts
    // like a number still is one, the first byte that no number holds; the
    // rest of such a word is then scanned as a plain word's. A NUL leaves
    // the word to the character reader.
    const unsigned firstBits = kCharacters.wordTraitsOf[*start];
    unsigned stopBits = kEndsWord | kHasNul | (~firstBits & kNotNumber);
    std::size_t scanned = 0;
    unsigned bits;
    while (!((bits = kCharacters.wordTraitsOf[start[++scanned]]) & stopBits)) {
    }
    unsigned traits = firstBits;
    if (!(bits & kEndsWord)) {
        // From the byte that stopped the number, which may be the NUL.
        traits = kNotNumber;
        stopBits = kEndsWord | kHasNul;
        while (!(bits & stopBits))
            bits = kCharacters.wordTraitsOf[start[++scanned]];
    }
    const unsigned char* p = start + scanned;
    const int length = static_cast<int>(scanned);
    if (p == end || length >= kShortWord || ((firstBits | bits) & kHasNul))
        return false;
    // The byte after the word: punctuation stays for the next token; white
    // space is taken with the word, a line feed (or CR LF) counted, as
    // reading it character by character would.
    int lines = 0;
    if (CScriptCharacters::IsBlank(kCharacters.classOf[*p])) {
        if (*p == '\r' && p + 1 == end)
            return false; // whether a line feed follows is beyond the buffer
        lines = *p == '\n' || (*p == '\r' && p[1] == '\n');
        p += 1 + (*p == '\r' && p[1] == '\n');
    }
    StoreShortText(token.text, start, length);
    tokenLength = length;
    tokenLine = line + 1;
    line += lines;
    cursor = p;
    // The keyword lookup reads the word from the buffer, whose padding it
    // may read past the word, rather than from the text just stored.
    ClassifyPlainWord(reinterpret_cast<const char*>(start), length, traits);
    return true;
}

[[gnu::always_inline]] inline void CScriptLexer::SkipBufferedBlanks()
{
    using namespace ScriptLexing;
    // White space straight over the buffer, up to the end mark; a CR is
    // blank here whether or not a line feed follows, and each line feed
    // counts once.
    if (pushback >= 0)
        return;
    // The count stays in a register: a store to line in the loop would be
    // read again after each byte, which may be line itself.
    const unsigned char* p = cursor;
    int lines = line;
    for (unsigned blank; CScriptCharacters::IsBlank(blank = kCharacters.classOf[*p]); ++p)
        lines += static_cast<int>(blank - kBlank);
    line = lines;
    cursor = p;
}

[[gnu::always_inline]] inline void CScriptLexer::ClassifyPlainWord(const char* word, int length, unsigned traits)
{
    using namespace ScriptLexing;
    token.quoted = false;
    // No keyword is made only of digits, '.' and '-', so a number needs no
    // keyword lookup (and the empty word is a number too).
    if (!(traits & kNotNumber)) {
        token.type = TOKEN_NUMBER;
        return;
    }
    const int keyword = KeywordIdInPaddedText(word, length);
    token.type = keyword >= 0 ? keyword : TOKEN_STRING;
}

inline void CScriptLexer::CopyToken(CToken& to) const
{
    using namespace ScriptLexing;
    to.type = token.type;
    to.quoted = token.quoted;
    // The text with its NUL; short texts as one fixed-size block (the bytes
    // past the NUL are never read).
    if (tokenLength < kShortWord)
        std::memcpy(to.text, token.text, kShortWord);
    else
        std::memcpy(to.text, token.text, static_cast<std::size_t>(tokenLength) + 1);
}
