// __SPLITVIEW: the splitter control of a split window (split_window.h), a
// thin bar between two columns or two rows of panes. The user drags it with
// the left button: the press takes the mouse capture, each move shows the bar
// at its new place, and the release sets the sizes of the panes on either
// side. Every release of a mouse button over it, or after a press on it,
// raises MOUSEBUTTONUP as on any window, after the panes were sized.
#pragma once

#include "gui/windows/control.h"

namespace gui {

class SPLITWINDOW;

class __SPLITVIEW : public CONTROL {
public:
    // A splitter between columns (`betweenColumns`: an upright bar) or rows
    // of the owner's panes, the `index`-th from the left or top, counted
    // from 1. `draggable` false makes a bar that shows but never moves.
    __SPLITVIEW(SPLITWINDOW& owner, bool betweenColumns, int index, bool draggable);

    win::LRESULT DISPATCH(EVENT& event) override;

    bool betweenColumns() const { return m_betweenColumns; }
    int index() const { return m_index; }
    bool dragging() const { return m_dragging; }

    // The library's window class of splitters: no procedure of its own, the
    // face colour as its background.
    static const char* windowClassName();

private:
    // The bar's leading edge (left or top) in the owner's client area.
    win::LONG placeInOwner() const;
    // The mouse of a message along the bar's axis, in the owner's client area.
    win::LONG mouseInOwner(const EVENT& event) const;
    void endDrag();

    SPLITWINDOW& m_owner; // the owner outlives its splitters: it owns them
    bool m_betweenColumns;
    int m_index;
    bool m_draggable;
    bool m_dragging = false;
    // Where in the bar the mouse took it, along its axis.
    win::LONG m_grip = 0;
};

} // namespace gui
