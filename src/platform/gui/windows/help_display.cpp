/*
 * Sends each help request to the HTML help API for the display's file, with the owner's window as
 * the caller when there is one. SHOW picks the API command from the lookup and the topic text,
 * then records that something was shown. DESTROY sends HH_CLOSE_ALL only if a SHOW got that far,
 * and only once.
 */
#include "gui/windows/help_display.h"

#include "gui/windows/window.h"
#include "win/system/html_help.h"

#include <utility>

namespace gui {

namespace {

// The topics that name the help's contents and index rather than a page.
constexpr std::string_view kContents = "HelpContents";
constexpr std::string_view kIndex = "HelpIndex";

} // namespace

HELPDISPLAY::HELPDISPLAY(std::string fileName, WINDOW* owner)
    : m_fileName(std::move(fileName))
    , m_owner(owner)
{ }

HELPDISPLAY::~HELPDISPLAY()
{
    DESTROY();
}

void HELPDISPLAY::SHOW(std::string_view topic, HelpLookup lookup)
{
    // Nothing is sent, and m_shown stays false, while HTML help is off or after DESTROY.
    if (!m_htmlHelp || m_destroyed)
        return;
    // A string copy is needed because a string_view need not end in a null, and the API takes C
    // strings.
    const std::string text(topic);
    // Without an owner the request is made with no caller window.
    const win::HWND caller = m_owner ? m_owner->HANDLE() : nullptr;
    // An ALINK lookup passes the topic as the keyword list, so the reserved contents and index
    // names have no meaning there.
    if (lookup == HelpLookup::ALINK) {
        win::HH_AKLINK link;
        link.pszKeywords = text.c_str();
        win::HtmlHelpA(
            caller, m_fileName.c_str(), win::HH_ALINK_LOOKUP, reinterpret_cast<win::DWORD_PTR>(&link));
    } else if (text == kContents) {
        win::HtmlHelpA(caller, m_fileName.c_str(), win::HH_DISPLAY_TOC, 0);
    } else if (text == kIndex) {
        win::HtmlHelpA(caller, m_fileName.c_str(), win::HH_DISPLAY_INDEX, 0);
    } else {
        win::HtmlHelpA(caller, m_fileName.c_str(), win::HH_DISPLAY_TOPIC,
            reinterpret_cast<win::DWORD_PTR>(text.c_str()));
    }
    // This is set after any request, whatever the API returned, so DESTROY will still close the
    // help windows.
    m_shown = true;
}

void HELPDISPLAY::DESTROY()
{
    if (m_destroyed)
        return;
    // This is set first, so later SHOW calls do nothing and a second DESTROY (the destructor's)
    // returns at once.
    m_destroyed = true;
    // Only a display that showed something has a viewer to close.
    if (m_shown && m_htmlHelp)
        win::HtmlHelpA(nullptr, nullptr, win::HH_CLOSE_ALL, 0);
}

} // namespace gui
