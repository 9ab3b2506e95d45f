#include "data/CountryDatabase.h"

#include "data/ColourCodes.h"
#include "data/CsvFile.h"
#include "base/AsciiCase.h"
#include "base/CriticalError.h"
#include "base/DataPath.h"
#include "base/Numbers.h"

namespace {

CCountryDatabaseRow rows[kMaxCountryId + 1];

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

int CountryIdOrError(const char* tag)
{
    const int id = TagToCountryId(tag);
    if (id == 0)
        CriticalError("Error in DB");
    return id;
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
}

void LoadCountryDatabase()
{
    CCsvFile csv(ResolveDataPath(kCountryDatabaseFileName).c_str());
    for (;;) {
        // The first time round this passes over the header line.
        csv.SkipLines(1);
        CRowFields fields(csv);
        char text[CCsvFile::kNumberFieldSize];
        if (!fields.Next(text) || AsciiEqualNoCase(text, "END"))
            break;
        CCountryDatabaseRow& row = rows[CountryIdOrError(text)];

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
                id = CountryIdOrError(text);
        }
        for (int& policy : row.policies) {
            if (fields.Next(text))
                policy = SaturatingAtoi(text);
        }
        if (fields.Next(text))
            row.furtherValue = SaturatingAtoi(text);
    }
}
