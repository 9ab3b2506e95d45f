#include "data/ReligionDatabase.h"

#include "data/CsvFile.h"
#include "data/Religion.h"
#include "base/AsciiCase.h"
#include "base/DataPath.h"

#include <algorithm>

namespace {

float tables[kReligionTableCount][kReligionCount];

// The table that each numeric column of a row goes to, in column order.
constexpr int kColumnTables[9] = {3, 9, 7, 8, 5, 1, 4, 6, 2};

} // namespace

float GetReligionValue(int religion)
{
    if (!IsReligion(religion))
        return 0.0f;
    if (religion == RELIGION_REFORMED)
        religion = RELIGION_PROTESTANT;
    else if (religion == RELIGION_CREFCATHOLIC)
        religion = RELIGION_CATHOLIC;
    return tables[0][religion];
}

void SetReligionValue(int religion, float value)
{
    if (IsReligion(religion))
        tables[0][religion] = value;
}

float ReligionTableValue(int table, int religion)
{
    if (table < 0 || table >= kReligionTableCount || !IsReligion(religion))
        return 0.0f;
    return tables[table][religion];
}

void ResetReligionDatabase()
{
    for (auto& table : tables)
        std::fill(std::begin(table), std::end(table), 0.0f);
}

void LoadReligionDatabase()
{
    CCsvFile csv(ResolveDataPath(kReligionDatabaseFileName).c_str());
    for (int row = 0;; ++row) {
        csv.SkipLines(1);
        char name[256];
        if (!csv.ReadField(name) || AsciiEqualNoCase(name, "END"))
            break;
        for (const int table : kColumnTables) {
            int value = 0;
            // A field cut off by the end of the file leaves its entry as it was.
            if (csv.ReadInt(value) && row < kReligionCount)
                tables[table][row] = static_cast<float>(value / 100.0);
        }
    }
    std::fill(std::begin(tables[0]), std::end(tables[0]), 0.0f);
}
