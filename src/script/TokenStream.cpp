#include "script/TokenStream.h"

#include "base/AbortScope.h"
#include "base/CriticalError.h"
#include "base/Numbers.h"
#include "script/KeywordTable.h"
#include "script/Value.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <string>

namespace {

void ClearToken(CToken& token)
{
    token.type = TOKEN_NONE;
    token.text[0] = '\0';
}

// Whether a token's text is "0.000", most of what a ledger holds: its first
// eight bytes compared at once (a token's text always has room for them).
bool IsSavedZero(const CToken& token)
{
    constexpr std::array<char, 8> kZero = {'0', '.', '0', '0', '0', '\0', '\0', '\0'};
    constexpr std::uint64_t kTextBytes = 0xFFFFFFFFFFFFu; // the text and its NUL
    static_assert(sizeof token.text >= sizeof(std::uint64_t));
    std::uint64_t word;
    std::memcpy(&word, token.text, sizeof word);
    return (word & kTextBytes) == (std::bit_cast<std::uint64_t>(kZero) & kTextBytes);
}

} // namespace

CTokenStream::CTokenStream() : lexer(std::make_unique<CScriptLexer>()), heads(kHeadSlots)
{
    strayBrace.key = MakeToken(TOKEN_RBRACE);
}

CTokenStream::~CTokenStream() = default;

bool CTokenStream::OpenFile(const char* fileName, const char* mode, const char* name)
{
    lexer = std::make_unique<CScriptLexer>();
    depth = 0;
    sourceName = name != nullptr ? name : fileName;
    heads.assign(kHeadSlots, CStatementHead{});
    lastHead = 0;
    lastHeadDepth = 0;
    atStrayBrace = false;
    return lexer->Open(fileName, mode);
}

bool CTokenStream::Open(const char* fileName, const char* mode, const char* name)
{
    if (OpenFile(fileName, mode, name))
        return true;
    // The file as its user or its include statement names it.
    CriticalError("Couldn't open file:%s\n", sourceName.c_str());
    return false;
}

bool CTokenStream::OpenToRead(const char* fileName, const char* name)
{
    return OpenFile(fileName, "r", name);
}

bool CTokenStream::Close()
{
    // The result is taken before the lexer is replaced, since the new one knows nothing of a
    // failed write.
    const bool ok = lexer->Close();
    lexer = std::make_unique<CScriptLexer>();
    depth = 0;
    return ok;
}

bool CTokenStream::HasFile() const
{
    return lexer->HasFile();
}

// Peek and Next try the lexer's buffered half first on a path that calls no
// function, and leave everything else to a second function of their own: a
// path with a call in it would save and restore registers for every token.
// ReadStatement takes its three tokens through the same inline paths.
[[gnu::always_inline]] inline const CToken& CTokenStream::PeekInline()
{
    if (!lexer->peeked) {
        if (!lexer->ReadBufferedToken())
            return PeekByCharacter();
        lexer->lastResult = true;
        lexer->peeked = true;
    }
    return lexer->Token();
}

[[gnu::always_inline]] inline bool CTokenStream::NextInline()
{
    if (lexer->peeked || !lexer->ReadBufferedToken())
        return NextOtherwise();
    lexer->lastResult = true;
    CountBraces(lexer->Token().type);
    return true;
}

// Only ever called with no token held.
const CToken& CTokenStream::PeekRead()
{
    if (!lexer->ReadBufferedToken())
        return PeekByCharacter();
    lexer->lastResult = true;
    lexer->peeked = true;
    return lexer->Token();
}

[[gnu::noinline]] const CToken& CTokenStream::PeekByCharacter()
{
    lexer->lastResult = lexer->ReadTokenByCharacter();
    if (!lexer->lastResult) {
        lexer->Token().type = TOKEN_EOF;
        lexer->Token().quoted = false;
    }
    lexer->peeked = true;
    return lexer->Token();
}

// Only ever called with no token held.
bool CTokenStream::NextRead()
{
    if (!lexer->ReadBufferedToken())
        return NextOtherwise();
    lexer->lastResult = true;
    CountBraces(lexer->Token().type);
    return true;
}

