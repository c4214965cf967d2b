#include "win/window/scroll_bar_widget.h"

#include "win/core/message_numbers.h"
#include "win/window/qt_bridge.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <algorithm>

namespace win::detail {

ScrollBarWidget::ScrollBarWidget(int bar, QWidget* window)
    : QScrollBar(bar == SB_VERT ? Qt::Vertical : Qt::Horizontal, window)
    , m_bar(bar)
{
    // A window's bar never takes the focus from its window.
    setFocusPolicy(Qt::NoFocus);
    showInfo();
    QObject::connect(
        this, &QAbstractSlider::actionTriggered, this, [this](int action) { actionTaken(action); });
}

void ScrollBarWidget::showInfo()
{
    const QSignalBlocker quiet(this);
    const int page = static_cast<int>(std::min<UINT>(info.nPage, 0x7fffffff));
    setRange(info.nMin, std::max(info.nMin, info.nMax - std::max(page - 1, 0)));
    setPageStep(page);
    setValue(info.nPos);
    setSliderPosition(info.nPos);
}

void ScrollBarWidget::actionTaken(int action)
{
    WORD code = 0;
    switch (action) {
    case SliderSingleStepAdd:
        code = SB_LINEDOWN;
        break;
    case SliderSingleStepSub:
        code = SB_LINEUP;
        break;
    case SliderPageStepAdd:
        code = SB_PAGEDOWN;
        break;
    case SliderPageStepSub:
        code = SB_PAGEUP;
        break;
    case SliderToMinimum:
        code = SB_TOP;
        break;
    case SliderToMaximum:
        code = SB_BOTTOM;
        break;
    case SliderMove:
        if (!m_releasing) {
            // The thumb follows the mouse; the position is the window's to set.
            info.nTrackPos = sliderPosition();
            notify(SB_THUMBTRACK, info.nTrackPos);
            return;
        }
        [[fallthrough]];
    default:
        setSliderPosition(info.nPos);
        return;
    }
    // Qt has moved the thumb already: the window decides where it goes.
    setSliderPosition(info.nPos);
    if (!m_releasing)
        notify(code, 0);
}

bool ScrollBarWidget::notify(WORD code, int position)
{
    const QPointer<ScrollBarWidget> alive(this);
    const HWND hwnd = handleOf(parentWidget());
    if (!hwnd)
        return false;
    sendForQtEvent(
        hwnd, m_bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, static_cast<WORD>(position)), 0);
    return alive && handleOf(parentWidget()) == hwnd;
}

void ScrollBarWidget::mousePressEvent(QMouseEvent* event)
{
    info.nTrackPos = info.nPos;
    QScrollBar::mousePressEvent(event);
}

void ScrollBarWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointer<ScrollBarWidget> alive(this);
    const bool dragged = isSliderDown();
    const int track = sliderPosition();
    m_releasing = true;
    QScrollBar::mouseReleaseEvent(event);
    if (!alive)
        return;
    m_releasing = false;
    if (event->buttons() != Qt::NoButton)
        return;
    if (dragged && !notify(SB_THUMBPOSITION, track))
        return;
    if (!notify(SB_ENDSCROLL, 0))
        return;
    info.nTrackPos = info.nPos;
    showInfo();
}

void ScrollBarWidget::wheelEvent(QWheelEvent* event)
{
    // The wheel is the window's (WM_MOUSEWHEEL), not the bar's.
    event->ignore();
}

void ScrollBarWidget::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
}

} // namespace win::detail
