#include "JsonTape.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

using Kind = CJsonTape::Kind;

// Numbers come as their text: this RapidJSON's own full-precision reading
// is off by a few units in the last place for some numbers of more than 17
// digits, so the standard library turns the text into the value. Strings are
// checked for UTF-8 once read (IsUtf8) rather than by the reader, which
// calls its check for every byte: an eighth of the reading's time on a
// scenario's JSON, almost all of it ASCII.
constexpr unsigned kReadFlags =
    rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseStopWhenDoneFlag;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// RapidJSON's check of UTF-8, on a string as read. An escaped low surrogate
// with no high one before it is read as the surrogate's three bytes, which
// are no UTF-8 either, so it is refused as the JSON library refuses it; any
// other escape makes whole UTF-8, so a bad sequence in the text stays bad.
bool IsUtf8(std::string_view string)
{
    if (std::all_of(string.begin(), string.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return true;
    struct CDiscard {
        void Put(char) {}
    } copy;
    // Bounded: the check takes every byte a first byte calls for, even past a
    // NUL, so a string ending in a first byte would have it read past the text.
    rapidjson::MemoryStream bytes(string.data(), string.size());
    while (bytes.Tell() < string.size())
        if (!rapidjson::UTF8<>::Validate(bytes, copy))
            return false;
    return true;
}

bool IsWhole(std::string_view number)
{
    return std::none_of(number.begin(), number.end(), [](char c) { return c == '.' || c == 'e' || c == 'E'; });
}

// Whole numbers that fit are integers, with a minus sign signed, without it
// unsigned, and any other number a double, as the JSON library makes them;
// one too large for a double is refused, as there.
bool ReadNumber(std::string_view number, CJsonTape::CNode& node)
{
    const char* first = number.data();
    const char* last = first + number.size();
    const bool whole = IsWhole(number);
    if (whole && number.front() == '-') {
        if (std::from_chars(first, last, node.integer).ec == std::errc()) {
            node.kind = Kind::Integer;
            return true;
        }
    } else if (whole) {
        if (std::from_chars(first, last, node.unsignedInteger).ec == std::errc()) {
            node.kind = Kind::Unsigned;
            return true;
        }
    }
    node.kind = Kind::Float;
    if (std::from_chars(first, last, node.decimal).ec != std::errc())
        node.decimal = std::strtod(std::string(number).c_str(), nullptr); // out of range: infinite or 0
    return std::isfinite(node.decimal);
}

// RapidJSON's events as nodes. An object's or array's node is pushed at its
// start and given its size and extent at its end.
class CNodeWriter : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, CNodeWriter> {
public:
    explicit CNodeWriter(std::vector<CJsonTape::CNode>& tapeNodes) : nodes(tapeNodes) {}

    bool Null() { return Push(Kind::Null); }
    bool Bool(bool value) { return Push(value ? Kind::True : Kind::False); }
    bool RawNumber(const char* number, rapidjson::SizeType length, bool /*copy*/)
    {
        CJsonTape::CNode& node = nodes.emplace_back();
        node.next = static_cast<std::uint32_t>(nodes.size());
        return ReadNumber(std::string_view(number, length), node);
    }
    bool String(const char* utf8, rapidjson::SizeType length, bool /*copy*/)
    {
        const std::string_view string(utf8, length);
        if (!IsUtf8(string))
            return false;
        CJsonTape::CNode& node = nodes.emplace_back();
        node.kind = Kind::String;
        node.text = string;
        node.next = static_cast<std::uint32_t>(nodes.size());
        return true;
    }
    bool Key(const char* utf8, rapidjson::SizeType length, bool copy) { return String(utf8, length, copy); }
    bool StartObject() { return Open(Kind::Object); }
    bool EndObject(rapidjson::SizeType members) { return Close(members); }
    bool StartArray() { return Open(Kind::Array); }
    bool EndArray(rapidjson::SizeType items) { return Close(items); }

    bool TooDeep() const { return tooDeep; }

private:
    bool Push(Kind kind)
    {
        CJsonTape::CNode& node = nodes.emplace_back();
        node.kind = kind;
        node.next = static_cast<std::uint32_t>(nodes.size());
        return true;
    }
    // Refusing the level past the bound also bounds RapidJSON's recursion.
    bool Open(Kind kind)
    {
        if (open.size() == CJsonTape::kMostNesting) {
            tooDeep = true;
            return false;
        }
        open.push_back(static_cast<std::uint32_t>(nodes.size()));
        nodes.emplace_back().kind = kind;
        return true;
    }
    bool Close(rapidjson::SizeType count)
    {
        CJsonTape::CNode& node = nodes[open.back()];
        open.pop_back();
        node.size = count;
        node.next = static_cast<std::uint32_t>(nodes.size());
        return true;
    }

    std::vector<CJsonTape::CNode>& nodes;
    std::vector<std::uint32_t> open; // the objects and arrays not yet ended
    bool tooDeep = false;
};

} // namespace

const char* CJsonTape::TypeName(Kind kind)
{
    switch (kind) {
    case Kind::Null: return "null";
    case Kind::False:
    case Kind::True: return "boolean";
    case Kind::Integer:
    case Kind::Unsigned:
    case Kind::Float: return "number";
    case Kind::String: return "string";
    case Kind::Array: return "array";
    case Kind::Object: return "object";
    }
    return "value";
}

CJsonTape::Outcome CJsonTape::Read(std::string_view json)
{
    std::size_t skipped = 0;
    if (json.size() >= 3 && json.substr(0, 3) == "\xEF\xBB\xBF")
        skipped = 3; // a byte order mark, as the JSON library takes it
    text.assign(json.substr(skipped));
    nodes.clear();
    nodes.reserve(text.size() / 8 + 16);
    CNodeWriter writer(nodes);
    rapidjson::InsituStringStream stream(text.data());
    rapidjson::Reader reader;
    if (const rapidjson::ParseResult result = reader.Parse<kReadFlags>(stream, writer); result.IsError())
        return Refuse(skipped + result.Offset(), result.Code(), writer.TooDeep());
    // RapidJSON ends its text at a NUL: whatever follows the value is
    // looked at here, to its true end.
    const auto rest = std::find_if_not(text.begin() + static_cast<std::ptrdiff_t>(stream.Tell()), text.end(), IsBlank);
    if (rest != text.end())
        return Refuse(skipped + static_cast<std::size_t>(rest - text.begin()),
                      rapidjson::kParseErrorDocumentRootNotSingular, false);
    return Outcome::Read;
}

CJsonTape::Outcome CJsonTape::Refuse(std::size_t offset, int code, bool tooDeep)
{
    refusedAt = offset;
    refusal = rapidjson::GetParseError_En(static_cast<rapidjson::ParseErrorCode>(code));
    return tooDeep ? Outcome::TooDeep : Outcome::NotJson;
}
