// Windows whose controls come from a dialog template: DATAWINDOW, whose
// controls lie on its form surface (a child window filling its canvas), and
// DIALOGWINDOW, modal or modeless, whose controls lie on the dialog itself.
// The template's controls are made with the window, in the template's order,
// with the template's font; control objects bind to them by id.
#pragma once

#include "gui/drawing/font.h"
#include "gui/windows/dialog_template.h"
#include "gui/windows/window.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace gui {

class DATAWINDOW;
class EDIT;

// The form surface of a data window: it holds the template's controls and
// is their dialog (keys, default push button); its paint requests become the
// data window's EXPOSE, its erase requests and its controls' WM_NOTIFY and
// WM_COMMAND go to the data window's DISPATCH.
class FORMSURFACE : public WINDOW {
public:
    FORMSURFACE(DATAWINDOW& owner, int width, int height, const DialogTemplate* form, gui::FONT& font);
    win::LRESULT DISPATCH(EVENT& event) override;

    // The form frame's switches that a data window may reset; kept for
    // callers that turn the frame's scroll bars off. The surface never scrolls.
    void RESETMINSIZE() { }
    bool SBCREATE = true;
};

class DATAWINDOW : public WINDOW {
public:
    // Without an owner the data window is a framed top-level window; with
    // one, a child window in the owner's canvas, where the template places
    // it, with the template's frame styles. `controlId` names the data window
    // as a control of the owner's own template; unused.
    DATAWINDOW(WINDOW* owner, const RESOURCEID& form, int controlId = 0);

    win::LRESULT DISPATCH(EVENT& event) override;
    win::HWND controlParentHandle() const override;

    // Shows the form surface.
    void VIEWFORM();
    bool AUTOSCROLL = true;
    FORMSURFACE* FORMWINDOW() const { return m_surface.get(); }
    const DialogTemplate* formTemplate() const override { return m_template; }
    // The template's font; it is the window's FONT until another is assigned.
    const std::shared_ptr<gui::FONT>& formFont() const { return m_formFont; }

    // The text of the form's edit field whose hyperlabel has the name
    // (without regard to case); none when no edit of the form has it.
    std::optional<std::string> FIELDGET(std::string_view name) const;
    // Puts the text into that field; false when there is none.
    bool FIELDPUT(std::string_view name, std::string_view value);

    void DESTROY() override;

private:
    EDIT* field(std::string_view name) const;

    const DialogTemplate* m_template = nullptr;
    std::shared_ptr<gui::FONT> m_formFont;
    std::unique_ptr<FORMSURFACE> m_surface;
};

// A dialog of the layer's dialog manager: Return presses the default push
// button, Tab walks the controls. Escape and the close box end it with 0;
// when a control object of the dialog has the id IDCANCEL, Escape is that
// control's click instead.
class DIALOGWINDOW : public WINDOW {
public:
    DIALOGWINDOW(WINDOW* owner, const RESOURCEID& form, bool modal = true);

    win::LRESULT DISPATCH(EVENT& event) override;

    // A modal dialog returns when it ends (ENDDIALOG, or a close that
    // QUERYCLOSE allows, which ends it with 0); a modeless one is shown and
    // returns at once. While a modal dialog runs, the user's close of its
    // owner is refused.
    void SHOW(int showState = SHOWNORMAL) override;
    // Ends the dialog with the result.
    void ENDDIALOG(int result = 0);
    int RESULT() const { return m_result; }
    bool isModal() const { return m_modal; }
    const DialogTemplate* formTemplate() const override { return m_template; }
    // The template's font; it is the window's FONT until another is assigned.
    const std::shared_ptr<gui::FONT>& formFont() const { return m_formFont; }

private:
    const DialogTemplate* m_template = nullptr;
    std::shared_ptr<gui::FONT> m_formFont;
    bool m_modal = true;
    bool m_running = false;
    int m_result = 0;
};

// Makes the template's controls in `parent` and gives them the font.
void createTemplateControls(win::HWND parent, const DialogTemplate& form, gui::FONT& font);

} // namespace gui
