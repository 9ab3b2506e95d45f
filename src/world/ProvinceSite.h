#pragma once

#include "script/NamedObject.h"

class CCountry;
class CListValue;
class CProvince;

// A settlement that stands in a province: a city or a trading post. Its
// country owns it; the province points to it while it stands there.
class CProvinceSite : public CNamedObject {
public:
    CProvinceSite();
    ~CProvinceSite() override;

    // Moves the settlement to a province (0..1614): the province it leaves
    // stops pointing to it, the new one points to it. False, with nothing
    // changed, for any other id.
    virtual bool SetLocation(int provinceId) = 0;

    virtual bool IsCity() const { return false; }
    virtual bool IsVillage() const { return false; }

    // The province at location (null when location is no province id) and
    // its controller.
    CProvince* Province() const;
    CCountry* Controller() const;

    int location = 0;
};
