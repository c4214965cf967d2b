#include "views/dlgfenout_qd.h"

#include "frame/icoapp_qd.h"
#include "win/controls/standard_controls.h"
#include "win/window.h"

namespace views {

namespace {

// A modal pop-up with caption and system menu (DS_MODALFRAME, DS_SETFONT,
// DS_3DLOOK).
constexpr win::DWORD kFormStyle = 0x80C800C4;
constexpr win::DWORD kButtonStyle = win::BS_PUSHBUTTON | win::WS_TABSTOP;

} // namespace

const gui::DialogTemplate& dlgFenOutTemplate()
{
    using gui::DialogItem;
    static const gui::DialogTemplate form{"DLGFENOUT_QD", "", kFormStyle, 235, 17, "MS Shell Dlg", 8,
        {
            DialogItem{
                "BUTTON", "Hilfe", DLGFENOUT_QD::kHelpId, 2, 2, 70, 15, kButtonStyle, 0, "oCCSelectHilfe"},
            DialogItem{"BUTTON", "Abbrechen", DLGFENOUT_QD::kCancelId, 82, 2, 70, 15, kButtonStyle, 0,
                "oCCSelectAbbrechen"},
            DialogItem{"BUTTON", "Ausgeben", DLGFENOUT_QD::kOutputId, 162, 2, 70, 15, kButtonStyle, 0,
                "oCCSelectWeiter"},
        }};
    return form;
}

DLGFENOUT_QD::DLGFENOUT_QD(gui::WINDOW& owner)
    : DIALOGWINDOW(&owner, gui::RESOURCEID(dlgFenOutTemplate()), true)
{
    auto buttonFont = std::make_shared<gui::FONT>(gui::FONTANY, 8, "Arial");
    buttonFont->setBold(true);
    m_help = std::make_unique<gui::PUSHBUTTON>(*this, gui::RESOURCEID(kHelpId));
    m_cancel = std::make_unique<gui::PUSHBUTTON>(*this, gui::RESOURCEID(kCancelId));
    m_output = std::make_unique<gui::PUSHBUTTON>(*this, gui::RESOURCEID(kOutputId));
    for (gui::PUSHBUTTON* button : {m_help.get(), m_cancel.get(), m_output.get()})
        button->setFont(buttonFont);
    setCaption("");
    setIconSm(std::make_shared<frame::ICOAPP_QD>());
}

} // namespace views
