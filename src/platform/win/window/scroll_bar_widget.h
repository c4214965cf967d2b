// The widget of one of a window's own scroll bars (window_scroll_bars.h): a
// QScrollBar inside the window's widget that shows the bar's settings and
// turns the user's actions into WM_HSCROLL or WM_VSCROLL of the window.
#pragma once

#include "win/window/window_scroll_bars.h"

#include <QScrollBar>

namespace win::detail {

class ScrollBarWidget : public QScrollBar {
public:
    // `bar` is SB_HORZ or SB_VERT; `window` is the window's widget.
    ScrollBarWidget(int bar, QWidget* window);

    // The bar's settings; nTrackPos follows a dragged thumb.
    SCROLLINFO info;
    // Shows the settings: range, page and the position.
    void showInfo();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void actionTaken(int action);
    // Sends the notification to the window; false when the bar is gone
    // afterwards (the window was destroyed while it heard).
    bool notify(WORD code, int position);

    int m_bar;
    // Set while Qt finishes a release, whose own actions tell nobody.
    bool m_releasing = false;
};

} // namespace win::detail
