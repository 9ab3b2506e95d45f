/*
 * Compares two scenarios held as JSON and lists what changed. DiffScenarios turns each scenario
 * into a flat list of named objects, pairs them by name across the two lists and hands each pair
 * to a CComparer, which walks the fields recursively and appends to one shared result vector. Keys
 * are normalised before the objects are named, so naming and comparison see the same form. Line
 * and AsJson later tell the shape of an entry by which of its members are null.
 */
#include "ScenarioDifference.h"

#include "CodePage1252.h"

#include "base/Numbers.h"
#include "base/StringTree.h"
#include "data/CountryTags.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

using Json = nlohmann::ordered_json;

namespace {

using CObjects = std::vector<std::pair<std::string, Json>>;

const char* ReadableField(const std::string& key)
{
    static const std::map<std::string, const char*> words = {
        {"ownedprovinces", "owned provinces"},
        {"controlledprovinces", "controlled provinces"},
        {"nationalprovinces", "national provinces"},
        {"knownprovinces", "known provinces"},
    };
    const auto found = words.find(key);
    return found != words.end() ? found->second : nullptr;
}

std::string WithName(const std::string& what, const char* name)
{
    // Null, empty and placeholder names leave the bare label, so an unnamed province 12 stays "12"
    // instead of "12 ()".
    if (name == nullptr || *name == '\0' || std::strcmp(name, CStringTree::kUnknownString) == 0)
        return what;
    return what + " (" + Utf8FromCodePage1252(name) + ")";
}

std::string ProvinceName(const Json& id)
{
    // A missing or non-integer id becomes -1, which fails the range test below, so GetProvince is
    // called only with numbers from 0 to kProvinceCount - 1.
    const int number = id.is_number_integer() ? id.get<int>() : -1;
    const CProvince* province = number >= 0 && number < kProvinceCount ? GetProvince(number) : nullptr;
    return WithName(std::to_string(number), province != nullptr ? province->name : nullptr);
}

std::string CountryLabel(const Json& tag)
{
    const std::string text = tag.is_string() ? tag.get<std::string>() : tag.dump();
    const int id = TagToCountryId(text.c_str());
    return WithName(text, id > 0 ? CountryName(id) : nullptr);
}

// Puts a space before every item, so callers can join the result straight to a word: ["ENG",
// "POR"] gives " ENG POR" and an empty list gives nothing. A single value is treated as a list of
// one.
std::string Words(const Json& list)
{
    std::string words;
    for (const Json& item : list.is_array() ? list : Json::array({list}))
        words += " " + (item.is_string() ? item.get<std::string>() : item.dump());
    return words;
}

// A key written KEY[] (it repeated) compares as KEY, so that one city and
// two cities are the same field.
Json Normalised(const Json& json)
{
    if (json.is_array()) {
        Json array = Json::array();
        for (const Json& item : json)
            array.push_back(Normalised(item));
        return array;
    }
    if (!json.is_object())
        return json;
    Json object = Json::object();
    for (const auto& [key, value] : json.items()) {
        // The length test keeps a key that is just "[]" from becoming empty; "city[]" has 6
        // characters and is cut to its first 4, "city".
        const bool repeated = key.size() > 2 && key.ends_with("[]");
        object[repeated ? key.substr(0, key.size() - 2) : key] = Normalised(value);
    }
    return object;
}

// Works on its own copy, so the caller's tree keeps its ids. The sides of a war can carry ids too,
// which would otherwise show as differences between equal wars.
Json WithoutId(Json treaty)
{
    treaty.erase("id");
    for (const char* side : {"attackers", "defenders"}) {
        if (treaty.contains(side) && treaty[side].is_object())
            treaty[side].erase("id");
    }
    return treaty;
}

std::string TreatyName(const std::string& kind, const Json& treaty)
{
    if (kind == "war") {
        // A side that is absent or has no participant reads " nobody", so a war with ENG as its
        // only side is named "war ENG against nobody".
        const auto side = [&](const char* name) {
            return treaty.contains(name) && treaty[name].contains("participant") ? Words(treaty[name]["participant"])
                                                                                  : std::string(" nobody");
        };
        return "war" + side("attackers") + " against" + side("defenders");
    }
    const std::string type = treaty.contains("type") ? Words(treaty["type"]) : std::string();
    const std::string sides = treaty.contains("participant") ? Words(treaty["participant"]) : std::string();
    return kind + type + sides;
}

// The same name twice (two alliances of one type between the same sides) is
// told apart by its count.
void AddObject(CObjects& objects, std::string name, Json fields)
{
    int same = 0;
    // Counts the plain name and its numbered forms: with "X" and "X #2" present, same is 2 and the
    // next one becomes "X #3". The " #" in the prefix keeps "X Y" from counting as a repeat of
    // "X".
    for (const auto& [known, ignored] : objects)
        same += known == name || known.rfind(name + " #", 0) == 0 ? 1 : 0;
    if (same > 0)
        name += " #" + std::to_string(same + 1);
    objects.emplace_back(std::move(name), std::move(fields));
}

Json AsArray(const Json& json)
{
    return json.is_array() ? json : Json::array({json});
}

// The names made here are the only link between the two scenarios. A treaty whose sides changed
// gets another name, and so shows up as one treaty removed and another added.
CObjects ScenarioObjects(const Json& scenario)
{
    const Json normal = Normalised(scenario);
    CObjects objects;
    AddObject(objects, "header", normal.value("header", Json::object()));
    // A copy, because the treaties are taken out of it below; what remains becomes "global data",
    // so no treaty is reported twice.
    Json global = normal.value("globaldata", Json::object());
    for (const char* kind : {"alliance", "war"}) {
        if (global.is_object() && global.contains(kind)) {
            for (const Json& treaty : AsArray(global[kind]))
                AddObject(objects, TreatyName(kind, treaty), WithoutId(treaty));
            global.erase(kind);
        }
    }
    AddObject(objects, "global data", global);
    for (const Json& province : normal.value("province", Json::array()))
        AddObject(objects, "province " + ProvinceName(province.value("id", Json())), province);
    for (const Json& centre : normal.value("cot", Json::array()))
        AddObject(objects, "centre of trade " + ProvinceName(centre.value("location", Json())), centre);
    for (const Json& country : normal.value("country", Json::array()))
        AddObject(objects, CountryLabel(country.value("tag", Json())), country);
    AddObject(objects, "events",
              Json{{"history", normal.value("history", Json::array())}, {"event", normal.value("event", Json::array())}});
    return objects;
}

bool IsPlainList(const Json& json)
{
    return json.is_array() &&
           std::all_of(json.begin(), json.end(), [](const Json& item) { return item.is_primitive(); });
}

// What the first list has that the second lacks, counting repeats.
Json Missing(const Json& from, const Json& in)
{
    // Each match is struck from this copy so that it serves once: from [1, 1, 2] against [1, 2]
    // the second 1 finds nothing and is missing.
    std::vector<Json> left(in.begin(), in.end());
    Json missing = Json::array();
    for (const Json& item : from) {
        const auto found = std::find(left.begin(), left.end(), item);
        if (found != left.end())
            left.erase(found);
        else
            missing.push_back(item);
    }
    return missing;
}

std::string ValueText(const Json& value)
{
    if (value.is_null())
        return "(none)";
    if (value.is_number_float()) // as the file writes it
        return FormatFixed3(value.get<double>());
    return value.is_string() ? value.get<std::string>() : value.dump();
}

class CComparer {
public:
    CComparer(std::string objectName, std::vector<CScenarioDifference>& found)
        : object(std::move(objectName)), differences(found)
    {
    }