[[gnu::noinline]] bool CTokenStream::NextOtherwise()
{
    if (lexer->peeked)
        lexer->peeked = false;
    else
        lexer->lastResult = lexer->ReadTokenByCharacter();
    if (!lexer->lastResult)
        return false;
    CountBraces(lexer->Token().type);
    return true;
}

[[gnu::noinline]] int CTokenStream::StopReading()
{
    lexer->EndInput();
    return -1;
}

[[gnu::noinline, gnu::cold]] void CTokenStream::NoteStrayBrace()
{
    strayBrace.line = lexer->TokenLine();
    atStrayBrace = true;
}

const CToken& CTokenStream::Current() const
{
    return lexer->Token();
}

int CTokenStream::ReadStatement()
{
    // Once per statement, not per token: an abort ends the file here.
    if (CAbortScope::Requested()) [[unlikely]]
        return StopReading();
    const CToken& next = PeekInline();
    if (next.type == TOKEN_RBRACE) {
        // At the top level it closes no block: the reader's next message is about it.
        if (depth == 0) [[unlikely]]
            NoteStrayBrace();
        return 0;
    }
    if (next.type == TOKEN_EOF)
        return -1;
    // The head goes to the slot of its block before its value's brace counts.
    lastHeadDepth = depth;
    lastHead = HeadSlot(depth);
    CStatementHead& head = heads[static_cast<std::size_t>(lastHead)];
    head.line = lexer->TokenLine();
    atStrayBrace = false;
    // The key is the token just peeked at: taken inline, without reading.
    if (!Next())
        return -1;
    lexer->CopyToken(head.key);
    // A head that stops short has no equals or value of its own; a whole one
    // overwrites both, and its equals is the one the slot already holds.
    const bool more = NextInline();
    if (!more || lexer->Token().type != TOKEN_EQUALS) {
        ClearToken(head.equals);
        ClearToken(head.value);
        return more ? -2 : -1;
    }
    if (head.equals.type != TOKEN_EQUALS)
        lexer->CopyToken(head.equals);
    if (!NextInline()) {
        ClearToken(head.value);
        return -1;
    }
    lexer->CopyToken(head.value);
    return 1;
}

void CTokenStream::ReportError(const char* message)
{
    // Deeper than the last head: inside its value. As deep or less: the
    // head of that depth, whose block holds the reading or has just closed.
    const int at = HeadSlot(std::min(depth, lastHeadDepth));
    const CStatementHead& statement = atStrayBrace ? strayBrace : heads[static_cast<std::size_t>(at)];
    std::string quoted = std::string("'") + statement.key.text;
    if (statement.equals.type != TOKEN_NONE || statement.key.type == TOKEN_NONE)
        quoted = quoted + " " + statement.equals.text + " " + statement.value.text;
    quoted += "'";
    // CriticalError cuts the line at its 1023-character message field.
    const std::string line = std::string("ERROR : (") + message + ") " + quoted +
                             " Line = " + std::to_string(lexer->Line() + 1) + " file = " + sourceName;
    const std::string summary = std::string(message) + " " + quoted;
    CriticalErrorAt(sourceName.c_str(), statement.line > 0 ? statement.line : lexer->Line() + 1, summary.c_str(),
                    "%s", line.c_str());
}

// The lists' tokens are taken inline, as ReadStatement takes its own.
template <class Item, class IsItem, class Convert>
int CTokenStream::ReadList(CObjectList<Item>& list, IsItem isItem, Convert convert)
{
    for (;;) {
        if (PeekInline().type == TOKEN_RBRACE) {
            Next();
            return 0;
        }
        bool consumed = false;
        if (isItem(lexer->Token())) {
            Next();
            list.Add(convert(lexer->Token().text));
            consumed = true;
        }
        if (PeekInline().type == TOKEN_COMMA) {
            Next();
            consumed = true;
        }
        if (!consumed)
            return -2;
    }
}

namespace {

bool IsNumberToken(const CToken& token)
{
    // The lexer gives numbers with decimals as TOKEN_NUMBER too, so the int and float lists share
    // this test.
    return token.type == TOKEN_NUMBER;
}

} // namespace

int CTokenStream::ReadIntList(CObjectList<int>& list)
{
    return ReadList(list, IsNumberToken, [](const char* text) { return SaturatingAtoi(text); });
}

int CTokenStream::ReadFloatList(CObjectList<float>& list)
{
    return ReadList(list, IsNumberToken,
                    [](const char* text) { return TextToFloat(text); });
}

