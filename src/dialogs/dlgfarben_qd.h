// DLGFARBEN_QD: the form of the colours dialog, a kit dialog window that
// paints its own background. Its template holds the five read-only colour
// fields (three above, the background colour and the gradient colour in the
// background frame), the gradient slider (0 to 20) with the style button,
// and the buttons "Standard", "Hilfe", "Abbrechen" and "Übernehmen"; each
// button runs the dialog's method of its name.
#pragma once

#include "graphics/windows/gdatawindow.h"
#include "gui/windows/control.h"
#include "gui/windows/slider.h"

#include <array>
#include <string_view>

namespace dialogs {

// The template "dlgFarben_qd": 233 x 209 dialog units.
const gui::DialogTemplate& dlgFarbenTemplate();

class DLGFARBEN_QD : public graphics::GDIALOGWINDOW {
public:
    explicit DLGFARBEN_QD(gui::WINDOW& owner);

    std::string_view CLASSNAME() const override { return "DLGFARBEN_QD"; }

    // The field of colour `number` (1 to 5).
    gui::SINGLELINEEDIT& colourField(int number);

    // The controls, in the template's order.
    gui::SINGLELINEEDIT ODCFARBFELD1;
    gui::SINGLELINEEDIT ODCFARBFELD2;
    gui::SINGLELINEEDIT ODCFARBFELD3;
    gui::SINGLELINEEDIT ODCFARBFELD4;
    gui::SINGLELINEEDIT ODCFARBFELD5;
    gui::PUSHBUTTON OCCFARBRICHTUNG;
    gui::PUSHBUTTON OCCFARBSTANDARD;
    gui::PUSHBUTTON OCCFARBHILFE;
    gui::PUSHBUTTON OCCFARBABBRECHEN;
    gui::PUSHBUTTON OCCFARBWEITER;
    gui::FIXEDTEXT ODCFESTERTEXT1;
    gui::FIXEDTEXT ODCFESTERTEXT2;
    gui::GROUPBOX ODCGRUPPENFELD1;
    gui::GROUPBOX ODCGRUPPENFELD2;
    gui::GROUPBOX ODCGRUPPENFELD3;
    gui::GROUPBOX ODCGRUPPENFELD4;
    gui::HORIZONTALSLIDER ODCGRADIENTSLIDER;
};

} // namespace dialogs
