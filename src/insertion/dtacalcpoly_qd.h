// DTACALCPOLY_QD: the form of the main data window. It builds the window's
// 30 controls from its template, with their fonts, colours and German
// captions; the window's behaviour lives in the class derived from it. Each
// control is the field of its name, and its hyperlabel is named after the
// field without the "OCC" or "ODC" prefix (BUTLESENNTV2, GBOXGRUPPE1,
// MLEDATANTV2, ...): the keys of the language files.
#pragma once

#include "graphics/windows/gdatawindow.h"
#include "graphics/windows/gformpushbutton.h"
#include "graphics/windows/gtransgroupbox.h"
#include "gui/windows/control.h"
#include "gui/windows/hyperlabel.h"

#include <memory>
#include <string>
#include <string_view>

namespace insertion {

class DTACALCPOLY_QD : public graphics::GDATAWINDOW {
public:
    // With an owner the form is a child window in the owner's canvas,
    // without one a framed top-level window (as in tests).
    explicit DTACALCPOLY_QD(gui::WINDOW* owner);

    std::string_view CLASSNAME() const override { return "DTACALCPOLY_QD"; }
    // The window's own hyperlabel, named after the form.
    const gui::HYPERLABEL& HYPERLABEL() const { return m_hyperLabel; }

    // The texts of the panes and path fields, through the form's fields.
    std::string MLEDATANTV2() const { return fieldText("MLEDATANTV2"); }
    void setMLEDATANTV2(std::string_view text) { FIELDPUT("MLEDATANTV2", text); }
    std::string SLEDATEINTV2() const { return fieldText("SLEDATEINTV2"); }
    void setSLEDATEINTV2(std::string_view text) { FIELDPUT("SLEDATEINTV2", text); }
    std::string SLEDATEISHAPE() const { return fieldText("SLEDATEISHAPE"); }
    void setSLEDATEISHAPE(std::string_view text) { FIELDPUT("SLEDATEISHAPE", text); }
    std::string MLEDATASHAPE() const { return fieldText("MLEDATASHAPE"); }
    void setMLEDATASHAPE(std::string_view text) { FIELDPUT("MLEDATASHAPE", text); }
    std::string SLEDATEIPOLY() const { return fieldText("SLEDATEIPOLY"); }
    void setSLEDATEIPOLY(std::string_view text) { FIELDPUT("SLEDATEIPOLY", text); }
    std::string MLEDATAPOLY() const { return fieldText("MLEDATAPOLY"); }
    void setMLEDATAPOLY(std::string_view text) { FIELDPUT("MLEDATAPOLY", text); }

private:
    std::string fieldText(std::string_view name) const { return FIELDGET(name).value_or(std::string()); }

    gui::HYPERLABEL m_hyperLabel;
    // The fonts, made before the controls that share them.
    std::shared_ptr<gui::FONT> m_groupFont; // group boxes and the two view buttons
    std::shared_ptr<gui::FONT> m_buttonFont; // the other push buttons
    std::shared_ptr<gui::FONT> m_infoFont; // the "i" button
    std::shared_ptr<gui::FONT> m_runFont; // the run button
    std::shared_ptr<gui::FONT> m_fieldFont; // edits, radio buttons, the duration note

public:
    // The controls, in id order from 100 to 129.
    graphics::GTRANSGROUPBOX ODCGBOXGRUPPE1;
    gui::PUSHBUTTON OCCBUTLESENNTV2;
    graphics::GTRANSGROUPBOX ODCGBOXGRUPPE2;
    gui::PUSHBUTTON OCCBUTLESENSHAPE;
    graphics::GFORMPUSHBUTTON OCCBUTINFO;
    graphics::GFORMPUSHBUTTON OCCBUTBERECHNEN;
    gui::PUSHBUTTON OCCBUTEDITPROTODATEI;
    gui::PUSHBUTTON OCCBUTSAVEERG;
    gui::PUSHBUTTON OCCBUTDRUCKERG;
    gui::PUSHBUTTON OCCBUTSTANDARD;
    gui::PUSHBUTTON OCCBUTHILFE;
    gui::PUSHBUTTON OCCBUTONLINEINFO;
    gui::PUSHBUTTON OCCBUTBEENDEN;
    gui::MULTILINEEDIT ODCMLEDATANTV2;
    gui::SINGLELINEEDIT ODCSLEDATEINTV2;
    gui::SINGLELINEEDIT ODCSLEDATEISHAPE;
    gui::MULTILINEEDIT ODCMLEDATASHAPE;
    graphics::GTRANSGROUPBOX ODCGBOXGRUPPE3;
    gui::PUSHBUTTON OCCBUTERZEUGENPOLY;
    gui::SINGLELINEEDIT ODCSLEDATEIPOLY;
    gui::MULTILINEEDIT ODCMLEDATAPOLY;
    graphics::GTRANSGROUPBOX ODCGBOXGRUPPE4;
    gui::RADIOBUTTON OCCRADPOLYTYPGEN;
    gui::RADIOBUTTON OCCRADPOLYTYPSHF;
    gui::PUSHBUTTON OCCBUTICON;
    gui::FIXEDTEXT ODCFTXTDAUER;
    gui::PUSHBUTTON OCCBUTFLAECHEN;
    gui::PUSHBUTTON OCCBUTPOLYGUELT;
    gui::PUSHBUTTON OCCBUTDOWNLOAD;
    gui::PUSHBUTTON OCCBUTLESENPOLY;
};

} // namespace insertion