    // The order of the tests matters. Objects are taken apart key by key, two plain lists are
    // compared by their items, and other arrays go item by item, with a lone value wrapped as a
    // list of one so that one city can be matched against two. A value facing null skips the array
    // path and is recorded whole.
    void Compare(const std::string& field, const Json& before, const Json& after)
    {
        if (before == after)
            return;
        if (before.is_object() && after.is_object())
            return CompareObjects(field, before, after);
        if (IsPlainList(before) && IsPlainList(after))
            return ComparePlainLists(field, before, after);
        if (before.is_array() || after.is_array()) {
            if (!before.is_null() && !after.is_null())
                return CompareArrays(field, AsArray(before), AsArray(after));
        }
        differences.push_back({object, field, before, after, Json(), Json()});
    }

private:
    static std::string Child(const std::string& field, const std::string& key)
    {
        const char* readable = field.empty() ? ReadableField(key) : nullptr;
        const std::string name = readable != nullptr ? readable : key;
        return field.empty() ? name : field + "." + name;
    }

    void CompareObjects(const std::string& field, const Json& before, const Json& after)
    {
        // Keys of the first object come first, then those only the second has, so each key is
        // compared once. An absent key is passed as null, which makes it equal to a key whose
        // value is null.
        for (const auto& [key, value] : before.items())
            Compare(Child(field, key), value, after.contains(key) ? after[key] : Json());
        for (const auto& [key, value] : after.items()) {
            if (!before.contains(key))
                Compare(Child(field, key), Json(), value);
        }
    }

