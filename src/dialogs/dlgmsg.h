// DLGMSG: the program's one message object. Errors, successes and notices
// show in three note windows (WAITBOX) at the top-left corner of the screen:
// a message puts its box at (10, 10), above the other visible boxes, which
// close up below it, plays a system sound and restarts the box's 15-second
// countdown, after which the box hides. Showing a box never takes the
// activation from the window the user works in; the close box hides a box.
//
// The box titles are texts 1 to 3 of section DLGMSG_STRING. Before each
// message the object reads them anew when the language has changed since,
// and gives the boxes their new titles.
#pragma once

#include "dialogs/waitbox.h"
#include "frame/language_texts.h"
#include "gui/windows/window_guard.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace dialogs {

class DLGMSG {
public:
    // Reads the texts and makes the three boxes, hidden.
    DLGMSG();
    ~DLGMSG();
    DLGMSG(const DLGMSG&) = delete;
    DLGMSG& operator=(const DLGMSG&) = delete;

    // Destroys the boxes and drops the texts; clears g_msg when it points
    // here. Safe to call again.
    void DESTROY();
    // Reads the texts of the current language and gives the boxes their
    // titles.
    void SPRACHE();

    // Shows the text in the error box and plays the sound (default
    // "SystemHand"). With `always` false nothing happens once an error was
    // shown (see STATUSFEHLER).
    void MELDUNGFEHLER(std::string_view text, std::optional<std::string> sound = {}, bool always = true);
    // The same in the success box (default "SystemAsterisk") and the notice
    // box (default "SystemExclamation").
    void MELDUNGERFOLG(std::string_view text, std::optional<std::string> sound = {});
    void MELDUNGHINWEIS(std::string_view text, std::optional<std::string> sound = {});
    void HIDEFEHLER();
    void HIDEERFOLG();
    void HIDEHINWEIS();

    // The text last put into the error box; "xxx" before the first.
    std::string GETFEHLER() const;
    // Whether an error was shown; a given value replaces the answer first.
    bool STATUSFEHLER(std::optional<bool> set = {});

    // How the boxes are made: 15 seconds, the text wrapped at 300 pixels in
    // an area as wide, the bitmap on the right, hidden on close.
    static WaitBoxSettings boxSettings();

    // The boxes; null after DESTROY.
    WAITBOX* errorBox() const { return m_boxes[kError].window.get(); }
    WAITBOX* successBox() const { return m_boxes[kSuccess].window.get(); }
    WAITBOX* noticeBox() const { return m_boxes[kNotice].window.get(); }

private:
    enum Kind { kError, kSuccess, kNotice, kKinds };
    struct Box {
        // Each box is owned by its window (see gui::makeOwnedByWindow).
        gui::WindowGuard<WAITBOX> window;
        std::string lastText = "xxx";
    };

    void show(Kind kind, std::string_view text, const std::string& sound);
    void hide(Kind kind);

    frame::NumberedTexts m_texts;
    bool m_errorShown = false;
    // The language the texts were read in.
    std::string m_textLanguage;
    std::array<Box, kKinds> m_boxes;
};

// The message object while the shell lives; the shell owns it. Not owned.
extern DLGMSG* g_msg;

} // namespace dialogs
