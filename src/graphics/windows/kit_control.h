// What a kit window's child walk asks of a child object: whether it repaints
// itself in full on request. The kit's buttons, group box and fixed icon do,
// and so do the kit windows; a window that finds such a child sends it
// GWM_REPAINT instead of invalidating it.
#pragma once

namespace graphics {

class KitControl {
public:
    virtual ~KitControl() = default;
    // The full repaint.
    virtual void PAINTNEW() = 0;
};

// Whether a window is one of them.
template<typename Window> bool repaintsItself(Window& window)
{
    return dynamic_cast<KitControl*>(&window) != nullptr;
}

} // namespace graphics
