#include "win/win_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace win {

WinWidget::WinWidget()
{
    // Windows reports every mouse move, not only those with a button held.
    setMouseTracking(true);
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
void WinWidget::paintEvent(QPaintEvent*)
{ }

} // namespace win
