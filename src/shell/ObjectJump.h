#pragma once

#include "script/JumpTarget.h"

class CSidePanel;
class IMapLink;

// Shows an object on the tab that edits it and centres the map on it: a
// province on the Provinces tab, a country on the Countries tab's overview
// (the map on its capital, else its first owned province), a centre of trade
// on its tab, a treaty on the diplomacy tab. Changes no data. Answers false,
// having said why in a box, when the object is not in the scenario or a
// country has no province to show; a place in a file alone shows nothing
// and answers false without a box.
bool JumpTo(CSidePanel& panel, IMapLink& map, const CJumpTarget& target);
