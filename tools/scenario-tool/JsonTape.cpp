#include "JsonTape.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool InRange(const char* p, unsigned char low, unsigned char high)
{
    const auto byte = static_cast<unsigned char>(*p);
    return byte >= low && byte <= high;
}

// The length of the UTF-8 sequence at p (its first byte 0x80 or above), or 0
// when it is none: overlong forms, surrogates and points past U+10FFFF are
// refused, as RFC 3629 says.
std::size_t Utf8Length(const char* p, const char* end)
{
    const auto first = static_cast<unsigned char>(*p);
    const auto fits = [&](std::size_t length) { return static_cast<std::size_t>(end - p) >= length; };
    if (first >= 0xC2 && first <= 0xDF)
        return fits(2) && InRange(p + 1, 0x80, 0xBF) ? 2 : 0;
    if (first >= 0xE0 && first <= 0xEF) {
        const unsigned char low = first == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = first == 0xED ? 0x9F : 0xBF;
        return fits(3) && InRange(p + 1, low, high) && InRange(p + 2, 0x80, 0xBF) ? 3 : 0;
    }
    if (first >= 0xF0 && first <= 0xF4) {
        const unsigned char low = first == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = first == 0xF4 ? 0x8F : 0xBF;
        return fits(4) && InRange(p + 1, low, high) && InRange(p + 2, 0x80, 0xBF) && InRange(p + 3, 0x80, 0xBF)
                   ? 4
                   : 0;
    }
    return 0;
}

void AppendUtf8(std::string& out, char32_t point)
{
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// Four hex digits after "\u"; -1 when they are not there.
long FourHexDigits(const char*& p, const char* end)
{
    if (end - p < 4)
        return -1;
    long value = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = HexDigit(p[i]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    p += 4;
    return value;
}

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
    at = json.data();
    end = json.data() + json.size();
    tooDeep = false;
    nodes.clear();
    nodes.reserve(json.size() / 8 + 16);
    unescaped.clear();
    unescaped.reserve(json.size()); // never more than the text: the views stay valid
    if (end - at >= 3 && std::memcmp(at, "\xEF\xBB\xBF", 3) == 0)
        at += 3; // a byte order mark, as the JSON library takes it
    SkipBlanks();
    const bool read = Value(0);
    SkipBlanks();
    if (read && at == end)
        return Outcome::Read;
    return tooDeep ? Outcome::TooDeep : Outcome::NotJson;
}

void CJsonTape::SkipBlanks()
{
    while (at != end && IsBlank(*at))
        ++at;
}

bool CJsonTape::Value(int depth)
{
    if (at == end)
        return false;
    switch (*at) {
    case '{': return Container(Kind::Object, '}', depth);
    case '[': return Container(Kind::Array, ']', depth);
    case '"': return String();
    case 't': return Word("true", Kind::True);
    case 'f': return Word("false", Kind::False);
    case 'n': return Word("null", Kind::Null);
    default: return Number();
    }
}

bool CJsonTape::Container(Kind kind, char close, int depth)
{
    if (depth >= kMostNesting) {
        tooDeep = true;
        return false;
    }
    ++at;
    const std::size_t index = nodes.size();
    nodes.emplace_back().kind = kind;
    SkipBlanks();
    std::uint32_t size = 0;
    if (at != end && *at == close) {
        ++at;
    } else {
        for (;;) {
            if (kind == Kind::Object) {
                if (at == end || *at != '"' || !String())
                    return false;
                SkipBlanks();
                if (at == end || *at != ':')
                    return false;
                ++at;
                SkipBlanks();
            }
            if (!Value(depth + 1))
                return false;
            ++size;
            SkipBlanks();
            if (at == end)
                return false;
            if (*at == close) {
                ++at;
                break;
            }
            if (*at != ',')
                return false;
            ++at;
            SkipBlanks();
        }
    }
    nodes[index].size = size;
    nodes[index].next = static_cast<std::uint32_t>(nodes.size());
    return true;
}

bool CJsonTape::String()
{
    const char* start = ++at; // past the quote
    for (const char* p = start; p != end;) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"') {
            CNode& node = nodes.emplace_back();
            node.kind = Kind::String;
            node.text = std::string_view(start, static_cast<std::size_t>(p - start));
            node.next = static_cast<std::uint32_t>(nodes.size());
            at = p + 1;
            return true;
        }
        if (c == '\\')
            return StringWithEscapes(start);
        if (c < 0x20)
            return false;
        if (c < 0x80) {
            ++p;
            continue;
        }
        const std::size_t length = Utf8Length(p, end);
        if (length == 0)
            return false;
        p += length;
    }
    return false;
}

