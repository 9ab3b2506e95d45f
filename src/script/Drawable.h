#pragma once

#include "script/NamedObject.h"

// A scenario object the map draws in its passes (the map itself and the
// province records). Draw answers 0; the default draws nothing.
class CDrawable : public CNamedObject {
public:
    CDrawable();
    ~CDrawable() override;

    virtual int Draw(int layer);
};
