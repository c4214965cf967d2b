// The trackbar class: its range, position, sizes and ticks live in the
// trackbar's widget, so they go with the window whatever way it goes.
#include "win/controls/trackbar.h"

#include "win/controls/control_painting.h"
#include "win/controls/control_support.h"
#include "win/controls/standard_controls.h"
#include "win/controls/trackbar_layout.h"
#include "win/gdi/drawing/drawing_fills.h"
#include "win/gdi/state/device_contexts.h"
#include "win/message/timers.h"
#include "win/system/system_colors.h"
#include "win/window/class_registry.h"
#include "win/window/default_window_proc.h"
#include "win/window/key_codes.h"
#include "win/window/qt_bridge.h"
#include "win/window/send_message.h"
#include "win/window/win_widget.h"
#include "win/window/window_state.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace win::detail {

namespace {

// The extra bytes: WM_SETFONT's font (a trackbar shows no text, but keeps it).
constexpr int kTrackbarFontOffset = 0;
// The first repetition of a page step waits longer than the next ones.
constexpr UINT kFirstRepeatMs = 400;
constexpr UINT kRepeatMs = 100;

enum class Press { None, Thumb, PageUp, PageDown };

struct Trackbar {
    LONG minimum = 0;
    LONG maximum = 100;
    LONG position = 0;
    LONG lineSize = 1;
    std::optional<LONG> pageSize; // none: a fifth of the range
    LONG ticFrequency = 1;
    bool autoTicks = false;
    std::vector<LONG> tics; // besides the first and the last
    Press press = Press::None;
    // From the thumb's centre to where the mouse took it.
    LONG grabOffset = 0;
    LONG mouseX = 0;
};

class TrackbarWidget : public WinWidget {
public:
    Trackbar trackbar;
};

Trackbar* trackbarOf(HWND hwnd)
{
    auto* widget = dynamic_cast<TrackbarWidget*>(widgetOf(hwnd));
    return widget ? &widget->trackbar : nullptr;
}

TrackbarLayout layoutOf(HWND hwnd)
{
    return trackbarLayout(clientOf(hwnd), styleOf(hwnd));
}

LONG pageSizeOf(const Trackbar& bar)
{
    const int64_t fifth = (int64_t{bar.maximum} - bar.minimum) / 5;
    return bar.pageSize.value_or(static_cast<LONG>(std::max<int64_t>(1, fifth)));
}

// Positions are reckoned in 64 bits, so that a step never overflows.
LONG clamped(const Trackbar& bar, int64_t position)
{
    return static_cast<LONG>(std::max<int64_t>(bar.minimum, std::min<int64_t>(position, bar.maximum)));
}

LONG thumbCentre(HWND hwnd, const Trackbar& bar)
{
    return thumbCentreOf(layoutOf(hwnd), bar.minimum, bar.maximum, bar.position);
}

// Moves the thumb; true when the position changed.
bool moveTo(HWND hwnd, Trackbar& bar, int64_t position, bool redraw = true)
{
    const LONG next = clamped(bar, position);
    if (next == bar.position)
        return false;
    bar.position = next;
    if (redraw)
        repaint(hwnd);
    return true;
}

// WM_HSCROLL to the parent; false when the trackbar is gone afterwards.
bool tell(HWND hwnd, WORD code)
{
    const Trackbar* bar = trackbarOf(hwnd);
    const bool withPosition = code == TB_THUMBTRACK || code == TB_THUMBPOSITION;
    const auto position = static_cast<WORD>(withPosition && bar ? bar->position : 0);
    SendMessageA(notifyTarget(hwnd), WM_HSCROLL, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(hwnd));
    return trackbarOf(hwnd) != nullptr;
}

void setRange(HWND hwnd, Trackbar& bar, LONG minimum, LONG maximum, bool redraw)
{
    bar.minimum = minimum;
    bar.maximum = maximum;
    bar.position = clamped(bar, bar.position);
    if (styleOf(hwnd) & TBS_AUTOTICKS)
        bar.autoTicks = true;
    if (redraw)
        repaint(hwnd);
}

LRESULT setTic(HWND hwnd, Trackbar& bar, LONG position)
{
    if (position < bar.minimum || position > bar.maximum)
        return FALSE;
    bar.tics.push_back(position);
    repaint(hwnd);
    return TRUE;
}

// The trackbar's messages; none when `message` is none of them.
std::optional<LRESULT> trackbarMessage(HWND hwnd, Trackbar& bar, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto value = static_cast<LONG>(lParam);
    switch (message) {
    case TBM_GETPOS:
        return bar.position;
    case TBM_GETRANGEMIN:
        return bar.minimum;
    case TBM_GETRANGEMAX:
        return bar.maximum;
    case TBM_SETPOS:
        moveTo(hwnd, bar, value, wParam != 0);
        return 0;
    case TBM_SETRANGE:
        setRange(hwnd, bar, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), wParam != 0);
        return 0;
    case TBM_SETRANGEMIN:
        setRange(hwnd, bar, value, bar.maximum, wParam != 0);
        return 0;
    case TBM_SETRANGEMAX:
        setRange(hwnd, bar, bar.minimum, value, wParam != 0);
        return 0;
    case TBM_SETTIC:
        return setTic(hwnd, bar, value);
    case TBM_CLEARTICS:
        bar.tics.clear();
        bar.autoTicks = false;
        if (wParam)
            repaint(hwnd);
        return 0;
    case TBM_SETTICFREQ:
        bar.ticFrequency = std::max<LONG>(1, static_cast<LONG>(wParam));
        bar.autoTicks = styleOf(hwnd) & TBS_AUTOTICKS;
        repaint(hwnd);
        return 0;
    case TBM_SETPAGESIZE: {
        const LONG before = pageSizeOf(bar);
        bar.pageSize = value;
        return before;
    }
    case TBM_GETPAGESIZE:
        return pageSizeOf(bar);
    case TBM_SETLINESIZE:
        return std::exchange(bar.lineSize, value);
    case TBM_GETLINESIZE:
        return bar.lineSize;
    case TBM_GETTHUMBRECT:
        if (auto* rect = reinterpret_cast<RECT*>(lParam))
            *rect = thumbRectAt(layoutOf(hwnd), thumbCentre(hwnd, bar));
        return 0;
    case TBM_GETCHANNELRECT:
        if (auto* rect = reinterpret_cast<RECT*>(lParam))
            *rect = layoutOf(hwnd).channel;
        return 0;
    default:
        return std::nullopt;
    }
}

