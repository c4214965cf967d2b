// What the windows below the shell (dialogs, the data window, the views) ask
// of it, without including the shell: its window, its register of open
// views, the makers of the views, its menu's entries by key, the settings'
// saving and web addresses; and the small interfaces by which a registered
// window tells that it follows the shell's broadcasts.
#pragma once

#include "frame/language_texts.h"
#include "gui/windows/window_guard.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gui {
class WINDOW;
}

namespace frame {

// One row of the register of open views.
struct ChildWindowEntry {
    // Weak: a view that is gone without leaving the register is no row any
    // more (see dropClosedWindows).
    gui::WindowGuard<gui::WINDOW> window;
    std::string name; // the register name, WINGET's key ("FLAECHEN", "POLYGUELT")
    int id = 0;
    std::string fileStem; // the stem of its picture files
    int outputType = 0;
};

// The open views in the order they registered, oldest first; none before
// the shell's WININIT and after its WINEXIT. Only the GUI thread touches it.
extern std::optional<std::vector<ChildWindowEntry>> g_openWindows;

// Drops the rows whose window object is gone.
void dropClosedWindows();

// A registered window that has the method of a broadcast derives from its
// interface; the shell asks each row's window with dynamic_cast.
class FollowsLanguage {
public:
    virtual ~FollowsLanguage() = default;
    virtual void SPRACHE() = 0;
};
class FollowsTooltips {
public:
    virtual ~FollowsTooltips() = default;
    virtual void TOOLTIPNEU() = 0;
};
class FollowsColours {
public:
    virtual ~FollowsColours() = default;
    virtual void FARBENNEU() = 0;
};
// A view that closes itself (and leaves the register) when asked.
class ClosesOnRequest {
public:
    virtual ~ClosesOnRequest() = default;
    virtual void BUTBEENDEN() = 0;
};

// Calls `method` of every registered window, first row to last, that is
// still there, has the method (is a Follower) and, when `only` is given,
// whose row it accepts. The rows are taken before the first call, so a call
// that changes the register does not disturb the walk.
template<class Follower>
void sendToRegisteredWindows(void (Follower::*method)(), bool (*only)(const ChildWindowEntry&) = nullptr)
{
    if (!g_openWindows)
        return;
    std::vector<gui::WindowGuard<gui::WINDOW>> windows;
    for (const ChildWindowEntry& row : *g_openWindows) {
        if (!only || only(row))
            windows.push_back(row.window);
    }
    for (const gui::WindowGuard<gui::WINDOW>& each : windows) {
        if (auto* follower = dynamic_cast<Follower*>(each.get()))
            (follower->*method)();
    }
}

// The maker's web site, which every page name of the program follows.
inline constexpr std::string_view kWebSite = "https://www.tessaric.invalid/";
// The address of one of the site's pages in the program's language: the
// German page when g_language is "ger", the English one for every other.
std::string webPage(std::string_view germanPage, std::string_view englishPage);

// Makes a new view and shows it; the view registers itself (REGISTERCHILD)
// and checks its menu entry, and undoes both when it closes.
using ViewMaker = std::function<void()>;

class ShellServices {
public:
    virtual ~ShellServices() = default;

    // The shell's window: the owner of dialogs and views, with its help
    // display, status bar and menu.
    virtual gui::WINDOW& window() = 0;

    // Opens an address in the user's browser or mail program; an empty one
    // opens the maker's home page.
    virtual void OPENURL(const std::string& address) = 0;
    // Writes [Config] back into the settings file.
    virtual void PROFILSICHERN() = 0;
    // Ends the program: the shell closes, and everything with it.
    virtual void PROBEENDEN() = 0;
    // The about box.
    virtual void HILURHEBERHINWEIS() = 0;

    // The menu's entries by their keys ("MENUE1_3_1"); a key no entry has
    // changes nothing.
    virtual void CHECKITEM(std::string_view key) = 0;
    virtual void UNCHECKITEM(std::string_view key) = 0;
    virtual void DISABLEALLITEMS() = 0;
    virtual void ENABLEALLITEMS() = 0;

    // The shell's numbered texts (text n is texts().text(n)): the messages
    // that windows below it show in its words.
    virtual const NumberedTexts& texts() const = 0;
    // The printer set-up on g_printer (made for the default printer when
    // there is none): true when the user confirmed it. A cancel leaves the
    // printer as it was, and with `notice` says that nothing is printed; a
    // printer that is not there shows the shell's error and gives false.
    virtual bool PRODRUCKEREINSTELLEN(bool notice = false) = 0;

    // The register of open views (g_openWindows). Rows count from 1.
    // WININIT: an empty register; WINEXIT: none (after every view closed).
    void WININIT();
    void WINEXIT();
    // Appends a row; nothing is checked.
    void REGISTERCHILD(gui::WINDOW& window, std::string name, int id, std::string fileStem, int outputType);
    // Removes the first row of the window, if any; then, whether or not one
    // was removed, the window of the last row comes to the top.
    void REMOVECHILD(const gui::WINDOW& window);
    // The window of the first row named `name`; false (and `window` left as
    // it was) when no row has the name.
    bool WINGET(std::string_view name, gui::WINDOW*& window);
    std::size_t WINCOUNT();
    // Row n (1 to WINCOUNT()): each output that is not null receives its
    // element; false, with every output left alone, for any other n.
    bool WININDEX(std::size_t n, gui::WINDOW** window, std::string* name, int* id, std::string* fileStem,
        int* outputType);

    // The makers of the views by their register names ("FLAECHEN",
    // "POLYGUELT"): the views are built apart from the shell and hand their
    // makers in when the program starts. A later maker for a name replaces the
    // one before; an empty one takes it away.
    void setViewMaker(std::string_view name, ViewMaker maker);
    // Makes and shows a new view of the name; false when no maker is set.
    bool makeView(std::string_view name) const;

private:
    std::map<std::string, ViewMaker, std::less<>> m_viewMakers;
};

// The shell while it exists, else null. Not owned here: the shell's window
// owns the shell, which sets this when it is made and clears it when it goes.
extern ShellServices* g_shell;

} // namespace frame
