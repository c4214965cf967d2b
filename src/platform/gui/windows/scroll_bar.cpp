/*
 * Reads and writes a window's own scroll bar through SCROLLINFO, and turns a bar notification into
 * the thumb position it asks for. Every read goes through infoOf, so a detached bar or a failed
 * read works on a zeroed info. lastPosition and pageOf derive the top thumb position and the page
 * step from that info. scrollPositionOf clamps every requested position into the range from nMin
 * to lastPosition.
 */
#include "gui/windows/scroll_bar.h"

#include "win/core/message_numbers.h"
#include "win/window/window_scroll_bars.h"

#include <algorithm>
#include <cstdint>

namespace gui {

namespace {

// This is the top of a new bar's range; with a page of 0 it is also the last thumb position.
constexpr int kRangeMax = 100;

win::SCROLLINFO infoOf(win::HWND window, int bar)
{
    win::SCROLLINFO info;
    info.fMask = win::SIF_ALL;
    // A null window or a failed read gives a value-initialised info, with every field 0.
    if (!window || !win::GetScrollInfo(window, bar, &info))
        return {};
    return info;
}

int lastPosition(const win::SCROLLINFO& info)
{
    // A page larger than the range counts as the whole range. Example: nMin 0, nMax 100 and nPage
    // 10 give 100 - 9 = 91, while nPage 0 gives 100. The result never falls below nMin.
    const int64_t page = std::min<int64_t>(info.nPage, int64_t(info.nMax) - info.nMin + 1);
    return static_cast<int>(
        std::max<int64_t>(info.nMin, int64_t(info.nMax) - std::max<int64_t>(page - 1, 0)));
}

int pageOf(const win::SCROLLINFO& info)
{
    // A page set on the bar is the step, capped so it fits an int.
    if (info.nPage > 0)
        return static_cast<int>(std::min<win::UINT>(info.nPage, 0x7fffffff));
    // Without a page the step is a tenth of the span, at least 1: a range of 0..100 gives 10, and
    // 0..5 gives 1.
    return static_cast<int>(std::max<int64_t>(1, (int64_t(info.nMax) - info.nMin) / 10));
}

} // namespace

WINDOWSCROLLBAR::WINDOWSCROLLBAR(win::HWND window, int bar)
    : m_window(window)
    , m_bar(bar)
{
    win::SCROLLINFO info;
    // nPage 0 means no proportional thumb, so pages step by a tenth of the range, as pageOf
    // computes.
    info.fMask = win::SIF_RANGE | win::SIF_PAGE | win::SIF_POS;
    info.nMin = 0;
    info.nMax = kRangeMax;
    info.nPage = 0;
    info.nPos = 0;
    win::SetScrollInfo(m_window, m_bar, &info, win::TRUE);
}

int WINDOWSCROLLBAR::THUMBPOSITION() const
{
    return infoOf(m_window, m_bar).nPos;
}

void WINDOWSCROLLBAR::setThumbPosition(int position)
{
    if (!m_window)
        return;
    win::SCROLLINFO info;
    info.fMask = win::SIF_POS;
    // Only the position is sent; the layer keeps it within the bar's range.
    info.nPos = position;
    win::SetScrollInfo(m_window, m_bar, &info, win::TRUE);
}

void WINDOWSCROLLBAR::SHOW()
{
    if (m_window)
        win::ShowScrollBar(m_window, m_bar, win::TRUE);
}

int WINDOWSCROLLBAR::rangeMin() const
{
    return infoOf(m_window, m_bar).nMin;
}

int WINDOWSCROLLBAR::rangeMax() const
{
    return lastPosition(infoOf(m_window, m_bar));
}

int WINDOWSCROLLBAR::pageSize() const
{
    return pageOf(infoOf(m_window, m_bar));
}

int SCROLLEVENT::TYPE() const
{
    // The notification code is in the low word of wParam.
    switch (win::LOWORD(WPARAM())) {
    case win::SB_LINEUP:
        return SCROLLLINEUP;
    case win::SB_LINEDOWN:
        return SCROLLLINEDOWN;
    case win::SB_PAGEUP:
        return SCROLLPAGEUP;
    case win::SB_PAGEDOWN:
        return SCROLLPAGEDOWN;
    case win::SB_THUMBPOSITION:
        return SCROLLTHUMBPOSITION;
    case win::SB_THUMBTRACK:
        return SCROLLTHUMBTRACK;
    case win::SB_TOP:
        return SCROLLTOP;
    case win::SB_BOTTOM:
        return SCROLLBOTTOM;
    case win::SB_ENDSCROLL:
    // SB_ENDSCROLL and any unknown code both read as SCROLLEND.
    default:
        return SCROLLEND;
    }
}

int scrollPositionOf(win::HWND window, int bar, win::WPARAM wParam)
{
    const win::SCROLLINFO info = infoOf(window, bar);
    const win::WORD code = win::LOWORD(wParam);
    // In 64 bits: a step past either end of a 32-bit range stays an end.
    int64_t position = info.nPos;
    switch (code) {
    case win::SB_LINEUP:
        position -= 1;
        break;
    case win::SB_LINEDOWN:
        position += 1;
        break;
    case win::SB_PAGEUP:
        position -= pageOf(info);
        break;
    case win::SB_PAGEDOWN:
        position += pageOf(info);
        break;
    case win::SB_THUMBTRACK:
    case win::SB_THUMBPOSITION:
        // HIWORD(wParam) holds 16 bits; a wider range reads the layer's track.
        position = info.nMin >= 0 && info.nMax <= 0xffff ? int64_t(win::HIWORD(wParam)) : info.nTrackPos;
        break;
    case win::SB_TOP:
        position = info.nMin;
        break;
    case win::SB_BOTTOM:
        position = lastPosition(info);
        break;
    default:
        break;
    }
    // Clamping keeps a line up from nMin at nMin. SB_ENDSCROLL and other codes return the current
    // position.
    return static_cast<int>(std::clamp<int64_t>(position, info.nMin, lastPosition(info)));
}

} // namespace gui
