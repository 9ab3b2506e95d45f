/*
 * Turns the open scenario into JSON text, and parsed JSON back into scenario text. One table of
 * seven top-level keys drives both ways: ScenarioToJson prints a section for each key as Save's
 * statements come by, and ScenarioTextFromJson walks the same table to write statements, whatever
 * order the JSON has. CheckTopLevel runs first in that second direction, so the writing loops can
 * rely on known keys and fitting kinds. The table's order must match the order in which Save
 * visits the statements.
 */
#include "ScenarioJson.h"

#include "JsonPrinter.h"
#include "JsonScriptText.h"

#include "document/ScenarioFile.h"
#include "script/KeywordTable.h"
#include "script/PairValue.h"
#include "script/ScriptWriter.h"

#include <array>

namespace {

// Block is one value under its key, Statements an array of blocks, Texts an array of strings.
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

const CTopLevelKey* FindTopLevelKey(std::string_view name)
{
    for (const CTopLevelKey& key : kTopLevelKeys) {
        if (name == key.name)
            return &key;
    }
    return nullptr;
}

std::string KnownKeys()
{
    std::string names;
    for (const CTopLevelKey& key : kTopLevelKeys)
        names += std::string(names.empty() ? "" : ", ") + key.name;
    return names;
}

CResult CheckTopLevel(const CJsonTape& tape)
{
    if (tape[0].kind != CJsonTape::Kind::Object)
        return CResult::Failure("$: a scenario is an object, not " + std::string(CJsonTape::TypeName(tape[0].kind)));
    // TopLevelValue takes the first match, so a key given twice has to be turned down here or its
    // second value would be dropped in silence.
    if (CResult once = RepeatedKey(tape, 0, CJsonPath()); !once)
        return once;
    // On the tape a member's key is followed by its value, and the value's next is the index just
    // past everything in it. The root is node 0, so the first key is 1, its value 2, and the first
    // item of an array there 3.
    std::size_t member = 1;
    for (std::uint32_t m = 0; m < tape[0].size; ++m, member = tape[member + 1].next) {
        const std::string name(tape[member].text);
        const CJsonTape::CNode& value = tape[member + 1];
        const CTopLevelKey* known = FindTopLevelKey(name);
        const std::string path = "$." + name;
        if (known == nullptr)
            return CResult::Failure(path + ": unknown key (a scenario has " + KnownKeys() + ")");
        const bool block = value.kind == CJsonTape::Kind::Object || value.kind == CJsonTape::Kind::Array;
        // An empty block is written as an empty array.
        if (known->shape == Shape::Block && !block)
            return CResult::Failure(path + ": must be an object, not " + CJsonTape::TypeName(value.kind));
        if (known->shape != Shape::Block && value.kind != CJsonTape::Kind::Array)
            return CResult::Failure(path + ": must be an array, not " + CJsonTape::TypeName(value.kind));
        if (known->shape == Shape::Block)
            continue;
        std::size_t item = member + 2;
        for (std::uint32_t i = 0; i < value.size; ++i, item = tape[item].next) {
            const CJsonTape::Kind kind = tape[item].kind;
            const bool fits = known->shape == Shape::Texts
                                  ? kind == CJsonTape::Kind::String
                                  : kind == CJsonTape::Kind::Object || kind == CJsonTape::Kind::Array;
            if (!fits)
                return CResult::Failure(path + "[" + std::to_string(i) + "]: must be " +
                                        (known->shape == Shape::Texts ? "a string" : "a block") + ", not " +
                                        CJsonTape::TypeName(kind));
        }
    }
    return CResult::Ok();
}

// The member of the top-level object with that name: its value's node, or 0.
std::size_t TopLevelValue(const CJsonTape& tape, std::string_view name)
{
    std::size_t member = 1;
    for (std::uint32_t m = 0; m < tape[0].size; ++m, member = tape[member + 1].next) {
        if (tape[member].text == name)
            return member + 1;
    }
    // Node 0 is the root, which cannot be a member's value, so 0 is free to mean absent.
    return 0;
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
        // Catches up to index. If the first statement is a province (index 2), header and
        // globaldata are each printed as {}, then the province array is opened and next becomes 3;
        // further provinces find 3 > 2 and open nothing.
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
        // The search stops at the last entry, so a keyword that matches none of the first six is
        // taken as event.
        while (index + 1 < kTopLevelKeys.size() && kTopLevelKeys[index].keyword != keyword)
            ++index;
        startSection(index);
        if (kTopLevelKeys[index].shape != Shape::Block)
            printer.Item(inSection == 0, 2);
        printer.Value(*value, kTopLevelKeys[index].shape != Shape::Block ? 2 : 1);
        ++inSection;
    });
    // Prints the keys after the last statement seen, such as an empty cot array. The final array
    // is then closed separately, since no later section does it.
    startSection(kTopLevelKeys.size() - 1);
    closeSection();
    printer.Close('}', false, 0);
    text += '\n';
    return text;
}

CResult ScenarioTextFromJson(const CJsonTape& tape, std::string& text)
{
    if (CResult checked = CheckTopLevel(tape); !checked)
        return checked;
    // Cleared only after the check, so JSON refused there leaves the caller's text as it was; a
    // failure further down does not bring the old text back.
    text.clear();
    text.reserve(tape.Size() * 4);
    CJsonScriptText out(tape, text);
    const CJsonPath root;
    for (const CTopLevelKey& key : kTopLevelKeys) {
        const std::size_t part = TopLevelValue(tape, key.name);
        if (part == 0)
            continue;
        const CJsonPath path(root, key.name);
        if (key.shape == Shape::Block) {
            if (CResult written = out.Statement(key.keyword, part, path); !written)
                return written;
            continue;
        }
        std::size_t item = part + 1;
        for (std::uint32_t i = 0; i < tape[part].size; ++i, item = tape[item].next) {
            if (CResult written = out.Statement(key.keyword, item, CJsonPath(path, i)); !written)
                return written;
        }
    }
    return CResult::Ok();
}
