#pragma once

#include "JsonPath.h"
#include "JsonTape.h"

#include "base/Result.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The script text of JSON values in the form CJsonPrinter writes (see
// there), appended to a text for the script reader: words and braces with a
// blank after each, the layout left to saving. It writes the text straight
// from the JSON, with no value tree between. A failure names the JSON path
// of the part that is no value ("$.country[2].badboy: null is no scenario
// value"), and the text is then of no use.
class CJsonScriptText {
public:
    CJsonScriptText(const CJsonTape& json, std::string& text) : tape(json), out(text) {}

    // "KEYWORD = VALUE" and the blank lines that saving puts after a
    // top-level statement.
    CResult Statement(int keyword, std::size_t node, const CJsonPath& path);
    // The items of the block at node (an object or an array) as statements,
    // one a line, without the braces around them.
    CResult Statements(std::size_t node, const CJsonPath& path);
    CResult Value(std::size_t node, const CJsonPath& path);

private:
    CResult Items(std::size_t node, const CJsonPath& path, std::string_view afterEach);
    CResult ObjectItems(std::size_t node, const CJsonPath& path, std::string_view afterEach);
    CResult ArrayItems(std::size_t node, const CJsonPath& path, std::string_view afterEach);
    CResult Pair(std::string_view key, std::size_t node, const CJsonPath& path);
    CResult Text(std::size_t node, const CJsonPath& path);
    CResult Integer(std::size_t node, const CJsonPath& path);
    bool Marked(std::size_t node, const CJsonPath& path, CResult& result);
    // The text in the code page, as far as its first NUL (texts in the
    // value tree were C strings); it lasts until the next call.
    CResult ScriptText(std::string_view utf8, const CJsonPath& path, std::string_view& text);

    void Word(std::string_view word);
    void Keyword(int id);
    void Quoted(std::string_view text);

    const CJsonTape& tape;
    std::string& out;
    std::string converted; // the last text that was not plain ASCII
};

// A key that comes twice in the object at node (a JSON library would keep
// only one of them), named at its second place.
CResult RepeatedKey(const CJsonTape& tape, std::size_t object, const CJsonPath& path);
