#pragma once

#include "script/Token.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

class CTokenStream;

// Script text with the format's spacing, put together in a buffer: a word
// (punctuation, a keyword, a number) goes out with one blank after it, a
// quoted text with one blank after its closing quote, and a line ends with
// CR LF and the indents of its depth. Value trees print through it, so that
// printing costs no call per token. The text is either kept whole in memory
// (saving hands it to its file in one write, an undo step keeps it) or
// passed to a token stream in large pieces.
class CScriptWriter {
public:
    // A short fixed text (a token's word and its blank, a line end and its
    // indents) in a slot of a fixed size: copying the whole slot costs less
    // than a loop over a few characters. Only the first `size` characters
    // count; a longer text is not in the slot.
    struct CSlotText {
        static constexpr std::size_t kSlotSize = 24;
        char slot[kSlotSize] = {};
        std::size_t size = 0;
    };

    // Keeps the whole text: take it with TakeText.
    CScriptWriter();
    // Passes the text on to the stream.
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
    void Word(int type)
    {
        const int known = type >= 0 && type <= TOKEN_EOF ? type : TOKEN_EOF + 1;
        if (!AppendSlot(words[known]))
            Word(layout[known]);
    }
    // "%d" and its blank.
    void Number(int value);
    // Three decimals of the value as a double, and its blank.
    void Fixed3(float value);
    // The text between double quotes, then a blank. It goes out as it is (a
    // quote in it is not escaped), cut where reading it back would cut a
    // token, with each line feed in it as CR LF like every line end.
    void Quoted(std::string_view text);
    // A line end, then the indents. Lists break their lines a few levels
    // deep at most: those line ends are made beforehand.
    static constexpr int kMadeLineBreaks = 5;
    void LineBreak(int indents)
    {
        if (indents < 0 || indents >= kMadeLineBreaks || !AppendSlot(lineBreaks[indents]))
            LineBreakPiecewise(indents);
    }

    // Passes on to the stream what is still held: 0, or -2 when a write to
    // the stream failed (nothing more was written after it).
    int Finish();
    // The whole text of a writer that keeps it (and the writer empty).
    std::string TakeText();

private:
    // The stream takes the text in pieces of this size.
    static constexpr std::size_t kPieceSize = 64 * 1024;
    // A writer that keeps the text starts with room for a scenario's.
    static constexpr std::size_t kTextSize = 1024 * 1024;

    void Append(std::string_view text)
    {
        // Words are a few characters: a plain loop copies them faster than
        // a call would.
        char* out = Room(text.size());
        for (const char c : text)
            *out++ = c;
        length += text.size();
    }
    void Append(char c)
    {
        *Room(1) = c;
        ++length;
    }
    // False, and nothing written, when the text is longer than its slot.
    bool AppendSlot(const CSlotText& text)
    {
        if (text.size > CSlotText::kSlotSize)
            return false;
        std::memcpy(Room(CSlotText::kSlotSize), text.slot, CSlotText::kSlotSize);
        length += text.size;
        return true;
    }
    // Room for size characters at the end of the text; Grow takes what was
    // written there.
    char* Room(std::size_t size)
    {
        if (size > capacity - length)
            MakeRoom(size);
        return buffer.data() + length;
    }
    void Grow(const char* end) { length = static_cast<std::size_t>(end - buffer.data()); }
    void MakeRoom(std::size_t size);
    // The text of a layout token (a quote, a line end, an indent, a blank).
    void Layout(int type) { Append(layout[type]); }
    void PassOn();
    void LineBreakPiecewise(int indents);

    CTokenStream* stream; // none: the text is kept
    const CSlotText* words; // each token type's word and blank, and a lone blank
    const std::string_view* layout; // the text of each token type, and none
    const CSlotText* lineBreaks; // a line end with no indent, one, two...
    int written = 0;
    // The text not passed on yet in its first `length` characters; room for
    // `capacity` characters, and for the NUL the stream needs after them.
    std::string buffer;
    std::size_t length = 0;
    std::size_t capacity = 0;
};
