// The widget of a window that paints itself: frames, kit windows, owner-drawn
// buttons, note windows.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

namespace win {

namespace detail {
class ScrollBarWidget;
}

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
    ~WinWidget() override;

    // Sized to the client area whenever it is asked for: Qt tells the
    // procedure about a new size before it tells the widget. New parts are
    // white.
    QImage& surface();
    // The client area: the widget less the strips of its shown scroll bars
    // (window_scroll_bars.h), at the widget's top-left corner.
    QRect clientRect() const;
    // The window's own scroll bar, SB_HORZ or SB_VERT; made hidden when it
    // is first asked for, so that its settings last while it is hidden.
    detail::ScrollBarWidget& scrollBar(int bar);
    // Shows or hides the bar and lays the bars out; the surface follows.
    void showScrollBar(int bar, bool show);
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
    void placeScrollBars();

    QImage m_surface;
    QRect m_changed;
    // Qt children of the widget; null until made.
    detail::ScrollBarWidget* m_scrollBars[2] = {};
};

namespace detail {

// A window widget's client area: a WinWidget's clientRect(), any other
// widget's whole rectangle.
QRect clientRectOf(const QWidget* widget);

} // namespace detail

} // namespace win
