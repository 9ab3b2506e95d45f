#include "script/ScriptLexer.h"

#include "base/FixedText.h"
#include "script/FoldedKeywordHash.h"
#include "script/KeywordTable.h"

#include <cstring>
#include <sys/stat.h>

namespace {

// Character classes of the first byte of a token. Codes 1-10 are the
// punctuation token types; a bare word is anything else that is not blank.
enum : unsigned char { kWord = 0, kSpace = 11 };

struct CCharClasses {
    unsigned char of[256];
    constexpr CCharClasses() : of()
    {
        for (unsigned char& c : of)
            c = kWord;
        // isspace in the "C" locale; bytes 0x80-0xFF are never white space.
        for (char c : {' ', '\t', '\n', '\v', '\f', '\r'})
            of[static_cast<unsigned char>(c)] = kSpace;
        of[static_cast<unsigned char>('=')] = TOKEN_EQUALS;
        of[static_cast<unsigned char>('"')] = TOKEN_QUOTE;
        of[static_cast<unsigned char>('{')] = TOKEN_LBRACE;
        of[static_cast<unsigned char>('}')] = TOKEN_RBRACE;
        of[static_cast<unsigned char>('(')] = TOKEN_LPAREN;
        of[static_cast<unsigned char>(')')] = TOKEN_RPAREN;
        of[static_cast<unsigned char>(',')] = TOKEN_COMMA;
        of[static_cast<unsigned char>('#')] = TOKEN_COMMENT;
        of[static_cast<unsigned char>('!')] = TOKEN_COMMENT;
        of[static_cast<unsigned char>(';')] = TOKEN_COMMENT;
        of[kDirectiveMark] = TOKEN_DIRECTIVE;
    }
};

constexpr CCharClasses kClasses;

// What a byte inside a bare word tells about the word.
enum : unsigned char { kEndsWord = 1, kNotNumber = 2, kHasNul = 4 };

struct CWordTraits {
    unsigned char of[256];
    constexpr CWordTraits() : of()
    {
        for (int c = 0; c < 256; ++c) {
            unsigned char bits = 0;
            if (kClasses.of[c] != kWord)
                bits |= kEndsWord;
            if (!((c >= '0' && c <= '9') || c == '.' || c == '-'))
                bits |= kNotNumber;
            if (c == 0)
                bits |= kHasNul;
            of[c] = bits;
        }
    }
};

constexpr CWordTraits kWordTraits;

constexpr int kMaxTokenLength = CToken::kTextSize - 1;

// The byte kept right after the buffer's data: it ends a word and is not
// blank, so scans over the buffer stop there without a bound check.
constexpr unsigned char kEndMark = '=';

// Words shorter than this are copied as one block of this size.
constexpr int kShortWord = 32;
static_assert(kShortWord >= kPaddedKeywordText, "the keyword lookup reads the token text 8 bytes at a time");

} // namespace

CScriptLexer::CScriptLexer() = default;

CScriptLexer::~CScriptLexer()
{
    Close();
}

bool CScriptLexer::Open(const char* path, const char* mode)
{
    Close();
    CopyBounded(fileName, path);
    line = 0;
    tokenLine = 0;
    peeked = false;
    lastResult = false;
    skipping = false;
    token = CToken();
    tokenLength = 0;
    pushback = -1;
    position = available = 0;
    writing = mode != nullptr && mode[0] == 'w';
    // Both directions use binary mode: reading folds CR LF itself, and
    // writing emits the CR LF of TOKEN_NEWLINE as it stands.
    file = std::fopen(path, writing ? "wb" : "rb");
    // A folder opens for reading on this platform and reads as nothing.
    struct stat status;
    if (file != nullptr && !writing && (fstat(fileno(file), &status) != 0 || S_ISDIR(status.st_mode))) {
        std::fclose(file);
        file = nullptr;
    }
    if (file != nullptr && !writing && !buffer)
        buffer = std::make_unique<unsigned char[]>(kBufferSize + kBufferPadding);
    if (buffer)
        buffer[0] = kEndMark; // nothing read yet
    return file != nullptr;
}

bool CScriptLexer::Close()
{
    if (file == nullptr)
        return true;
    const bool failed = std::ferror(file) != 0;
    const bool closed = std::fclose(file) == 0;
    file = nullptr;
    return closed && !failed;
}

