// The shell's menu commands and the check marks of its options.
#include "dialogs/dlgeditor.h"
#include "dialogs/dlgfarben.h"
#include "dialogs/dlgmsg.h"
#include "dialogs/dlgurheber.h"
#include "frame/funclib/folder_choice.h"
#include "frame/globals.h"
#include "frame/main_window.h"
#include "shell/menuextra.h"
#include "shell/shell_menu_table.h"
#include "shell/winshell.h"
#include "views/dlgfenout.h"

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
    // A command that arrives while a file action or the run pumps events (one
    // chosen just before the menu was greyed) is refused, never nested.
    for (const Command& each : kCommands)
        registerMethod(each.name, [this, method = each.method] {
            if (!g_busy)
                (this->*method)();
        });
    // From the menu, a cancelled set-up needs no notice.
    registerMethod("PRODRUCKEREINSTELLEN", [this] {
        if (!g_busy)
            PRODRUCKEREINSTELLEN(false);
    });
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

bool WINSHELL::PRODRUCKEREINSTELLEN(bool notice)
{
    if (!g_printer)
        g_printer.emplace();
    if (!g_printer->ISVALID()) {
        if (dialogs::g_msg)
            dialogs::g_msg->MELDUNGFEHLER(m_texts.text(1));
        return false;
    }
    const gui::PRINTINGDEVICE before = *g_printer;
    if (g_printer->SETUP(HANDLE()))
        return true;
    *g_printer = before;
    if (notice && dialogs::g_msg)
        dialogs::g_msg->MELDUNGHINWEIS(m_texts.text(16));
    return false;
}

std::string WINSHELL::GETFOLDER()
{
    return chooseFolder(this, g_title + " -- " + m_texts.text(15), g_dirProto);
}

void WINSHELL::PRODRUCKFEN()
{
    views::DLGFENOUT dialog(*this, views::DLGFENOUT::kPrint);
    dialog.SHOW();
}

void WINSHELL::PROSAVEFEN()
{
    views::DLGFENOUT dialog(*this, views::DLGFENOUT::kSave);
    dialog.SHOW();
}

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

void WINSHELL::HILURHEBERHINWEIS()
{
    dialogs::DLGURHEBER dialog(*this);
    dialog.SHOW();
}

} // namespace frame
