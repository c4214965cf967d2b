// What paints a run of pixels: a solid colour, or a brush's hatch or pattern
// laid on the device from the brush origin.
#pragma once

#include "win/gdi/state/dc_state.h"

#include <cstdint>
#include <memory>

namespace win::detail {

class FillSource {
public:
    static FillSource solid(COLORREF color, bool monochrome);
    // A null brush paints nothing. Hatch gaps take the background colour when
    // `opaqueGaps`, else they are left alone. Monochrome patterns take the
    // text colour for black and the background colour for white.
    static FillSource ofBrush(
        const std::shared_ptr<const Brush>& brush, const DcState& state, bool monochrome, bool opaqueGaps);

    bool paintsNothing() const { return m_kind == Kind::None; }
    // Every pixel of the pattern is this one: the colour of a solid source.
    bool solid() const { return m_kind == Kind::Solid; }
    uint32_t solidPixel() const { return m_color; }
    // The pattern of device row y from x on. Returns false when every pixel
    // is painted; otherwise `mask` marks those that are.
    bool fetch(int x, int y, int count, uint32_t* pattern, uint8_t* mask) const;

private:
    enum class Kind {
        None,
        Solid,
        Hatch,
        Pattern,
    };
    Kind m_kind = Kind::None;
    uint32_t m_color = 0;
    uint32_t m_background = 0;
    bool m_opaqueGaps = true;
    int m_hatch = 0;
    POINT m_origin;
    std::shared_ptr<const Brush> m_brush;
    uint32_t m_text = 0; // monochrome patterns: black pixels
    bool m_monochrome = false;
};

// Whether a hatch style has a line at (u, v) of its 8 x 8 cell.
bool hatchCovers(int style, int u, int v);

} // namespace win::detail
