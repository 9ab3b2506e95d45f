/*
 * Keeps a fleet and the armies aboard it linked from both sides, and reads and writes the fleet's
 * part of a unit block. The link is an army's carrier pointer together with its entry in
 * carriedArmies, so AddCarriedArmy, UnloadArmy and the destructor must keep the two in step.
 * ToTree nests each carried army inside its fleet's block, and ReadCarriedArmy rebuilds the link
 * from there.
 */
#include "world/Fleet.h"

#include "base/Numbers.h"
#include "script/BoolValue.h"
#include "script/DateField.h"
#include "script/FloatValue.h"
#include "script/KeywordTable.h"
#include "script/ListValue.h"
#include "script/PairValue.h"
#include "script/TokenStream.h"
#include "world/Army.h"
#include "world/Country.h"
#include "world/ScenarioStartDate.h"

CFleet::CFleet(CCountry& ownerCountry) : CUnit(ownerCountry), portDate(ScenarioStartDate()) {}

// The armies are not deleted, since their country owns them; clearing carrier keeps them from
// pointing at a destroyed fleet.
CFleet::~CFleet()
{
    for (CArmy* army : carriedArmies)
        army->carrier = nullptr;
}

void CFleet::AddCarriedArmy(CArmy* army)
{
    if (army->carrier == this)
        return;
    // Must come before carrier is overwritten: afterwards the former fleet could no longer be
    // found, and its list would still name the army.
    army->LeaveCarrier();
    carriedArmies.Add(army);
    army->carrier = this;
}

bool CFleet::UnloadArmy(CArmy* army)
{
    if (army->carrier != this)
        return false;
    carriedArmies.Remove(army);
    army->carrier = nullptr;
    return true;
}

bool CFleet::ReadOwnField(CTokenStream& stream, int& result)
{
    const CToken& value = stream.Value();
    result = 0;
    switch (stream.Key().type) {
    case KW_warships:
    case KW_galleys:
    case KW_transports:
        if (value.type == TOKEN_NUMBER) {
            const int key = stream.Key().type;
            (key == KW_warships ? warships : key == KW_galleys ? galleys : transports) =
                TextToFloat(value.text);
        }
        return true;
    case KW_port:
        // A refused date, -2, leaves the flag alone; with any other result, even an end of file,
        // the port date counts as given and is written.
        result = ReadDateField(stream, portDate);
        if (result != -2)
            portDateGiven = true;
        return true;
    case KW_patrol:
        if (value.type == KW_yes)
            patrol = true;
        return true;
    case KW_landunit:
        result = ReadCarriedArmy(stream);
        return true;
    default:
        return false;
    }
}

int CFleet::ReadCarriedArmy(CTokenStream& stream)
{
    if (stream.Value().type != TOKEN_LBRACE) {
        stream.ReportError("No left curly");
        return -2;
    }
    CCountry* country = Owner();
    auto* army = new CArmy(*country);
    army->inDevelopment = false;
    // The country owns the army from the start, so that it is kept even when
    // the file ends inside its block.
    country->units.Add(army);
    AddCarriedArmy(army);
    return army->Read(stream);
}

CListValue* CFleet::ToTree() const
{
    CListValue* list = CUnit::ToTree();
    list->Add(MakePair(KW_warships, new CFloatValue(warships)));
    list->Add(MakePair(KW_galleys, new CFloatValue(galleys)));
    list->Add(MakePair(KW_transports, new CFloatValue(transports)));
    list->Add(MakePair(KW_patrol, new CBoolValue(patrol)));
    if (portDateGiven)
        list->Add(MakePair(KW_port, portDate.ToTree()));
    for (const CArmy* army : carriedArmies)
        list->Add(MakePair(KW_landunit, army->ToTree()));
    return list;
}
