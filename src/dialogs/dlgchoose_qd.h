// DLGCHOOSE_QD: the form of a modal choice from one list: the list above,
// the buttons "Hilfe", "Abbrechen" and "Übernehmen" below. Each button runs
// the owner's method of its name (CHOOSEHILFE, CHOOSEABBRECHEN,
// CHOOSEWEITER); the list is COMCHOOSE. The captions are the form's German
// ones until a derived dialog gives its language's.
#pragma once

#include "gui/controls/list_box.h"
#include "gui/windows/control.h"
#include "gui/windows/form_window.h"

#include <memory>

namespace dialogs {

// The template "dlgChoose_qd": 202 x 128 dialog units.
const gui::DialogTemplate& dlgChooseTemplate();

class DLGCHOOSE_QD : public gui::DIALOGWINDOW {
public:
    // The control ids of the template.
    static constexpr int kHelpId = 100;
    static constexpr int kCancelId = 101;
    static constexpr int kAcceptId = 102;
    static constexpr int kListId = 103;

    explicit DLGCHOOSE_QD(gui::WINDOW& owner);

    std::string_view CLASSNAME() const override { return "DLGCHOOSE_QD"; }

    gui::LISTBOX& list() const { return *m_list; }

private:
    std::unique_ptr<gui::PUSHBUTTON> m_help;
    std::unique_ptr<gui::PUSHBUTTON> m_cancel;
    std::unique_ptr<gui::PUSHBUTTON> m_accept;
    std::unique_ptr<gui::LISTBOX> m_list;
};

} // namespace dialogs
