#include "shell/winshell.h"

#include "dialogs/dlgmsg.h"
#include "frame/globals.h"
#include "frame/icoapp_qd.h"
#include "frame/language_table.h"
#include "frame/main_window.h"
#include "frame/settings_profile.h"
#include "gui/dialogs/boxes.h"
#include "gui/windows/app.h"
#include "gui/windows/help_display.h"
#include "rt/dates.h"
#include "shell/menuextra.h"
#include "shell/shell_menu_table.h"
#include "shell/statusbar2.h"
#include "win/message/sleep.h"
#include "win/window.h"

#include <utility>
#include <vector>

namespace frame {

namespace {

constexpr const char* kDateItem = "SB_DATE";
// Wide enough for a date of the status bar's font.
constexpr int kDateItemWidth = 65;
// Seconds a control description or error text stays in the status bar.
constexpr int kStatusTimeOut = 7;
// The question before the end.
constexpr int kExitQuestion = 11;

} // namespace

WINSHELL::WINSHELL(gui::APP* application)
    : GTOPAPPWINDOW(nullptr)
    , m_application(application)
{
    g_shell = this;
    setIcon(std::make_shared<ICOAPP_QD>());
    // The shared printing device is not made here: its first user makes it,
    // so that starting needs no printer.
    makeStatusBar();
    ENABLEMAXBOX(false);
    WININIT();
    SPRACHENLADEN();
    // Needs the language table, to check the stored language.
    frame::PROFILLADEN(*this, kDefaultWidth, kDefaultHeight);
    m_msg = std::make_unique<dialogs::DLGMSG>();
    dialogs::g_msg = m_msg.get();
    SETMENUEITEMS();
    m_menu = MENUEXTRA::create(*this, m_menuTable, 0, {}, {}, {}, 2);
    MENUESHELL();
    SPRACHE();
    m_minimisedWithViews = false;
    registerCommands();
}

WINSHELL::~WINSHELL()
{
    if (g_shell == this)
        g_shell = nullptr;
}

void WINSHELL::makeStatusBar()
{
    setStatusBar(std::make_unique<STATUSBAR2>(*this));
    gui::STATUSBAR& bar = *STATUSBAR();
    bar.DISPLAYMESSAGE();
    bar.ADDITEM({kDateItem, kDateItemWidth, 0});
    // The date of the start; it is not updated.
    bar.SETTEXT(rt::DToC(rt::Date::Today()), kDateItem);
    bar.DISPLAYTIME();
    bar.setErrorMessageBeep(false);
    bar.setTimeOut(kStatusTimeOut);
}

void WINSHELL::SHOW(int showState)
{
    const gui::WindowGuard<WINSHELL> self(*this);
    GTOPAPPWINDOW::SHOW(showState);
    // The greeting shows meanwhile, and the user's input (a close too) is
    // refused.
    DISABLE();
    const int pause = g_greeting ? kGreetingPause : kShortPause;
    for (int elapsed = 1; elapsed <= pause; elapsed += kPauseStep) {
        gui::APP::ProcessPendingEvents();
        win::Sleep(kPauseStep);
        if (!self)
            return;
    }
    ENABLE();
}

void WINSHELL::ACTIVATE(gui::EVENT& event)
{
    GTOPAPPWINDOW::ACTIVATE(event);
    if (g_mainWin)
        g_mainWin->window().SETFOCUS();
}

void WINSHELL::RESIZE(gui::EVENT& event)
{
    GTOPAPPWINDOW::RESIZE(event);
    if (g_mainWin)
        g_mainWin->GROESSENEU();
    if (!ISICONIC() && m_minimisedWithViews) {
        m_minimisedWithViews = false;
        showRegisteredWindows(true, gui::SHOWRESTORE);
    } else if (ISICONIC() && !m_minimisedWithViews) {
        m_minimisedWithViews = true;
        showRegisteredWindows(false, gui::SHOWMINIMIZED);
    }
}

void WINSHELL::showRegisteredWindows(bool minimised, int showState)
{
    dropClosedWindows();
    if (!g_openWindows)
        return;
    std::vector<gui::WindowGuard<gui::WINDOW>> windows;
    for (const ChildWindowEntry& row : *g_openWindows)
        windows.push_back(row.window);
    for (const gui::WindowGuard<gui::WINDOW>& each : windows) {
        gui::WINDOW* view = each.get();
        if (view && view->ISICONIC() == minimised) {
            view->SHOW(showState);
            gui::APP::ProcessPendingEvents();
        }
    }
}

win::LRESULT WINSHELL::DISPATCH(gui::EVENT& event)
{
    const win::LRESULT result = GTOPAPPWINDOW::DISPATCH(event);
    switch (event.MESSAGE()) {
    case win::WM_SIZING:
    case win::WM_EXITSIZEMOVE:
    case win::WM_ACTIVATE:
        if (g_mainWin)
            win::SendMessageA(g_mainWin->window().HANDLE(), event.MESSAGE(), event.WPARAM(), event.LPARAM());
        break;
    default:
        break;
    }
    return result;
}

bool WINSHELL::QUERYCLOSE(gui::EVENT&)
{
    // A file action or the run is pumping events: the program does not end
    // under it.
    if (g_busy)
        return false;
    if (!g_confirmExit)
        return true;
    gui::TEXTBOX question(
        HANDLE(), g_title, m_texts.text(kExitQuestion), gui::BUTTONYESNO | gui::BOXICONQUESTIONMARK);
    return question.Show() == gui::BOXREPLYYES;
}

void WINSHELL::CLOSE(gui::EVENT& event)
{
    PROFILSICHERN();
    FENFENSTERSCHLIESSEN();
    if (m_msg) {
        // Clears g_msg.
        m_msg->DESTROY();
        m_msg.reset();
    }
    if (MainWindow* main = g_mainWin) {
        main->window().ENDWINDOW(true);
        g_mainWin = nullptr;
    }
    setHelpDisplay(nullptr);
    WINEXIT();
    releaseWindowColours();
    // The shared printing device goes here once printing makes one.
    m_menuTable.reset();
    m_texts = {};
    g_boxNTv2.clear();
    g_boxOut.clear();
    g_boxShape.clear();
    GTOPAPPWINDOW::CLOSE(event);
    if (m_application)
        m_application->Quit();
}

void WINSHELL::MENUSELECT(std::string_view description)
{
    if (gui::STATUSBAR* bar = STATUSBAR())
        bar->showMenuDescription(std::string(description));
}

void WINSHELL::PROFILSICHERN()
{
    frame::PROFILSICHERN(*this);
}

void WINSHELL::CHECKITEM(std::string_view key)
{
    if (m_menu)
        m_menu->CHECKITEM(std::string(key));
}

void WINSHELL::UNCHECKITEM(std::string_view key)
{
    if (m_menu)
        m_menu->UNCHECKITEM(std::string(key));
}

void WINSHELL::DISABLEALLITEMS()
{
    if (m_menu)
        m_menu->DISABLEALLITEMS();
}

void WINSHELL::ENABLEALLITEMS()
{
    if (m_menu)
        m_menu->ENABLEALLITEMS();
}

} // namespace frame
