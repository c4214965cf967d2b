// DTAPOLYGUELT: the validity view. Every cell of every sub-grid of the NTv2
// output (g_boxOut) whose centre the geodetic library accepts through the
// output file, validity areas respected, is filled in its sub-grid's colour;
// the shapefile's figures and the sub-grids' outlines are drawn on top.
//
// The painting asks the library once per cell and so takes long. Meanwhile
// the program is busy (g_busy), the data window's controls and the shell's
// menu are off, the view is disabled and has no close box, and a 333 ms
// timer on the view blinks the data window's icon button. Window events
// are processed before every column and at least every 50 ms within one.
// All of it is undone on every way out of the painting, also when the view
// or the shell went away during a pump, which stops the painting at once.
//
// While no cell of the painting was rejected, a sub-grid lying wholly
// inside an earlier one is filled at once, without asking the library.
#pragma once

#include "views/result_view.h"

#include <chrono>
#include <cstdint>

namespace views {

class DTAPOLYGUELT : public ResultView {
public:
    static const ResultViewKind kKind;
    // The blink timer's id and interval.
    static constexpr win::UINT_PTR kBlinkTimer = 1;
    static constexpr win::UINT kBlinkMilliseconds = 333;
    // The longest stretch of a painting without processing window events.
    static constexpr std::chrono::milliseconds kLongestWithoutEvents{50};

    DTAPOLYGUELT();
    ~DTAPOLYGUELT() override;

    using ResultView::PAINT;
    void PAINT(graphics::GRAPHICS& oGraphics) override;

    // The busy state of a painting: the data window's controls and the
    // shell's menu off, the view without close box and disabled; and back.
    void CONTROLSAUSSCHALTEN();
    void CONTROLSEINSCHALTEN();

    // The blink timer's ticks hide and show the data window's icon button.
    win::LRESULT DISPATCH(gui::EVENT& event) override;

private:
    // The painting of a loaded output, in its busy state.
    void paintOutput(graphics::GRAPHICS& oGraphics);

    // Whether the painting may still let the user choose an output file: once
    // after the view was opened, from a painting on the screen.
    bool m_mayAskForOutput = true;
    // 0 at first, 2 while the icon button is hidden, 1 while it is shown.
    uint8_t m_blinkState = 0;
};

} // namespace views
