#include "dialogs/dlgeditor_qd.h"

#include "dialogs/dialog_fonts.h"
#include "dialogs/dialog_styles.h"
#include "frame/icoapp_qd.h"
#include "win/window.h"

#include <initializer_list>

namespace dialogs {

namespace {

using gui::DialogItem;

constexpr const char* kEditorCaption = "Auswahl von Dateiwerkzeugen";
// Border, scrolling sideways, tab stop.
constexpr win::DWORD kFieldStyle = 0x50810080;

gui::DialogTemplate editorForm()
{
    gui::DialogTemplate form;
    form.name = "dlgEditor_qd";
    form.caption = kEditorCaption;
    form.style = kModalDialogStyle;
    form.cx = 264;
    form.cy = 87;
    form.items = {
        DialogItem{"EDIT", "", 100, 2, 17, 212, 15, kFieldStyle, 0, "oDCEditText"},
        DialogItem{"BUTTON", "Hilfe", 101, 2, 71, 83, 15, kPushButtonStyle, 0, "oCCEditHilfe"},
        DialogItem{"BUTTON", "Abbrechen", 102, 90, 71, 83, 15, kPushButtonStyle, 0, "oCCEditAbbrechen"},
        // Return accepts.
        DialogItem{"BUTTON", "Übernehmen", 103, 178, 71, 84, 15, kDefaultButtonStyle, 0, "oCCEditWeiter"},
        DialogItem{"STATIC", "Programm zur Anzeige von Textdateien", 104, 2, 4, 259, 10, win::SS_LEFT, 0,
            "oDCText1"},
        DialogItem{"BUTTON", "Suchen", 105, 218, 17, 43, 15, kPushButtonStyle, 0, "oCCButSuchTextEd"},
        DialogItem{
            "STATIC", "Pfad zur Ablage der Protokolldatei", 106, 2, 36, 259, 10, win::SS_LEFT, 0, "oDCText3"},
        DialogItem{"EDIT", "", 107, 2, 49, 212, 15, kFieldStyle, 0, "oDCEditProto"},
        DialogItem{"BUTTON", "Wählen", 108, 218, 49, 43, 15, kPushButtonStyle, 0, "oCCButSuchProtoPath"},
    };
    return form;
}

} // namespace

const gui::DialogTemplate& dlgEditorTemplate()
{
    static const gui::DialogTemplate form = editorForm();
    return form;
}

DLGEDITOR_QD::DLGEDITOR_QD(gui::WINDOW& owner)
    : DIALOGWINDOW(&owner, gui::RESOURCEID(dlgEditorTemplate()), true)
    , ODCEDITTEXT(*this, gui::RESOURCEID(100))
    , OCCEDITHILFE(*this, gui::RESOURCEID(101))
    , OCCEDITABBRECHEN(*this, gui::RESOURCEID(102))
    , OCCEDITWEITER(*this, gui::RESOURCEID(103))
    , ODCTEXT1(*this, gui::RESOURCEID(104))
    , OCCBUTSUCHTEXTED(*this, gui::RESOURCEID(105))
    , ODCTEXT3(*this, gui::RESOURCEID(106))
    , ODCEDITPROTO(*this, gui::RESOURCEID(107))
    , OCCBUTSUCHPROTOPATH(*this, gui::RESOURCEID(108))
{
    const std::shared_ptr<gui::FONT> buttonFont = arialFont(8, true);
    for (gui::PUSHBUTTON* button :
        {&OCCEDITHILFE, &OCCEDITABBRECHEN, &OCCEDITWEITER, &OCCBUTSUCHTEXTED, &OCCBUTSUCHPROTOPATH})
        button->setFont(buttonFont);
    const std::shared_ptr<gui::FONT> fieldFont = arialFont(10, true);
    for (gui::CONTROL* control :
        std::initializer_list<gui::CONTROL*>{&ODCEDITTEXT, &ODCTEXT1, &ODCTEXT3, &ODCEDITPROTO})
        control->setFont(fieldFont);
    setCaption(kEditorCaption);
    setIconSm(std::make_shared<frame::ICOAPP_QD>());
}

} // namespace dialogs
