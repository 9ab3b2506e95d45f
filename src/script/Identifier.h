#pragma once

#include <cstdint>

// A reference to a scenario object: {type, id}. Type 3 is a country (the id is
// the country id), type 4 a province; {0, 0} is no object.
struct CIdentifier {
    std::uint16_t type = 0;
    std::int32_t id = 0;

    bool IsNull() const { return type == 0 && id == 0; }
    friend bool operator==(const CIdentifier& a, const CIdentifier& b)
    {
        return a.type == b.type && a.id == b.id;
    }
};
