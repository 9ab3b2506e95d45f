/*
 * Builds a tree of script values from a tree of JSON. ValueFromJson picks a maker by JSON type;
 * blocks go through BlockValue, whose helpers call ValueFromJson again for each item, so nesting
 * is handled by recursion. A value is handed back through made only on success, and on a failure
 * the lists begun so far are deleted on the way out. Each level extends the CJsonPath, so a
 * refusal can name the place.
 */
#include "ValueFromJson.h"

#include "CodePage1252.h"

#include "script/BoolValue.h"
#include "script/FloatValue.h"
#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/KeywordValue.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "script/StringValue.h"
#include "script/Token.h"
#include "script/TokenValue.h"

#include <limits>
#include <optional>

using Json = nlohmann::ordered_json;

namespace {

CResult Refused(const CJsonPath& path, const std::string& why)
{
    return CResult::Failure(path.Text() + ": " + why);
}

CResult ScriptText(const std::string& utf8, const CJsonPath& path, std::string& text)
{
    // There is no result when a character has no place in code page 1252; such text is refused and
    // not altered.
    std::optional<std::string> converted = CodePage1252FromUtf8(utf8);
    if (!converted)
        return Refused(path, "the text has a character that scenario files cannot hold");
    text = std::move(*converted);
    return CResult::Ok();
}

// A word the keyword table knows is written bare; any other text quoted.
CValue* WordValue(const std::string& text)
{
    if (const int id = KeywordId(text.c_str()); id != -1)
        return new CKeywordValue(id);
    return new CStringValue(text.c_str());
}

CResult StringValue(const Json& json, const CJsonPath& path, CValue*& made)
{
    std::string text;
    if (CResult converted = ScriptText(json.get_ref<const std::string&>(), path, text); !converted)
        return converted;
    made = WordValue(text);
    return CResult::Ok();
}

CResult IntegerValue(const Json& json, const CJsonPath& path, CValue*& made)
{
    // Unsigned numbers are tested apart, because 18446744073709551615 read as long long becomes -1
    // and would pass the signed test. 2147483647 is the largest number taken and 2147483648 is
    // refused.
    const bool fits = json.is_number_unsigned()
                          ? json.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max())
                          : json.get<long long>() >= std::numeric_limits<int>::min() &&
                                json.get<long long>() <= std::numeric_limits<int>::max();
    if (!fits)
        return Refused(path, "the number " + json.dump() + " is too large for a scenario");
    made = new CIntValue(json.get<int>());
    return CResult::Ok();
}

// {"quoted": text} and {"number": text}: a one-key object of a string.
std::optional<CResult> MarkedValue(const Json& json, const CJsonPath& path, CValue*& made)
{
    // No result means that this is an ordinary object, from which the caller builds a block.
    // {"quoted": "yes"} gives a string value without the keyword lookup of WordValue, and
    // {"number": "1.50"} passes its digits as text to a number token.
    if (json.size() != 1 || (!json.contains("quoted") && !json.contains("number")))
        return std::nullopt;
    const bool quoted = json.contains("quoted");
    const Json& text = json.begin().value();
    const CJsonPath inner(path, json.begin().key());
    if (!text.is_string())
        return Refused(inner, "must be a string");
    std::string converted;
    if (CResult ok = ScriptText(text.get_ref<const std::string&>(), inner, converted); !ok)
        return ok;
    if (quoted) {
        made = new CStringValue(converted.c_str());
    } else {
        CToken token;
        token.type = TOKEN_NUMBER;
        token.SetText(converted.c_str());
        made = new CTokenValue(token);
    }
    return CResult::Ok();
}

// Adds to the list, or lets go of everything made so far on a failure.
CResult AddItem(CListValue& list, const Json& json, const CJsonPath& path)
{
    CValue* item = nullptr;
    if (CResult made = ValueFromJson(json, path, item); !made)
        return made;
    list.Add(item);
    return CResult::Ok();
}