// A key's notification and where it moves the thumb; none for other keys.
struct KeyStep {
    WORD code;
    int64_t position;
};
std::optional<KeyStep> keyStep(const Trackbar& bar, WPARAM key)
{
    switch (key) {
    case VK_LEFT:
    case VK_UP:
        return KeyStep{TB_LINEUP, int64_t{bar.position} - bar.lineSize};
    case VK_RIGHT:
    case VK_DOWN:
        return KeyStep{TB_LINEDOWN, int64_t{bar.position} + bar.lineSize};
    case VK_PRIOR:
        return KeyStep{TB_PAGEUP, int64_t{bar.position} - pageSizeOf(bar)};
    case VK_NEXT:
        return KeyStep{TB_PAGEDOWN, int64_t{bar.position} + pageSizeOf(bar)};
    case VK_HOME:
        return KeyStep{TB_TOP, bar.minimum};
    case VK_END:
        return KeyStep{TB_BOTTOM, bar.maximum};
    default:
        return std::nullopt;
    }
}

// One page towards the mouse, never past the position under it, while the
// mouse is beside the thumb on the side the press began.
void pageTowardsMouse(HWND hwnd, Trackbar& bar)
{
    const TrackbarLayout layout = layoutOf(hwnd);
    const RECT thumb = thumbRectAt(layout, thumbCentre(hwnd, bar));
    const LONG under = positionAtX(layout, bar.minimum, bar.maximum, bar.mouseX);
    if (bar.press == Press::PageUp && bar.mouseX < thumb.left
        && moveTo(hwnd, bar, std::max<int64_t>(int64_t{bar.position} - pageSizeOf(bar), under)))
        tell(hwnd, TB_PAGEUP);
    else if (bar.press == Press::PageDown && bar.mouseX >= thumb.right
        && moveTo(hwnd, bar, std::min<int64_t>(int64_t{bar.position} + pageSizeOf(bar), under)))
        tell(hwnd, TB_PAGEDOWN);
}

