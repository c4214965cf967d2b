// The shell's menu commands and the check marks of its options.
#include "dialogs/dlgeditor.h"
#include "dialogs/dlgfarben.h"
#include "dialogs/dlgurheber.h"
#include "frame/globals.h"
#include "frame/main_window.h"
#include "frame/menuextra.h"
#include "frame/shell_menu_table.h"
#include "frame/winshell.h"

namespace frame {

namespace {

// The entries whose check marks show the options.
constexpr const char* kTooltipEntry = "MENUE1_1_5";
constexpr const char* kGreetingEntry = "MENUE1_1_6";
constexpr const char* kExitQuestionEntry = "MENUE1_1_7";

struct Command {
    const char* name;
    void (WINSHELL::*method)();
};

// Every command of the shell's menu table, by the name the menu runs it by.
constexpr Command kCommands[] = {
    {"PROSPRACHE", &WINSHELL::PROSPRACHE},
    {"PROFARBENEINSTELLEN", &WINSHELL::PROFARBENEINSTELLEN},
    {"PROEDITOREINSTELLEN", &WINSHELL::PROEDITOREINSTELLEN},
    {"PRODRUCKEREINSTELLEN", &WINSHELL::PRODRUCKEREINSTELLEN},
    {"PROTOOLTIPEINSTELLEN", &WINSHELL::PROTOOLTIPEINSTELLEN},
    {"PROBEGRUESSUNG", &WINSHELL::PROBEGRUESSUNG},
    {"PROENDENACHFRAGE", &WINSHELL::PROENDENACHFRAGE},
    {"PROBEENDEN", &WINSHELL::PROBEENDEN},
    {"PRODRUCKERG", &WINSHELL::PRODRUCKERG},
    {"PROSAVEERG", &WINSHELL::PROSAVEERG},
    {"PRODRUCKFEN", &WINSHELL::PRODRUCKFEN},
    {"PROSAVEFEN", &WINSHELL::PROSAVEFEN},
    {"PRODATEIBEARBPROTO", &WINSHELL::PRODATEIBEARBPROTO},
    {"PROFLAECHEN", &WINSHELL::PROFLAECHEN},
    {"PROPOLYGUELT", &WINSHELL::PROPOLYGUELT},
    {"FENFENSTERANORDNEN", &WINSHELL::FENFENSTERANORDNEN},
    {"FENFENSTERSCHLIESSEN", &WINSHELL::FENFENSTERSCHLIESSEN},
    {"HILTESSARIC", &WINSHELL::HILTESSARIC},
    {"HILHANDBUCHINDEX", &WINSHELL::HILHANDBUCHINDEX},
    {"HILSCHLAGWORT", &WINSHELL::HILSCHLAGWORT},
    {"HILURHEBERHINWEIS", &WINSHELL::HILURHEBERHINWEIS},
    {"WWWONLINEINFO", &WINSHELL::WWWONLINEINFO},
    {"WWWFAQ", &WINSHELL::WWWFAQ},
    {"WWWREFERENZ1", &WINSHELL::WWWREFERENZ1},
    {"WWWHISTORIE", &WINSHELL::WWWHISTORIE},
};

} // namespace

void WINSHELL::registerCommands()
{
    for (const Command& each : kCommands)
        registerMethod(each.name, [this, method = each.method] { (this->*method)(); });
}

void WINSHELL::SETMENUEITEMS()
{
    m_menuTable = shellMenuTable();
}

void WINSHELL::MENUESHELL()
{
    if (g_tooltips)
        CHECKITEM(kTooltipEntry);
    if (g_greeting)
        CHECKITEM(kGreetingEntry);
    if (g_confirmExit)
        CHECKITEM(kExitQuestionEntry);
}

void WINSHELL::toggleSetting(bool& setting, std::string_view key)
{
    if (setting)
        UNCHECKITEM(key);
    else
        CHECKITEM(key);
    setting = !setting;
}

void WINSHELL::PROTOOLTIPEINSTELLEN()
{
    toggleSetting(g_tooltips, kTooltipEntry);
    if (g_mainWin)
        g_mainWin->TOOLTIPNEU();
    sendToRegisteredWindows(&FollowsTooltips::TOOLTIPNEU);
}

// Both take effect at the next start (the pause) and the next close (the
// question); the close writes them into the settings.
void WINSHELL::PROBEGRUESSUNG()
{
    toggleSetting(g_greeting, kGreetingEntry);
}

void WINSHELL::PROENDENACHFRAGE()
{
    toggleSetting(g_confirmExit, kExitQuestionEntry);
}

void WINSHELL::PROBEENDEN()
{
    ENDWINDOW(true);
}

void WINSHELL::PRODRUCKERG()
{
    if (g_mainWin)
        g_mainWin->BUTDRUCKERG();
}

void WINSHELL::PROSAVEERG()
{
    if (g_mainWin)
        g_mainWin->BUTSAVEERG();
}

void WINSHELL::PRODATEIBEARBPROTO()
{
    if (g_mainWin)
        g_mainWin->BUTEDITPROTODATEI();
}

void WINSHELL::FENFENSTERSCHLIESSEN()
{
    // The last row first: each view leaves the register as it closes, and
    // the rows still to be visited keep their places.
    for (std::size_t row = WINCOUNT(); row >= 1; --row) {
        gui::WINDOW* view = nullptr;
        if (WININDEX(row, &view, nullptr, nullptr, nullptr, nullptr)) {
            if (auto* closing = dynamic_cast<ClosesOnRequest*>(view))
                closing->BUTBEENDEN();
        }
    }
}

// The commands whose dialogs, views, help viewer and web pages come later:
// until then they do nothing.
void WINSHELL::PROFARBENEINSTELLEN()
{
    dialogs::DLGFARBEN dialog(*this);
    dialog.SHOW();
}
void WINSHELL::PROEDITOREINSTELLEN()
{
    dialogs::DLGEDITOR dialog(*this);
    dialog.SHOW();
}
void WINSHELL::PRODRUCKEREINSTELLEN()
{ }
void WINSHELL::PRODRUCKFEN()
{ }
void WINSHELL::PROSAVEFEN()
{ }
void WINSHELL::PROFLAECHEN()
{ }
void WINSHELL::PROPOLYGUELT()
{ }
void WINSHELL::FENFENSTERANORDNEN()
{ }
void WINSHELL::HILTESSARIC()
{ }
void WINSHELL::HILHANDBUCHINDEX()
{ }
void WINSHELL::HILSCHLAGWORT()
{ }
void WINSHELL::HILURHEBERHINWEIS()
{
    dialogs::DLGURHEBER dialog(*this);
    dialog.SHOW();
}
void WINSHELL::WWWONLINEINFO()
{ }
void WINSHELL::WWWFAQ()
{ }
void WINSHELL::WWWREFERENZ1()
{ }
void WINSHELL::WWWHISTORIE()
{ }
void WINSHELL::OPENURL(const std::string&)
{ }

} // namespace frame
