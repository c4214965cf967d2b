// GCOLORWINDOW: a kit child window that shows every colour of the colour
// table as a numbered cell of a grid, with a box in the current colour over
// the rest of the last row. A left click on a cell makes its number the
// current colour: the caption names it, only the box is repainted, and the
// hook COLORCHANGED tells a derived window.
//
// The grid is laid out in device pixels, y upwards from the lower-left
// corner of the drawing area. Painting on another device (a printer, a
// memory bitmap) draws the grid for that device's size but keeps the cell
// table of the window's own picture, so that clicks on the window still
// find their colour.
#pragma once

#include "graphics/windows/gtopappwindow.h"

#include <cstdint>
#include <vector>

namespace graphics {

// The program's current colour number, shared by every colour window and
// kept after they close: black (16) at start, changed only by a click in a
// colour window.
extern uint32_t g_currentColor;

class GCOLORWINDOW : public GCHILDAPPWINDOW {
public:
    // A window of 512 x 383 pixels whose caption names the current colour.
    explicit GCOLORWINDOW(gui::WINDOW* owner = nullptr);

    // Forgets the cell table, then destroys the window.
    void DESTROY() override;
    // Called after every change of the current colour; nothing here.
    virtual uint32_t COLORCHANGED(uint32_t colour) { return colour; }
    void MOUSEBUTTONUP(gui::MOUSEEVENT& event) override;
    // The grid and the box on the window's own drawing context.
    void PAINT() override;
    // The grid and the box on `graphics`, for its drawing area. Only
    // painting on the window's own context renews the cell table and the
    // box's place, which the clicks use.
    void PAINT(GRAPHICS& graphics);

protected:
    // A cell in the device pixels of the last full repaint on the window:
    // the left column, the top row, and the width and height of the drawn
    // rectangle, whose outline its neighbours share.
    struct Cell {
        int32_t x = 0;
        int32_t yTop = 0;
        int32_t width = 0;
        int32_t height = 0;

        friend bool operator==(const Cell&, const Cell&) = default;
    };

    // The next PAINT on the window repaints only the box.
    bool _LBOXONLY = false;
    // Row n - 1 is colour number n.
    std::vector<Cell> _ACELLS;
    int32_t _NBOXWIDTH = 0;
    int32_t _NBOXHEIGHT = 0;
    int32_t _NBOXX = 0;
    int32_t _NBOXTOP = 0;

private:
    void paintBox(GRAPHICS& graphics, int32_t x, int32_t top, int32_t width, int32_t height) const;
    void showCaption();
};

} // namespace graphics
