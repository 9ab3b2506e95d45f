/*
 * Builds script text in one growing buffer and either keeps it whole or hands it to a token stream
 * in large pieces. The word and line-end texts are made once, in function-local statics that both
 * constructors point into. Appending asks Room for space; when that runs out, MakeRoom first
 * empties a streaming writer's buffer through PassOn and grows it only if that is not enough. A
 * streaming writer needs Finish at the end, or its last piece stays unwritten.
 */
#include "script/ScriptWriter.h"

#include "base/Numbers.h"
#include "script/ScriptLexer.h"
#include "script/TokenStream.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

using CSlotText = CScriptWriter::CSlotText;

CSlotText MakeSlotText(std::string_view text)
{
    // The size is the text's full length even when the copy is cut at the slot's end; that is how
    // AppendSlot sees that the slot cannot be used.
    CSlotText slotText;
    slotText.size = text.size();
    text.copy(slotText.slot, CSlotText::kSlotSize);
    return slotText;
}

// The text of each token type; after them, the empty text of an unknown type.
using CLayoutWords = std::array<std::string_view, TOKEN_EOF + 2>;

CLayoutWords LookUpLayoutWords()
{
    CLayoutWords words;
    for (int type = 0; type <= TOKEN_EOF; ++type) {
        const char* word = CScriptLexer::TokenText(type);
        words[type] = word != nullptr ? word : "";
    }
    // The entry past TOKEN_EOF is not set by the loop and stays an empty view, which
    // MakeTokenWords turns into a lone blank.
    return words;
}

const CLayoutWords& LayoutWords()
{
    static const CLayoutWords words = LookUpLayoutWords();
    return words;
}

// Each token type's text and its blank, as the layout words.
using CTokenWords = std::array<CSlotText, TOKEN_EOF + 2>;

CTokenWords MakeTokenWords()
{
    CTokenWords words;
    for (std::size_t type = 0; type < words.size(); ++type)
        words[type] = MakeSlotText(std::string(LayoutWords()[type]) + ' ');
    return words;
}

const CTokenWords& TokenWords()
{
    static const CTokenWords words = MakeTokenWords();
    return words;
}

// A line end with no indent, with one, two... down to the depths at which
// lists break their lines.
using CLineBreaks = std::array<CSlotText, CScriptWriter::kMadeLineBreaks>;

CLineBreaks MakeLineBreaks()
{
    CLineBreaks breaks;
    std::string text(LayoutWords()[TOKEN_NEWLINE]);
    for (CSlotText& lineBreak : breaks) {
        lineBreak = MakeSlotText(text);
        text += LayoutWords()[TOKEN_INDENT];
    }
    return breaks;
}

const CLineBreaks& LineBreaks()
{
    static const CLineBreaks breaks = MakeLineBreaks();
    return breaks;
}

} // namespace

CScriptWriter::CScriptWriter()
    : stream(nullptr), words(TokenWords().data()), layout(LayoutWords().data()), lineBreaks(LineBreaks().data()),
      buffer(kTextSize + 1, '\0'), capacity(kTextSize)
{
}

CScriptWriter::CScriptWriter(CTokenStream& output)
    : stream(&output), words(TokenWords().data()), layout(LayoutWords().data()), lineBreaks(LineBreaks().data()),
      buffer(kPieceSize + 1, '\0'), capacity(kPieceSize)
{
}

void CScriptWriter::Number(int value)
{
    constexpr std::size_t kDigits = 11; // "-2147483648"
    // to_chars adds no NUL and cannot fail here, since 11 characters hold the longest int with its
    // sign.
    char* digits = Room(kDigits);
    Grow(std::to_chars(digits, digits + kDigits, value).ptr);
    Append(' ');
}

void CScriptWriter::Fixed3(float value)
{
    Grow(FormatFixed3(static_cast<double>(value), Room(kFixed3Size)));
    Append(' ');
}

void CScriptWriter::Quoted(std::string_view text)
{
    // A token holds at most kTextSize - 1 characters.
    text = text.substr(0, CToken::kTextSize - 1);
    Layout(TOKEN_QUOTE);
    for (std::size_t lineEnd; (lineEnd = text.find('\n')) != std::string_view::npos;) {
        Append(text.substr(0, lineEnd));
        Layout(TOKEN_NEWLINE);
        text.remove_prefix(lineEnd + 1);
    }
    Append(text);
    Layout(TOKEN_QUOTE);
    Layout(TOKEN_SPACE);
}

void CScriptWriter::LineBreakPiecewise(int indents)
{
    // For 7 indents the made line end with 4 is used and the loop adds 3; a negative count gives a
    // bare line end.
    int made = std::clamp(indents, 0, kMadeLineBreaks - 1);
    if (!AppendSlot(lineBreaks[made])) {
        Layout(TOKEN_NEWLINE);
        made = 0;
    }
    for (int i = made; i < indents; ++i)
        Layout(TOKEN_INDENT);
}

int CScriptWriter::Finish()
{
    if (stream != nullptr)
        PassOn();
    return written;
}

std::string CScriptWriter::TakeText()
{
    buffer.resize(length);
    std::string text = std::move(buffer);
    // A moved-from string has unspecified content, so it is cleared; with capacity 0 the next
    // append goes through MakeRoom and gets a new buffer.
    buffer.clear();
    length = 0;
    capacity = 0;
    return text;
}

void CScriptWriter::MakeRoom(std::size_t size)
{
    if (stream != nullptr)
        PassOn();
    if (size > capacity - length) {
        // Doubling keeps repeated growth cheap. The extra byte is for the NUL that PassOn stores
        // at buffer[length].
        capacity = std::max(capacity * 2, length + size);
        buffer.resize(capacity + 1);
    }
}

void CScriptWriter::PassOn()
{
    // The stream writes a blank token's text as it is: the held text goes
    // through whole.
    buffer[length] = '\0';
    if (written == 0 && length > 0)
        written = stream->WriteToken(TOKEN_SPACE, buffer.data());
    // After a failed write the held text is dropped as well, and Finish still returns the first
    // error.
    length = 0;
}
