// The mouse as Qt hands it to a widget: events sent straight to the widget,
// at a point in its own coordinates, without a window system in between.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

namespace testsupport {

// One event of the left button (a press, a release, a move) at `at`, with
// `held` the buttons down after it.
inline void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent event(
        type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A left click at `at`, or in the middle of the widget.
inline void clickAt(QWidget* widget, QPoint at)
{
    sendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

inline void clickMiddle(QWidget* widget)
{
    clickAt(widget, QPoint(widget->width() / 2, widget->height() / 2));
}

} // namespace testsupport
