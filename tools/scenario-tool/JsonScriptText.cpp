/*
 * Writes script text from a JSON tape, a flat run of nodes where a container's contents follow it
 * and a node's next leads past everything inside it. Value switches on the node's kind; a
 * container goes through Block and Items to ObjectItems or ArrayItems, which come back to Value
 * directly or through Pair. A failure is a CResult that each caller returns at once, leaving the
 * part already written in the output. ScriptText may return a view into one shared buffer, so a
 * text has to be written out before the next one is converted.
 */
#include "JsonScriptText.h"

#include "CodePage1252.h"

#include "base/Numbers.h"
#include "script/KeywordTable.h"
#include "script/ScriptCharacterClasses.h"
#include "script/Token.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>

namespace {

using Kind = CJsonTape::Kind;

CResult Refused(const CJsonPath& path, const std::string& why)
{
    return CResult::Failure(path.Text() + ": " + why);
}

// A NUL counts as not plain, which sends the text down the longer way in ScriptText, where it is
// cut at that NUL.
bool IsPlainAscii(std::string_view text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\0')
            return false;
    }
    return true;
}

// Gives -1 for a word the table does not know.
int KeywordOf(std::string_view word)
{
    return KeywordId(word.data(), static_cast<int>(word.size()));
}

// Each keyword's word, measured once.
std::string_view KeywordText(int id)
{
    // Built on the first call and shared by later ones; an id without a word keeps an empty view.
    static const auto words = [] {
        std::array<std::string_view, kLastKeywordId + 1> table{};
        for (int keyword = kFirstKeywordId; keyword <= kLastKeywordId; ++keyword) {
            if (const char* word = KeywordWord(keyword))
                table[static_cast<std::size_t>(keyword)] = word;
        }
        return table;
    }();
    // The id indexes the array directly, so it must lie between 0 and kLastKeywordId.
    return words[static_cast<std::size_t>(id)];
}

} // namespace

// The blank after each word separates it from the next, so callers add none.
void CJsonScriptText::Word(std::string_view word)
{
    out += word;
    out += ' ';
}

void CJsonScriptText::Keyword(int id)
{
    Word(KeywordText(id));
}

// As the script writer quotes: cut to a token's room, each line feed as CR LF.
void CJsonScriptText::Quoted(std::string_view text)
{
    // The cut comes before line feeds grow to two bytes, so the limit counts bytes of the text and
    // not of the output.
    text = text.substr(0, CToken::kTextSize - 1);
    out += '"';
    for (std::size_t lineEnd; (lineEnd = text.find('\n')) != std::string_view::npos;) {
        out += text.substr(0, lineEnd);
        out += "\r\n";
        text.remove_prefix(lineEnd + 1);
    }
    out += text;
    out += "\" ";
}

CResult CJsonScriptText::ScriptText(std::string_view utf8, const CJsonPath& path, std::string_view& text)
{
    // Plain text is handed on as a view into the caller's own, with no copy, and leaves the shared
    // buffer alone.
    if (IsPlainAscii(utf8)) {
        text = utf8;
        return CResult::Ok();
    }
    std::optional<std::string> inCodePage = CodePage1252FromUtf8(utf8);
    if (!inCodePage)
        return Refused(path, "the text has a character that scenario files cannot hold");
    converted = std::move(*inCodePage);
    text = converted;
    // With no NUL in it, find gives npos and substr keeps the whole text.
    text = text.substr(0, text.find('\0'));
    return CResult::Ok();
}

void CJsonScriptText::LineBreak(int indents)
{
    out += "\r\n";
    for (int i = 0; i < indents; ++i)
        out += "    ";
}

CResult CJsonScriptText::Statement(int keyword, std::size_t node, const CJsonPath& path)
{
    Keyword(keyword);
    Word("=");
    if (CResult written = Value(node, path, 0); !written)
        return written;
    out += "\r\n\r\n";
    return CResult::Ok();
}

// Between top-level statements, as saving puts them: a blank line.
constexpr int kStatementGap = -2;

CResult CJsonScriptText::Statements(std::size_t node, const CJsonPath& path)
{
    // lineBreak carries one of three layouts down to the items: kStatementGap puts a blank line
    // between them, -1 keeps them on one line, and a value from 0 up ends each item with a line
    // break and that many indents.
    return Items(node, path, 0, kStatementGap);
}

