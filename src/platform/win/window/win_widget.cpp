#include "win/window/win_widget.h"

#include "win/window/qt_bridge.h"
#include "win/window/window_class.h"
#include "win/window/window_hooks.h"
#include "win/window/window_table.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace win {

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

QImage& WinWidget::surface()
{
    const QSize wanted = size();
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
    QPainter painter(this);
    painter.drawImage(event->rect(), picture, event->rect());
}

void WinWidget::resizeEvent(QResizeEvent*)
{
    surface();
}

void WinWidget::showEvent(QShowEvent*)
{
    if (const HWND hwnd = handleOf(this))
        detail::windowHooks().invalidate(hwnd, QRegion(rect()), true);
}

} // namespace win
