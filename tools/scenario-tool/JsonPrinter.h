#pragma once

#include <string>
#include <string_view>

class CListValue;
class CValue;

// Prints value trees as JSON text (UTF-8, tab-indented, in the tree's
// order), losing nothing that reading the saved text back would keep:
// - a block of "key = value" pairs is an object; a key that occurs more
//   than once, each time right after the last, is "key[]" with the array of
//   its values; any other block (plain items, pairs among items, a key
//   coming back after others) is an array, a pair in it {"=": [key, value]};
// - whole numbers are integers, decimals are numbers with a point (as saved,
//   to three decimals), yes and no are true and false;
// - quoted texts and bare words (tags, keywords) are strings; a quoted text
//   that would read back as a keyword is {"quoted": text}, and a number kept
//   as read in another form than the saved one is {"number": text};
// - a reference { type = T id = I } is the object {"type": T, "id": I};
// - a block whose one key is "quoted" or "number" is an array, so that it
//   does not read back as a marked text or number.
// A tree read as the file writes it (PlainValueReader.h) is printed as
// written: keys and keywords as spelled, yes and no (so spelled) true and
// false, and a quoted text that would read back otherwise without its quotes
// (a keyword, a number or any one bare word) {"quoted": text}, so that a
// plain string is a bare word whenever it can be one.
// It writes the text directly from the tree, so that converting a whole
// scenario costs about what saving it does.
class CJsonPrinter {
public:
    enum class Words { AsSaved, AsWritten };
    explicit CJsonPrinter(std::string& output, Words form = Words::AsSaved) : out(output), words(form) {}

    void Value(CValue& value, int depth);
    // Parts of a container, for a caller that puts one together itself.
    void Open(char bracket) { out += bracket; }
    void Item(bool first, int depth);
    void Key(std::string_view key);
    void Close(char bracket, bool empty, int depth);
    void Text(std::string_view codePageText);

private:
    void List(const CListValue& list, int depth);
    void ObjectBlock(const CListValue& list, int depth);
    void ArrayBlock(const CListValue& list, int depth);
    void PairItem(CValue& pair, int depth);
    void Leaf(CValue& value, int depth);
    bool WrittenToken(CValue& value, int depth);
    std::string_view PairKey(CValue& pair) const;
    void QuotedText(std::string_view text, int depth);
    void KeptNumber(const std::string& text, int depth);
    void Decimal(double value);
    void Marked(const char* mark, std::string_view text, int depth);

    std::string& out;
    Words words;
};

// The word a pair's key is written as (in the scenario's code page).
std::string_view KeyWord(CValue& pair);