// Before an item of a block: what separates it from the one before.
void CJsonScriptText::Separate(int lineBreak, bool first)
{
    if (lineBreak == kStatementGap && !first)
        out += "\r\n\r\n";
}

// After an item of a block: its line end when the block has a line an item.
void CJsonScriptText::EndItem(int lineBreak)
{
    if (lineBreak >= 0)
        LineBreak(lineBreak);
}

CResult CJsonScriptText::Value(std::size_t node, const CJsonPath& path, int depth)
{
    const CJsonTape::CNode& value = tape[node];
    switch (value.kind) {
    case Kind::String: return Text(node, path);
    case Kind::Integer:
    case Kind::Unsigned: return Integer(node, path);
    case Kind::Float: {
        char digits[kFixed3Size];
        // The decimal is narrowed to float before it is formatted, the same round trip
        // CJsonPrinter::KeptNumber makes when it decides whether a number can stand as a plain
        // JSON number.
        const char* stop = FormatFixed3(static_cast<double>(static_cast<float>(value.decimal)), digits);
        out.append(digits, static_cast<std::size_t>(stop - digits));
        out += ' ';
        return CResult::Ok();
    }
    case Kind::True: Word("yes"); return CResult::Ok();
    case Kind::False: Word("no"); return CResult::Ok();
    case Kind::Object:
    case Kind::Array: {
        CResult result = CResult::Ok();
        // True means the node was a marked value and is dealt with, for good or ill; result then
        // holds success or the refusal.
        if (value.kind == Kind::Object && Marked(node, path, result))
            return result;
        return Block(node, path, depth);
    }
    case Kind::Null: break;
    }
    return Refused(path, "null is no scenario value");
}

// As a list prints itself: a block of more than three items, the first no
// plain value, a line each, down to the third level.
CResult CJsonScriptText::Block(std::size_t node, const CJsonPath& path, int depth)
{
    Word("{");
    constexpr std::size_t kItemsOnOneLine = 3;
    // Four pairs at depth 2 get a line each; at depth 3 they stay on one line. The count need only
    // show that there are more than three, so a long object is not walked to its end.
    const bool lines = depth < 3 && ItemCount(node, kItemsOnOneLine) > kItemsOnOneLine && !FirstItemIsPlain(node);
    if (lines)
        LineBreak(depth + 1);
    if (CResult written = Items(node, path, depth + 1, lines ? depth + 1 : -1); !written)
        return written;
    // The last item's line break has already indented by depth + 1, so the closing brace stands
    // level with the items.
    Word("}");
    return CResult::Ok();
}

bool CJsonScriptText::IsPairItem(std::size_t node) const
{
    // The size is tested first because only a member puts a key at node + 1; after an empty object
    // some other node may stand there.
    return tape[node].kind == Kind::Object && tape[node].size == 1 && tape[node + 1].text == "=";
}

bool CJsonScriptText::IsMarked(std::size_t node) const
{
    // Looks at the key alone; that the value is a string is checked in Marked, which can report
    // it.
    return tape[node].kind == Kind::Object && tape[node].size == 1 &&
           (tape[node + 1].text == "quoted" || tape[node + 1].text == "number");
}

// The items the block's text will have, counted as far as more than `most`:
// a repeated key's values count one each.
std::size_t CJsonScriptText::ItemCount(std::size_t block, std::size_t most) const
{
    // An array's elements become one item each, so its size is the count.
    if (tape[block].kind == Kind::Array)
        return tape[block].size;
    std::size_t count = 0;
    std::size_t member = block + 1;
    for (std::uint32_t i = 0; i < tape[block].size && count <= most; ++i, member = tape[member + 1].next) {
        // This must stay the same test as in ObjectItems, or the count would not match the items
        // written. A key that is just "[]" is an ordinary one.
        const bool repeated = tape[member].text.size() > 2 && tape[member].text.ends_with("[]") &&
                              tape[member + 1].kind == Kind::Array;
        // {"a[]": [1, 2, 3], "b": 4} counts 3 + 1 = 4, enough for a line each; an empty array adds
        // nothing.
        count += repeated ? tape[member + 1].size : 1;
    }
    return count;
}

// An object's items are pairs; an array's first is plain unless it is a pair
// or a block.
bool CJsonScriptText::FirstItemIsPlain(std::size_t block) const
{
    if (tape[block].kind == Kind::Object || tape[block].size == 0)
        return false;
    const std::size_t first = block + 1;
    const Kind kind = tape[first].kind;
    if (kind == Kind::Array)
        return false;
    // A marked text or number is written as a single word and so counts as plain; a pair or a
    // block does not.
    if (kind == Kind::Object)
        return IsMarked(first);
    return true;
}

