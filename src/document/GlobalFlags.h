#pragma once

#include "script/IdentifiedObject.h"

#include <memory>

// Seven scenario-wide flags and seven progress values. One per open
// scenario: every open creates a fresh record (identifier {8, 1}).
class CGlobalFlags : public CRegisteredObject {
public:
    static constexpr int kCount = 7;
    static constexpr float kProgressCap = 101.0f;

    CGlobalFlags();

    // The flag as saved and shown. Flag 0 counts only while the country with
    // id 8, or failing that the one with id 5, holds a catholic or
    // counter-reformed state religion, or else while flag 4 is not set.
    bool IsSet(int index) const;

    bool flags[kCount] = {};
    float progress[kCount] = {};
};

// The record of the open scenario; null when none is open.
CGlobalFlags* GlobalFlags();
// Replaces the record with a fresh one.
void CreateGlobalFlags();
void DestroyGlobalFlags();
