#include "dialogs/dlgfarben_qd.h"

#include "dialogs/dialog_fonts.h"
#include "dialogs/dialog_styles.h"
#include "frame/icoapp_qd.h"
#include "gui/drawing/color.h"
#include "win/controls/trackbar.h"
#include "win/window.h"

#include <initializer_list>

namespace dialogs {

namespace {

using gui::DialogItem;

constexpr const char* kColoursCaption = "Farben";
constexpr win::DWORD kColourFieldStyle = win::ES_AUTOHSCROLL | win::ES_READONLY | win::WS_BORDER;
constexpr win::DWORD kSliderStyle = win::TBS_AUTOTICKS | win::WS_TABSTOP;
// The fixed texts: the colour value 1, a black whose red part 1 never reads
// as "no colour".
constexpr gui::COLOR kTextColour(win::DWORD{1});
constexpr gui::RANGE kGradientRange{0, 20};

DialogItem colourField(int id, const char* field, int x, int y, int cx)
{
    return {"EDIT", "", id, x, y, cx, 15, kColourFieldStyle, 0, field};
}

DialogItem button(int id, const char* field, const char* caption, int x, int y, int cx, int cy,
    win::DWORD style = kPushButtonStyle)
{
    return {"BUTTON", caption, id, x, y, cx, cy, style, 0, field};
}

DialogItem frame(int id, const char* field, int x, int y, int cx, int cy)
{
    return {"BUTTON", "", id, x, y, cx, cy, win::BS_GROUPBOX, 0, field};
}

gui::DialogTemplate coloursForm()
{
    gui::DialogTemplate form;
    form.name = "dlgFarben_qd";
    form.caption = kColoursCaption;
    form.style = kModalDialogStyle;
    form.cx = 233;
    form.cy = 209;
    form.items = {
        colourField(100, "oDCFarbFeld1", 18, 41, 200),
        colourField(101, "oDCFarbFeld2", 18, 61, 200),
        colourField(102, "oDCFarbFeld3", 18, 81, 200),
        colourField(103, "oDCFarbFeld4", 24, 115, 189),
        colourField(104, "oDCFarbFeld5", 24, 135, 189),
        button(105, "oCCFarbRichtung", "Richtung", 154, 155, 59, 14),
        button(106, "oCCFarbStandard", "Standard", 18, 179, 48, 15),
        button(107, "oCCFarbHilfe", "Hilfe", 69, 179, 37, 15),
        button(108, "oCCFarbAbbrechen", "Abbrechen", 109, 179, 48, 15),
        // Return applies.
        button(109, "oCCFarbWeiter", "Übernehmen", 160, 179, 58, 15, kDefaultButtonStyle),
        DialogItem{"STATIC", "Bitte in den gewünschten Bereich klicken", 110, 24, 22, 192, 11, win::SS_CENTER,
            0, "oDCFesterText1"},
        DialogItem{"STATIC", "Hintergrundfarbe und Farbverlauf", 111, 18, 103, 200, 10,
            win::SS_LEFTNOWORDWRAP, 0, "oDCFesterText2"},
        frame(112, "oDCGruppenFeld1", 18, 14, 200, 22),
        frame(113, "oDCGruppenFeld2", 18, 108, 200, 66),
        frame(114, "oDCGruppenFeld3", 10, 7, 216, 194),
        frame(115, "oDCGruppenFeld4", 2, 0, 230, 209),
        DialogItem{win::TRACKBAR_CLASSA, "", 116, 24, 155, 128, 14, kSliderStyle, 0, "oDCGradientSlider"},
    };
    return form;
}

} // namespace

const gui::DialogTemplate& dlgFarbenTemplate()
{
    static const gui::DialogTemplate form = coloursForm();
    return form;
}

DLGFARBEN_QD::DLGFARBEN_QD(gui::WINDOW& owner)
    : GDIALOGWINDOW(&owner, gui::RESOURCEID(dlgFarbenTemplate()), true)
    , ODCFARBFELD1(*this, gui::RESOURCEID(100))
    , ODCFARBFELD2(*this, gui::RESOURCEID(101))
    , ODCFARBFELD3(*this, gui::RESOURCEID(102))
    , ODCFARBFELD4(*this, gui::RESOURCEID(103))
    , ODCFARBFELD5(*this, gui::RESOURCEID(104))
    , OCCFARBRICHTUNG(*this, gui::RESOURCEID(105))
    , OCCFARBSTANDARD(*this, gui::RESOURCEID(106))
    , OCCFARBHILFE(*this, gui::RESOURCEID(107))
    , OCCFARBABBRECHEN(*this, gui::RESOURCEID(108))
    , OCCFARBWEITER(*this, gui::RESOURCEID(109))
    , ODCFESTERTEXT1(*this, gui::RESOURCEID(110))
    , ODCFESTERTEXT2(*this, gui::RESOURCEID(111))
    , ODCGRUPPENFELD1(*this, gui::RESOURCEID(112))
    , ODCGRUPPENFELD2(*this, gui::RESOURCEID(113))
    , ODCGRUPPENFELD3(*this, gui::RESOURCEID(114))
    , ODCGRUPPENFELD4(*this, gui::RESOURCEID(115))
    , ODCGRADIENTSLIDER(*this, gui::RESOURCEID(116))
{
    const std::shared_ptr<gui::FONT> fieldFont = arialFont(10, true);
    for (gui::CONTROL* control : std::initializer_list<gui::CONTROL*>{&ODCFARBFELD1, &ODCFARBFELD2,
             &ODCFARBFELD3, &ODCFARBFELD4, &ODCFARBFELD5, &ODCFESTERTEXT1, &ODCFESTERTEXT2, &ODCGRUPPENFELD1,
             &ODCGRUPPENFELD2, &ODCGRUPPENFELD3})
        control->setFont(fieldFont);
    const std::shared_ptr<gui::FONT> buttonFont = arialFont(8, true);
    for (gui::PUSHBUTTON* button :
        {&OCCFARBRICHTUNG, &OCCFARBSTANDARD, &OCCFARBHILFE, &OCCFARBABBRECHEN, &OCCFARBWEITER})
        button->setFont(buttonFont);
    ODCFESTERTEXT1.setTextColor(kTextColour);
    ODCFESTERTEXT2.setTextColor(kTextColour);
    ODCGRADIENTSLIDER.setRange(kGradientRange);
    setCaption(kColoursCaption);
    setIconSm(std::make_shared<frame::ICOAPP_QD>());
    POSTINIT();
}

gui::SINGLELINEEDIT& DLGFARBEN_QD::colourField(int number)
{
    switch (number) {
    case 1:
        return ODCFARBFELD1;
    case 2:
        return ODCFARBFELD2;
    case 3:
        return ODCFARBFELD3;
    case 4:
        return ODCFARBFELD4;
    default:
        return ODCFARBFELD5;
    }
}

} // namespace dialogs
