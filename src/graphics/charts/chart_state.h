// ChartStateKept: the chart functions leave the caller's colours, line width
// and line pattern as they found them. The values are written back directly,
// not through the setters, so that they are exactly those found at entry even
// in black-and-white mode; however the scope is left.
#pragma once

#include "graphics/context/graphics.h"

namespace graphics {

class ChartStateKept {
public:
    explicit ChartStateKept(GRAPHICS& graphics)
        : m_graphics(graphics)
        , m_colours(graphics.colours)
        , m_lineWidth(graphics.attributes._NLINEWIDTH)
        , m_linePattern(graphics.attributes._NLINEPATTERN)
    { }
    ~ChartStateKept()
    {
        m_graphics.colours = m_colours;
        m_graphics.attributes._NLINEWIDTH = m_lineWidth;
        m_graphics.attributes._NLINEPATTERN = m_linePattern;
    }
    ChartStateKept(const ChartStateKept&) = delete;
    ChartStateKept& operator=(const ChartStateKept&) = delete;

    // The values found at entry, for steps that use the caller's colours.
    const Colours& colours() const { return m_colours; }
    int32_t lineWidth() const { return m_lineWidth; }
    int32_t linePattern() const { return m_linePattern; }

private:
    GRAPHICS& m_graphics; // the chart's context, which outlives the guard
    Colours m_colours;
    int32_t m_lineWidth;
    int32_t m_linePattern;
};

} // namespace graphics