int CTokenStream::ReadTagList(CObjectList<int>& list, int (*tagToId)(const char*))
{
    // A tag that is also a keyword (ART is `art`) comes as the keyword's token.
    const auto isTag = [tagToId](const CToken& token) {
        // A string is accepted whatever tagToId answers for it, while a keyword counts as a tag
        // only when the answer is not 0; otherwise the list ends with -2.
        return token.type == TOKEN_STRING ||
               (token.type >= kFirstKeywordId && token.type <= kLastKeywordId && tagToId(token.text) != 0);
    };
    return ReadList(list, isTag, tagToId);
}

int CTokenStream::ReadIdentifierList(std::uint16_t type, CObjectList<CIdentifier>& set)
{
    while (Peek().type != TOKEN_RBRACE) {
        if (Peek().type != TOKEN_NUMBER)
            return -2;
        Next();
        const int id = SaturatingAtoi(lexer->Token().text);
        if (id < 0)
            return -2;
        set.Add(CIdentifier{type, id});
        if (Peek().type == TOKEN_COMMA)
            Next();
    }
    Next();
    return 0;
}

// A ledger is mostly runs of numbers: taken inline, a token costs no call.
int CTokenStream::TakeFloats(float* values, int room)
{
    int stored = 0;
    for (;;) {
        const CToken& token = PeekInline();
        if (token.type == TOKEN_NUMBER && stored < room)
            values[stored++] = IsSavedZero(token) ? 0.0f : TextToFloat(token.text);
        else if (token.type != TOKEN_COMMA)
            return stored;
        lexer->peeked = false;
    }
}

int CTokenStream::WriteToken(const CToken& token)
{
    return WriteToken(token.type, token.text);
}

int CTokenStream::WriteToken(int type, const char* text)
{
    std::FILE* file = lexer->File();
    if (file == nullptr)
        return -2;
    if (text == nullptr)
        text = "";
    // CScriptWriter passes its pieces as TOKEN_SPACE, so the CR LF already in them are not
    // expanded a second time here.
    if (type == TOKEN_STRING && std::strchr(text, '\n') != nullptr)
        return WriteStringLines(file, text);
    // Single-threaded: the unlocked forms spare a lock per call.
    if (fputs_unlocked(text, file) == EOF)
        return -2;
    // These types get no blank: one after a string would end up inside its closing quote.
    switch (type) {
    case TOKEN_QUOTE:
    case TOKEN_STRING:
    case TOKEN_NEWLINE:
    case TOKEN_INDENT:
    case TOKEN_SPACE:
        return 0;
    default:
        return fputc_unlocked(' ', file) == EOF ? -2 : 0;
    }
}

// Reading folds every CR LF to a line feed, so a line feed inside a string
// goes out as CR LF like every other line end of the file.
int CTokenStream::WriteStringLines(std::FILE* file, const char* text)
{
    // For a, line feed, b the loop writes a and CR LF and leaves b to the last fputs. An empty
    // line writes 0 bytes, which equals its length and so is no failure.
    for (const char* lineEnd; (lineEnd = std::strchr(text, '\n')) != nullptr; text = lineEnd + 1) {
        const std::size_t length = static_cast<std::size_t>(lineEnd - text);
        if (fwrite_unlocked(text, 1, length, file) != length || fputs_unlocked("\r\n", file) == EOF)
            return -2;
    }
    return fputs_unlocked(text, file) == EOF ? -2 : 0;
}

int CTokenStream::WriteNumber(int number)
{
    char text[16];
    const auto result = std::to_chars(text, text + sizeof text - 1, number);
    *result.ptr = '\0';
    return WriteToken(TOKEN_NUMBER, text);
}

int CTokenStream::WriteTokenRepeated(const CToken& token, int count)
{
    // A count of 0 or less writes nothing and returns 0; the first failed write ends the loop.
    for (int i = 0; i < count; ++i) {
        const int result = WriteToken(token);
        if (result != 0)
            return result;
    }
    return 0;
}

int CTokenStream::WriteValue(const CValue& tree)
{
    return tree.Print(*this, 0);
}

int CTokenStream::Line() const
{
    return lexer->Line();
}

const char* CTokenStream::FileName() const
{
    return lexer->FileName();
}