void CScriptLexer::CopyToken(CToken& to) const
{
    to.type = token.type;
    // The text with its NUL; short texts as one fixed-size block (the bytes
    // past the NUL are never read).
    if (tokenLength < kShortWord)
        std::memcpy(to.text, token.text, kShortWord);
    else
        std::memcpy(to.text, token.text, static_cast<std::size_t>(tokenLength) + 1);
}

const char* CScriptLexer::TokenText(int type)
{
    switch (type) {
    case TOKEN_EQUALS: return "=";
    case TOKEN_QUOTE: return "\"";
    case TOKEN_LBRACE: return "{";
    case TOKEN_RBRACE: return "}";
    case TOKEN_LPAREN: return "(";
    case TOKEN_RPAREN: return ")";
    case TOKEN_COMMA: return ",";
    case TOKEN_COMMENT: return "#";
    case TOKEN_DIRECTIVE: return "\xA4";
    case TOKEN_NEWLINE: return "\r\n";
    case TOKEN_INDENT: return "    ";
    case TOKEN_SPACE: return " ";
    default: return KeywordWord(type);
    }
}

bool CScriptLexer::Refill()
{
    if (file == nullptr || writing)
        return false;
    available = std::fread(buffer.get(), 1, kBufferSize, file);
    position = 0;
    buffer[available] = kEndMark;
    return available > 0;
}

int CScriptLexer::FoldCarriageReturn()
{
    if (position == available && !Refill())
        return '\r';
    if (buffer[position] == '\n') {
        ++position;
        return '\n';
    }
    return '\r';
}

bool CScriptLexer::ReadToken()
{
    if (pushback < 0 && buffer && ReadBufferedToken())
        return true;
    return ReadTokenByCharacter();
}

inline bool CScriptLexer::ReadBufferedToken()
{
    // The common case: blanks, then a punctuation mark or a bare word that
    // lies wholly in the buffer with its following byte, straight over the
    // buffer. The byte past the buffer's data ends every word and is not
    // blank, so the loops need no bound check. Anything else is left, read
    // from its first byte, to ReadTokenByCharacter.
    SkipBufferedBlanks();
    const unsigned char* start = buffer.get() + position;
    const unsigned char* end = buffer.get() + available;
    if (start == end)
        return false;
    const int kind = kClasses.of[*start];
    if (kind == kWord)
        return ReadBufferedWord(start, end);
    if (kind == TOKEN_QUOTE || kind == TOKEN_COMMENT || kind == TOKEN_DIRECTIVE)
        return false;
    tokenLine = line + 1;
    token.text[0] = static_cast<char>(*start);
    EndText(1);
    token.type = kind;
    ++position;
    return true;
}

inline bool CScriptLexer::ReadBufferedWord(const unsigned char* start, const unsigned char* end)
{
    const unsigned char* p = start;
    unsigned traits = 0;
    for (unsigned bits; !((bits = kWordTraits.of[*p]) & kEndsWord); ++p)
        traits |= bits;
    const int length = static_cast<int>(p - start);
    if (p == end || length > kMaxTokenLength)
        return false;
    // The byte after the word: punctuation stays for the next token; white
    // space is taken with the word, a line feed (or CR LF) counted, as
    // reading it character by character would.
    int lines = 0;
    if (kClasses.of[*p] == kSpace) {
        if (*p == '\r' && p + 1 == end)
            return false; // whether a line feed follows is beyond the buffer
        lines = *p == '\n' || (*p == '\r' && p[1] == '\n');
        p += 1 + (*p == '\r' && p[1] == '\n');
    }
    // Short words, the usual ones, are moved as one fixed-size block: the
    // buffer has kBufferPadding bytes past its data, and the token's text
    // room past the copy (what lies beyond the word is never read).
    if (length < kShortWord)
        std::memcpy(token.text, start, kShortWord);
    else
        std::memcpy(token.text, start, static_cast<std::size_t>(length));
    EndText(length);
    tokenLine = line + 1;
    line += lines;
    position = static_cast<std::size_t>(p - buffer.get());
    // The keyword lookup reads the word from the buffer, whose padding it
    // may read past the word, rather than from the text just stored.
    ClassifyWord(reinterpret_cast<const char*>(start), length, traits);
    return true;
}