CResult AddPair(CListValue& list, const std::string& key, const Json& json, const CJsonPath& path)
{
    std::string word;
    // The key is checked before the value is made, so a refused key leaves no value to be
    // released.
    if (CResult converted = ScriptText(key, path, word); !converted)
        return converted;
    if (word.empty())
        return Refused(path, "a key must not be empty");
    CValue* value = nullptr;
    if (CResult made = ValueFromJson(json, path, value); !made)
        return made;
    list.Add(MakeWordPair(word, value));
    return CResult::Ok();
}

CResult ObjectBlock(const Json& json, const CJsonPath& path, CListValue& list)
{
    for (const auto& [name, value] : json.items()) {
        const CJsonPath inner(path, name);
        // A key that is just "[]" is an ordinary key. "city[]" with two values adds two city pairs
        // in their order, and with an empty array adds none.
        const bool repeated = name.size() > 2 && name.ends_with("[]");
        if (!repeated) {
            if (CResult added = AddPair(list, name, value, inner); !added)
                return added;
            continue;
        }
        if (!value.is_array())
            return Refused(inner, "a repeated key takes an array of its values");
        const std::string key = name.substr(0, name.size() - 2);
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (CResult added = AddPair(list, key, value[i], CJsonPath(inner, i)); !added)
                return added;
        }
    }
    return CResult::Ok();
}

CResult ArrayBlock(const Json& json, const CJsonPath& path, CListValue& list)
{
    for (std::size_t i = 0; i < json.size(); ++i) {
        const Json& item = json[i];
        const CJsonPath inner(path, i);
        // An array can mix pairs and bare items and keep their order: [{"=": ["tag", "ENG"]}, 5]
        // adds the pair of tag and ENG, then the item 5.
        if (item.is_object() && item.size() == 1 && item.contains("=")) {
            const Json& pair = item["="];
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string())
                return Refused(CJsonPath(inner, "="), "a pair is [key, value]");
            if (CResult added = AddPair(list, pair[0].get_ref<const std::string&>(), pair[1], CJsonPath(inner, "="));
                !added)
                return added;
        } else if (CResult added = AddItem(list, item, inner); !added) {
            return added;
        }
    }
    return CResult::Ok();
}

CResult BlockValue(const Json& json, const CJsonPath& path, CValue*& made)
{
    auto* list = new CListValue;
    CResult filled = json.is_object() ? ObjectBlock(json, path, *list) : ArrayBlock(json, path, *list);
    if (!filled) {
        delete list; // held by nobody: its items go with it
        return filled;
    }
    made = list;
    return CResult::Ok();
}

} // namespace

std::string CJsonPath::Text() const
{
    // Follows the parents up to the root, so each parent must still exist when the text is asked
    // for. Root, country, index 2 and tag give $.country[2].tag.
    if (parent == nullptr)
        return "$";
    return parent->Text() + (isIndex ? "[" + std::to_string(index) + "]" : "." + std::string(key));
}

CValue* MakeWordPair(const std::string& key, CValue* value)
{
    // A key in the keyword table is stored by its id; any other key becomes a string token, so
    // unknown words still make a pair.
    if (const int id = KeywordId(key.c_str()); id != -1)
        return MakePair(id, value);
    CToken token;
    token.type = TOKEN_STRING;
    token.SetText(key.c_str());
    return new CPairValue(new CTokenValue(token), value);
}

CResult ValueFromJson(const Json& json, const CJsonPath& path, CValue*& made)
{
    switch (json.type()) {
    case Json::value_t::string:
        return StringValue(json, path, made);
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return IntegerValue(json, path, made);
    case Json::value_t::number_float:
        // The value is narrowed to float, so digits beyond its precision are lost.
        made = new CFloatValue(static_cast<float>(json.get<double>()));
        return CResult::Ok();
    case Json::value_t::boolean:
        made = new CBoolValue(json.get<bool>());
        return CResult::Ok();
    case Json::value_t::object:
        // Must come before BlockValue, which would turn a marked object into a block with one
        // pair.
        if (std::optional<CResult> marked = MarkedValue(json, path, made))
            return *marked;
        return BlockValue(json, path, made);
    case Json::value_t::array:
        return BlockValue(json, path, made);
    default:
        // Null ends here, so a null anywhere in the tree refuses the whole value.
        return Refused(path, std::string(json.type_name()) + " is no scenario value");
    }
}
