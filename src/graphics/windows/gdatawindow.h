// GDATAWINDOW and GDIALOGWINDOW: kit windows whose controls come from a
// dialog template and stand on the picture that the window paints. Fixed
// texts, check boxes and radio buttons draw without a background of their
// own: just before one paints, the window copies the picture under it from
// the refresh bitmap, when the control asks for its colours.
//
// The controls of a data window lie on its form surface, those of a dialog
// on the dialog itself; that window gets the kit's window procedure, which
// answers the colour requests.
#pragma once

#include "graphics/windows/kit_window.h"
#include "gui/windows/form_window.h"

namespace graphics {

// What the data and dialog windows share beyond the repaint protocol.
class TransparentWindowCore : public KitWindowCore {
public:
    // The stock hollow brush that the transparent controls get; null once
    // the window is destroyed.
    win::HBRUSH _PTRANSBRUSH = nullptr;
    // Texts, check boxes and radio buttons draw over the window's picture;
    // while it is false every colour request keeps the class's answer.
    bool _LTRANSPARENT = true;
    // Image controls get the window's background colour and brush.
    bool _LBACKGROUNDCOLOR = true;
    // True after ACTIVATE, false after DEACTIVATE.
    bool _LHASFOCUS = true;

    // Sets both switches and repaints a visible window.
    void SETTRANSPARENT(bool transparent = true, bool backgroundColour = true);
    // Run by the form's construction once every control exists. Nothing needs
    // adapting here: our fixed texts have no draw-text mode to switch, and
    // visual styles, under which check boxes and radio buttons would need
    // WS_EX_TRANSPARENT, are never on.
    void POSTINIT() { }

    // The answer to a colour request of the control window `control`
    // (WM_CTLCOLORSTATIC, WM_CTLCOLORSCROLLBAR), given the window class's
    // answer.
    win::LRESULT answerControlColour(win::HDC hdc, win::HWND control, win::LRESULT classAnswer);

protected:
    explicit TransparentWindowCore(gui::WINDOW& window);

    win::LRESULT followMessage(const gui::EVENT& event, win::LRESULT result) override;
    void activationChanged(bool active) override { _LHASFOCUS = active; }
    // A fixed text, check box or radio button that was enabled or disabled
    // is repainted over its box copied from the refresh bitmap.
    void controlEnabledChanged(gui::CONTROL& control, bool enabled) override;
    void releaseResources() override;

    // A hidden window paints too, so that its refresh bitmap is ready.
    bool mayPaint() const override;
    // Every control is invalidated, and a slider gets WM_SIZE (0, 0); the
    // kit's controls repaint through their own paint messages here.
    void refreshChildren() override;
    void refreshExposedChildren(const gui::BOUNDINGBOX& area) override;

    // Runs when a move or size of the frame ends, before the repaint.
    virtual void placeFormAfterSizeMove() { }
};

class GDATAWINDOW : public KitWindow<gui::DATAWINDOW, TransparentWindowCore> {
public:
    // `controlId` is taken for the library's signature.
    GDATAWINDOW(gui::WINDOW* owner, const gui::RESOURCEID& form, int controlId = 0);

    // Turns the frame's scroll bars off first.
    void PAINTNEW() override;
    // The form never gets scroll bars, however large it is.
    void DISABLESCROLLBARS();

    // The window procedure of the form surface.
    static win::LRESULT DATAWINPROC(
        win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam);

private:
    void placeFormAfterSizeMove() override;
};

class GDIALOGWINDOW : public KitWindow<gui::DIALOGWINDOW, TransparentWindowCore> {
public:
    GDIALOGWINDOW(gui::WINDOW* owner, const gui::RESOURCEID& form, bool modal = true);

    // The window procedure of the dialog.
    static win::LRESULT DIALOGWINPROC(
        win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
};

} // namespace graphics