bool CScriptLexer::ReadTokenByCharacter()
{
    for (;;) {
        SkipBufferedBlanks();
        int c;
        do {
            c = GetChar();
            if (c == EOF)
                return false;
            if (c == '\n')
                ++line;
        } while (kClasses.of[c] == kSpace);
        tokenLine = line + 1;

        token.text[0] = static_cast<char>(c);
        EndText(1);
        const int kind = kClasses.of[c];
        switch (kind) {
        case TOKEN_COMMENT:
            if (!SkipComment())
                return false;
            continue;
        case TOKEN_DIRECTIVE:
            if (!ReadDirective())
                return false;
            continue;
        case TOKEN_QUOTE:
            return ReadQuotedString();
        case kWord:
            return ReadBareWord(c);
        default:
            token.type = kind;
            return true;
        }
    }
}

inline void CScriptLexer::SkipBufferedBlanks()
{
    // White space straight over the buffer, up to the end mark; a CR is
    // blank here whether or not a line feed follows, and each line feed
    // counts once.
    if (pushback >= 0 || !buffer)
        return;
    const unsigned char* p = buffer.get() + position;
    for (; kClasses.of[*p] == kSpace; ++p)
        line += *p == '\n';
    position = static_cast<std::size_t>(p - buffer.get());
}

bool CScriptLexer::SkipComment()
{
    for (;;) {
        const int c = GetChar();
        if (c == EOF)
            return false;
        if (c == '\n') {
            ++line;
            return true;
        }
    }
}

bool CScriptLexer::ReadQuotedString()
{
    // No escapes; line feeds are kept in the text but not counted. A string
    // cut short by the end of the file is still a token. Text beyond the
    // field's room is read and dropped.
    int length = 0;
    for (;;) {
        const int c = GetChar();
        if (c == EOF || c == '"')
            break;
        if (length < kMaxTokenLength)
            token.text[length++] = static_cast<char>(c);
    }
    EndText(length);
    token.type = TOKEN_STRING;
    return true;
}

bool CScriptLexer::ReadBareWord(int first)
{
    int length = 1;
    token.text[0] = static_cast<char>(first);
    unsigned traits = kWordTraits.of[first];
    for (;;) {
        const int c = GetChar();
        if (c == EOF)
            break; // a word right at the end of the file is kept
        const int kind = kClasses.of[c];
        if (kind == kWord) {
            // Text beyond the field's room is read and dropped.
            if (length < kMaxTokenLength) {
                token.text[length++] = static_cast<char>(c);
                traits |= kWordTraits.of[c];
            }
            continue;
        }
        if (kind == kSpace) {
            if (c == '\n')
                ++line;
        } else {
            UngetChar(c);
        }
        break;
    }
    EndText(length);
    ClassifyWord(token.text, length, traits);
    return true;
}

inline void CScriptLexer::ClassifyWord(const char* word, int length, unsigned traits)
{
    // The word is the C string it forms: a NUL byte ends it.
    if (traits & kHasNul) {
        word = token.text;
        length = static_cast<int>(std::strlen(token.text));
        tokenLength = length;
        traits = 0;
        for (int i = 0; i < length; ++i)
            traits |= kWordTraits.of[static_cast<unsigned char>(token.text[i])];
    }
    // No keyword is made only of digits, '.' and '-', so a number needs no
    // keyword lookup (and the empty word is a number too).
    if (!(traits & kNotNumber)) {
        token.type = TOKEN_NUMBER;
        return;
    }
    const int keyword = KeywordIdInPaddedText(word, length);
    token.type = keyword >= 0 ? keyword : TOKEN_STRING;
}

bool CScriptLexer::ReadDirective()
{
    // The directive's text runs to the end of its line. Only its first two
    // characters matter: "I..." ends a skipped section, "E..." or "?L..."
    // flips between reading and skipping. A skipped section runs to the next
    // mark byte, and reading goes on right after it.
    char head[2] = {0, 0};
    int length = 0;
    for (;;) {
        const int c = GetChar();
        if (c == EOF)
            return false;
        if (c == '\n')
            break;
        if (length < 2)
            head[length] = static_cast<char>(c);
        ++length;
    }
    if (length < 2)
        return false;
    ++line;

    if (head[0] == 'I')
        skipping = false;
    else if (head[0] == 'E' || head[1] == 'L')
        skipping = !skipping;

    if (skipping) {
        for (;;) {
            const int c = GetChar();
            if (c == EOF)
                return false;
            if (c == '\n')
                ++line;
            if (c == kDirectiveMark)
                break;
        }
    }
    return true;
}
