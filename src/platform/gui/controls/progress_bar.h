// The library's progress bar over the window layer's
// (win/controls/progress_bar.h), with the additions that show a count
// against a maximum as a percentage and tell, through a window-less timer,
// whether an interval has passed since the caller last updated the bar.
// The maximum, the interval, the timer and its tick are one for the whole
// program (ProgressShared), not one per bar: a TIMEOK of one bar takes the
// tick from the others, and SETMAX of one bar sets the maximum of all.
#pragma once

#include "gui/windows/control.h"
#include "gui/windows/slider.h"

#include <cstdint>
#include <optional>

namespace gui {

struct ProgressShared {
    double maximum = 100.0; // the count shown as 100 percent
    uint32_t interval = 0; // of the timer, in milliseconds
    // The running timer's id (all its bits), 0 when none runs.
    win::UINT_PTR timer = 0;
    // Set by every tick, taken by TIMEOK and cleared by FINISH.
    bool tick = true;
};

// The program's one state of the additions, for reading.
const ProgressShared& progressShared();

// The timer's callback: it sets the tick and ignores its arguments.
void TIMERPROGRESS(win::HWND hwnd, win::UINT message, win::UINT_PTR id, win::DWORD time);

class PROGRESSBAR : public CONTROL {
public:
    PROGRESSBAR(WINDOW& owner, const ControlId& id, std::optional<POINT> origin = {},
        std::optional<DIMENSION> size = {}, win::DWORD style = 0);
    ~PROGRESSBAR() override;

    gui::RANGE RANGE() const;
    void setRange(const gui::RANGE& range);
    int POSITION() const;
    // Sets the position (held inside the range) and keeps it as OLDPOSITION.
    void setPosition(int position);
    // The position last set through setPosition; 0 at first.
    int OLDPOSITION() const { return m_oldPosition; }

    // The maximum count (100 when none is given) and the timer's interval
    // (25 ms when none is given); starts the timer when none runs. A running
    // timer goes on with its interval.
    PROGRESSBAR& SETMAX(std::optional<double> maximum = {}, std::optional<uint32_t> milliseconds = {});
    // The range 0 to 100, the position 0.
    PROGRESSBAR& START();
    // Shows `count` as a percentage of the maximum, cut to a whole number
    // and held between 0 and 100 (0 for a maximum of 0); the bar is set only
    // when that differs from OLDPOSITION.
    PROGRESSBAR& UPDATE(double count);
    // True once for each tick of the timer.
    bool TIMEOK();
    // Stops the timer, shows 100 and drops the tick.
    PROGRESSBAR& FINISH();
    // Destroys the control, then stops the timer.
    void DESTROY() override;

private:
    int m_oldPosition = 0;
    bool m_destroyed = false;
};

} // namespace gui
