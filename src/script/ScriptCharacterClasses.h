#pragma once

#include "script/Token.h"

#include <string_view>

// The character rules of the script format, in one place: what the first byte
// of a token makes it, and what each byte of a bare word tells about the word.
namespace ScriptLexing {

// Classes of the first byte of a token. Codes 1-10 are the punctuation token
// types; a bare word is anything else that is not blank. A line feed is blank
// too, with a class of its own one above the others so that a scan over
// blanks counts lines by adding the class less kBlank.
enum : unsigned char { kWord = 0, kBlank = 11, kLineFeed = 12 };

// What a byte inside a bare word tells about the word.
enum : unsigned char { kEndsWord = 1, kNotNumber = 2, kHasNul = 4 };

// Both tables in one object, so the lexer reaches both from one address.
struct CScriptCharacters {
    unsigned char classOf[256];
    unsigned char wordTraitsOf[256];

    static constexpr bool IsBlank(unsigned characterClass) { return characterClass >= kBlank; }

    constexpr CScriptCharacters() : classOf(), wordTraitsOf()
    {
        for (unsigned char& c : classOf)
            c = kWord;
        // isspace in the "C" locale; bytes 0x80-0xFF are never white space.
        for (char c : {' ', '\t', '\v', '\f', '\r'})
            classOf[static_cast<unsigned char>(c)] = kBlank;
        classOf[static_cast<unsigned char>('\n')] = kLineFeed;
        classOf[static_cast<unsigned char>('=')] = TOKEN_EQUALS;
        classOf[static_cast<unsigned char>('"')] = TOKEN_QUOTE;
        classOf[static_cast<unsigned char>('{')] = TOKEN_LBRACE;
        classOf[static_cast<unsigned char>('}')] = TOKEN_RBRACE;
        classOf[static_cast<unsigned char>('(')] = TOKEN_LPAREN;
        classOf[static_cast<unsigned char>(')')] = TOKEN_RPAREN;
        classOf[static_cast<unsigned char>(',')] = TOKEN_COMMA;
        classOf[static_cast<unsigned char>('#')] = TOKEN_COMMENT;
        classOf[static_cast<unsigned char>('!')] = TOKEN_COMMENT;
        classOf[static_cast<unsigned char>(';')] = TOKEN_COMMENT;
        classOf[kDirectiveMark] = TOKEN_DIRECTIVE;

        for (int c = 0; c < 256; ++c) {
            unsigned char bits = 0;
            if (classOf[c] != kWord)
                bits |= kEndsWord;
            if (!((c >= '0' && c <= '9') || c == '.' || c == '-'))
                bits |= kNotNumber;
            if (c == 0)
                bits |= kHasNul;
            wordTraitsOf[c] = bits;
        }
    }
};

inline constexpr CScriptCharacters kCharacters;

// Whether the text, written without quotes, reads back as one bare word of
// that text (a keyword, a number or any other word).
constexpr bool IsWholeWord(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text) {
        if (kCharacters.wordTraitsOf[static_cast<unsigned char>(c)] & (kEndsWord | kHasNul))
            return false;
    }
    return true;
}

// Whether such a word reads as a number: one made only of digits, '.' and '-'.
constexpr bool IsNumberWord(std::string_view text)
{
    for (const char c : text) {
        if (kCharacters.wordTraitsOf[static_cast<unsigned char>(c)] & kNotNumber)
            return false;
    }
    return true;
}

} // namespace ScriptLexing