bool CJsonTape::StringWithEscapes(const char* start)
{
    const std::size_t from = unescaped.size();
    const char* p = start;
    while (p != end && *p != '"') {
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x20)
            return false;
        if (c >= 0x80) {
            const std::size_t length = Utf8Length(p, end);
            if (length == 0)
                return false;
            unescaped.append(p, length);
            p += length;
            continue;
        }
        if (c != '\\') {
            unescaped += *p++;
            continue;
        }
        if (++p == end)
            return false;
        const char escape = *p++;
        switch (escape) {
        case '"': unescaped += '"'; break;
        case '\\': unescaped += '\\'; break;
        case '/': unescaped += '/'; break;
        case 'b': unescaped += '\b'; break;
        case 'f': unescaped += '\f'; break;
        case 'n': unescaped += '\n'; break;
        case 'r': unescaped += '\r'; break;
        case 't': unescaped += '\t'; break;
        case 'u': {
            long point = FourHexDigits(p, end);
            if (point < 0 || (point >= 0xDC00 && point <= 0xDFFF))
                return false;
            if (point >= 0xD800 && point <= 0xDBFF) {
                // A high surrogate takes the low one of its pair.
                if (end - p < 2 || p[0] != '\\' || p[1] != 'u')
                    return false;
                p += 2;
                const long low = FourHexDigits(p, end);
                if (low < 0xDC00 || low > 0xDFFF)
                    return false;
                point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
            }
            AppendUtf8(unescaped, static_cast<char32_t>(point));
            break;
        }
        default: return false;
        }
    }
    if (p == end)
        return false;
    CNode& node = nodes.emplace_back();
    node.kind = Kind::String;
    node.text = std::string_view(unescaped.data() + from, unescaped.size() - from);
    node.next = static_cast<std::uint32_t>(nodes.size());
    at = p + 1;
    return true;
}

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?: whole numbers that fit are
// integers, with a minus sign signed, without it unsigned, and any other
// number a double, as the JSON library makes them; one too large for a
// double is refused, as there.
bool CJsonTape::Number()
{
    const char* start = at;
    const char* p = at;
    if (p != end && *p == '-')
        ++p;
    if (p == end || !IsDigit(*p))
        return false;
    if (*p == '0')
        ++p;
    else
        while (p != end && IsDigit(*p))
            ++p;
    bool whole = true;
    if (p != end && *p == '.') {
        whole = false;
        if (++p == end || !IsDigit(*p))
            return false;
        while (p != end && IsDigit(*p))
            ++p;
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        whole = false;
        if (++p != end && (*p == '+' || *p == '-'))
            ++p;
        if (p == end || !IsDigit(*p))
            return false;
        while (p != end && IsDigit(*p))
            ++p;
    }
    at = p;
    CNode& node = nodes.emplace_back();
    node.next = static_cast<std::uint32_t>(nodes.size());
    if (whole && *start == '-') {
        if (auto [stop, error] = std::from_chars(start, p, node.integer); error == std::errc()) {
            node.kind = Kind::Integer;
            return true;
        }
    } else if (whole) {
        if (auto [stop, error] = std::from_chars(start, p, node.unsignedInteger); error == std::errc()) {
            node.kind = Kind::Unsigned;
            return true;
        }
    }
    node.kind = Kind::Float;
    if (auto [stop, error] = std::from_chars(start, p, node.decimal); error != std::errc())
        node.decimal = std::strtod(std::string(start, p).c_str(), nullptr); // out of range: infinite or 0
    return std::isfinite(node.decimal); // the library refuses a number that overflows
}

bool CJsonTape::Word(std::string_view word, Kind kind)
{
    if (static_cast<std::size_t>(end - at) < word.size() || std::string_view(at, word.size()) != word)
        return false;
    at += word.size();
    CNode& node = nodes.emplace_back();
    node.kind = kind;
    node.next = static_cast<std::uint32_t>(nodes.size());
    return true;
}