void pressed(HWND hwnd, LONG x)
{
    // The focus's messages may reach any window, this one's parent too.
    if (GetFocus() != hwnd)
        SetFocus(hwnd);
    Trackbar* found = trackbarOf(hwnd);
    if (!found || found->press != Press::None)
        return;
    Trackbar& bar = *found;
    const LONG centre = thumbCentre(hwnd, bar);
    const RECT thumb = thumbRectAt(layoutOf(hwnd), centre);
    bar.mouseX = x;
    if (x >= thumb.left && x < thumb.right) {
        bar.press = Press::Thumb;
        bar.grabOffset = x - centre;
        return;
    }
    bar.press = x < thumb.left ? Press::PageUp : Press::PageDown;
    SetTimer(hwnd, kTrackbarRepeatTimer, kFirstRepeatMs, nullptr);
    pageTowardsMouse(hwnd, bar);
}

void dragged(HWND hwnd, Trackbar& bar, LONG x)
{
    bar.mouseX = x;
    if (bar.press != Press::Thumb)
        return;
    const LONG position = positionAtX(layoutOf(hwnd), bar.minimum, bar.maximum, x - bar.grabOffset);
    if (moveTo(hwnd, bar, position))
        tell(hwnd, TB_THUMBTRACK);
}

void released(HWND hwnd, Trackbar& bar)
{
    const Press was = std::exchange(bar.press, Press::None);
    if (was == Press::None)
        return;
    if (was == Press::Thumb) {
        if (!tell(hwnd, TB_THUMBPOSITION))
            return;
    } else {
        KillTimer(hwnd, kTrackbarRepeatTimer);
    }
    tell(hwnd, TB_ENDTRACK);
}

void repeated(HWND hwnd, Trackbar& bar)
{
    if (bar.press != Press::PageUp && bar.press != Press::PageDown) {
        KillTimer(hwnd, kTrackbarRepeatTimer);
        return;
    }
    SetTimer(hwnd, kTrackbarRepeatTimer, kRepeatMs, nullptr);
    pageTowardsMouse(hwnd, bar);
}

void drawTick(HDC hdc, const TrackbarLayout& layout, LONG x)
{
    const HBRUSH ink = GetSysColorBrush(COLOR_BTNTEXT);
    if (layout.ticksAbove) {
        const RECT tick{x, layout.ticksAboveTop, x + 1, layout.ticksAboveTop + kTrackbarTickLength};
        FillRect(hdc, &tick, ink);
    }
    if (layout.ticksBelow) {
        const RECT tick{x, layout.ticksBelowTop, x + 1, layout.ticksBelowTop + kTrackbarTickLength};
        FillRect(hdc, &tick, ink);
    }
}