// A word the keyword table knows is written bare; any other text quoted.
CResult CJsonScriptText::Text(std::size_t node, const CJsonPath& path)
{
    std::string_view text;
    if (CResult ok = ScriptText(tape[node].text, path, text); !ok)
        return ok;
    if (words == Words::AsWritten) {
        // A string that looks like a number, such as "12", is quoted, since written bare it would
        // read back as a number.
        if (ScriptLexing::IsWholeWord(text) && !ScriptLexing::IsNumberWord(text))
            Word(text);
        else
            Quoted(text);
        return CResult::Ok();
    }
    if (const int id = KeywordOf(text); id != -1)
        Keyword(id);
    else
        Quoted(text);
    return CResult::Ok();
}

CResult CJsonScriptText::Integer(std::size_t node, const CJsonPath& path)
{
    const CJsonTape::CNode& value = tape[node];
    const bool isSigned = value.kind == Kind::Integer;
    // The unsigned kind is compared as unsigned, so a value beyond long long is refused and not
    // first turned negative.
    const bool fits = isSigned ? value.integer >= std::numeric_limits<int>::min() &&
                                     value.integer <= std::numeric_limits<int>::max()
                               : value.unsignedInteger <= static_cast<unsigned long long>(std::numeric_limits<int>::max());
    if (!fits) {
        const std::string number = isSigned ? std::to_string(value.integer) : std::to_string(value.unsignedInteger);
        return Refused(path, "the number " + number + " is too large for a scenario");
    }
    // The number fits an int by now, at most eleven characters with its sign, so to_chars has room
    // enough.
    char digits[24];
    const long long number = isSigned ? value.integer : static_cast<long long>(value.unsignedInteger);
    Word(std::string_view(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, number).ptr - digits)));
    return CResult::Ok();
}

// {"quoted": text} and {"number": text}: a one-key object of a string. False
// for any other object.
bool CJsonScriptText::Marked(std::size_t node, const CJsonPath& path, CResult& result)
{
    if (tape[node].size != 1)
        return false;
    // The key is at node + 1 and its value at node + 2. An object with some other single key is
    // left to Block, as a block of one pair.
    const std::string_view mark = tape[node + 1].text;
    if (mark != "quoted" && mark != "number")
        return false;
    const CJsonPath inner(path, mark);
    const CJsonTape::CNode& text = tape[node + 2];
    if (text.kind != Kind::String) {
        // A refusal also returns true, so that Value passes it on and does not write the object as
        // a block.
        result = Refused(inner, "must be a string");
        return true;
    }
    std::string_view written;
    result = ScriptText(text.text, inner, written);
    if (!result)
        return true;
    if (mark == "quoted")
        Quoted(written);
    else
        Word(written.substr(0, CToken::kTextSize - 1));
    return true;
}

CResult CJsonScriptText::Pair(std::string_view key, std::size_t node, const CJsonPath& path, int depth)
{
    // A key cut short by a NUL is still a key; only one that is empty is none.
    if (key.empty())
        return Refused(path, "a key must not be empty");
    std::string_view word;
    if (CResult ok = ScriptText(key, path, word); !ok)
        return ok;
    // A key that looks like a number stays bare here, though Text quotes such a value. Keywords
    // are looked up in the AsSaved form only; in the AsWritten form a key that is not one whole
    // word is quoted.
    if (words == Words::AsWritten && ScriptLexing::IsWholeWord(word))
        Word(word);
    else if (const int id = words == Words::AsSaved ? KeywordOf(word) : -1; id != -1)
        Keyword(id);
    else
        Quoted(word);
    Word("=");
    // The key has to be in the output by now: converting a text in the value may reuse the buffer
    // that word points into.
    return Value(node, path, depth);
}

CResult CJsonScriptText::Items(std::size_t node, const CJsonPath& path, int depth, int lineBreak)
{
    return tape[node].kind == Kind::Object ? ObjectItems(node, path, depth, lineBreak)
                                           : ArrayItems(node, path, depth, lineBreak);
}

