#include "dialogs/dlgchoose_qd.h"

#include "dialogs/dialog_fonts.h"
#include "dialogs/dialog_styles.h"
#include "frame/icoapp_qd.h"
#include "win/controls/standard_controls.h"
#include "win/window.h"

namespace dialogs {

namespace {

// Border, vertical scroll bar always shown, tab stop, no integral height,
// notifying; with a client edge.
constexpr win::DWORD kListStyle = 0x50A11101;
constexpr win::DWORD kListExStyle = 0x200;

} // namespace

const gui::DialogTemplate& dlgChooseTemplate()
{
    using gui::DialogItem;
    static const gui::DialogTemplate form{"dlgChoose_qd", "", kModalDialogStyle, 202, 128, "MS Shell Dlg", 8,
        {
            DialogItem{"BUTTON", "Hilfe", DLGCHOOSE_QD::kHelpId, 2, 113, 62, 15, kPushButtonStyle, 0,
                "oCCChooseHilfe"},
            DialogItem{"BUTTON", "Abbrechen", DLGCHOOSE_QD::kCancelId, 69, 113, 64, 15, kPushButtonStyle, 0,
                "oCCChooseAbbrechen"},
            // Return accepts.
            DialogItem{"BUTTON", "Übernehmen", DLGCHOOSE_QD::kAcceptId, 138, 113, 64, 15, kDefaultButtonStyle,
                0, "oCCChooseWeiter"},
            DialogItem{"LISTBOX", "", DLGCHOOSE_QD::kListId, 0, 0, 202, 110, kListStyle, kListExStyle,
                "oDCComChoose"},
        }};
    return form;
}

DLGCHOOSE_QD::DLGCHOOSE_QD(gui::WINDOW& owner)
    : DIALOGWINDOW(&owner, gui::RESOURCEID(dlgChooseTemplate()), true)
{
    const std::shared_ptr<gui::FONT> buttonFont = arialFont(8, true);
    m_help = std::make_unique<gui::PUSHBUTTON>(*this, gui::RESOURCEID(kHelpId));
    m_help->setFont(buttonFont);
    m_cancel = std::make_unique<gui::PUSHBUTTON>(*this, gui::RESOURCEID(kCancelId));
    m_cancel->setFont(buttonFont);
    m_accept = std::make_unique<gui::PUSHBUTTON>(*this, gui::RESOURCEID(kAcceptId));
    m_accept->setFont(buttonFont);
    m_list = std::make_unique<gui::LISTBOX>(*this, gui::RESOURCEID(kListId));
    m_list->setFont(arialFont(8, false));
    setCaption("");
    setIconSm(std::make_shared<frame::ICOAPP_QD>());
}

} // namespace dialogs
