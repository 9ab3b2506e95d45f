#pragma once

#include <cstdint>

// Token type codes. Punctuation is 1-10, keywords are their ids 11-556 (see
// KeywordTable.h), and the classes below follow. Readers only ever see
// numbers, strings and EOF of the classes; the others are made for writing.
enum TokenType : std::int32_t {
    TOKEN_NONE = 0,
    TOKEN_EQUALS = 1,
    TOKEN_QUOTE = 2,
    TOKEN_LBRACE = 3,
    TOKEN_RBRACE = 4,
    TOKEN_LPAREN = 5,
    TOKEN_RPAREN = 6,
    TOKEN_COMMA = 8,
    TOKEN_COMMENT = 9,
    TOKEN_DIRECTIVE = 10,
    TOKEN_NUMBER = 557,
    TOKEN_FLOAT = 558,
    TOKEN_BOOL = 559,
    TOKEN_STRING = 560,
    TOKEN_NEWLINE = 561,
    TOKEN_INDENT = 562,
    TOKEN_SPACE = 563,
    TOKEN_EOF = 564,
};

// The byte that opens a conditional section.
inline constexpr unsigned char kDirectiveMark = 0xA4;

// One token: its type and its text (at most 1023 characters; a quoted string
// without its quotes).
struct CToken {
    static constexpr int kTextSize = 1024;

    std::int32_t type = TOKEN_NONE;
    char text[kTextSize]; // only up to the NUL is meaningful
    // A TOKEN_STRING read between quotes; a bare word reads alike, and only
    // a reading that keeps the file's own spelling asks. After the text, so
    // that the text keeps the alignment the lexer's block copies rely on.
    bool quoted = false;

    CToken() { text[0] = '\0'; }
    CToken(const CToken& other) { *this = other; }
    CToken& operator=(const CToken& other); // copies the text up to its NUL only (and the type and quotes)

    void SetText(const char* newText); // bounded to 1023 characters
};

// Token makers for writing.
CToken MakeNumberToken(int value);       // TOKEN_NUMBER, "%d"
CToken MakeFloatToken(float value);      // TOKEN_FLOAT, "%.3f" of the value as a double
CToken MakeBoolToken(bool value);        // TOKEN_BOOL, "yes" or "no"
CToken MakeStringToken(const char* text);// TOKEN_STRING, the text
CToken MakeToken(int type);              // the text that TokenText gives for the type
