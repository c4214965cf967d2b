// DLGFENOUT_QD: the form of the window-output dialog: a modal pop-up whose
// three buttons "Hilfe", "Abbrechen" and "Ausgeben" run the owner's methods
// SELECTHILFE, SELECTABBRECHEN and SELECTWEITER. The dialog adds its rows
// above them in code. The captions are the form's German ones until the
// dialog gives its language's.
#pragma once

#include "gui/windows/control.h"
#include "gui/windows/form_window.h"

#include <memory>

namespace views {

// The template "DLGFENOUT_QD": 235 x 17 dialog units, the buttons in a row.
const gui::DialogTemplate& dlgFenOutTemplate();

class DLGFENOUT_QD : public gui::DIALOGWINDOW {
public:
    static constexpr int kHelpId = 100;
    static constexpr int kCancelId = 101;
    static constexpr int kOutputId = 102;

    explicit DLGFENOUT_QD(gui::WINDOW& owner);

    std::string_view CLASSNAME() const override { return "DLGFENOUT_QD"; }

protected:
    // The three buttons, in the order of their ids.
    std::unique_ptr<gui::PUSHBUTTON> m_help;
    std::unique_ptr<gui::PUSHBUTTON> m_cancel;
    std::unique_ptr<gui::PUSHBUTTON> m_output;
};

} // namespace views