    void ComparePlainLists(const std::string& field, const Json& before, const Json& after)
    {
        Json removed = Missing(before, after);
        Json added = Missing(after, before);
        // Compare already found the lists unequal, so nothing lost and nothing gained can only
        // mean a changed order; the whole lists are then kept as old and new.
        if (removed.empty() && added.empty()) // the same items in another order
            differences.push_back({object, field, before, after, Json(), Json()});
        else
            differences.push_back({object, field, Json(), Json(), std::move(removed), std::move(added)});
    }

    // Blocks that say who they are (merchants by tag, cities by location)
    // are matched by that, wherever the list has them.
    static std::optional<std::string> IdentityKey(const Json& before, const Json& after)
    {
        // A key serves only if every item of both lists has it with a simple value and neither
        // list holds a value twice. Two cities at location 12 in one list rule out "location", and
        // "name" is tried next; with none left the lists are matched by position.
        for (const char* key : {"tag", "location", "name"}) {
            std::vector<Json> seen;
            bool identifies = true;
            for (const Json* list : {&before, &after}) {
                std::vector<Json> own;
                for (const Json& item : *list) {
                    const bool has = item.is_object() && item.contains(key) && item[key].is_primitive();
                    identifies = identifies && has && std::find(own.begin(), own.end(), item[key]) == own.end();
                    if (has)
                        own.push_back(item[key]);
                }
            }
            if (identifies)
                return key;
        }
        return std::nullopt;
    }

    static const Json* ItemWith(const Json& list, const std::string& key, const Json& identity)
    {
        for (const Json& item : list) {
            // Relies on IdentityKey having proved that each item has the key, since a missing key
            // must not be read from a const object.
            if (item[key] == identity)
                return &item;
        }
        return nullptr;
    }

    void CompareByIdentity(const std::string& field, const std::string& key, const Json& before, const Json& after)
    {
        const auto label = [&](const Json& identity) { return field + "[" + ValueText(identity) + "]"; };
        for (const Json& item : before) {
            const Json* other = ItemWith(after, key, item[key]);
            Compare(label(item[key]), item, other != nullptr ? *other : Json());
        }
        for (const Json& item : after) {
            if (ItemWith(before, key, item[key]) == nullptr)
                Compare(label(item[key]), Json(), item);
        }
    }

    void CompareArrays(const std::string& field, const Json& before, const Json& after)
    {
        if (const std::optional<std::string> key = IdentityKey(before, after))
            return CompareByIdentity(field, *key, before, after);
        // Matching by position: with 2 items before and 3 after, index 2 is compared as null
        // against the new item.
        const std::size_t count = std::max(before.size(), after.size());
        for (std::size_t i = 0; i < count; ++i)
            Compare(field + "[" + std::to_string(i) + "]", i < before.size() ? before[i] : Json(),
                    i < after.size() ? after[i] : Json());
    }

    std::string object;
    std::vector<CScenarioDifference>& differences;
};

} // namespace

std::string CScenarioDifference::Line() const
{
    std::string line = object + ":";
    if (field.empty())
        return line + (before.is_null() ? " added" : " removed");
    line += " " + field;
    // A null removed marks an old and a new value; a list change has an array there even if it is
    // empty, so a list that only gained 603 still prints " +603".
    if (removed.is_null())
        return line + " " + ValueText(before) + " -> " + ValueText(after);
    for (const Json& item : removed)
        line += " -" + ValueText(item);
    for (const Json& item : added)
        line += " +" + ValueText(item);
    return line;
}

Json CScenarioDifference::AsJson() const
{
    Json entry = {{"object", object}, {"field", field}};
    if (removed.is_null()) {
        entry["old"] = before;
        entry["new"] = after;
    } else {
        entry["removed"] = removed;
        entry["added"] = added;
    }
    return entry;
}

std::vector<CScenarioDifference> DiffScenarios(const Json& before, const Json& after)
{
    // find returns pointers into these two lists, so they must stay alive and unchanged through
    // both loops.
    const CObjects first = ScenarioObjects(before);
    const CObjects second = ScenarioObjects(after);
    const auto find = [](const CObjects& objects, const std::string& name) -> const Json* {
        for (const auto& [known, fields] : objects) {
            if (known == name)
                return &fields;
        }
        return nullptr;
    };
    std::vector<CScenarioDifference> differences;
    for (const auto& [name, fields] : first) {
        if (const Json* other = find(second, name))
            CComparer(name, differences).Compare("", fields, *other);
        else
            differences.push_back({name, "", fields, Json(), Json(), Json()});
    }
    for (const auto& [name, fields] : second) {
        if (find(first, name) == nullptr)
            differences.push_back({name, "", Json(), fields, Json(), Json()});
    }
    return differences;
}
