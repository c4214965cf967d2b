// The shell's language: applying g_language to itself, and the switch of the
// whole program to another language.
#include "dialogs/dlgsprache.h"
#include "frame/globals.h"
#include "frame/main_window.h"
#include "gui/windows/help_display.h"
#include "gui/windows/window_guard.h"
#include "shell/menuextra.h"
#include "shell/winshell.h"

#include <string>
#include <vector>

namespace frame {

namespace {

constexpr const char* kGermanHelp = "tessaric_d.chm";
constexpr const char* kEnglishHelp = "tessaric_e.chm";

// The menu texts of the table's rows: {caption, description} each, from the
// shell's menu section of the language files.
rt::ArrayRef menuTextRows(std::string_view windowClass, const rt::Array& table)
{
    std::vector<std::string> commands;
    commands.reserve(table.size());
    for (const rt::Usual& row : table) {
        const rt::ArrayRef fields = row.array();
        commands.push_back(fields && fields->size() > 1 ? (*fields)[1].text() : "");
    }
    rt::ArrayRef rows = rt::Array::make();
    for (MenuTexts& texts : GETSPRACHFILEMENUE(windowClass, commands))
        rows->push_back(rt::Array::of({std::move(texts.caption), texts.description.value_or("")}));
    return rows;
}

} // namespace

void WINSHELL::SPRACHE()
{
    m_texts = GETSPRACHFILETEXT(*this);
    setCaption(g_title + " " + g_version);
    if (m_menu && m_menuTable)
        m_menu->SPRACHEARRAY(menuTextRows(CLASSNAME(), *m_menuTable));
    // A new display replaces (and destroys) the one before.
    auto help = std::make_unique<gui::HELPDISPLAY>(
        g_root + (g_language == "ger" ? kGermanHelp : kEnglishHelp), this);
    help->ENABLEHTMLHELP(true);
    setHelpDisplay(std::move(help));
}

void WINSHELL::PROSPRACHE()
{
    const gui::WindowGuard<WINSHELL> self(*this);
    dialogs::DLGSPRACHE dialog(*this);
    dialog.SHOW();
    // A cancel, or the current language chosen again, changes nothing: no
    // text is read anew and the help display stays.
    if (self && dialog.RESULT() != 0 && dialog.CSPRACHE() != g_language)
        switchLanguage(dialog.CSPRACHE());
}

void WINSHELL::switchLanguage(const std::string& language)
{
    g_language = language;
    SPRACHE();
    if (g_mainWin) {
        g_mainWin->SPRACHE();
        sendToRegisteredWindows(&FollowsLanguage::SPRACHE);
    }
}

} // namespace frame
