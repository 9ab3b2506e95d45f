#pragma once

// The neighbour entry is the province records' own type.
#include "provinces/NeighbourEntry.h"
