/*
 * Gives the map's drawn objects a base whose Draw does nothing.
 */
#include "script/Drawable.h"

CDrawable::CDrawable() : CNamedObject("Drawable") {}

CDrawable::~CDrawable() = default;

int CDrawable::Draw(int /*layer*/)
{
    return 0;
}
