#pragma once

#include "JsonPath.h"
#include "JsonTape.h"

#include "base/Result.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The script text of JSON values in the form CJsonPrinter writes (see
// there), appended to a text, laid out as saving lays out value trees (a
// block of more than three items, not plain ones, one item a line, a few
// levels deep). It writes the text straight from the JSON, with no value
// tree between. Words::AsSaved writes the words as the editor's reading of
// them saves (a keyword in its table's spelling, any other text quoted);
// Words::AsWritten as a file reading them plainly had them (a string that
// can be one bare word, not a number, is written bare, a key bare whenever
// it can be). A failure names the JSON path of the part that is no value
// ("$.country[2].badboy: null is no scenario value"), and the text is then of
// no use.
class CJsonScriptText {
public:
    enum class Words { AsSaved, AsWritten };
    CJsonScriptText(const CJsonTape& json, std::string& text, Words form = Words::AsSaved)
        : tape(json), out(text), words(form)
    {
    }

    // "KEYWORD = VALUE" and the blank line that saving puts after a
    // top-level statement.
    CResult Statement(int keyword, std::size_t node, const CJsonPath& path);
    // The items of the block at node (an object or an array) as top-level
    // statements, a blank line between two, without the braces around them.
    CResult Statements(std::size_t node, const CJsonPath& path);

private:
    CResult Value(std::size_t node, const CJsonPath& path, int depth);
    CResult Block(std::size_t node, const CJsonPath& path, int depth);
    CResult Items(std::size_t node, const CJsonPath& path, int depth, int lineBreak);
    CResult ObjectItems(std::size_t node, const CJsonPath& path, int depth, int lineBreak);
    CResult ArrayItems(std::size_t node, const CJsonPath& path, int depth, int lineBreak);
    CResult Pair(std::string_view key, std::size_t node, const CJsonPath& path, int depth);
    CResult Text(std::size_t node, const CJsonPath& path);
    CResult Integer(std::size_t node, const CJsonPath& path);
    bool Marked(std::size_t node, const CJsonPath& path, CResult& result);
    // The text in the code page, as far as its first NUL (texts in the
    // value tree were C strings); it lasts until the next call.
    CResult ScriptText(std::string_view utf8, const CJsonPath& path, std::string_view& text);
    bool IsPairItem(std::size_t node) const;
    bool IsMarked(std::size_t node) const;
    std::size_t ItemCount(std::size_t block, std::size_t most) const;
    bool FirstItemIsPlain(std::size_t block) const;

    void Word(std::string_view word);
    void Keyword(int id);
    void Quoted(std::string_view text);
    void LineBreak(int indents);
    void Separate(int lineBreak, bool first);
    void EndItem(int lineBreak);

    const CJsonTape& tape;
    std::string& out;
    Words words;
    std::string converted; // the last text that was not plain ASCII
};

// A key that comes twice in the object at node (a JSON library would keep
// only one of them), named at its second place.
CResult RepeatedKey(const CJsonTape& tape, std::size_t object, const CJsonPath& path);
