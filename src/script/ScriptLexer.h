#pragma once

#include "script/Token.h"

#include <cstddef>
#include <cstdio>
#include <memory>

// One open script file and its tokenizer. Reading follows the standard
// library's getc/ungetc semantics over a buffer of the file, with a line end
// of CR LF read as one line feed (as the text mode of the platform the files
// come from did); a lone CR is white space.
class CScriptLexer {
public:
    CScriptLexer();
    virtual ~CScriptLexer(); // closes the file

    CScriptLexer(const CScriptLexer&) = delete;
    CScriptLexer& operator=(const CScriptLexer&) = delete;

    // Opens path for reading ("r") or writing ("w"). The name is kept (cut at
    // 255 characters) for messages. False when the file cannot be opened (a
    // folder cannot be opened for reading either).
    bool Open(const char* path, const char* mode);

    // Closes the file; false when a write or the close itself failed.
    bool Close();
    // Reading ends here: whatever is left of the file, and any token held,
    // is dropped; from now on every read finds the end of the file.
    void EndInput();

    // The text written for a token type: punctuation, keyword words, the line
    // end (CR LF), the indent and the blank; null for any other type.
    static const char* TokenText(int type);

    // Read the next physical token into token(), in two halves. The first
    // reads the common tokens straight over the read buffer and calls no
    // function, so that a caller's path through it saves no registers; false
    // leaves the token, from its first byte, to the second, which reads
    // anything and answers false at the end of the file (the token is then
    // not meaningful).
    bool ReadBufferedToken();
    bool ReadTokenByCharacter();

    std::FILE* File() const { return file; }
    bool HasFile() const { return file != nullptr; }
    CToken& Token() { return token; }
    // Copies the token just read, as CToken's assignment does but knowing
    // its length.
    void CopyToken(CToken& to) const;
    const CToken& Token() const { return token; }
    int Line() const { return line; }
    // The 1-based line on which the last token read began (0 before any).
    int TokenLine() const { return tokenLine; }
    const char* FileName() const { return fileName; }
    bool Skipping() const { return skipping; }

    // The look-ahead state that CTokenStream's Peek and Next keep here.
    bool peeked = false;
    bool lastResult = false;

private:
    static constexpr std::size_t kBufferSize = 1 << 16;
    // Bytes past the buffer's data: the end mark, then room that lets short
    // words be copied and looked up in fixed-size blocks.
    static constexpr std::size_t kBufferPadding = 64;

    int GetChar()
    {
        if (pushback >= 0) {
            const int c = pushback;
            pushback = -1;
            return c;
        }
        if (cursor == limit && !Refill())
            return EOF;
        const int c = *cursor++;
        if (c == '\r')
            return FoldCarriageReturn();
        return c;
    }
    void UngetChar(int c) { pushback = c; }
    void EndText(int length)
    {
        token.text[length] = '\0';
        tokenLength = length;
    }

    bool Refill();
    int FoldCarriageReturn();
    bool ReadQuotedString();
    bool ReadBufferedWord(const unsigned char* start, const unsigned char* end);
    bool ReadBufferedString(const unsigned char* start, const unsigned char* end);
    bool SkipBufferedComment(const unsigned char* start, const unsigned char* end);
    bool ReadBareWord(int first);
    bool ReadDirective();
    void SkipBufferedBlanks();
    bool SkipComment();
    void ClassifyWord(const char* word, int length, unsigned traits);
    void ClassifyPlainWord(const char* word, int length, unsigned traits);
    void ClassifyWordCutAtNul();

    std::FILE* file = nullptr;
    bool writing = false;
    CToken token;
    int tokenLength = 0; // of token.text
    bool skipping = false;
    int line = 0;
    char fileName[256] = {};
    // Apart from line: stored side by side, the two would be written as one
    // vector, which delays the next token's read of line.
    int tokenLine = 0;

    // A lone end mark, where the reading points while there is no buffer.
    static const unsigned char kNoBuffer[1];
    std::unique_ptr<unsigned char[]> buffer;
    // The next byte to read and the end of the buffer's data, which the end
    // mark follows.
    const unsigned char* cursor = kNoBuffer;
    const unsigned char* limit = kNoBuffer;
    int pushback = -1;
};

#include "script/ScriptLexerInline.h"