void paintTicks(HDC hdc, const TrackbarLayout& layout, const Trackbar& bar)
{
    if (!layout.ticksAbove && !layout.ticksBelow)
        return;
    const auto xOf = [&](LONG position) { return thumbCentreOf(layout, bar.minimum, bar.maximum, position); };
    drawTick(hdc, layout, xOf(bar.minimum));
    drawTick(hdc, layout, xOf(bar.maximum));
    for (const LONG tic : bar.tics)
        drawTick(hdc, layout, xOf(tic));
    if (!bar.autoTicks)
        return;
    // At most one tick per column, however large the range.
    LONG lastX = xOf(bar.minimum);
    for (int64_t tic = int64_t{bar.minimum} + bar.ticFrequency; tic < bar.maximum; tic += bar.ticFrequency) {
        const LONG x = xOf(static_cast<LONG>(tic));
        if (x != lastX)
            drawTick(hdc, layout, x);
        lastX = x;
    }
}

void paintTrackbar(HWND hwnd, HDC hdc)
{
    const Trackbar* bar = trackbarOf(hwnd);
    const RECT client = clientOf(hwnd);
    const HBRUSH brush = askParentForBrush(hwnd, hdc, WM_CTLCOLORSTATIC);
    if (!isHollow(brush))
        FillRect(hdc, &client, brush);
    if (!bar)
        return;
    const TrackbarLayout layout = trackbarLayout(client, styleOf(hwnd));
    drawSunkenEdge(hdc, layout.channel);
    paintTicks(hdc, layout, *bar);
    const RECT thumb = thumbRectAt(layout, thumbCentreOf(layout, bar->minimum, bar->maximum, bar->position));
    fillWithSysColor(hdc, thumb, COLOR_BTNFACE);
    drawRaisedEdge(hdc, thumb);
    if (GetFocus() == hwnd)
        drawFocusFrame(hdc, client);
}

constexpr PaintedControl kPaintedTrackbar{kTrackbarFontOffset, &paintTrackbar};

LRESULT trackbarProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Trackbar* bar = trackbarOf(hwnd);
    if (bar) {
        if (const std::optional<LRESULT> answer = trackbarMessage(hwnd, *bar, message, wParam, lParam))
            return *answer;
    }
    switch (message) {
    case WM_CREATE:
        if (QWidget* widget = widgetOf(hwnd))
            widget->setFocusPolicy(styleOf(hwnd) & WS_TABSTOP ? Qt::StrongFocus : Qt::ClickFocus);
        if (bar)
            bar->autoTicks = styleOf(hwnd) & TBS_AUTOTICKS;
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        repaint(hwnd);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        pressed(hwnd, GET_X_LPARAM(lParam));
        return 0;
    case WM_MOUSEMOVE:
        if (bar)
            dragged(hwnd, *bar, GET_X_LPARAM(lParam));
        return 0;
    case WM_LBUTTONUP:
        if (bar)
            released(hwnd, *bar);
        return 0;
    case WM_TIMER:
        if (bar && wParam == kTrackbarRepeatTimer) {
            repeated(hwnd, *bar);
            return 0;
        }
        break;
    case WM_KEYDOWN:
        if (const std::optional<KeyStep> step = bar ? keyStep(*bar, wParam) : std::nullopt) {
            moveTo(hwnd, *bar, step->position);
            tell(hwnd, step->code);
            return 0;
        }
        break;
    case WM_KEYUP:
        if (bar && keyStep(*bar, wParam)) {
            tell(hwnd, TB_ENDTRACK);
            return 0;
        }
        break;
    default:
        break;
    }
    return paintedControlProcedure(kPaintedTrackbar, hwnd, message, wParam, lParam);
}

} // namespace

void addTrackbarClass(ClassRegistry& registry)
{
    WNDCLASSA wndClass;
    // It draws on its parent's surface, as the other painted controls do.
    wndClass.style = CS_PARENTDC;
    wndClass.lpfnWndProc = &trackbarProcedure;
    wndClass.cbWndExtra = sizeof(LONG_PTR);
    wndClass.lpszClassName = TRACKBAR_CLASSA;
    const auto made
        = registry.add(wndClass, [](const CREATESTRUCTA&) { return std::make_unique<TrackbarWidget>(); });
    if (made)
        made->system = true;
}

} // namespace win::detail
