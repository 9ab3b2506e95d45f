#pragma once

#include "graphics/Rect.h"

class CImageBase;

// The copy loops behind CImageBase::Draw. Each gets a request that Draw has
// already clipped to both images: (x, y) is the destination point with the
// destination's ring origin added, rect the source rectangle, x and the
// rectangle's columns even. The loops work on two 16-bit pixels at a time.

// An 8-bit picture onto a 16-bit memory image, reduced by 2^scale (0..4):
// index 0 leaves the destination pixel, 1 halves it, others are palette
// colours of the source's palette variant. Runs reaching past the
// destination's right or bottom edge continue at its left or top edge (the
// destination may be a ring buffer).
void BlitPaletted(const CImageBase& source, int x, int y, const CRect& rect, CImageBase& destination);

// A 16-bit picture onto a 16-bit memory image, reduced by 2^scale, leaving out
// pixels of the colour key; cut at the destination's edges.
void CopyKeyed16(const CImageBase& source, int x, int y, const CRect& rect, CImageBase& destination);

// A memory image onto the window surface of the front image, row by row,
// while the surface is locked; cut at the surface's edges.
void CopyToFront(const CImageBase& source, int x, int y, const CRect& rect, CImageBase& front);
