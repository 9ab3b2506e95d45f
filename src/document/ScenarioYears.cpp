/*
 * Scans a scenario file for its start and end years without loading it. One callback picks the
 * header and global data blocks, a nested one collects their years into two separate results, and
 * these are merged only at the end, so the order of the blocks in the file does not matter.
 */
#include "document/ScenarioYears.h"

#include "base/MessageBox.h"
#include "base/Numbers.h"
#include "document/Game.h"
#include "script/BlockReader.h"
#include "script/Date.h"
#include "script/KeywordTable.h"
#include "script/TokenStream.h"

#include <filesystem>
#include <system_error>

namespace {

// One statement of the header or the global data block.
int ReadYearField(CTokenStream& stream, int block, CScenarioYears& dates, CScenarioYears& header)
{
    const int field = stream.Key().type;
    if (block == KW_header && stream.Value().type == TOKEN_NUMBER) {
        if (field == KW_startyear)
            header.start = SaturatingAtoi(stream.Value().text);
        else if (field == KW_endyear)
            header.end = SaturatingAtoi(stream.Value().text);
        return 0;
    }
    if (block == KW_globaldata && stream.Value().type == TOKEN_LBRACE &&
        (field == KW_startdate || field == KW_enddate)) {
        CDate date;
        // The year is stored before the result is tested, so what was read counts even if the file
        // ends here.
        const int read = date.Read(stream);
        (field == KW_startdate ? dates.start : dates.end) = date.year;
        return read == -1 ? -1 : 0;
    }
    return 0; // the rest of the statement is passed over
}

} // namespace

CScenarioYears ReadScenarioYears(const std::string& name)
{
    // Declared first so that it outlives the reading and every return.
    const CQuietBoxes quiet;
    const std::string path = CGame::ResolveScenarioPath(name);
    std::error_code error;
    CTokenStream stream;
    // The error code overload keeps a failed file lookup from throwing.
    if (!std::filesystem::is_regular_file(path, error) || !stream.OpenToRead(path.c_str(), name.c_str()))
        return {};
    CScenarioYears dates;
    CScenarioYears header;
    ReadBlock(stream, [&](CTokenStream& top) {
        const int block = top.Key().type;
        if ((block != KW_header && block != KW_globaldata) || top.Value().type != TOKEN_LBRACE)
            return 0;
        const int read = ReadBlock(top, [&](CTokenStream& inner) { return ReadYearField(inner, block, dates, header); });
        return read == -1 ? -1 : 0;
    });
    stream.Close();
    // Start and end are chosen separately: a start date in 1492 without an end date, and header
    // years 1419 and 1819, give 1492 and 1819.
    return {dates.start != 0 ? dates.start : header.start, dates.end != 0 ? dates.end : header.end};
}
