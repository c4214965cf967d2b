// The hand cursor of the kit's controls: 32 x 32 pixels, hot spot at the tip
// of the pointing finger (12, 1).
#pragma once

#include "gui/drawing/pointer.h"

namespace graphics {

class GCURHAND : public gui::POINTER {
public:
    GCURHAND();
};

} // namespace graphics
