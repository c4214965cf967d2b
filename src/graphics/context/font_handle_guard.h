// FontHandleGuard: keeps the caller's font handle out of reach while a
// method makes fonts of its own, so that building them never releases the
// caller's font; when the scope ends, however it is left, the last font the
// method made is released and the caller's handle is back. The font
// description (family, sizes, angle) is not kept: it stays at the method's
// last font.
#pragma once

#include "graphics/context/graphics_state.h"

namespace graphics {

class FontHandleGuard {
public:
    explicit FontHandleGuard(FontState& font);
    ~FontHandleGuard();
    FontHandleGuard(const FontHandleGuard&) = delete;
    FontHandleGuard& operator=(const FontHandleGuard&) = delete;

private:
    FontState& m_font; // a field of the context, which outlives the guard
    win::HFONT m_kept;
    int32_t m_keptHeight; // the pixel height that belongs to the kept handle
};

} // namespace graphics
