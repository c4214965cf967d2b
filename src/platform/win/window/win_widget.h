// The widget of a window that paints itself: frames, kit windows, owner-drawn
// buttons, note windows.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

namespace win {

// Input arrives at the window procedure as messages (see event_bridge.h); the
// handlers here only keep Qt from passing unhandled input on to the parent
// widget, which Windows never does.
//
// Every DC of the window draws into its surface, a picture of the client
// area that lasts; painting the widget only copies the surface to the screen
// (see paint/paint_cycle.h for the paint cycle).
class WinWidget : public QWidget {
public:
    WinWidget();

    // Sized to the widget whenever it is asked for: Qt tells the procedure
    // about a new size before it tells the widget. New parts are white.
    QImage& surface();
    // Shows a changed part of the surface on the screen soon.
    void surfaceChanged(const QRect& rect);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showChanges();

    QImage m_surface;
    QRect m_changed;
};

} // namespace win