CResult RepeatedKey(const CJsonTape& tape, std::size_t object, const CJsonPath& path)
{
    // Compared pair by pair in a small object; a large one (the header's
    // nations) sorted by key, the place kept to name the second.
    constexpr std::uint32_t kFewMembers = 16;
    const std::uint32_t size = tape[object].size;
    std::vector<std::pair<std::string_view, std::uint32_t>> keys;
    keys.reserve(size);
    std::size_t member = object + 1;
    for (std::uint32_t i = 0; i < size; ++i, member = tape[member + 1].next) {
        // Keys are compared as the JSON spells them, so "a" and "a[]" are two different keys.
        const std::string_view key = tape[member].text;
        if (size <= kFewMembers) {
            for (const auto& earlier : keys) {
                if (earlier.first == key)
                    return Refused(CJsonPath(path, key), "the key comes twice in one object");
            }
        }
        keys.emplace_back(key, i);
    }
    if (size <= kFewMembers)
        return CResult::Ok();
    // Pairs sort by key and then by place, so equal keys end up side by side in document order.
    // The smallest place among the repeats is kept: with a at 0 and 5 and b at 1 and 3, b at 3 is
    // named, as the small-object loop would have done.
    std::sort(keys.begin(), keys.end());
    const std::pair<std::string_view, std::uint32_t>* second = nullptr;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (keys[i].first == keys[i - 1].first && (second == nullptr || keys[i].second < second->second))
            second = &keys[i];
    }
    if (second != nullptr)
        return Refused(CJsonPath(path, second->first), "the key comes twice in one object");
    return CResult::Ok();
}

CResult CJsonScriptText::ObjectItems(std::size_t node, const CJsonPath& path, int depth, int lineBreak)
{
    // Checked before any of the object's items is written; objects nested in it are checked when
    // their own turn comes.
    if (CResult once = RepeatedKey(tape, node, path); !once)
        return once;
    bool first = true;
    std::size_t member = node + 1;
    for (std::uint32_t i = 0; i < tape[node].size; ++i, member = tape[member + 1].next) {
        const std::string_view name = tape[member].text;
        const std::size_t value = member + 1;
        const CJsonPath inner(path, name);
        const bool repeated = name.size() > 2 && name.ends_with("[]");
        if (!repeated) {
            Separate(lineBreak, first);
            first = false;
            if (CResult added = Pair(name, value, inner, depth); !added)
                return added;
            EndItem(lineBreak);
            continue;
        }
        // The suffix promises several values, so "a[]": 1 is refused and not taken for a single
        // pair.
        if (tape[value].kind != Kind::Array)
            return Refused(inner, "a repeated key takes an array of its values");
        const std::string_view key = name.substr(0, name.size() - 2);
        std::size_t item = value + 1;
        // Each value becomes a pair of its own under the shortened key: "a[]": [1, 2] gives a = 1
        // and a = 2. An empty array gives no pair and leaves first as it was.
        for (std::uint32_t j = 0; j < tape[value].size; ++j, item = tape[item].next) {
            Separate(lineBreak, first);
            first = false;
            // The index is added to the key as spelled, so a failure in the second value of "a[]"
            // is named $.a[][1].
            if (CResult added = Pair(key, item, CJsonPath(inner, j), depth); !added)
                return added;
            EndItem(lineBreak);
        }
    }
    return CResult::Ok();
}

CResult CJsonScriptText::ArrayItems(std::size_t node, const CJsonPath& path, int depth, int lineBreak)
{
    std::size_t item = node + 1;
    for (std::uint32_t i = 0; i < tape[node].size; ++i, item = tape[item].next) {
        const CJsonPath inner(path, i);
        Separate(lineBreak, i == 0);
        if (IsPairItem(item)) {
            const CJsonPath pairPath(inner, "=");
            // The object is at item, its "=" key at item + 1 and the [key, value] array at item +
            // 2. Inside that array the key is at pair + 1, and the key's next is the value.
            const std::size_t pair = item + 2;
            // The size is tested before pair + 1 is looked at, since an empty array has no element
            // there.
            if (tape[pair].kind != Kind::Array || tape[pair].size != 2 || tape[pair + 1].kind != Kind::String)
                return Refused(pairPath, "a pair is [key, value]");
            if (CResult added = Pair(tape[pair + 1].text, tape[pair + 1].next, pairPath, depth); !added)
                return added;
        } else if (CResult added = Value(item, inner, depth); !added) {
            return added;
        }
        EndItem(lineBreak);
    }
    return CResult::Ok();
}
