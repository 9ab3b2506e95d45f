#pragma once

#include "script/Identifier.h"

#include <string>

// Something the editor can take the user to: a province, a country, a centre
// of trade (by its province), a treaty or war (by its identifier and kind, as
// the diplomacy tab lists them), or only a place in a file. It names objects
// by their ids only, so the readers can say what a message is about.
struct CJumpTarget {
    enum class Kind { None, Province, Country, TradeCentre, Treaty, FileLine };

    Kind kind = Kind::None;
    int id = 0; // the province, the country, or the centre's province
    CIdentifier treaty;
    int treatyKind = 0; // CDiplomacyPanel::Kind
    std::string file;
    int line = 0;

    static CJumpTarget Province(int provinceId) { return Of(Kind::Province, provinceId); }
    static CJumpTarget Country(int countryId) { return Of(Kind::Country, countryId); }
    static CJumpTarget TradeCentre(int provinceId) { return Of(Kind::TradeCentre, provinceId); }
    // kind: the diplomacy tab's, which is the treaty's type (a war's sides
    // have the type of wars).
    static CJumpTarget Treaty(const CIdentifier& identifier, int kind)
    {
        CJumpTarget target = Of(Kind::Treaty, 0);
        target.treaty = identifier;
        target.treatyKind = kind;
        return target;
    }

    friend bool operator==(const CJumpTarget&, const CJumpTarget&) = default;

private:
    static CJumpTarget Of(Kind kind, int id)
    {
        CJumpTarget target;
        target.kind = kind;
        target.id = id;
        return target;
    }
};
