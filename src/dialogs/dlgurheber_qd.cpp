#include "dialogs/dlgurheber_qd.h"

#include "dialogs/dialog_fonts.h"
#include "dialogs/dialog_styles.h"
#include "frame/icoapp_qd.h"
#include "gui/drawing/color.h"
#include "win/window.h"

namespace dialogs {

namespace {

using gui::DialogItem;

constexpr win::DWORD kCentredText = win::SS_CENTER;
constexpr win::DWORD kInformationStyle = win::ES_MULTILINE | win::ES_AUTOVSCROLL | win::ES_AUTOHSCROLL
    | win::ES_READONLY | win::WS_VSCROLL | win::WS_HSCROLL | win::WS_TABSTOP;
// The frame's caption: the colour value 1, a black whose red part 1 never
// reads as "no colour".
constexpr gui::COLOR kFrameCaption(win::DWORD{1});

gui::DialogTemplate copyrightForm()
{
    gui::DialogTemplate form;
    form.name = "dlgUrheber_qd";
    form.style = kModalDialogStyle;
    form.cx = 201;
    form.cy = 275;
    form.items = {
        DialogItem{
            "BUTTON", "tessaric.invalid", 100, 2, 260, 72, 14, kPushButtonStyle, 0, "oCCUrheberInternet"},
        DialogItem{"BUTTON", "Email", 102, 130, 260, 27, 14, kPushButtonStyle, 0, "oCCUrheberEmail"},
        DialogItem{"BUTTON", "Weiter", 103, 160, 260, 40, 14, kDefaultButtonStyle, 0, "oCCUrheberOK"},
        DialogItem{"STATIC", "PROGRAMM", 104, 2, 0, 196, 19, kCentredText, 0, "oDCText1"},
        DialogItem{"STATIC", "Version", 105, 2, 19, 198, 15, kCentredText, 0, "oDCText2"},
        DialogItem{"BUTTON", "Urheber", 106, 2, 162, 152, 64, win::BS_GROUPBOX, 0, "oDCGroupBox1"},
        DialogItem{"STATIC", "", 107, 165, 184, 28, 25, win::SS_ICON, 0, "oDCFixedIcon1"},
        DialogItem{"STATIC", "Anschrift", 108, 10, 172, 139, 52, win::SS_LEFT, 0, "oDCText5"},
        DialogItem{
            "EDIT", "", 110, 2, 36, 198, 124, kInformationStyle, win::WS_EX_STATICEDGE, "oDCMultiLineEdit"},
    };
    return form;
}

} // namespace

const gui::DialogTemplate& dlgUrheberTemplate()
{
    static const gui::DialogTemplate form = copyrightForm();
    return form;
}

DLGURHEBER_QD::DLGURHEBER_QD(gui::WINDOW& owner)
    : DIALOGWINDOW(&owner, gui::RESOURCEID(dlgUrheberTemplate()), true)
    , m_icon(std::make_shared<frame::ICOAPP_QD>())
    , OCCURHEBERINTERNET(*this, gui::RESOURCEID(100))
    , OCCURHEBEREMAIL(*this, gui::RESOURCEID(102))
    , OCCURHEBEROK(*this, gui::RESOURCEID(103))
    , ODCTEXT1(*this, gui::RESOURCEID(104))
    , ODCTEXT2(*this, gui::RESOURCEID(105))
    , ODCGROUPBOX1(*this, gui::RESOURCEID(106))
    , ODCFIXEDICON1(*this, gui::RESOURCEID(107))
    , ODCTEXT5(*this, gui::RESOURCEID(108))
    , ODCMULTILINEEDIT(*this, gui::RESOURCEID(110))
{
    const std::shared_ptr<gui::FONT> link = arialFont(8, true, true);
    const std::shared_ptr<gui::FONT> bold = arialFont(8, true);
    OCCURHEBERINTERNET.setFont(link);
    OCCURHEBEREMAIL.setFont(link);
    OCCURHEBEROK.setFont(bold);
    ODCTEXT1.setFont(arialFont(24, true));
    ODCTEXT2.setFont(arialFont(12, true));
    ODCGROUPBOX1.setFont(bold);
    ODCGROUPBOX1.setTextColor(kFrameCaption);
    ODCFIXEDICON1.setIcon(m_icon->handle());
    ODCTEXT5.setFont(bold);
    ODCMULTILINEEDIT.setFont(arialFont(8, false));
    setIconSm(std::make_shared<frame::ICOAPP_QD>());
}

DLGURHEBER_QD::~DLGURHEBER_QD() = default;

} // namespace dialogs
