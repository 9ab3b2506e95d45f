#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// One way in which two scenarios, as to-json gives them, differ: the object
// by what a person knows it by ("ENG (England)", "province 12 (Uppland)",
// "centre of trade 40 (Lübeck)", "alliance militaryalliance ENG POR", "war
// ENG against FRA", "header", "global data", "events"), the field as a path
// in it ("badboy", "city[1].population", "owned provinces"), and either the
// old and the new value or, for a plain list, the items it lost and gained.
struct CScenarioDifference {
    std::string object;
    std::string field; // empty: the whole object was added or removed
    nlohmann::ordered_json before; // null where there was none
    nlohmann::ordered_json after;
    nlohmann::ordered_json removed; // a plain list's items; null otherwise
    nlohmann::ordered_json added;

    // "ENG (England): badboy 6 -> 9", "ENG (England): owned provinces -603".
    std::string Line() const;
    nlohmann::ordered_json AsJson() const;
};

// Every difference, in the order of the first scenario's objects, then the
// objects only the second one has. Objects are matched by their identity,
// not by their place: countries by tag, provinces by id, centres of trade
// by their province, treaties by kind, type and sides (their ids are left
// out: the reader numbers them). Names come from the open databases.
std::vector<CScenarioDifference> DiffScenarios(const nlohmann::ordered_json& before,
                                               const nlohmann::ordered_json& after);
