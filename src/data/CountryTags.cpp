/*
 * Converts between country ids and three-letter tags, with CountryTagTable as the source for both
 * directions. CountryIdToTag reads the table by position, and TagToCountryId searches an index
 * built over the same array, so a position found is the id. The directions fail differently: an
 * unknown tag becomes 0, while an id out of range becomes MIN. IsCountryTagToken and CountryName
 * build on these two.
 */
#include "data/CountryTags.h"

#include "data/TextDatabase.h"
#include "base/NameIndex.h"
#include "script/KeywordTable.h"
#include "script/Token.h"

#include <algorithm>

// The order carries the ids: ENG is 1, FRA is 2 and MIN is 12. Inserting or removing a tag in the
// middle would shift the id of each tag after it.
const char* const CountryTagTable[kCountryTagCount + 1] = {
    "",
    "ENG", "FRA", "HAB", "HOL", "POR", "PRU", "RUS", "SPA", "SWE", "TUR", "VEN", "MIN", "POL",
    "ADE", "ALD", "ARA", "AST", "BAD", "BAY", "KLE", "BOH", "KNI", "CRI", "CYR", "DAN", "GEN",
    "HAN", "HSA", "HEL", "HEI", "HES", "HUN", "HYD", "IRA", "KAZ", "KOL", "LAT", "LOR", "MAM",
    "MOR", "MLO", "MOL", "MYS", "OHI", "OMA", "PAP", "PAR", "PER", "PFA", "SAC", "SAV", "SCO",
    "SIB", "STE", "SUD", "THU", "TOS", "TRI", "TUN", "WAL", "WUR", "CHI", "NIP", "MOG", "AZT",
    "INC", "USA", "UKR", "COR", "EIR", "SIC", "CAT", "ROY", "FPR", "SPR", "BAN", "MAH", "NAP",
    "KAL", "ITA", "NAV", "GEO", "BRA", "SHL", "SAR", "PSK", "ARG", "BRI", "BUR", "NOR", "PRO",
    "KUR", "GRA", "MEC", "BRE", "POM", "GEL", "FRI", "FLA", "MAG", "OLD", "MAI", "MUN", "WLS",
    "ORL", "AQU", "BOU", "LUX", "HAU", "AUV", "CAS", "NVG", "RYA", "LIT", "TVE", "PRM", "NOG",
    "MOS", "UZB", "KZK", "AFG", "SUZ", "MAN", "PIS", "SIE", "BYZ", "RAG", "GRE", "SER", "BUL",
    "BOS", "ALB", "ARM", "AMI", "TRE", "TIM", "AKK", "QAR", "CYP", "CAL", "BAL", "HUR", "CHE",
    "CRE", "APA", "DAK", "SHA", "DEL", "QUE", "HAI", "MEX", "ZAP", "MAA", "COL", "LAP", "BRZ",
    "CHM", "ETH", "KON", "SON", "BEN", "ZIM", "ZAN", "MAL", "DAH", "ASH", "KOR", "MCH", "TIB",
    "BGL", "VIJ", "KSH", "ASS", "AYU", "DAI", "ANN", "VIE", "LUA", "MYA", "TAU", "ARK", "KHM",
    "CAM", "ATJ", "PUR", "FUC", "FEZ", "ATH", "KAR", "DUL", "CAN", "TEK", "CRO", "JER", "XHO",
    "ZUL", "MLW", "GUJ", "JAI", "ALI", "CHA", "PEG", "FIN", "DLH", "ORI", "STR", "MLC", "CHG",
    "SLZ", "MTR", "BEI", "MKS", "ABB", "ALE", "ALM", "ALT", "ANH", "ANJ", "APU", "AMG", "ART",
    "ASU", "AYY", "BAE", "BAS", "BEA", "BUK", "CMG", "CRG", "COI", "CON", "CRD", "CNW", "CUM",
    "DAM", "DAU", "EDE", "EGY", "FAT", "FRC", "GER", "GOT", "HAM", "HLL", "ICE", "IST", "JUT",
    "KIE", "KRE", "KUS", "KRN", "LAN", "LGD", "LEI", "LEO", "LIV", "LOU", "MLL", "MEA", "MES",
    "MSK", "MST", "NRM", "NAF", "PAM", "PEU", "PET", "PIC", "POD", "POI", "POK", "PRT", "ROM",
    "SEL", "SEV", "SIL", "SKA", "SLO", "SMO", "SEI", "STT", "SWA", "SYR", "TAN", "THE", "TOU",
    "TOX", "TYR", "ULS", "VAL", "VER", "VOL", "YOR", "ZEE", "U00", "U01", "U02", "U03", "U04",
    "U05", "U06", "U07", "U08", "U09", "U10", "U11", "U12", "U13", "U14", "U15", "U16", "U17",
    "U18", "U19", "U20", "U21", "U22", "U23", "U24", "U25", "U26", "U27", "U28", "U29", "U30",
    "U31", "U32", "U33", "U34", "U35", "U36", "U37", "U38", "U39", "MUS", "MER", "PIR", "NAT",
    "REB",
};

int TagToCountryId(const char* tag)
{
    // Entry 0 is the empty name of no country: an empty tag finds it and
    // answers 0 like an unknown one.
    static const CNameIndex tags(CountryTagTable);
    // A miss is negative and is raised to 0; ENG is found at 1 and stays 1.
    return std::max(tags.Find(tag), 0);
}

bool IsCountryTagToken(const CToken& token)
{
    // A string passes without a lookup, so true does not promise a known tag: TagToCountryId may
    // still answer 0 for its text. A keyword has to lie in the keyword id range and also spell a
    // tag.
    return token.type == TOKEN_STRING ||
           (token.type >= kFirstKeywordId && token.type <= kLastKeywordId && TagToCountryId(token.text) != 0);
}

const char* CountryIdToTag(int id)
{
    // Such an id does not survive a round trip: 0 gives MIN, which TagToCountryId reads back as
    // 12.
    if (id < 1 || id > kMaxCountryId)
        return "MIN";
    return CountryTagTable[id];
}

const char* CountryName(int id)
{
    return Translate(CountryIdToTag(id));
}
