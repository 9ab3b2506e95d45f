#include "ScenarioJson.h"

#include "JsonPrinter.h"
#include "ValueFromJson.h"

#include "document/ScenarioFile.h"
#include "script/KeywordTable.h"
#include "script/PairValue.h"
#include "script/ScriptWriter.h"

#include <array>

using Json = nlohmann::ordered_json;

namespace {

enum class Shape { Block, Statements, Texts };

struct CTopLevelKey {
    int keyword;
    const char* name;
    Shape shape;
};

// In Save's order.
constexpr std::array<CTopLevelKey, 7> kTopLevelKeys = {{
    {KW_header, "header", Shape::Block},
    {KW_globaldata, "globaldata", Shape::Block},
    {KW_province, "province", Shape::Statements},
    {KW_cot, "cot", Shape::Statements},
    {KW_country, "country", Shape::Statements},
    {KW_history, "history", Shape::Block},
    {KW_event, "event", Shape::Texts},
}};

std::string KnownKeys()
{
    std::string names;
    for (const CTopLevelKey& key : kTopLevelKeys)
        names += std::string(names.empty() ? "" : ", ") + key.name;
    return names;
}

CResult CheckTopLevel(const Json& json)
{
    if (!json.is_object())
        return CResult::Failure("$: a scenario is an object, not " + std::string(json.type_name()));
    for (const auto& [name, value] : json.items()) {
        const CTopLevelKey* known = nullptr;
        for (const CTopLevelKey& key : kTopLevelKeys)
            known = name == key.name ? &key : known;
        const std::string path = "$." + name;
        if (known == nullptr)
            return CResult::Failure(path + ": unknown key (a scenario has " + KnownKeys() + ")");
        // An empty block is written as an empty array.
        if (known->shape == Shape::Block && !value.is_object() && !value.is_array())
            return CResult::Failure(path + ": must be an object, not " + std::string(value.type_name()));
        if (known->shape != Shape::Block && !value.is_array())
            return CResult::Failure(path + ": must be an array, not " + std::string(value.type_name()));
        for (std::size_t i = 0; known->shape != Shape::Block && i < value.size(); ++i) {
            const bool fits = known->shape == Shape::Texts ? value[i].is_string()
                                                           : value[i].is_object() || value[i].is_array();
            if (!fits)
                return CResult::Failure(path + "[" + std::to_string(i) + "]: must be " +
                                        (known->shape == Shape::Texts ? "a string" : "a block") + ", not " +
                                        value[i].type_name());
        }
    }
    return CResult::Ok();
}

CResult WriteStatement(CScriptWriter& out, int keyword, const Json& json, const CJsonPath& path)
{
    CValue* value = nullptr;
    if (CResult made = ValueFromJson(json, path, value); !made)
        return made;
    CValueRef pair(MakePair(keyword, value));
    pair->Print(out, 0);
    out.LineBreak(0);
    out.LineBreak(0);
    return CResult::Ok();
}

} // namespace

std::string ScenarioToJson()
{
    std::string text;
    text.reserve(4 * 1024 * 1024);
    CJsonPrinter printer(text);
    printer.Open('{');
    // Save visits the statements grouped in the order of the keys; a key
    // whose turn comes is printed even when no statement fills it.
    std::size_t next = 0;   // the key whose turn is next
    int inSection = 0;      // statements printed in the open array
    const auto closeSection = [&] {
        if (next > 0 && kTopLevelKeys[next - 1].shape != Shape::Block)
            printer.Close(']', inSection == 0, 1);
    };
    const auto startSection = [&](std::size_t index) {
        while (next <= index) {
            closeSection();
            printer.Item(next == 0, 1);
            printer.Key(kTopLevelKeys[next].name);
            if (kTopLevelKeys[next].shape != Shape::Block)
                printer.Open('[');
            else if (next < index)
                text += "{}";
            inSection = 0;
            ++next;
        }
    };
    VisitScenarioStatements([&](int keyword, CValue* value, int /*lineBreaksBefore*/) {
        CValueRef held(value);
        std::size_t index = 0;
        while (index + 1 < kTopLevelKeys.size() && kTopLevelKeys[index].keyword != keyword)
            ++index;
        startSection(index);
        if (kTopLevelKeys[index].shape != Shape::Block)
            printer.Item(inSection == 0, 2);
        printer.Value(*value, kTopLevelKeys[index].shape != Shape::Block ? 2 : 1);
        ++inSection;
    });
    startSection(kTopLevelKeys.size() - 1);
    closeSection();
    printer.Close('}', false, 0);
    text += '\n';
    return text;
}

CResult ScenarioTextFromJson(const Json& json, std::string& text)
{
    if (CResult checked = CheckTopLevel(json); !checked)
        return checked;
    CScriptWriter out;
    for (const CTopLevelKey& key : kTopLevelKeys) {
        if (!json.contains(key.name))
            continue;
        const Json& part = json[key.name];
        const CJsonPath root;
        const CJsonPath path(root, key.name);
        if (key.shape == Shape::Block) {
            if (CResult written = WriteStatement(out, key.keyword, part, path); !written)
                return written;
            continue;
        }
        for (std::size_t i = 0; i < part.size(); ++i) {
            if (CResult written = WriteStatement(out, key.keyword, part[i], CJsonPath(path, i)); !written)
                return written;
        }
    }
    text = out.TakeText();
    return CResult::Ok();
}
