/*
 * Builds a searchable list of jump targets and answers typed text with the best matches. The
 * constructor copies names out of the province, country and trade centre tables, so those must be
 * filled before it runs. Names and country tags are folded for case and accents as they are
 * stored, and the search folds the typed text the same way, so the comparisons are plain byte
 * comparisons.
 */
#include "shell/GoToIndex.h"

#include "base/AccentFolding.h"
#include "base/StringTree.h"
#include "data/CountryTags.h"
#include "panels/PanelHelpers.h"
#include "world/CountryTable.h"
#include "world/Province.h"
#include "world/ProvinceIds.h"
#include "world/ProvinceTable.h"
#include "world/TradeCentreList.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace {

// How well an entry answers the text, best first.
enum class Match { ExactKey, NamePrefix, WordStart, Substring, None };

// Expects folded text: an upper-case ASCII letter would count as a word break. Bytes from 0x80 up
// count as letters, and the cast keeps them from being negative where char is signed.
bool IsWordCharacter(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte >= 0x80;
}

bool StartsWordAt(const std::string& name, std::size_t at)
{
    return at == 0 || !IsWordCharacter(name[at - 1]);
}

Match NameMatch(const std::string& name, const std::string& query)
{
    const std::size_t first = name.find(query);
    if (first == std::string::npos)
        return Match::None;
    if (first == 0)
        return Match::NamePrefix;
    // A later occurrence can rank better than the first: "or" in "york orchard" is found at 1,
    // inside a word, then at 5 after the space, which makes it a WordStart.
    for (std::size_t at = first; at != std::string::npos; at = name.find(query, at + 1)) {
        if (StartsWordAt(name, at))
            return Match::WordStart;
    }
    return Match::Substring;
}

std::string Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// The country's translated name; empty when the text tables have none.
std::string KnownCountryName(int countryId)
{
    const char* name = CountryName(countryId);
    return std::strcmp(name, CStringTree::kUnknownString) == 0 ? std::string() : std::string(name);
}

} // namespace

CGoToIndex::CGoToIndex()
{
    AddProvinces();
    AddCountries();
    AddTradeCentres();
}

void CGoToIndex::AddProvinces()
{
    for (int id = 1; id < kProvinceCount; ++id) {
        const CProvince* province = GetProvince(id);
        // Water provinces get no entry. An unnamed land province does, but is found only by its
        // number, since an empty name matches no query.
        if (province == nullptr || province->terrain >= kFirstWaterTerrain)
            continue;
        const std::string name = province->name;
        const std::string number = std::to_string(id);
        const std::string text = name.empty() ? "Province " + number : name + " (province " + number + ")";
        entries.push_back({{text, CJumpTarget::Province(id)}, FoldCaseAndAccents(name), number});
    }
}

void CGoToIndex::AddCountries()
{
    for (int id = 1; id <= kMaxCountryId; ++id) {
        if (!IsListedCountry(id))
            continue;
        const std::string tag = CountryIdToTag(id);
        const std::string name = KnownCountryName(id);
        const bool inScenario = CountryExists(id);
        const std::string text = (name.empty() ? tag : name + " (" + tag + ")") + (inScenario ? " *" : "");
        entries.push_back({{text, CJumpTarget::Country(id)}, FoldCaseAndAccents(name), FoldCaseAndAccents(tag),
                           !inScenario});
    }
}

void CGoToIndex::AddTradeCentres()
{
    const CTradeCentreList& centres = TradeCentres();
    for (int i = 0; i < centres.Count(); ++i) {
        const int location = centres.At(i)->location;
        const CProvince* province = GetProvince(location);
        if (province == nullptr)
            continue;
        const std::string name = province->name;
        // The key stays empty; it can't equal a query, because Find returns early on an empty one.
        entries.push_back(
            {{"Centre of trade: " + name, CJumpTarget::TradeCentre(location)}, FoldCaseAndAccents(name), {}});
    }
}

std::vector<CGoToResult> CGoToIndex::Find(std::string_view typed) const
{
    const std::string query = FoldCaseAndAccents(Trimmed(typed));
    if (query.empty())
        return {};
    struct CFound {
        Match match;
        const CEntry* entry;
    };
    std::vector<CFound> found;
    for (const CEntry& entry : entries) {
        // The key must match whole: "12" gives province 12 as ExactKey, but not province 120 by
        // its number.
        const Match match = entry.key == query ? Match::ExactKey : NameMatch(entry.name, query);
        if (match != Match::None)
            found.push_back({match, &entry});
    }
    // Match quality decides first, then countries outside the scenario go after the rest, then the
    // folded name.
    const auto order = [](const CFound& one) {
        return std::tie(one.match, one.entry->outsideScenario, one.entry->name);
    };
    // Full ties keep the order of entries, so a province precedes the trade centre of the same
    // name. The cut to kMaxResults must follow the sort, or better matches could be lost.
    std::stable_sort(found.begin(), found.end(),
                     [&order](const CFound& a, const CFound& b) { return order(a) < order(b); });
    std::vector<CGoToResult> results;
    for (std::size_t i = 0; i < found.size() && i < kMaxResults; ++i)
        results.push_back(found[i].entry->result);
    return results;
}
