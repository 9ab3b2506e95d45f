/*
 * Keeps a trading post and its province pointing at each other while the post is read, moved or
 * destroyed. Reading goes through SetLevel and SetLocation, so the level cap and the province link
 * hold for values from a file too.
 */
#include "world/TradingPost.h"

#include "base/Numbers.h"
#include "world/Province.h"
#include "world/ProvinceTable.h"
#include "script/BlockReader.h"
#include "script/IntValue.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "script/StringValue.h"


CTradingPost::CTradingPost() = default;

CTradingPost::~CTradingPost()
{
    CProvince* province = Province();
    // Another post may have taken over the province since; its link must stay.
    if (province != nullptr && province->tradingPost == this)
        province->tradingPost = nullptr;
}

void CTradingPost::SetLevel(float value)
{
    level = value > kMaxLevel ? kMaxLevel : value;
}

bool CTradingPost::SetLocation(int provinceId)
{
    if (!IsProvinceId(provinceId))
        return false;
    // The old link goes before location changes, while Province() still answers for the province
    // being left.
    CProvince* left = Province();
    if (left != nullptr && left->tradingPost == this)
        left->tradingPost = nullptr;
    location = provinceId;
    GetProvince(provinceId)->tradingPost = this;
    return true;
}

int CTradingPost::Read(CTokenStream& stream)
{
    return ReadBlock(stream, [this](CTokenStream& s) {
        const CToken& value = s.Value();
        switch (s.Key().type) {
        case KW_name:
            if (value.type == TOKEN_STRING)
                SetName(value.text);
            return 0;
        case KW_level:
            if (value.type == TOKEN_NUMBER)
                SetLevel(TextToFloat(value.text));
            return 0;
        case KW_location:
            // A refused id leaves the earlier location and link in place, and the field still
            // counts as read.
            if (value.type == TOKEN_NUMBER && !SetLocation(SaturatingAtoi(value.text)))
                s.ReportError("illegal province id");
            return 0;
        default:
            s.ReportError("TradingPost : Unexpected field");
            return -2;
        }
    });
}

CListValue* CTradingPost::ToTree() const
{
    auto* list = new CListValue;
    list->Add(MakePair(KW_name, new CStringValue(name)));
    // The fraction is lost on saving: level 2.7 comes back as 2, and the efficiency drops from
    // 0.67 to 0.6.
    list->Add(MakePair(KW_level, new CIntValue(SaturatingToInt(level))));
    list->Add(MakePair(KW_location, new CIntValue(location)));
    return list;
}
