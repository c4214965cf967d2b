// WAITBOX: a note window. A picture (icon or bitmap) beside a word-wrapped
// text, an optional countdown in the caption ("title -- 15") after which the
// window closes or hides, and an optional minimum time a text stays before
// the next one replaces it.
//
// The window has no owner: it is a top-level window placed in screen
// coordinates, and it is made hidden. Its 1000 ms timer (id 1) runs from
// its making to its end, also while it is hidden. A window that hides on
// close hides when the countdown ends or the user closes it, and comes back
// when it is shown again; another one is closed and destroyed.
#pragma once

#include "gui/controls/fixed_bitmap.h"
#include "gui/drawing/bitmap.h"
#include "gui/drawing/brush.h"
#include "gui/drawing/icon.h"
#include "gui/windows/app_window.h"
#include "gui/windows/control.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace dialogs {

// What a note window shows beside its text: nothing, one of the library's
// predefined icons (a number above 0), or an icon or bitmap that the window
// takes over.
using NotePicture
    = std::variant<std::monostate, int, std::unique_ptr<gui::ICON>, std::unique_ptr<gui::BITMAP>>;

struct WaitBoxSettings {
    // Seconds until the window closes; 0 or less: no countdown.
    int countdown = 0;
    // Where the text wraps, in pixels; below 100 counts as 100.
    int wrapWidth = 400;
    // The text area is always the wrap width wide, else as wide as the text.
    bool fixedWidth = false;
    // The picture stands right of the text, else left of it.
    bool pictureRight = false;
    // Closing (by the user or the countdown) hides the window.
    bool hideOnClose = false;
    // Seconds a text stays at least before the next one replaces it; kept
    // only for a window that hides on close and only below the countdown.
    int minimumTime = 0;
};

class WAITBOX : public gui::CHILDAPPWINDOW {
public:
    // The window, hidden, with its caption; a given text is laid out at
    // once. `owner` is taken for the library's signature only.
    WAITBOX(gui::WINDOW* owner, std::string_view caption, std::optional<std::string> text,
        NotePicture picture, const WaitBoxSettings& settings);
    ~WAITBOX() override;

    std::string_view CLASSNAME() const override { return "WAITBOX"; }

    // Lays the text out (see note_text_layout.h), sizes the window to it and
    // places the text and the picture; the window keeps its visibility.
    // When the minimum time of the shown text has not passed, it first waits
    // for the rest, processing events meanwhile; when the window has gone
    // by then (closed by its countdown or the user), nothing is laid out.
    void SETTEXT(std::string_view text);
    void setTextValue(std::string_view text) { SETTEXT(text); }

    // Restarts the countdown: the caption shows the full count again, and
    // the window closes at the sixteenth tick of a 15-second count. The
    // timer keeps its phase.
    void RESETTIMER();
    // The seconds left: the countdown less the ticks since the restart,
    // never below 0.
    int TIMER() const;

    // A new caption text; the seconds the caption shows stay.
    void setTitle(std::string_view caption);

    // The countdown's ticks.
    win::LRESULT DISPATCH(gui::EVENT& event) override;
    // A window that hides on close hides and stays; another one closes.
    bool QUERYCLOSE(gui::EVENT& event) override;
    // Shows the window in the middle of the screen, whatever the state, and
    // processes the pending events once.
    void SHOW(int showState = gui::SHOWNORMAL) override;
    // Destroys the picture, the text and the timer, then the window; safe
    // to call again.
    void DESTROY() override;

    // The text control and the picture's control (null without picture).
    const gui::FIXEDTEXT* label() const { return m_label.get(); }
    const gui::CONTROL* pictureControl() const;

private:
    void takePicture(NotePicture picture);
    void showCount(int seconds);
    void placeControls(int textWidth, int textHeight, int areaWidth, int offset);

    int m_countdown = 0;
    int m_elapsed = 0;
    int m_minimumTime = 0;
    int m_wrapWidth = 400;
    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
    // The seconds the caption shows, and the text before them.
    int m_shownSeconds = 0;
    std::string m_captionStem;
    bool m_fixedWidth = false;
    bool m_pictureRight = false;
    bool m_hideOnClose = false;
    bool m_timerRunning = false;
    std::shared_ptr<gui::BRUSH> m_background;
    std::unique_ptr<gui::FIXEDTEXT> m_label;
    std::shared_ptr<gui::ICON> m_icon;
    std::unique_ptr<gui::FIXEDICON> m_iconControl;
    std::shared_ptr<gui::BITMAP> m_bitmap;
    std::unique_ptr<gui::FIXEDBITMAP> m_bitmapControl;
};

} // namespace dialogs
