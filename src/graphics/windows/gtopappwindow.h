// GTOPAPPWINDOW and GCHILDAPPWINDOW: the kit's framed top-level and child
// windows. A derived window draws its picture in PAINT; an uncovered part is
// copied back from the refresh bitmap, and the kit controls on the window
// are told to repaint themselves over the picture (GWM_REPAINT).
#pragma once

#include "graphics/windows/kit_window.h"
#include "gui/windows/app_window.h"

namespace graphics {

// The repaint protocol of the top and child windows.
class AppWindowCore : public KitWindowCore {
protected:
    using KitWindowCore::KitWindowCore;

    win::LRESULT followMessage(const gui::EVENT& event, win::LRESULT result) override;
    // Only a visible window that is not minimised paints.
    bool mayPaint() const override;
    // Kit controls repaint at once; the other children are invalidated.
    void refreshChildren() override;
    // The kit controls and the transparent texts, check boxes and radio
    // buttons that overlap the area, the latter over their box copied from
    // the refresh bitmap.
    void refreshExposedChildren(const gui::BOUNDINGBOX& area) override;
    // The window whose children the two walks visit.
    virtual win::HWND childWalkParent() const { return controlHolder(); }
};

class GTOPAPPWINDOW : public KitWindow<gui::TOPAPPWINDOW, AppWindowCore> {
public:
    explicit GTOPAPPWINDOW(gui::WINDOW* owner = nullptr, win::DWORD style = 0);
};

class GCHILDAPPWINDOW : public KitWindow<gui::CHILDAPPWINDOW, AppWindowCore> {
public:
    explicit GCHILDAPPWINDOW(gui::WINDOW* owner = nullptr, win::DWORD style = 0);
};

} // namespace graphics
