/*
 * Turns a value tree into JSON text by recursive descent, appending straight to the caller's
 * string. Value sends a pair to PairItem, a block to List and the rest to Leaf; List scans the
 * keys first and picks ObjectBlock or ArrayBlock, which call Value again a level deeper. Depth
 * counts tabs and is passed down, so the output string and the chosen word form are the only
 * state. A container is put together in a fixed order: Open, then Item before each element, then
 * Close with the depth of the line that opened it.
 */
#include "JsonPrinter.h"

#include "CodePage1252.h"

#include "base/Numbers.h"
#include "data/CountryTags.h"
#include "data/TagValue.h"
#include "script/IdentifierValue.h"
#include "script/KeywordTable.h"
#include "script/KeywordValue.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "script/ScriptCharacterClasses.h"
#include "script/ScriptWriter.h"
#include "script/Token.h"
#include "script/TokenValue.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <typeinfo>
#include <vector>

namespace {

// The text as the value prints it, without the blank after it.
std::string PrintedWord(const CValue& value)
{
    CScriptWriter out;
    value.Print(out, 0);
    std::string text = out.TakeText();
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// Writes a JSON string literal with its quotes. Bytes from 0x80 up pass through unchanged, so code
// page text has to be converted to UTF-8 before it gets here.
void AppendEscaped(std::string& out, std::string_view utf8)
{
    out += '"';
    for (const char c : utf8) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // Where char is signed, the bytes of a multibyte UTF-8 character are negative; without
            // the cast they would count as control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                char code[8];
                std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned char>(c));
                out += code;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// A block of one key that a marked value uses would read back as that.
bool IsMarkKey(std::string_view key)
{
    return key == "quoted" || key == "number";
}

bool IsPlainAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

// An exact keyword takes the table's spelling and falls back to its stored name; a country tag and
// a string token give their own text. The result is empty when the pair has no keyword as its key.
// It is a view, so the tree must outlive it.
std::string_view KeyWord(CValue& pair)
{
    CKeywordValue* key = pair.AsKeyword();
    if (key == nullptr)
        return {};
    // typeid matches the exact class, so that derived types such as tokens go on to the tests
    // below.
    if (typeid(*key) == typeid(CKeywordValue)) {
        if (const char* word = KeywordWord(key->keywordId))
            return word;
        return key->name;
    }
    if (const auto* tag = dynamic_cast<const CTagValue*>(key))
        return CountryIdToTag(tag->identifier.id);
    if (const auto* token = dynamic_cast<const CTokenValue*>(key); token != nullptr && token->tokenType == TOKEN_STRING)
        return token->text;
    if (const char* word = KeywordWord(key->keywordId))
        return word;
    return key->name;
}

std::string_view CJsonPrinter::PairKey(CValue& pair) const
{
    // A tree read as written holds only tokens: a type test is enough, and
    // costs less than a cast on every key.
    if (CKeywordValue* key = pair.AsKeyword(); words == Words::AsWritten && key != nullptr &&
                                                typeid(*key) == typeid(CTokenValue))
        return static_cast<const CTokenValue*>(key)->text;
    return KeyWord(pair);
}

// The separator goes before an element, so no comma follows the last one. The caller passes true
// for first once in each container.
void CJsonPrinter::Item(bool first, int depth)
{
    out += first ? "\n" : ",\n";
    out.append(static_cast<std::size_t>(depth), '\t');
}

void CJsonPrinter::Key(std::string_view key)
{
    Text(key);
    out += ": ";
}

// An empty container closes on the line it was opened on, as in []; any other gets its bracket on
// a line of its own.
void CJsonPrinter::Close(char bracket, bool empty, int depth)
{
    if (!empty) {
        out += '\n';
        out.append(static_cast<std::size_t>(depth), '\t');
    }
    out += bracket;
}

// Expects text in the scenario's code page; text that is already UTF-8 would be converted a second
// time. ASCII is the same in both and skips the conversion.
void CJsonPrinter::Text(std::string_view codePageText)
{
    if (IsPlainAscii(codePageText))
        AppendEscaped(out, codePageText);
    else
        AppendEscaped(out, Utf8FromCodePage1252(codePageText));
}

// ObjectBlock writes its keys itself and passes on only the values, so a pair gets here as an item
// of an array block or straight from a caller.
void CJsonPrinter::Value(CValue& value, int depth)
{
    if (value.IsPair())
        return PairItem(value, depth);
    if (const CListValue* list = value.AsList())
        return List(*list, depth);
    Leaf(value, depth);
}

void CJsonPrinter::List(const CListValue& list, int depth)
{
    // An object when it holds pairs only, each key's occurrences together.
    std::vector<std::string_view> keys;
    // An empty block has no pairs to show that it is an object, and prints as [].
    bool object = !list.Items().empty();
    for (CValue* item : list.Items()) {
        if (item == nullptr || !item->IsPair()) {
            object = false;
            break;
        }
        const std::string_view key = PairKey(*item);
        // Only the last key can continue a run: a, a, b leaves the keys a and b and stays an
        // object, while a, b, a finds the first a again and becomes an array.
        if (!keys.empty() && keys.back() == key)
            continue;
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
            object = false;
            break;
        }
        keys.push_back(key);
    }
    // A run of one repeated key is a single entry in keys, so several "quoted" pairs in a row
    // become an array too.
    if (object && keys.size() == 1 && IsMarkKey(keys.front()))
        object = false;
    if (object)
        ObjectBlock(list, depth);
    else
        ArrayBlock(list, depth);
}

// Relies on the scan in List: the items are pairs, none is null, and equal keys lie side by side.
void CJsonPrinter::ObjectBlock(const CListValue& list, int depth)
{
    Open('{');
    const CListValue::CItems& items = list.Items();
    for (std::size_t i = 0; i < items.size();) {
        const std::string_view key = PairKey(*items[i]);
        std::size_t next = i + 1;
        // Ends one past the run that starts at i. With keys a, a, b the first run gives next = 2,
        // so "a[]" gets two values and the loop goes on at b.
        while (next < items.size() && PairKey(*items[next]) == key)
            ++next;
        Item(i == 0, depth + 1);
        if (next - i == 1) {
            Key(key);
            Value(*items[i]->GetValue(), depth + 1);
        } else {
            Key(std::string(key) + "[]");
            Open('[');
            for (std::size_t j = i; j < next; ++j) {
                Item(j == i, depth + 2);
                Value(*items[j]->GetValue(), depth + 2);
            }
            Close(']', false, depth + 1);
        }
        i = next;
    }
    Close('}', false, depth);
}

void CJsonPrinter::ArrayBlock(const CListValue& list, int depth)
{
    Open('[');
    bool first = true;
    for (CValue* item : list.Items()) {
        // A null item leaves nothing in the output, so first, and not the index, decides about the
        // comma and about whether the array is empty.
        if (item == nullptr)
            continue;
        Item(first, depth + 1);
        first = false;
        Value(*item, depth + 1);
    }
    Close(']', first, depth);
}

// The array sits one level in and its two entries two levels in; each Close takes the depth of its
// own opening line.
void CJsonPrinter::PairItem(CValue& pair, int depth)
{
    Open('{');
    Item(true, depth + 1);
    Key("=");
    Open('[');
    Item(true, depth + 2);
    Text(PairKey(pair));
    Item(false, depth + 2);
    Value(*pair.GetValue(), depth + 2);
    Close(']', false, depth + 1);
    Close('}', false, depth);
}

void CJsonPrinter::Marked(const char* mark, std::string_view text, int depth)
{
    Open('{');
    Item(true, depth + 1);
    Key(mark);
    Text(text);
    Close('}', false, depth);
}

void CJsonPrinter::QuotedText(std::string_view text, int depth)
{
    // A plain JSON string that matches a keyword is read back as that keyword, so only a text the
    // table does not know (-1) goes out unmarked.
    if (KeywordId(text.data(), static_cast<int>(text.size())) == -1)
        Text(text);
    else
        Marked("quoted", text, depth);
}

// The saved three decimals without the zeros after the last digit (one kept
// after the point): the shortest text that reads back as the same number.
void CJsonPrinter::Decimal(double value)
{
    std::string text = FormatFixed3(value);
    const std::size_t point = text.find('.');
    // Without a point the digits would read back as a whole number.
    if (point == std::string::npos) {
        out += text + ".0";
        return;
    }
    std::size_t end = text.size();
    // Stopping at point + 2 keeps one digit after the point: 1.500 becomes 1.5 and 2.000 becomes
    // 2.0.
    while (end > point + 2 && text[end - 1] == '0')
        --end;
    out.append(text, 0, end);
}

// A number kept as read: a JSON number where from-json writes that back as
// the same text (a whole number a scenario holds, a decimal that survives the
// float a scenario keeps it in).
void CJsonPrinter::KeptNumber(const std::string& text, int depth)
{
    int whole = 0;
    const char* end = text.data() + text.size();
    // The whole text must be used up and print back the same: 42 passes, while 007, +5 and a
    // number beyond the range of int do not.
    if (auto [stop, error] = std::from_chars(text.data(), end, whole);
        error == std::errc() && stop == end && std::to_string(whole) == text) {
        out += text;
        return;
    }
    const double decimal = std::strtod(text.c_str(), nullptr);
    // 1.500 comes back from the float as the same text and is printed as 1.5; a text of 1.5 would
    // come back as 1.500, so it is marked to keep its form.
    if (!text.empty() && FormatFixed3(static_cast<double>(static_cast<float>(decimal))) == text)
        Decimal(decimal);
    else
        Marked("number", text, depth);
}

// A token of a tree read as written; false for any other value.
bool CJsonPrinter::WrittenToken(CValue& value, int depth)
{
    if (words != Words::AsWritten || typeid(value) != typeid(CTokenValue))
        return false;
    const auto* token = static_cast<const CTokenValue*>(&value);
    // The order matters: a quoted yes is marked as quoted before the test that turns a bare yes
    // into true.
    if (token->tokenType == TOKEN_NUMBER)
        KeptNumber(token->text, depth);
    else if (token->quoted && ScriptLexing::IsWholeWord(token->text))
        Marked("quoted", token->text, depth);
    else if (token->tokenType != TOKEN_STRING && (token->text == "yes" || token->text == "no"))
        out += token->text == "yes" ? "true" : "false";
    else
        Text(token->text);
    return true;
}

void CJsonPrinter::Leaf(CValue& value, int depth)
{
    if (WrittenToken(value, depth))
        return;
    switch (value.Type()) {
    case VALUE_INT: out += std::to_string(value.GetInt()); return;
    case VALUE_FLOAT: Decimal(static_cast<double>(value.GetFloat())); return;
    case VALUE_BOOL: out += value.GetBool() ? "true" : "false"; return;
    case VALUE_STRING: QuotedText(value.GetString(), depth); return;
    default: break;
    }
    // A keyword without a word in the table falls through to the tests below.
    if (typeid(value) == typeid(CKeywordValue)) {
        if (const char* word = KeywordWord(value.GetKeywordId()))
            return Text(word);
    }
    if (const auto* tag = dynamic_cast<const CTagValue*>(&value))
        return Text(CountryIdToTag(tag->identifier.id));
    if (const auto* reference = dynamic_cast<const CIdentifierValue*>(&value)) {
        Open('{');
        Item(true, depth + 1);
        Key("type");
        out += std::to_string(reference->identifier.type);
        Item(false, depth + 1);
        Key("id");
        out += std::to_string(reference->identifier.id);
        Close('}', false, depth);
        return;
    }
    // WrittenToken takes tokens in the AsWritten form only. In the AsSaved form they arrive here,
    // and one that is neither string nor number goes on to the printed word.
    if (const auto* token = dynamic_cast<const CTokenValue*>(&value)) {
        if (token->tokenType == TOKEN_STRING)
            return QuotedText(token->text, depth);
        if (token->tokenType == TOKEN_NUMBER)
            return KeptNumber(token->text, depth);
    }
    // A value of a kind printed as one word.
    const std::string word = PrintedWord(value);
    // The size test keeps size() - 2 from wrapping round on a lone quote.
    if (word.size() >= 2 && word.front() == '"')
        return QuotedText(std::string_view(word).substr(1, word.size() - 2), depth);
    Text(word);
}
