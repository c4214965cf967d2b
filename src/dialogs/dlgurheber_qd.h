// DLGURHEBER_QD: the form of the about box. Its template holds the product's
// name and version, the information list, the maker's contact text in a
// frame beside the application icon, and the buttons for the web page, a new
// e-mail and closing; each button runs the dialog's method of its name
// (URHEBERINTERNET, URHEBEREMAIL, URHEBEROK). The captions are the form's
// until the dialog gives its language's.
#pragma once

#include "gui/windows/control.h"
#include "gui/windows/form_window.h"

#include <memory>
#include <string_view>

namespace frame {
class ICOAPP_QD;
}

namespace dialogs {

// The template "dlgUrheber_qd": 201 x 275 dialog units.
const gui::DialogTemplate& dlgUrheberTemplate();

class DLGURHEBER_QD : public gui::DIALOGWINDOW {
public:
    explicit DLGURHEBER_QD(gui::WINDOW& owner);
    ~DLGURHEBER_QD() override;

    std::string_view CLASSNAME() const override { return "DLGURHEBER_QD"; }

private:
    std::shared_ptr<frame::ICOAPP_QD> m_icon; // shown by the fixed icon

public:
    // The controls, in the template's order.
    gui::PUSHBUTTON OCCURHEBERINTERNET;
    gui::PUSHBUTTON OCCURHEBEREMAIL;
    gui::PUSHBUTTON OCCURHEBEROK;
    gui::FIXEDTEXT ODCTEXT1;
    gui::FIXEDTEXT ODCTEXT2;
    gui::GROUPBOX ODCGROUPBOX1;
    gui::FIXEDICON ODCFIXEDICON1;
    gui::FIXEDTEXT ODCTEXT5;
    gui::MULTILINEEDIT ODCMULTILINEEDIT;
};

} // namespace dialogs
