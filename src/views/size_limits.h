// The least size of a result view's window, applied whenever the visible
// window is resized: too low a window springs back to the least height
// (moved down when its top would leave the screen), else too narrow a window
// to the least width.
//
// A window manager may refuse the corrected size (a tiling one gives the
// window its tile whatever it asks for) or take it and then put its own size
// back. Correcting again on every answer would resize forever, so a size
// that was corrected once is left alone when it comes back, until the
// window gets a size that none of the latest corrections started from or
// asked for (the user's next resize).
#pragma once

#include "gui/drawing/geometry.h"

#include <optional>
#include <vector>

namespace views {

struct WindowPlace {
    gui::POINT origin; // y-up, in the screen
    gui::DIMENSION size; // the whole window
    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

class SizeLimits {
public:
    static constexpr int kLeastHeight = 300;

    // The place the window should get for its present place, or none.
    // `leastWidth`: the frame's width and what the bar's controls need;
    // `screenHeight`: the height the window's top must stay below.
    std::optional<WindowPlace> correction(const WindowPlace& now, int leastWidth, int screenHeight);

private:
    // The corrections asked for since the user last resized the window: the
    // size each started from and the one it asked for. At most two in a
    // row (height, then width), as each starts from a size not seen before.
    struct Asked {
        gui::DIMENSION from;
        gui::DIMENSION to;
    };
    std::vector<Asked> m_asked;
};

} // namespace views
