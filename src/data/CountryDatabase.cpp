#include "data/CountryDatabase.h"

#include "data/ColourCodes.h"
#include "data/CsvFile.h"
#include "base/AsciiCase.h"
#include "base/CriticalError.h"
#include "base/DataPath.h"
#include "base/FileStamp.h"
#include "base/Numbers.h"

#include <optional>
#include <string>

namespace {

CCountryDatabaseRow rows[kMaxCountryId + 1];

// Every Open loads the database again. A load only overwrites rows with what
// the file says, so loading the same bytes twice leaves the rows as once:
// while the file system vouches for the file read last without an error, the
// rows already hold what a new load would write. (A load that met an unknown
// tag is always made again, so its boxes show again.)
std::optional<CFileStamp> lastCleanLoad;

// The fields of one row, read in order. Once the end of the file has cut the
// row short, the fields after that point are absent and leave the row's
// values as they were: a truncated file then shows no error boxes for tags
// it never held.
class CRowFields {
public:
    explicit CRowFields(CCsvFile& file) : csv(file) {}

    bool Next(char* buffer, std::size_t capacity)
    {
        if (ended) {
            buffer[0] = '\0';
            return false;
        }
        if (!csv.ReadField(buffer, capacity)) {
            ended = true;
            return buffer[0] != '\0';
        }
        return true;
    }
    template <std::size_t N>
    bool Next(char (&buffer)[N])
    {
        return Next(buffer, N);
    }

private:
    CCsvFile& csv;
    bool ended = false;
};

int CountryIdOrError(const char* tag, bool& failed)
{
    const int id = TagToCountryId(tag);
    if (id == 0) {
        CriticalError("Error in DB");
        failed = true;
    }
    return id;
}

// Reads the rows of the file at path; false when a tag was unknown.
bool ReadRows(const std::string& path)
{
    bool failed = false;
    CCsvFile csv(path.c_str());
    for (;;) {
        // The first time round this passes over the header line.
        csv.SkipLines(1);
        CRowFields fields(csv);
        char text[CCsvFile::kNumberFieldSize];
        if (!fields.Next(text) || AsciiEqualNoCase(text, "END"))
            break;
        CCountryDatabaseRow& row = rows[CountryIdOrError(text, failed)];

        if (fields.Next(text))
            row.colourA = ColourCode(text);
        if (fields.Next(text))
            row.colourB = ColourCode(text);
        if (fields.Next(text)) {
            const int group = TechGroupFromWord(text);
            if (group >= 0)
                row.techGroup = group;
        }
        for (int& id : row.countryIds) {
            if (fields.Next(text))
                id = CountryIdOrError(text, failed);
        }
        for (int& policy : row.policies) {
            if (fields.Next(text))
                policy = SaturatingAtoi(text);
        }
        if (fields.Next(text))
            row.furtherValue = SaturatingAtoi(text);
    }
    return !failed;
}

} // namespace

const CCountryDatabaseRow& CountryDatabaseRow(int id)
{
    static const CCountryDatabaseRow defaults;
    return id >= 0 && id <= kMaxCountryId ? rows[id] : defaults;
}

void ResetCountryDatabase()
{
    for (CCountryDatabaseRow& row : rows)
        row = CCountryDatabaseRow();
    lastCleanLoad.reset();
}

void LoadCountryDatabase()
{
    const std::string path = ResolveDataPath(kCountryDatabaseFileName);
    const std::optional<CFileStamp> stamp = CFileStamp::Of(path.c_str()); // before the file is read
    if (SurelyUnchanged(stamp, lastCleanLoad))
        return;
    lastCleanLoad = ReadRows(path) ? stamp : std::nullopt;
}
