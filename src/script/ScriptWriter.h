#pragma once

#include "script/Token.h"

#include <cstddef>
#include <memory>
#include <string_view>

class CTokenStream;

// Script text with the format's spacing, put together in a buffer and passed
// to a token stream in large pieces: a word (punctuation, a keyword, a
// number) goes out with one blank after it, a quoted text with one blank
// after its closing quote, and a line ends with CR LF and the indents of its
// depth. Value trees print through it, so that printing costs no call into
// the file per token, and the file takes few and large writes.
class CScriptWriter {
public:
    explicit CScriptWriter(CTokenStream& output);
    CScriptWriter(const CScriptWriter&) = delete;
    CScriptWriter& operator=(const CScriptWriter&) = delete;

    // The word and its blank.
    void Word(std::string_view word)
    {
        Append(word);
        Append(' ');
    }
    // The fixed text of a token type (punctuation, a keyword) and its blank.
    void Word(int type) { Word(type >= 0 && type <= TOKEN_EOF ? words[type] : std::string_view()); }
    // "%d" and its blank.
    void Number(int value);
    // Three decimals of the value as a double, and its blank.
    void Fixed3(float value);
    // The text between double quotes, then a blank. It goes out as it is (a
    // quote in it is not escaped), cut where reading it back would cut a
    // token, with each line feed in it as CR LF like every line end.
    void Quoted(std::string_view text);
    // A line end, then the indents.
    void LineBreak(int indents);

    // Passes on what is still held: 0, or -2 when a write to the stream
    // failed (nothing more was written after it).
    int Finish();

private:
    static constexpr std::size_t kPieceSize = 256 * 1024;

    void Append(std::string_view text)
    {
        if (text.size() > kPieceSize - length)
            return AppendInPieces(text);
        // Words are a few characters: a plain loop copies them faster than
        // a call would.
        char* out = piece.get() + length;
        for (const char c : text)
            *out++ = c;
        length += text.size();
    }
    void Append(char c)
    {
        if (length == kPieceSize)
            PassOn();
        piece[length++] = c;
    }
    void AppendInPieces(std::string_view text);
    // Room for size characters at the end of the piece (passing the piece
    // on first when it lacks them); Grow takes what was written there.
    char* Room(std::size_t size)
    {
        if (size > kPieceSize - length)
            PassOn();
        return piece.get() + length;
    }
    void Grow(const char* end) { length = static_cast<std::size_t>(end - piece.get()); }
    // The text of a layout token (a quote, a line end, an indent, a blank).
    void Layout(int type) { Append(words[type]); }
    void PassOn();

    CTokenStream& stream;
    const std::string_view* words; // the fixed text of each token type
    int written = 0;
    std::size_t length = 0;
    std::unique_ptr<char[]> piece; // kPieceSize and the NUL the stream needs
};
