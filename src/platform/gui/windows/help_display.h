// HELPDISPLAY: a window's help display, made for one compiled help file and
// its owner. SHOW asks the help for a topic; ENABLEHTMLHELP switches on the
// HTML help, through which every request goes (win/system/html_help.h): the
// layer's help viewer for the file opens at the topic, owned by the owner's
// top-level window.
#pragma once

#include <string>
#include <string_view>

namespace gui {

class WINDOW;

// How SHOW finds its topic: by an associative keyword (ALINK) or as the
// path of a page inside the help file.
enum class HelpLookup { Page, ALINK };
inline constexpr HelpLookup ALINK = HelpLookup::ALINK;

class HELPDISPLAY {
public:
    // `owner` may be null; it must outlive the display (a window owns its
    // display, see WINDOW::setHelpDisplay).
    HELPDISPLAY(std::string fileName, WINDOW* owner);
    ~HELPDISPLAY();
    HELPDISPLAY(const HELPDISPLAY&) = delete;
    HELPDISPLAY& operator=(const HELPDISPLAY&) = delete;

    void ENABLEHTMLHELP(bool enable = true) { m_htmlHelp = enable; }
    bool htmlHelpEnabled() const { return m_htmlHelp; }
    const std::string& fileName() const { return m_fileName; }

    // Asks for the topic; nothing without HTML help or after DESTROY. As a
    // page, "HelpContents" names the contents and "HelpIndex" the index.
    void SHOW(std::string_view topic, HelpLookup lookup = HelpLookup::Page);
    // Closes what the display opened; safe to call again. The destructor
    // calls it.
    void DESTROY();

private:
    std::string m_fileName;
    WINDOW* m_owner; // not owned
    bool m_htmlHelp = false;
    bool m_destroyed = false;
    bool m_shown = false;
};

} // namespace gui
