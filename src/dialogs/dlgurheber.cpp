#include "dialogs/dlgurheber.h"

#include "dialogs/about_text.h"
#include "dialogs/dialog_texts.h"
#include "frame/funclib/window_placement.h"
#include "frame/globals.h"
#include "frame/shell_services.h"
#include "sondrik.h"
#include "win/shell/shell_execute.h"
#include "win/window.h"

namespace dialogs {

DLGURHEBER::DLGURHEBER(gui::WINDOW& owner)
    : DLGURHEBER_QD(owner)
{
    registerMethod("URHEBERINTERNET", [this] { URHEBERINTERNET(); });
    registerMethod("URHEBEREMAIL", [this] { URHEBEREMAIL(); });
    registerMethod("URHEBEROK", [this] { URHEBEROK(); });
    frame::FENZENTRIEREN(*this);
    SPRACHE();
    ODCTEXT1.setCaption(frame::g_title);
    ODCTEXT2.setCaption(m_texts.text(2) + " " + frame::g_version);
    ODCMULTILINEEDIT.setTextValue(informationList(m_texts, currentAboutFacts(), libraryText(&getdisclaimer)));
    OCCURHEBEROK.SETFOCUS();
}

void DLGURHEBER::SPRACHE()
{
    m_texts = applyDialogTexts(*this);
}

void DLGURHEBER::URHEBERINTERNET()
{
    if (frame::g_shell)
        frame::g_shell->OPENURL(frame::webPage("home.de.htm", "home.en.htm"));
}

void DLGURHEBER::URHEBEREMAIL()
{
    // A mail program that does not start is not reported.
    win::ShellExecuteA(HANDLE(), "open", (std::string("mailto:") + kMakerMail).c_str(), nullptr, nullptr,
        win::SW_SHOWNORMAL);
}

void DLGURHEBER::URHEBEROK()
{
    ENDDIALOG();
}

void DLGURHEBER::CLOSE(gui::EVENT& event)
{
    m_texts = frame::NumberedTexts();
    DLGURHEBER_QD::CLOSE(event);
}

} // namespace dialogs
