/*
 * Turns one country statement into a filled record. It finds the tag that leads the block, fetches
 * or creates the country of that id, and lets it read the rest from the same stream. The scenario
 * header then decides whether the country is raised to major, and a second function repeats that
 * decision for each country slot.
 */
#include "document/CountryBlock.h"

#include "data/CountryTags.h"
#include "document/GlobalData.h"
#include "document/ScenarioHeader.h"
#include "script/BlockReader.h"
#include "script/DiagnosticSubject.h"
#include "script/KeywordTable.h"
#include "script/TokenStream.h"
#include "world/Country.h"
#include "world/CountryTable.h"

namespace {

bool IsSelectableNation(int countryId)
{
    const CGlobalData& global = GlobalData();
    return global.header != nullptr && global.header->Nation(countryId) != nullptr;
}

} // namespace

int ReadCountryBlock(CTokenStream& stream)
{
    const int depth = stream.Depth();
    for (;;) {
        const int head = ReadBlockHead(stream, depth);
        if (head != 1)
            return head; // an empty block, or the end of the file
        if (stream.Key().type != KW_tag) {
            stream.ReportError("tag HAS to be first in country");
            return 0;
        }
        // A tag that is no tag text leaves the next statement to give it.
        if (IsCountryTagToken(stream.Value()))
            break;
        if (FinishStatement(stream, depth) != 1)
            return 0;
    }
    const int id = TagToCountryId(stream.Value().text);
    if (id == 0) {
        stream.ReportError("unknown tag");
        return 0;
    }
    CCountry* country = GetCountry(id);
    if (country == nullptr)
        country = CreateCountry(id);
    int result = 0;
    {
        const CDiagnosticSubject about(CJumpTarget::Country(id));
        result = country->Read(stream);
    }
    // Comes after Read, so for a selectable nation this has the last word on major; other
    // countries keep what Read left.
    if (IsSelectableNation(id))
        country->major = true;
    // Only the end of the file is passed on; another result, such as -2, counts as a finished
    // block.
    return result == -1 ? -1 : 0;
}

void MarkSelectableNationsMajor()
{
    for (int id = 0; id < kCountrySlotCount; ++id) {
        if (CCountry* country = GetCountry(id); country != nullptr && IsSelectableNation(id))
            country->major = true;
    }
}
