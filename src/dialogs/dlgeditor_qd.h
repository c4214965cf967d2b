// DLGEDITOR_QD: the form of the file-tools dialog: the field of the program
// that shows text files with its browse button, the field of the protocol
// folder with its choose button, and the buttons "Hilfe", "Abbrechen" and
// "Übernehmen". Each button runs the dialog's method of its name.
#pragma once

#include "gui/windows/control.h"
#include "gui/windows/form_window.h"

#include <string_view>

namespace dialogs {

// The template "dlgEditor_qd": 264 x 87 dialog units.
const gui::DialogTemplate& dlgEditorTemplate();

class DLGEDITOR_QD : public gui::DIALOGWINDOW {
public:
    explicit DLGEDITOR_QD(gui::WINDOW& owner);

    std::string_view CLASSNAME() const override { return "DLGEDITOR_QD"; }

    // The controls, in the template's order.
    gui::SINGLELINEEDIT ODCEDITTEXT;
    gui::PUSHBUTTON OCCEDITHILFE;
    gui::PUSHBUTTON OCCEDITABBRECHEN;
    gui::PUSHBUTTON OCCEDITWEITER;
    gui::FIXEDTEXT ODCTEXT1;
    gui::PUSHBUTTON OCCBUTSUCHTEXTED;
    gui::FIXEDTEXT ODCTEXT3;
    gui::SINGLELINEEDIT ODCEDITPROTO;
    gui::PUSHBUTTON OCCBUTSUCHPROTOPATH;
};

} // namespace dialogs
