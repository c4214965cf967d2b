#include "graphics/windows/gcolorwindow.h"

#include "graphics/context/colour_table.h"
#include "graphics/context/kit_functions.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace graphics {

uint32_t g_currentColor = 16;

namespace {

constexpr const char* kCaption = "Color Window - Current color number is ";
constexpr const char* kBoxLabel = "Current Color";

// Half of n, rounded down also for a negative n.
int64_t half(int64_t n)
{
    return n >= 0 ? n / 2 : -((-n + 1) / 2);
}

} // namespace

GCOLORWINDOW::GCOLORWINDOW(gui::WINDOW* owner)
    : GCHILDAPPWINDOW(owner)
{
    setSize({512, 383});
    _LBOXONLY = false;
    showCaption();
}

void GCOLORWINDOW::DESTROY()
{
    // No collection is forced afterwards, as for every kit window: the table
    // is freed here and the drawing context by the kit window.
    _ACELLS.clear();
    _ACELLS.shrink_to_fit();
    GCHILDAPPWINDOW::DESTROY();
}

void GCOLORWINDOW::MOUSEBUTTONUP(gui::MOUSEEVENT& event)
{
    GCHILDAPPWINDOW::MOUSEBUTTONUP(event);
    if (!event.ISLEFTBUTTON())
        return;
    const gui::POINT at = event.POSITION();
    // The lowest number wins on the outlines that neighbours share.
    const auto hit = std::find_if(_ACELLS.begin(), _ACELLS.end(), [at](const Cell& cell) {
        return cell.x <= at.x && at.x < int64_t(cell.x) + cell.width
            && int64_t(cell.yTop) - cell.height < at.y && at.y <= cell.yTop;
    });
    if (hit == _ACELLS.end())
        return;
    const auto colour = static_cast<uint32_t>(hit - _ACELLS.begin() + 1);
    if (colour == g_currentColor)
        return;
    g_currentColor = colour;
    showCaption();
    _LBOXONLY = true;
    PAINTNEW();
    // A window that could not paint now (hidden, minimised, too small) must
    // not keep the request: its next full repaint would show only the box.
    _LBOXONLY = false;
    COLORCHANGED(colour);
}

void GCOLORWINDOW::PAINT()
{
    if (_OGRAPHICS)
        PAINT(*_OGRAPHICS);
}

void GCOLORWINDOW::PAINT(GRAPHICS& graphics)
{
    if (ISICONIC())
        return;
    // The cell table and the box belong to the window's own picture; a
    // picture on another device is drawn for its own size only.
    const bool own = &graphics == _OGRAPHICS.get();
    const int64_t width = graphics.GETDEVICEWIDTH();
    const int64_t height = graphics.GETDEVICEHEIGHT();
    graphics.SETSTRINGFONT(32, 6.0, 12.0, 2u, 0u, 0.0);
    graphics.SETSTRINGSHADOW(2, 7, 7);
    graphics.SETLINECOLOR(16);
    if (own && _LBOXONLY) {
        paintBox(graphics, _NBOXX, _NBOXTOP, _NBOXWIDTH, _NBOXHEIGHT);
        _LBOXONLY = false;
        return;
    }

    const auto count = static_cast<int64_t>(g_colorTable.size());
    int64_t columns = static_cast<int64_t>(GINTEG(std::sqrt(static_cast<double>(count))));
    int64_t rows = columns;
    if (rows * columns < count)
        ++rows;
    if (rows * columns < count)
        ++columns;
    std::vector<Cell> cells;
    if (width < std::max<int64_t>(columns, 1) || height < std::max<int64_t>(rows, 1)) {
        // Too small for a pixel per cell: nothing to draw, nothing to click.
        if (own) {
            _ACELLS.clear();
            _NBOXX = _NBOXTOP = _NBOXWIDTH = _NBOXHEIGHT = 0;
        }
        return;
    }

    // Without colours the box takes the whole area.
    int64_t x = 0;
    int64_t yTop = height - 1;
    int64_t rowHeight = height - 1;
    if (count > 0) {
        const int64_t cellWidth = width / columns;
        const int64_t cellHeight = height / rows;
        const int64_t spareWidth = width - cellWidth * columns;
        const int64_t spareHeight = height - cellHeight * rows;
        int64_t number = 0;
        for (int64_t row = 1; row <= rows; ++row) {
            // The last row reaches down to 0.
            rowHeight = row == rows ? yTop : row < spareHeight ? cellHeight + 1 : cellHeight;
            x = 0;
            bool ended = false;
            for (int64_t column = 1; column <= columns; ++column) {
                if (++number > count) {
                    ended = true;
                    break;
                }
                // The last column reaches the right edge.
                const int64_t w = column == columns ? width - x - 1
                    : column < spareWidth           ? cellWidth + 1
                                                    : cellWidth;
                graphics.SETFILLCOLOR(number);
                // One pixel more each way, so that neighbouring outlines coincide.
                graphics.PAINTRECTANGLE(double(x), double(yTop), double(w + 1), double(rowHeight + 1), 1, 2);
                graphics.PAINTSTRING(
                    double(x + half(w)), double(yTop - half(rowHeight)), std::to_string(number), 10);
                cells.push_back({int32_t(x), int32_t(yTop), int32_t(w + 1), int32_t(rowHeight + 1)});
                x += w;
            }
            if (ended)
                break;
            yTop -= rowHeight;
        }
    }

    // The box takes the rest of the row in which the grid ended.
    const auto boxX = int32_t(x);
    const auto boxTop = int32_t(yTop);
    const auto boxWidth = int32_t(width - x - 1);
    const auto boxHeight = int32_t(rowHeight);
    paintBox(graphics, boxX, boxTop, boxWidth, boxHeight);
    if (own) {
        _ACELLS = std::move(cells);
        _NBOXX = boxX;
        _NBOXTOP = boxTop;
        _NBOXWIDTH = boxWidth;
        _NBOXHEIGHT = boxHeight;
    }
}

void GCOLORWINDOW::paintBox(GRAPHICS& graphics, int32_t x, int32_t top, int32_t width, int32_t height) const
{
    graphics.SETFILLCOLOR(g_currentColor);
    graphics.PAINTRECTANGLE(double(x), double(top), double(width) + 1, double(height) + 1, 1, 2);
    if (width > graphics.GETSTRINGWIDTH(kBoxLabel))
        graphics.PAINTSTRINGSHADOW(double(x + half(width)), double(top - half(height)), kBoxLabel, 10);
}

void GCOLORWINDOW::showCaption()
{
    setCaption(kCaption + std::to_string(g_currentColor));
}

} // namespace graphics
