#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// JSON text read in one pass into a flat array of its values in document
// order, with no allocation per value: a scenario's JSON is a megabyte of
// small values, and a tree of nodes made and freed one by one costs more than
// the scenario's own reading. The JSON reader is RapidJSON's, in place on the
// tape's own copy of the text, so no string is copied again. It only tells
// whether the text is JSON; the words for a syntax error are the JSON
// library's, asked for when this says the text is not JSON.
class CJsonTape {
public:
    enum class Kind : std::uint8_t { Null, False, True, Integer, Unsigned, Float, String, Array, Object };

    // A value. An object's members follow it as a string node (the key) and
    // the key's value, member after member; an array's items follow it.
    struct CNode {
        Kind kind = Kind::Null;
        std::uint32_t size = 0; // an array's items, an object's members
        std::uint32_t next = 0; // the index after the value and all it holds
        std::string_view text;  // a string's UTF-8 text, escapes undone
        union {
            long long integer = 0;                // Integer: a whole number with a minus sign
            unsigned long long unsignedInteger; // Unsigned: one without
            double decimal;                       // Float: one with a point or exponent, or too large
        };
    };

    enum class Outcome { Read, NotJson, TooDeep };
    // Arrays and objects nest at most this deep: taking the values apart
    // recurses once per level.
    static constexpr int kMostNesting = 512;

    // The strings point into the tape's copy of the text: they last until
    // the next Read.
    Outcome Read(std::string_view json);

    // Where and why the reader refused the text, once Read has said it is
    // not JSON: an offset into the text and RapidJSON's words. The JSON
    // library's words are the ones to show; these serve for the few texts it
    // takes and the reader does not.
    std::size_t RefusedAt() const { return refusedAt; }
    const char* Refusal() const { return refusal; }

    const CNode& operator[](std::size_t index) const { return nodes[index]; }
    std::size_t Size() const { return nodes.size(); }

    // The name of a value's type in messages: "null", "boolean", "number",
    // "string", "array", "object".
    static const char* TypeName(Kind kind);

private:
    Outcome Refuse(std::size_t offset, int code, bool tooDeep);

    std::string text; // the JSON, its strings unescaped in place
    std::vector<CNode> nodes;
    std::size_t refusedAt = 0;
    const char* refusal = "";
};
