/*
 * Reads and writes a country's policy block, with one keyword table serving both directions. Read
 * turns a key into a table index and stores through SetSlider, which holds the value to the range.
 * ToTree walks the same table, so its order is both the index order and the written order.
 */
#include "world/DomesticPolicy.h"

#include "base/Numbers.h"
#include "script/BlockReader.h"
#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "script/PairValue.h"

#include <algorithm>

namespace {

// Parallel to the Slider enum and to sliders: the position here is the index. Moving an entry
// would attach a keyword to another slider's value.
const int kSliderKeywords[CDomesticPolicy::kSliderCount] = {
    KW_aristocracy, KW_centralization, KW_innovative, KW_mercantilism,
    KW_offensive,   KW_land,           KW_quality,    KW_serfdom};

int SliderOfKeyword(int keywordId)
{
    for (int i = 0; i < CDomesticPolicy::kSliderCount; ++i) {
        if (kSliderKeywords[i] == keywordId)
            return i;
    }
    return -1;
}

bool IsSlider(int index)
{
    return index >= 0 && index < CDomesticPolicy::kSliderCount;
}

} // namespace

int CDomesticPolicy::SliderKeyword(int index)
{
    return IsSlider(index) ? kSliderKeywords[index] : 0;
}

int CDomesticPolicy::Slider(int index) const
{
    return IsSlider(index) ? sliders[index] : 0;
}

void CDomesticPolicy::SetSlider(int index, int value)
{
    if (IsSlider(index))
        sliders[index] = std::clamp(value, kMinValue, kMaxValue);
}

int CDomesticPolicy::Read(CTokenStream& stream)
{
    return ReadBlock(stream, [this](CTokenStream& s) {
        const CToken& value = s.Value();
        if (const int slider = SliderOfKeyword(s.Key().type); slider >= 0) {
            SetSlider(slider, value.type == TOKEN_NUMBER ? SaturatingAtoi(value.text) : 0);
            return 0;
        }
        if (s.Key().type == KW_date) {
            // Only a block is a date; any other value is passed over.
            if (value.type != TOKEN_LBRACE)
                return 0;
            // Set before the date is read, so a date block that breaks off partway is still
            // written by ToTree.
            dateGiven = true;
            return date.Read(s);
        }
        s.ReportError("unknown lhs in policy");
        return -2;
    });
}

CListValue* CDomesticPolicy::ToTree() const
{
    auto* list = new CListValue;
    for (int i = 0; i < kSliderCount; ++i)
        list->Add(MakePair(kSliderKeywords[i], new CIntValue(sliders[i])));
    if (dateGiven)
        list->Add(MakePair(KW_date, date.ToTree()));
    return list;
}
