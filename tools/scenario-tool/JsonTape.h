#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// JSON text read in one pass into a flat array of its values in document
// order, with no allocation per value: a scenario's JSON is a megabyte of
// small values, and a tree of nodes made and freed one by one costs more than
// the scenario's own reading. It only tells whether the text is JSON; the
// words for a syntax error are the JSON library's, asked for when this says
// the text is not JSON.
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

    // The text must outlive the tape: strings without escapes point into it.
    Outcome Read(std::string_view json);

    const CNode& operator[](std::size_t index) const { return nodes[index]; }
    std::size_t Size() const { return nodes.size(); }

    // The name of a value's type in messages: "null", "boolean", "number",
    // "string", "array", "object".
    static const char* TypeName(Kind kind);

private:
    bool Value(int depth);
    bool Container(Kind kind, char close, int depth);
    bool String();
    bool StringWithEscapes(const char* start);
    bool Number();
    bool Word(std::string_view word, Kind kind);
    void SkipBlanks();

    const char* at = nullptr;
    const char* end = nullptr;
    bool tooDeep = false;
    std::vector<CNode> nodes;
    std::string unescaped; // room for every escaped string, reserved up front
};
