#pragma once

// The neighbour entry is the province records' own type.
#include "world/NeighbourEntry.h"
