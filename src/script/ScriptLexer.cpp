#include "script/ScriptLexer.h"

#include "base/FixedText.h"
#include "script/KeywordTable.h"

#include <cstring>
#include <sys/stat.h>

using namespace ScriptLexing;

const unsigned char CScriptLexer::kNoBuffer[1] = {kEndMark};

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
    cursor = limit = kNoBuffer;
    if (buffer) {
        buffer[0] = kEndMark; // nothing read yet
        cursor = limit = buffer.get();
    }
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

void CScriptLexer::EndInput()
{
    if (writing)
        return;
    Close();
    cursor = kNoBuffer;
    limit = kNoBuffer;
    pushback = -1;
    peeked = false;
    token.type = TOKEN_EOF;
    token.quoted = false;
    token.text[0] = '\0';
    tokenLength = 0;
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
    const std::size_t read = std::fread(buffer.get(), 1, kBufferSize, file);
    buffer[read] = kEndMark;
    cursor = buffer.get();
    limit = cursor + read;
    return read > 0;
}

int CScriptLexer::FoldCarriageReturn()
{
    if (cursor == limit && !Refill())
        return '\r';
    if (*cursor == '\n') {
        ++cursor;
        return '\n';
    }
    return '\r';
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
        } while (CScriptCharacters::IsBlank(kCharacters.classOf[c]));
        tokenLine = line + 1;

        token.text[0] = static_cast<char>(c);
        EndText(1);
        const int kind = kCharacters.classOf[c];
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
            token.quoted = false;
            return true;
        }
    }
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
    token.quoted = true;
    return true;
}

bool CScriptLexer::ReadBareWord(int first)
{
    int length = 1;
    token.text[0] = static_cast<char>(first);
    unsigned traits = kCharacters.wordTraitsOf[first];
    for (;;) {
        const int c = GetChar();
        if (c == EOF)
            break; // a word right at the end of the file is kept
        const int kind = kCharacters.classOf[c];
        if (kind == kWord) {
            // Text beyond the field's room is read and dropped.
            if (length < kMaxTokenLength) {
                token.text[length++] = static_cast<char>(c);
                traits |= kCharacters.wordTraitsOf[c];
            }
            continue;
        }
        if (CScriptCharacters::IsBlank(kind)) {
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

void CScriptLexer::ClassifyWord(const char* word, int length, unsigned traits)
{
    // The word is the C string it forms: a NUL byte ends it.
    if (traits & kHasNul) [[unlikely]] {
        ClassifyWordCutAtNul();
        return;
    }
    ClassifyPlainWord(word, length, traits);
}

void CScriptLexer::ClassifyWordCutAtNul()
{
    const int length = static_cast<int>(std::strlen(token.text));
    tokenLength = length;
    unsigned traits = 0;
    for (int i = 0; i < length; ++i)
        traits |= kCharacters.wordTraitsOf[static_cast<unsigned char>(token.text[i])];
    ClassifyWord(token.text, length, traits);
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
