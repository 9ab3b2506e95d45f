/*
 * Turns the script's value tree into JSON. JsonFromValue picks the form by the kind of value and
 * calls itself through ListJson, ObjectBlock and PairItem for nested blocks. KeyWord supplies the
 * spelling of a pair's key, and blocks are grouped by that spelling. Texts leave as UTF-8, while
 * keyword lookups and key comparisons are done on the text before conversion. Where a plain string
 * or number would lose how a value was written, a small object such as {"quoted": TEXT} is used
 * instead.
 */
#include "JsonFromValue.h"

#include "CodePage1252.h"

#include "base/Numbers.h"
#include "data/CountryTags.h"
#include "data/TagValue.h"
#include "script/BoolValue.h"
#include "script/FloatValue.h"
#include "script/IdentifierValue.h"
#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/KeywordValue.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "script/ScriptWriter.h"
#include "script/StringValue.h"
#include "script/Token.h"
#include "script/TokenValue.h"

#include <charconv>
#include <cstdlib>
#include <string>
#include <unordered_map>

using Json = nlohmann::ordered_json;

namespace {

// The text as the value prints it, without the blank after it.
std::string PrintedWord(const CValue& value)
{
    CScriptWriter out;
    value.Print(out, 0);
    std::string text = out.TakeText();
    // Only blanks at the end are removed; those inside a quoted text stay.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::string TagWord(const CTagValue& tag)
{
    return CountryIdToTag(tag.identifier.id);
}

Json QuotedText(const std::string& text)
{
    Json string = Utf8FromCodePage1252(text);
    // -1 means the text is no keyword. One that is spelled like a keyword gets the wrapper, as a
    // plain string would read as the bare word.
    if (KeywordId(text.c_str()) == -1)
        return string;
    return Json{{"quoted", std::move(string)}};
}

// Widening a float exposes its rounding: 0.1f becomes 0.10000000149. Going through the text of
// FormatFixed3 and back gives the double nearest to that text.
double SavedDecimal(float value)
{
    return std::strtod(FormatFixed3(static_cast<double>(value)).c_str(), nullptr);
}

// A number kept as read: as a JSON number where printing that back gives
// the same text.
Json KeptNumber(const std::string& text)
{
    long long whole = 0;
    const char* end = text.data() + text.size();
    // All three tests are needed: the number fits, the whole text was used, and printing gives the
    // same text. "007" parses as 7 but prints as "7", so it is not turned into an integer.
    if (auto [stop, error] = std::from_chars(text.data(), end, whole); error == std::errc() && stop == end &&
                                                                        std::to_string(whole) == text)
        return whole;
    const double decimal = std::strtod(text.c_str(), nullptr);
    // strtod stops quietly at characters it cannot use; comparing the printed form with the whole
    // text catches that.
    if (FormatFixed3(decimal) == text)
        return decimal;
    return Json{{"number", text}};
}

Json TokenJson(const CTokenValue& token)
{
    if (token.tokenType == TOKEN_STRING)
        return QuotedText(token.text);
    if (token.tokenType == TOKEN_NUMBER)
        return KeptNumber(token.text);
    return Utf8FromCodePage1252(PrintedWord(token));
}

// Whether the block is written as an object: pairs only, each key's
// occurrences next to each other.
bool IsObjectBlock(const CListValue& list)
{
    std::unordered_map<std::string, bool> seen;
    std::string last;
    for (CValue* item : list.Items()) {
        if (item == nullptr || !item->IsPair())
            return false;
        const std::string key = KeyWord(*item);
        // A key may repeat only directly after itself. Keys a, a, b pass; with a, b, a the last a
        // differs from b but was seen before, and grouping it would lose the order.
        if (key != last && seen.count(key) != 0)
            return false;
        seen[key] = true;
        last = key;
    }
    // An empty block answers false and so becomes an empty array.
    return !list.Items().empty();
}

// Requires a block that IsObjectBlock accepted: the items are used here without testing for null
// or for pairs.
Json ObjectBlock(const CListValue& list)
{
    Json object = Json::object();
    const CListValue::CItems& items = list.Items();
    for (std::size_t i = 0; i < items.size();) {
        const std::string key = KeyWord(*items[i]);
        // next ends up behind the run of equal keys. For a=1 a=2 b=3 the first run covers 0 and 1
        // and gives "a[]": [1, 2]; the second is a single pair and gives "b": 3.
        std::size_t next = i + 1;
        while (next < items.size() && KeyWord(*items[next]) == key)
            ++next;
        const std::string name = Utf8FromCodePage1252(key);
        if (next - i == 1) {
            object[name] = JsonFromValue(*items[i]->GetValue());
        } else {
            Json values = Json::array();
            for (std::size_t j = i; j < next; ++j)
                values.push_back(JsonFromValue(*items[j]->GetValue()));
            object[name + "[]"] = std::move(values);
        }
        i = next;
    }
    return object;
}

Json PairItem(CValue& pair)
{
    return Json{{"=", Json::array({Utf8FromCodePage1252(KeyWord(pair)), JsonFromValue(*pair.GetValue())})}};
}

Json ListJson(const CListValue& list)
{
    if (IsObjectBlock(list))
        return ObjectBlock(list);
    Json array = Json::array();
    for (CValue* item : list.Items()) {
        // A null item keeps the block from being an object and is then left out of the array.
        if (item != nullptr)
            array.push_back(item->IsPair() ? PairItem(*item) : JsonFromValue(*item));
    }
    return array;
}

} // namespace

// The kinds of key are tried from the most specific down. A pair whose key is no keyword value
// gives an empty string.
std::string KeyWord(CValue& pair)
{
    CKeywordValue* key = pair.AsKeyword();
    if (key == nullptr)
        return {};
    if (const auto* tag = dynamic_cast<const CTagValue*>(key))
        return TagWord(*tag);
    // A quoted key gives its text without the quotes, so it counts as the same key as the bare
    // word.
    if (const auto* token = dynamic_cast<const CTokenValue*>(key); token != nullptr && token->tokenType == TOKEN_STRING)
        return token->text;
    // An id without a word in the keyword table falls back to the name stored in the key itself.
    if (const char* word = KeywordWord(key->keywordId))
        return word;
    return key->name;
}

// Pairs and blocks are settled first, then the single values by kind; whatever matches none of
// them is printed as the script writer would and taken as a word.
Json JsonFromValue(CValue& value)
{
    if (value.IsPair())
        return PairItem(value);
    if (const CListValue* list = value.AsList())
        return ListJson(*list);
    if (const auto* tag = dynamic_cast<const CTagValue*>(&value))
        return Utf8FromCodePage1252(TagWord(*tag));
    if (const auto* reference = dynamic_cast<const CIdentifierValue*>(&value))
        return Json{{"type", reference->identifier.type}, {"id", reference->identifier.id}};
    if (const auto* token = dynamic_cast<const CTokenValue*>(&value))
        return TokenJson(*token);
    // The cast is only a test of the kind, since GetInt can be called on a value of any kind.
    if (dynamic_cast<const CIntValue*>(&value) != nullptr)
        return value.GetInt();
    if (dynamic_cast<const CFloatValue*>(&value) != nullptr)
        return SavedDecimal(value.GetFloat());
    if (dynamic_cast<const CBoolValue*>(&value) != nullptr)
        return value.GetBool();
    if (dynamic_cast<const CStringValue*>(&value) != nullptr)
        return QuotedText(value.GetString());
    // A keyword, or a value of a kind printed as one word.
    const std::string word = PrintedWord(value);
    // Printed with quotes, so the first and last characters are dropped: "abc" with its quotes has
    // 5 characters, and 3 are kept from position 1. This relies on PrintedWord having removed the
    // blank after the closing quote.
    if (!word.empty() && word.front() == '"')
        return QuotedText(word.substr(1, word.size() - 2));
    return Utf8FromCodePage1252(word);
}
