// The drawing loop the objects share: the device first, then, on a screen
// window, its refresh bitmap.
#pragma once

#include "graphics/objects/objectshape.h"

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

} // namespace graphics
