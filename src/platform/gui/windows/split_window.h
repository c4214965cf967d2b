// SPLITWINDOW: a window divided into panes by splitters that the user drags
// (__SPLITVIEW, split_view.h). Its LAYOUT is a number of panes across and
// down; pane n holds one client window, numbered left to right, then top to
// bottom, from 1. RESIZE lays the panes out over the whole canvas with the
// splitters between them; the splitters keep their share of the canvas when
// it changes size. The split window paints nothing itself.
//
// A client is a child window of the split window (made with it as owner);
// the program owns the client's object and shows it. A client that goes
// away leaves its pane empty.
#pragma once

#include "gui/windows/app_window.h"
#include "gui/windows/split_view.h"
#include "gui/windows/window_guard.h"

#include <memory>
#include <vector>

namespace gui {

class SPLITWINDOW : public CHILDAPPWINDOW {
public:
    // The splitters' thickness in pixels.
    static constexpr win::LONG kSplitterThickness = 4;
    // Most panes along either axis.
    static constexpr int kMostPanes = 16;

    // Made as a CHILDAPPWINDOW: a window in the owner's canvas, or a framed
    // top-level window without owner. The options: `dragColumns` lets the
    // user drag the splitters between panes side by side, `dragRows` those
    // between rows; `panesAcross` is the LAYOUT the window starts with, that
    // many panes side by side in one row (taken into 1 ... kMostPanes).
    explicit SPLITWINDOW(
        WINDOW* owner = nullptr, bool dragColumns = true, bool dragRows = true, int panesAcross = 2);
    ~SPLITWINDOW() override;

    // Panes across (width) and down (height).
    DIMENSION LAYOUT() const;
    // A new layout (each axis taken into 1 ... kMostPanes) with the panes of
    // equal size; panes keep their clients by number, and a client whose
    // pane is gone is hidden and let go.
    void setLayout(DIMENSION layout);

    // Puts the client into pane n (1 ... panes of the LAYOUT); a null client
    // empties it. A client in another pane leaves that one. False, with
    // nothing changed, for a pane that is not there or a client whose window
    // is not a child of this one.
    bool SETPANECLIENT(WINDOW* client, int pane);
    // The client of pane n; null for an empty pane or one that is not there.
    WINDOW* GETPANECLIENT(int pane) const;

    // Shows the window and lays its panes out.
    void SHOW(int showState = SHOWNORMAL) override;
    // Lays the panes and splitters out over the canvas as it is now.
    void RESIZE(EVENT& event) override;
    // Destroys the splitters and the window; safe to call again.
    void DESTROY() override;

    // The splitters the window has made: columns' first, then rows'.
    std::vector<__SPLITVIEW*> splitters() const;
    // The box of pane n in the client area, in the library's y-up canvas
    // coordinates; empty for a pane that is not there.
    BOUNDINGBOX paneArea(int pane) const;

    // The splitter's steps of a drag, with its leading edge (left or top) in
    // the client area: shown there, then dropped there. Neither lets it pass
    // its neighbours; a drop sizes the panes on either side.
    void showSplitterAt(__SPLITVIEW& splitter, win::LONG place);
    void dropSplitterAt(__SPLITVIEW& splitter, win::LONG place);

protected:
    // Makes the window's splitters as they are needed: a derived window
    // makes its own kind. Not called while the window is being made.
    virtual std::unique_ptr<__SPLITVIEW> makeSplitter(bool betweenColumns, int index, bool draggable);

private:
    // Each axis in pixels: pane i runs from panes[i].start for .length pixels;
    // splitter k (from 1) starts at splitters[k - 1].
    struct Span {
        win::LONG start = 0;
        win::LONG length = 0;
    };
    struct AxisPlaces {
        std::vector<Span> panes;
        std::vector<win::LONG> splitters;
    };
    static AxisPlaces placesAlong(win::LONG extent, const std::vector<double>& edges);
    void layoutPanes();
    // The splitters of the layout, made where missing; surplus ones hidden.
    void provideSplitters();
    // Where the splitter's leading edge may go: between its neighbours.
    std::pair<win::LONG, win::LONG> splitterRange(const __SPLITVIEW& splitter) const;
    win::RECT clientRect() const;

    bool m_dragColumns;
    bool m_dragRows;
    // Inner pane edges as shares (0 ... 1) of the canvas without splitters,
    // rising; panes across are one more than the column edges.
    std::vector<double> m_columnEdges;
    std::vector<double> m_rowEdges;
    std::vector<WindowGuard<WINDOW>> m_clients;
    // Made as the layouts need them, never destroyed before the window: a
    // splitter's own handler may change the layout.
    std::vector<std::unique_ptr<__SPLITVIEW>> m_columnSplitters;
    std::vector<std::unique_ptr<__SPLITVIEW>> m_rowSplitters;
    bool m_destroyed = false;
};

} // namespace gui
