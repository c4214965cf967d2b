#include "win/window/window_scroll_bars.h"

#include "win/core/gui_thread.h"
#include "win/core/last_error.h"
#include "win/window/event_bridge.h"
#include "win/window/qt_bridge.h"
#include "win/window/scroll_bar_widget.h"
#include "win/window/win_widget.h"
#include "win/window/window_styles.h"
#include "win/window/window_table.h"
#include "win/window/window_tree.h"

#include <algorithm>

namespace win {

namespace {

using detail::ScrollBarWidget;

// Scroll bars of a window that paints itself; null, with the last error set,
// for any other window or bar.
WinWidget* barHolder(HWND hwnd, int bar, bool both)
{
    if (bar != SB_HORZ && bar != SB_VERT && !(both && bar == SB_BOTH))
        return detail::failWith(ERROR_INVALID_PARAMETER, nullptr);
    if (!IsWindow(hwnd))
        return detail::failWith(ERROR_INVALID_WINDOW_HANDLE, nullptr);
    auto* widget = dynamic_cast<WinWidget*>(widgetOf(hwnd));
    return widget ? widget : detail::failWith(ERROR_INVALID_PARAMETER, nullptr);
}

// The highest position a thumb can take.
int lastPosition(const SCROLLINFO& info)
{
    const int64_t page = std::min<int64_t>(info.nPage, int64_t(info.nMax) - info.nMin + 1);
    return static_cast<int>(
        std::max<int64_t>(info.nMin, int64_t(info.nMax) - std::max<int64_t>(page - 1, 0)));
}

} // namespace

int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL)
{
    if (!detail::checkGuiThread())
        return 0;
    if (!info)
        return detail::failWith(ERROR_INVALID_PARAMETER, 0);
    WinWidget* widget = barHolder(hwnd, bar, false);
    if (!widget)
        return 0;
    ScrollBarWidget& scrollBar = widget->scrollBar(bar);
    SCROLLINFO& kept = scrollBar.info;
    if (info->fMask & SIF_RANGE) {
        kept.nMin = info->nMin;
        kept.nMax = std::max(info->nMin, info->nMax);
    }
    if (info->fMask & SIF_PAGE)
        kept.nPage = info->nPage;
    if (info->fMask & SIF_POS)
        kept.nPos = info->nPos;
    kept.nPos = std::clamp(kept.nPos, kept.nMin, lastPosition(kept));
    // A thumb being dragged stays under the mouse until it is let go.
    if (!scrollBar.isSliderDown()) {
        kept.nTrackPos = kept.nPos;
        scrollBar.showInfo();
    }
    return kept.nPos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info)
{
    if (!detail::checkGuiThread())
        return FALSE;
    if (!info)
        return detail::failWith(ERROR_INVALID_PARAMETER, FALSE);
    WinWidget* widget = barHolder(hwnd, bar, false);
    if (!widget)
        return FALSE;
    const SCROLLINFO& kept = widget->scrollBar(bar).info;
    if (info->fMask & SIF_RANGE) {
        info->nMin = kept.nMin;
        info->nMax = kept.nMax;
    }
    if (info->fMask & SIF_PAGE)
        info->nPage = kept.nPage;
    if (info->fMask & SIF_POS)
        info->nPos = kept.nPos;
    if (info->fMask & SIF_TRACKPOS)
        info->nTrackPos = kept.nTrackPos;
    return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show)
{
    if (!detail::checkGuiThread())
        return FALSE;
    WinWidget* widget = barHolder(hwnd, bar, true);
    if (!widget)
        return FALSE;
    const QSize before = widget->clientRect().size();
    for (const int one : {SB_HORZ, SB_VERT}) {
        if (bar != SB_BOTH && bar != one)
            continue;
        widget->showScrollBar(one, show);
        if (detail::WindowEntry* entry = detail::windowTable().find(hwnd)) {
            const DWORD bit = one == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
            entry->style = show ? entry->style | bit : entry->style & ~bit;
        }
    }
    // The window hears of its new client area at once, as after any frame
    // change; what the bars uncovered is invalid already (the surface grew).
    if (widget->clientRect().size() != before)
        detail::eventBridge().reportSize(hwnd);
    return TRUE;
}

namespace detail {

void showScrollBarsOfStyle(HWND hwnd, DWORD style)
{
    auto* widget = dynamic_cast<WinWidget*>(widgetOf(hwnd));
    if (!widget)
        return;
    if (style & WS_HSCROLL)
        widget->showScrollBar(SB_HORZ, true);
    if (style & WS_VSCROLL)
        widget->showScrollBar(SB_VERT, true);
}

} // namespace detail

} // namespace win
