// GTABWINDOW: a child window filled by one tab control whose pages are
// windows, kit windows among them. It fits a transparent data page exactly
// into the display area and makes the selected page repaint after a tab is
// selected, after the window was resized, maximised or restored, after a
// frame drag and when the window is exposed; during a frame drag it holds
// back its own resizing and exposure, so that neither the tab control nor
// the page follows the drag, and lays out and repaints once at its end.
// It owns no drawing context and paints nothing itself.
//
// Pages are added by a derived window through the tab control
// (gui/controls/tab_control.h): made with _OTABCONTROL as their owner and
// given a tab with APPENDTAB.
#pragma once

#include "gui/controls/tab_control.h"
#include "gui/windows/app_window.h"

#include <memory>

namespace graphics {

class GTABWINDOW : public gui::CHILDAPPWINDOW {
public:
    // INIT: the window in its owner's canvas (on the screen without one) and
    // the tab control that fills it.
    explicit GTABWINDOW(gui::WINDOW* owner = nullptr);
    ~GTABWINDOW() override;

    // The selected page one pixel left of the display area and one pixel
    // shorter than it, then WM_EXITSIZEMOVE to the page; nothing without a
    // selected page. The callers call it only for the pages that want it.
    GTABWINDOW& GDATAWINTAB();

    win::LRESULT DISPATCH(gui::EVENT& event) override;
    void EXPOSE(gui::EXPOSEEVENT* event) override;
    void RESIZE(gui::EVENT& event) override;
    void TABSELECT(gui::EVENT& event) override;
    void SHOW(int showState = gui::SHOWNORMAL) override;
    // Destroys the tab control, then the window; safe to call again. No
    // collection is forced afterwards: the tab control and its surface are
    // released already, nothing is left to collect.
    void DESTROY() override;

protected:
    // From WM_SIZING until WM_EXITSIZEMOVE.
    bool _LSIZING = false;
    // Made with the window, gone (null) after DESTROY.
    std::unique_ptr<gui::TABCONTROL> _OTABCONTROL;

private:
    gui::WINDOW* page() const;
    // The end of a frame drag.
    void finishSizing();
};

} // namespace graphics
