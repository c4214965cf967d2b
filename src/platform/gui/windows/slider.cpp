/*
 * A trackbar control whose range, thumb, page size and ticks are read and set by sending trackbar
 * messages to its handle. HORIZONTALSLIDER adds horizontal orientation, automatic ticks and a tab
 * stop to the caller's style.
 */
#include "gui/windows/slider.h"

#include "win/controls/trackbar.h"
#include "win/window.h"

namespace gui {

SLIDER::SLIDER(WINDOW& owner, const ControlId& id, std::optional<POINT> origin, std::optional<DIMENSION> size,
    win::DWORD style)
    : CONTROL(owner, id, origin, size, win::TRACKBAR_CLASSA, style, {})
{ }

RANGE SLIDER::RANGE() const
{
    return {static_cast<int>(win::SendMessageA(HANDLE(), win::TBM_GETRANGEMIN, 0, 0)),
        static_cast<int>(win::SendMessageA(HANDLE(), win::TBM_GETRANGEMAX, 0, 0))};
}

void SLIDER::setRange(const gui::RANGE& range)
{
    // The minimum is set without a redraw and then the maximum with one, so the control repaints
    // once for the pair.
    win::SendMessageA(HANDLE(), win::TBM_SETRANGEMIN, win::FALSE, range.min);
    win::SendMessageA(HANDLE(), win::TBM_SETRANGEMAX, win::TRUE, range.max);
}

int SLIDER::THUMBPOSITION() const
{
    return static_cast<int>(win::SendMessageA(HANDLE(), win::TBM_GETPOS, 0, 0));
}

void SLIDER::setThumbPosition(int position)
{
    // TRUE repaints the thumb at its new place.
    win::SendMessageA(HANDLE(), win::TBM_SETPOS, win::TRUE, position);
}

int SLIDER::BLOCKSIZE() const
{
    // BLOCKSIZE is the trackbar's page size: the step of a click beside the thumb or of PgUp and
    // PgDn.
    return static_cast<int>(win::SendMessageA(HANDLE(), win::TBM_GETPAGESIZE, 0, 0));
}

void SLIDER::setBlockSize(int size)
{
    win::SendMessageA(HANDLE(), win::TBM_SETPAGESIZE, 0, size);
}

void SLIDER::CLEARTICKS()
{
    // TRUE redraws the control once the ticks are removed.
    win::SendMessageA(HANDLE(), win::TBM_CLEARTICS, win::TRUE, 0);
}

bool SLIDER::SETTICKPOS(int position)
{
    // The trackbar returns FALSE when it cannot place the tick, so the result reports whether it
    // was added.
    return win::SendMessageA(HANDLE(), win::TBM_SETTIC, 0, position) != win::FALSE;
}

HORIZONTALSLIDER::HORIZONTALSLIDER(WINDOW& owner, const ControlId& id, std::optional<POINT> origin,
    std::optional<DIMENSION> size, win::DWORD style)
    : SLIDER(owner, id, origin, size, style | win::TBS_HORZ | win::TBS_AUTOTICKS | win::WS_TABSTOP)
{ }

} // namespace gui
