/*
 * Adds to the window layer's progress bar a percentage display and a polled timer tick. All of
 * that state sits in one function-local static ProgressShared for the whole program. SETMAX stores
 * the maximum and the interval and starts a timer with no window, whose callback only sets the
 * tick. Callers poll TIMEOK to throttle UPDATE, which turns a count into 0..100 and sets the bar
 * only when the percentage changed. FINISH and DESTROY stop the timer, and the destructor runs
 * DESTROY unless it already ran.
 */
#include "gui/controls/progress_bar.h"

#include "win/controls/progress_bar.h"
#include "win/message/timers.h"
#include "win/window.h"

#include <cmath>

namespace gui {

namespace {

ProgressShared& shared()
{
    // A function-local static, so every bar and progressShared see the same state, built on first
    // use.
    static ProgressShared state;
    return state;
}

constexpr uint32_t kDefaultInterval = 25;
constexpr double kDefaultMaximum = 100.0;

void stopTimer()
{
    ProgressShared& state = shared();
    // The id is cleared only when KillTimer succeeds, so SETMAX does not start a second timer
    // while the first may still run.
    if (state.timer != 0 && win::KillTimer(nullptr, state.timer))
        state.timer = 0;
}

// The percentage as a whole number inside 0..100; a maximum of 0, or a
// count that is not a number, shows nothing.
int percentageOf(double count, double maximum)
{
    // A count of 37 with a maximum of 80 gives 46.25, shown as 46. A count of 120 with a maximum
    // of 100 shows 100, and a negative count shows 0. A zero maximum yields infinity or NaN here,
    // which the check below turns into 0.
    const double percent = count / maximum * 100.0;
    if (maximum == 0.0 || std::isnan(percent) || percent <= 0.0)
        return 0;
    return percent >= 100.0 ? 100 : static_cast<int>(percent);
}

} // namespace

const ProgressShared& progressShared()
{
    return shared();
}

// The arguments are ignored. The tick only waits for TIMEOK to take it.
void TIMERPROGRESS(win::HWND, win::UINT, win::UINT_PTR, win::DWORD)
{
    shared().tick = true;
}

PROGRESSBAR::PROGRESSBAR(WINDOW& owner, const ControlId& id, std::optional<POINT> origin,
    std::optional<DIMENSION> size, win::DWORD style)
    : CONTROL(owner, id, origin, size, win::PROGRESS_CLASSA, style, {})
{ }

// The timer is shared, so destroying any bar stops it for every bar.
PROGRESSBAR::~PROGRESSBAR()
{
    // Going away destroys the bar as DESTROY does, once.
    if (!m_destroyed)
        PROGRESSBAR::DESTROY();
}

RANGE PROGRESSBAR::RANGE() const
{
    win::PBRANGE range;
    win::SendMessageA(HANDLE(), win::PBM_GETRANGE, 0, reinterpret_cast<win::LPARAM>(&range));
    // Reads back the control's current low and high bounds.
    return {range.iLow, range.iHigh};
}

void PROGRESSBAR::setRange(const gui::RANGE& range)
{
    // PBM_SETRANGE32 takes full ints, so bounds above 65535 are kept.
    win::SendMessageA(HANDLE(), win::PBM_SETRANGE32, static_cast<win::WPARAM>(range.min), range.max);
}

int PROGRESSBAR::POSITION() const
{
    return static_cast<int>(win::SendMessageA(HANDLE(), win::PBM_GETPOS, 0, 0));
}

void PROGRESSBAR::setPosition(int position)
{
    win::SendMessageA(HANDLE(), win::PBM_SETPOS, static_cast<win::WPARAM>(position), 0);
    // The requested value is kept even when the control clamps it, so OLDPOSITION can differ from
    // POSITION.
    m_oldPosition = position;
}

PROGRESSBAR& PROGRESSBAR::SETMAX(std::optional<double> maximum, std::optional<uint32_t> milliseconds)
{
    ProgressShared& state = shared();
    // A new interval reaches the timer only after it is stopped and started again.
    state.interval = milliseconds.value_or(kDefaultInterval);
    state.maximum = maximum.value_or(kDefaultMaximum);
    if (state.timer == 0)
        state.timer = win::SetTimer(nullptr, 0, state.interval, &TIMERPROGRESS);
    return *this;
}

PROGRESSBAR& PROGRESSBAR::START()
{
    // START leaves the timer and the maximum alone; UPDATE's percentages fit this 0..100 range.
    setRange({0, 100});
    setPosition(0);
    return *this;
}

PROGRESSBAR& PROGRESSBAR::UPDATE(double count)
{
    const int percent = percentageOf(count, shared().maximum);
    // Skipping equal percentages avoids one message per count: counts 10 and 10.5 of 100 both give
    // 10.
    if (percent != m_oldPosition)
        setPosition(percent);
    return *this;
}

bool PROGRESSBAR::TIMEOK()
{
    ProgressShared& state = shared();
    // True only once however many ticks came since the last call. The tick starts true, so the
    // first call succeeds before any timer runs.
    if (!state.tick)
        return false;
    state.tick = false;
    return true;
}

PROGRESSBAR& PROGRESSBAR::FINISH()
{
    stopTimer();
    setPosition(100);
    // Dropping the tick makes TIMEOK false until a new timer ticks.
    shared().tick = false;
    return *this;
}

void PROGRESSBAR::DESTROY()
{
    CONTROL::DESTROY();
    // The flag keeps the destructor from destroying a second time.
    m_destroyed = true;
    stopTimer();
}

} // namespace gui
