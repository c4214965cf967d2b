// What the drawing objects share: the drawing loop (the device first, then,
// on a screen window, its refresh bitmap) and reading a row's elements.
#pragma once

#include "graphics/objects/objectshape.h"

#include <cstddef>
#include <vector>

namespace graphics {

// Runs `call(hdc)` for draw pass 1 and 2 and stops at the first pass that
// has no device context, so a device without one draws nothing and only a
// screen window with a refresh bitmap is drawn twice.
template<typename Call> void forEachPass(const OBJECTSHAPE& object, Call call)
{
    for (int pass = 1; pass <= 2; ++pass) {
        const win::HDC hdc = object.SELECTDRAWDC(pass);
        if (!hdc)
            return;
        call(hdc);
    }
}

// Element i of a row; a row too short for it reads 0.
inline double element(const std::vector<double>& row, std::size_t i)
{
    return i < row.size() ? row[i] : 0.0;
}

} // namespace graphics
