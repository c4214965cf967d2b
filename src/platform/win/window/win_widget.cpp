#include "win/window/win_widget.h"

#include "win/system/system_colors.h"
#include "win/system/system_metrics.h"
#include "win/window/qt_bridge.h"
#include "win/window/scroll_bar_widget.h"
#include "win/window/window_class.h"
#include "win/window/window_hooks.h"
#include "win/window/window_table.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace win {

using detail::ScrollBarWidget;

namespace {

UINT classStyleOf(const QWidget* widget)
{
    const detail::WindowEntry* entry = detail::windowTable().find(widget);
    return entry ? entry->windowClass->info.style : 0;
}

} // namespace

WinWidget::WinWidget()
{
    // Windows reports every mouse move, not only those with a button held.
    setMouseTracking(true);
}

WinWidget::~WinWidget() = default;

QRect WinWidget::clientRect() const
{
    QRect client = rect();
    const ScrollBarWidget* vertical = m_scrollBars[SB_VERT];
    const ScrollBarWidget* horizontal = m_scrollBars[SB_HORZ];
    if (vertical && !vertical->isHidden())
        client.setWidth(std::max(0, client.width() - GetSystemMetrics(SM_CXVSCROLL)));
    if (horizontal && !horizontal->isHidden())
        client.setHeight(std::max(0, client.height() - GetSystemMetrics(SM_CYHSCROLL)));
    return client;
}

ScrollBarWidget& WinWidget::scrollBar(int bar)
{
    ScrollBarWidget*& made = m_scrollBars[bar == SB_VERT ? SB_VERT : SB_HORZ];
    if (!made) {
        made = new ScrollBarWidget(bar == SB_VERT ? SB_VERT : SB_HORZ, this);
        made->hide();
    }
    return *made;
}

void WinWidget::showScrollBar(int bar, bool show)
{
    ScrollBarWidget& widget = scrollBar(bar);
    if (widget.isHidden() == !show)
        return;
    widget.setVisible(show);
    placeScrollBars();
    surface();
    update();
}

void WinWidget::placeScrollBars()
{
    const QRect client = clientRect();
    if (ScrollBarWidget* vertical = m_scrollBars[SB_VERT])
        vertical->setGeometry(client.width(), 0, width() - client.width(), client.height());
    if (ScrollBarWidget* horizontal = m_scrollBars[SB_HORZ])
        horizontal->setGeometry(0, client.height(), client.width(), height() - client.height());
}

QImage& WinWidget::surface()
{
    const QSize wanted = clientRect().size();
    if (m_surface.size() == wanted)
        return m_surface;
    const QSize old = m_surface.size();
    QImage grown(wanted, QImage::Format_RGB32);
    grown.fill(Qt::white);
    if (!m_surface.isNull() && !grown.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, m_surface);
    }
    m_surface = std::move(grown);
    // Growing invalidates what is new, or everything when the class redraws
    // on that axis.
    if (const HWND hwnd = handleOf(this)) {
        const UINT style = classStyleOf(this);
        const bool all = ((style & CS_HREDRAW) && wanted.width() != old.width())
            || ((style & CS_VREDRAW) && wanted.height() != old.height());
        QRegion invalid = QRegion(QRect(QPoint(0, 0), wanted));
        if (!all)
            invalid -= QRect(QPoint(0, 0), old);
        if (!invalid.isEmpty())
            detail::windowHooks().invalidate(hwnd, invalid, true);
    }
    return m_surface;
}

void WinWidget::surfaceChanged(const QRect& rect)
{
    if (rect.isEmpty())
        return;
    const bool first = m_changed.isEmpty();
    m_changed |= rect;
    // Many small drawings make one repaint.
    if (first)
        QMetaObject::invokeMethod(
            this, [this] { showChanges(); }, Qt::QueuedConnection);
}

void WinWidget::showChanges()
{
    update(m_changed);
    m_changed = QRect();
}

void WinWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}
void WinWidget::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}
void WinWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}
void WinWidget::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}
void WinWidget::wheelEvent(QWheelEvent* event)
{
    event->accept();
}
void WinWidget::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}
void WinWidget::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
}

void WinWidget::paintEvent(QPaintEvent* event)
{
    // A window with its parent's DC draws on the parent's surface and shows
    // nothing of its own.
    if (classStyleOf(this) & CS_PARENTDC)
        return;
    const QImage& picture = surface();
    const QRect client = clientRect();
    QPainter painter(this);
    // Each rectangle of the region on its own: a copy clipped to one
    // rectangle is a plain blit, while one clipped to a region of several
    // goes through Qt's span compositing, which hands out even a strip of
    // a few pixels to its thread pool (a painting that shows each column as
    // it goes paints such regions hundreds of times).
    for (const QRect& part : event->region() & client) {
        painter.setClipRect(part);
        painter.drawImage(part, picture, part);
    }
    painter.setClipping(false);
    // The corner between two scroll bars belongs to neither.
    const QRect corner = QRect(QPoint(client.width(), client.height()), size()) & event->rect();
    if (!corner.isEmpty()) {
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        painter.fillRect(corner, QColor(face & 0xff, (face >> 8) & 0xff, (face >> 16) & 0xff));
    }
}

void WinWidget::resizeEvent(QResizeEvent*)
{
    placeScrollBars();
    surface();
}

void WinWidget::showEvent(QShowEvent*)
{
    if (const HWND hwnd = handleOf(this))
        detail::windowHooks().invalidate(hwnd, QRegion(clientRect()), true);
}

namespace detail {

QRect clientRectOf(const QWidget* widget)
{
    if (const auto* own = dynamic_cast<const WinWidget*>(widget))
        return own->clientRect();
    return widget ? widget->rect() : QRect();
}

} // namespace detail

} // namespace win
