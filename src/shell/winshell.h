// WINSHELL: the program's top-level window and the owner of everything else:
// the menu bar with its accelerators, the status bar, the help display, the
// message object and the register of open views; the main data window lives
// in its canvas. Start-up makes one, shows it (with the greeting picture and
// the start-up pause), and closing it ends the program: it saves the
// settings, closes every other window and releases the program-wide objects
// in a fixed order.
//
// The menu runs the shell's commands by their names (registered in the
// constructor): winshell_commands.cpp the Program and Actions menus, with
// the dialogs of the colours, the file tools, the printer set-up, the window
// output and the about box; winshell_language.cpp the language,
// winshell_windows.cpp the Window menu, winshell_help.cpp the Help menu,
// winshell_web.cpp the Web menu and the opening of addresses.
#pragma once

#include "frame/language_texts.h"
#include "frame/shell_services.h"
#include "graphics/windows/gtopappwindow.h"
#include "rt/usual.h"

#include <memory>
#include <string>
#include <string_view>

namespace gui {
class APP;
enum class HelpLookup;
} // namespace gui

namespace dialogs {
class DLGMSG;
}

namespace frame {

class MENUEXTRA;

class WINSHELL : public graphics::GTOPAPPWINDOW, public ShellServices {
public:
    // The size the shell takes when the settings hold no placement, and the
    // size the window arrangement gives it back.
    static constexpr int kDefaultWidth = 796;
    static constexpr int kDefaultHeight = 624;
    // The start-up pause, in passes of kPauseStep milliseconds.
    static constexpr int kGreetingPause = 4000;
    static constexpr int kShortPause = 500;
    static constexpr int kPauseStep = 100;

    // Builds the shell, hidden: it becomes g_shell, reads the language table
    // and the settings (and is placed by them), makes its status bar, menu
    // and message object and applies the language. `application` is told to
    // quit when the shell closes; null: nobody is (tests).
    explicit WINSHELL(gui::APP* application = nullptr);
    ~WINSHELL() override;

    std::string_view CLASSNAME() const override { return "WINSHELL"; }

    // Shows the shell, then holds the start-up pause: disabled, for 40 passes
    // (with the greeting on) or 5 of processing the pending events and
    // sleeping 100 ms; enabled again afterwards.
    void SHOW(int showState = gui::SHOWNORMAL) override;
    // The focus goes on into the data window.
    void ACTIVATE(gui::EVENT& event) override;
    // Fits the data window; minimising the shell minimises the registered
    // views, restoring it restores every view that is minimised then.
    void RESIZE(gui::EVENT& event) override;
    // Hands WM_SIZING, WM_EXITSIZEMOVE and WM_ACTIVATE on to the data window,
    // which as a child never gets them itself.
    win::LRESULT DISPATCH(gui::EVENT& event) override;
    // The greeting picture, once per run.
    void PAINT() override;
    // Asks before the end when g_confirmExit is on.
    bool QUERYCLOSE(gui::EVENT& event) override;
    // The end of the program, in this order: the settings are written; every
    // view is closed, the last registered first; the message object goes; the
    // data window is ended; the help display goes; the register, the brushes
    // and colours and the files' extents are released; the window closes and
    // the application is told to quit.
    void CLOSE(gui::EVENT& event) override;
    // The selected menu entry's description shows in the status bar.
    void MENUSELECT(std::string_view description) override;

    // ShellServices
    gui::WINDOW& window() override { return *this; }
    // Hands the address to the desktop (ShellExecuteA "open"); an empty one
    // is the maker's home page in the program's language. Nothing is
    // reported when no program opens it.
    void OPENURL(const std::string& address) override;
    void PROFILSICHERN() override;
    void PROBEENDEN() override;
    void HILURHEBERHINWEIS() override;
    void CHECKITEM(std::string_view key) override;
    void UNCHECKITEM(std::string_view key) override;
    void DISABLEALLITEMS() override;
    void ENABLEALLITEMS() override;
    bool PRODRUCKEREINSTELLEN(bool notice = false) override;

    // Applies g_language to the shell: its texts, caption, menu texts, and a
    // new help display for the language's help file.
    void SPRACHE();
    // The language dialog; a language chosen that differs from g_language
    // becomes the program's (switchLanguage).
    void PROSPRACHE();
    // g_language := `language`, then the shell, the data window and every
    // registered view that follows a language switch read their texts anew.
    void switchLanguage(const std::string& language);

    // Sets the check marks of the three option entries from the settings.
    void MENUESHELL();
    // The menu table becomes the shell's (shell_menu_table.h).
    void SETMENUEITEMS();

    // The menu's commands.
    void PROFARBENEINSTELLEN();
    void PROEDITOREINSTELLEN();
    void PROTOOLTIPEINSTELLEN();
    void PROBEGRUESSUNG();
    void PROENDENACHFRAGE();
    void PRODRUCKERG();
    void PROSAVEERG();
    // The window-output dialog over the shell: printing the windows, or
    // saving their pictures.
    void PRODRUCKFEN();
    void PROSAVEFEN();
    void PRODATEIBEARBPROTO();
    // Open the view when it is not registered (through its maker, see
    // setViewMaker), else ask it to close.
    void PROFLAECHEN();
    void PROPOLYGUELT();
    // The visible views in a cascade from (10, 10) from the upper left in
    // steps of 20, in the order they registered, then the shell at the next
    // step in its default size, on top.
    void FENFENSTERANORDNEN();
    // Asks every view to close, the last registered first.
    void FENFENSTERSCHLIESSEN();
    // The help of the program's language: the topic of adding validity areas
    // (by its keyword), the contents, the index.
    void HILTESSARIC();
    void HILHANDBUCHINDEX();
    void HILSCHLAGWORT();
    // The maker's pages in the program's language: product information,
    // questions and answers, the reference, the version history.
    void WWWONLINEINFO();
    void WWWFAQ();
    void WWWREFERENZ1();
    void WWWHISTORIE();

    // The shell's numbered texts (text n is text(n)).
    const NumberedTexts& texts() const override { return m_texts; }

    // Lets the user choose a folder, starting in the protocol's: its full
    // path as chosen, case kept, with a trailing "/", or "" after a cancel.
    std::string GETFOLDER();
    // The menu table and the menu built from it; both empty after CLOSE.
    const rt::ArrayRef& menuTable() const { return m_menuTable; }
    const std::shared_ptr<MENUEXTRA>& shellMenu() const { return m_menu; }
    // Whether the shell is minimised and has minimised the views with it.
    bool minimisedWithViews() const { return m_minimisedWithViews; }

private:
    void makeStatusBar();
    void registerCommands();
    // Switches a logical setting and the check mark of its entry.
    void toggleSetting(bool& setting, std::string_view key);
    // Closes the view registered under `name`, or makes a new one.
    void toggleView(std::string_view name);
    void showHelp(std::string_view topic, gui::HelpLookup lookup);
    // Shows every registered view whose minimised state is `minimised` in
    // `showState`, processing the pending events after each.
    void showRegisteredWindows(bool minimised, int showState);

    gui::APP* m_application; // not owned
    // The message object; g_msg points to it while it lives.
    std::unique_ptr<dialogs::DLGMSG> m_msg;
    rt::ArrayRef m_menuTable;
    std::shared_ptr<MENUEXTRA> m_menu;
    NumberedTexts m_texts;
    bool m_minimisedWithViews = false;
};

} // namespace frame
