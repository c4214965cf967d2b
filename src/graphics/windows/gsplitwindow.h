// GSPLITWINDOW: the kit's split window. Its panes hold kit windows: while the
// frame is dragged the panes keep still, and when the drag ends they are laid
// out once for the final size and the kit windows among them repaint. A
// released splitter repaints every pane that can repaint itself, data
// windows included. Data-window clients are shown with the split window.
//
// The splitters of a kit split window are KitSplitView: the library's
// splitter whose MOUSEBUTTONUP also tells a GSPLITWINDOW owner, with
// GWM_SPLITTERMOVED, that a splitter was released. The split window paints
// nothing itself and owns no drawing context.
#pragma once

#include "gui/windows/split_window.h"
#include "win/core/message_numbers.h"

#include <cstdint>

namespace graphics {

// GWM_SPLITTERMOVED: WM_LBUTTONUP with wParam 99 and lParam 99, sent
// synchronously to the split window; only all three numbers together are it.
inline constexpr win::UINT GWM_SPLITTERMOVED_MESSAGE = win::WM_LBUTTONUP;
inline constexpr win::WPARAM GWM_SPLITTERMOVED_WPARAM = 99;
inline constexpr win::LPARAM GWM_SPLITTERMOVED_LPARAM = 99;

inline bool isSplitterMoved(win::UINT message, win::WPARAM wParam, win::LPARAM lParam)
{
    return message == GWM_SPLITTERMOVED_MESSAGE && wParam == GWM_SPLITTERMOVED_WPARAM
        && lParam == GWM_SPLITTERMOVED_LPARAM;
}

class GSPLITWINDOW : public gui::SPLITWINDOW {
public:
    // The options are the library's (split_window.h); the kit's defaults
    // are both splitters draggable and two panes side by side.
    explicit GSPLITWINDOW(
        gui::WINDOW* owner = nullptr, bool dragColumns = true, bool dragRows = true, int panesAcross = 2);
    ~GSPLITWINDOW() override;

    win::LRESULT DISPATCH(gui::EVENT& event) override;
    // Held back while the frame is dragged.
    void RESIZE(gui::EVENT& event) override;
    // Shows the window, counts the panes of the layout now, and shows the
    // clients that are data windows.
    void SHOW(int showState = gui::SHOWNORMAL) override;
    // Destroys the window. No collection is forced afterwards: nothing is
    // left to collect, the window holds no drawing context.
    void DESTROY() override;

protected:
    std::unique_ptr<gui::__SPLITVIEW> makeSplitter(bool betweenColumns, int index, bool draggable) override;

private:
    // The pane clients (1 ... _NPANES) that repaint themselves: kit windows.
    // Data windows among them only with `dataWindowsToo`.
    void repaintPanes(bool dataWindowsToo);

    // TRUE from WM_SIZING until WM_EXITSIZEMOVE.
    bool _LSIZING = false;
    // Panes of the layout at the last SHOW; 0 before the first.
    uint16_t _NPANES = 0;
};

// The kit's splitter: every mouse-button release it gets (any button, moved
// or not) ends, after the library's own handling, in GWM_SPLITTERMOVED to
// its owner when that is a GSPLITWINDOW (or derived from one).
class KitSplitView : public gui::__SPLITVIEW {
public:
    using gui::__SPLITVIEW::__SPLITVIEW;
    void MOUSEBUTTONUP(gui::MOUSEEVENT& event) override;
};

} // namespace graphics
