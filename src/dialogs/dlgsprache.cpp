#include "dialogs/dlgsprache.h"

#include "dialogs/dialog_help.h"
#include "dialogs/dialog_texts.h"
#include "frame/funclib/window_placement.h"
#include "frame/globals.h"
#include "gui/dialogs/boxes.h"
#include "gui/windows/window_guard.h"
#include "win/controls/list_box.h"
#include "win/window.h"

#include <vector>

namespace dialogs {

namespace {

constexpr const char* kLanguageHelpTopic = "a_spracheauswahl";
// Question icon with Yes and No.
constexpr win::UINT kWarningType = gui::BUTTONYESNO | gui::BOXICONQUESTIONMARK;

} // namespace

DLGSPRACHE::DLGSPRACHE(gui::WINDOW& owner)
    : DLGCHOOSE_QD(owner)
{
    registerMethod("CHOOSEWEITER", [this] { CHOOSEWEITER(); });
    registerMethod("CHOOSEABBRECHEN", [this] { CHOOSEABBRECHEN(); });
    registerMethod("CHOOSEHILFE", [this] { CHOOSEHILFE(); });
    SPRACHE();
    EINTRAGSPRACHEN();
    list().SETFOCUS();
    frame::FENAUFFENZENTRIEREN(*this);
}

void DLGSPRACHE::SPRACHE()
{
    m_texts = applyDialogTexts(*this);
}

void DLGSPRACHE::EINTRAGSPRACHEN()
{
    m_currentIndex = 0;
    std::vector<gui::LISTROW> rows;
    for (const frame::LanguageEntry& language : frame::g_languages) {
        rows.push_back({language.displayName, rt::Usual(language.code)});
        if (language.code == frame::g_language)
            m_currentIndex = static_cast<int>(rows.size());
    }
    list().FILLUSING(rows);
    list().setCurrentItemNo(m_currentIndex);
}

std::string DLGSPRACHE::CSPRACHE() const
{
    const rt::Usual value = list().VALUE();
    return value.isText() ? value.text() : std::string();
}

void DLGSPRACHE::CHOOSEWEITER()
{
    int result = 0;
    const int chosen = list().CURRENTITEMNO();
    const auto rows = static_cast<int>(frame::g_languages.size());
    if (chosen > 0 && chosen <= rows && chosen != m_currentIndex) {
        result = 1;
        if (frame::g_languages[static_cast<std::size_t>(chosen - 1)].warn) {
            std::string warning = m_texts.text(2);
            // Without a current row the language in use is no English one.
            const bool englishNow = m_currentIndex > 0
                && frame::g_languages[static_cast<std::size_t>(m_currentIndex - 1)].code == "eng";
            if (!englishNow)
                warning += "\n\n" + m_texts.text(3);
            gui::TEXTBOX question(HANDLE(), m_texts.text(1), warning, kWarningType);
            question.BEEP = true;
            // The question pumps events; the dialog may go meanwhile.
            const gui::WindowGuard<DLGSPRACHE> self(*this);
            const int answer = question.Show();
            if (!self)
                return;
            if (answer != gui::BOXREPLYYES)
                result = 0;
        }
    }
    ENDDIALOG(result);
}

void DLGSPRACHE::CHOOSEABBRECHEN()
{
    ENDDIALOG(0);
}

void DLGSPRACHE::CHOOSEHILFE()
{
    showOwnersHelp(*this, kLanguageHelpTopic);
}

win::LRESULT DLGSPRACHE::DISPATCH(gui::EVENT& event)
{
    const win::LRESULT result = DLGCHOOSE_QD::DISPATCH(event);
    const bool fromList = event.LPARAM() == reinterpret_cast<win::LPARAM>(list().HANDLE());
    if (event.MESSAGE() == win::WM_COMMAND && fromList && win::HIWORD(event.WPARAM()) == win::LBN_DBLCLK)
        CHOOSEWEITER();
    return result;
}

void DLGSPRACHE::CLOSE(gui::EVENT& event)
{
    m_texts = frame::NumberedTexts();
    DLGCHOOSE_QD::CLOSE(event);
}

} // namespace dialogs
