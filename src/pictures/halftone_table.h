// The halftone colour table that true-colour pictures are reduced to for GIF
// files, and the description of an 8-bit DIB that holds it.
#pragma once

#include "win/gdi/objects/bitmaps.h"

namespace pictures {

inline constexpr int kTableColours = 256;

// A BITMAPINFO with room for a whole 8-bit colour table.
struct BitmapInfo256 {
    win::BITMAPINFOHEADER bmiHeader;
    win::RGBQUAD bmiColors[kTableColours] = {};

    win::BITMAPINFO* info() { return reinterpret_cast<win::BITMAPINFO*>(this); }
};

// Writes the halftone table into the colour entries, each as blue, green,
// red and a zero: first the colours of the stock default palette (its 20),
// then the 6 x 6 x 6 cube of the steps 0, 51, 102, 153, 204 and 255 (red
// slowest, blue fastest), then a ramp of the greys between the cube's greys
// (four in each of its five gaps: 10, 20, 31, 41, 61, ... 245), so that the
// greys of window frames and smoothed text keep their shades. Filling stops
// at entry 256. The header is left alone.
void FILLHALFTONEPAL(BitmapInfo256& info);

} // namespace pictures
