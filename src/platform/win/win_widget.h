// The widget of a window that paints itself: frames, kit windows, owner-drawn
// buttons, note windows.
#pragma once

#include <QWidget>

namespace win {

// Input arrives at the window procedure as messages (see event_bridge.h); the
// handlers here only keep Qt from passing unhandled input on to the parent
// widget, which Windows never does.
class WinWidget : public QWidget {
public:
    WinWidget();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // The paint cycle (WM_ERASEBKGND/WM_PAINT from the idle loop into a
    // surface the widget copies to the screen) comes here.
    void paintEvent(QPaintEvent* event) override;
};

} // namespace win
