// STATUSBAR: the library's status bar, a status bar control at the bottom of
// its owner's client area (win/controls/status_bar.h), divided into items.
// A window owns its status bar (WINDOW::setStatusBar) and destroys it with
// itself; the bar follows the owner's size.
//
// Items, from left to right: the message area (DISPLAYMESSAGE) taking the
// width the others leave, the items of ADDITEM in the order they came, and
// the clock (DISPLAYTIME). An item's width is in pixels, the unit of the
// control's parts; it holds the item's text with the part's frame.
//
// Messages: the message area shows one message at a time, of a kind 1 to 4
// (1 menu description, 2 control description, 3 permanent text, 4 error
// text). SETMESSAGE offers one; here every message shows at once, and a
// derived bar decides by its own rule. The bar remembers the last text of
// each kind, and a table with an entry per kind that the rule keeps.
//
// The time-out: a message of kind 2 to 4 arms it when TIMEOUT is 1 or more.
// A tick every second counts while it is armed; showing a message starts the
// count anew. When the count reaches TIMEOUT, the message area is emptied,
// the shown kind becomes 0 and the time-out is disarmed; the table keeps its
// entries. So a message goes TIMEOUT - 1 to TIMEOUT seconds after it showed.
// The same tick sets the clock's text, HH:MM:SS on 24 hours.
#pragma once

#include "gui/windows/window.h"

#include <array>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gui {

// The item name of the message area.
inline constexpr std::string_view MESSAGEAREA = "MESSAGEAREA";
// The item name of the clock.
inline constexpr std::string_view TIMEAREA = "TIMEAREA";

struct STATUSBARITEM {
    std::string NAMESYM; // compared without case
    int WIDTH = 0; // pixels
    win::UINT STYLE = 0; // the part's drawing type: 0 sunken, SBT_NOBORDERS, SBT_POPOUT
};

class STATUSBAR : public WINDOW {
public:
    // A status bar at the bottom of the owner's client area.
    explicit STATUSBAR(WINDOW& owner);

    win::LRESULT DISPATCH(EVENT& event) override;

    // Switches the message area on (the first item) and makes the message table.
    void DISPLAYMESSAGE();
    // Adds an item at the right of the others (left of the clock); an item of
    // the same name takes the new width and style.
    void ADDITEM(const STATUSBARITEM& item);
    // Switches the clock on (the last item) and starts the tick.
    void DISPLAYTIME();
    // The text of an item; nothing for an item the bar does not have.
    void SETTEXT(std::string_view text, std::string_view itemName = MESSAGEAREA);
    // The text an item shows; empty for an item the bar does not have.
    std::string itemText(std::string_view itemName) const;
    // The item's part in the control (SB_GETRECT); -1 when there is none.
    int partOf(std::string_view itemName) const;

    // Offers a message of a kind (1 to 4); a null text, a kind outside 1 to 4
    // or a bar without message area changes nothing.
    virtual void SETMESSAGE(const std::optional<std::string>& text, int kind = 1);
    // A menu description of the item under the mouse: a message of kind 1.
    void showMenuDescription(const std::string& description) { SETMESSAGE(description, 1); }

    // The description of the control under the mouse: a message of kind 2.
    const std::optional<std::string>& CONTROLTEXT() const { return lastText(2); }
    void setControlText(const std::optional<std::string>& text) { SETMESSAGE(text, 2); }

    // Whether an error text (kind 4) beeps (MessageBeep(0xFFFFFFFF)); on at first.
    bool ERRORMESSAGEBEEP() const { return m_errorBeep; }
    void setErrorMessageBeep(bool beep) { m_errorBeep = beep; }
    // Seconds until a message of kind 2 to 4 goes; 0 (at first): never.
    int TIMEOUT() const { return m_timeOut; }
    void setTimeOut(int seconds) { m_timeOut = seconds; }

    // The kind of the message shown, 0 when none is.
    int shownKind() const { return m_shownKind; }
    // The last text offered of a kind 1 to 4; none before the first.
    const std::optional<std::string>& lastText(int kind) const;
    bool timeOutArmed() const { return m_timeOutArmed; }

    // What the clock reads; the system's time unless a test sets another.
    void setClock(std::function<std::time_t()> clock) { m_clock = std::move(clock); }
    // The id of the one-second timer (WM_TIMER to the bar's window).
    static constexpr win::UINT_PTR kTickTimerId = 1;

protected:
    // The message table, an entry per kind 1 to 4.
    bool hasMessageTable() const { return m_messageTable.has_value(); }
    const std::optional<std::string>& messageEntry(int kind) const;
    void setMessageEntry(int kind, const std::string& text);
    // The text becomes the last of its kind; an error text that is not blank
    // beeps when ERRORMESSAGEBEEP is on.
    void takeLastText(const std::string& text, int kind);
    // The message area shows the text as the kind (0: none), and the
    // time-out count starts anew.
    void showMessage(const std::string& text, int kind);
    // Arms the time-out when TIMEOUT is 1 or more.
    void armTimeOut();

private:
    struct Item {
        STATUSBARITEM item;
        std::string text;
    };
    // Where the item of that name is; none when the bar has no such item.
    std::optional<std::size_t> indexOf(std::string_view itemName) const;
    // The parts of the control for the items and the bar's width, and their texts.
    void layOut();
    void setPartText(std::size_t index);
    int clockWidth() const;
    void tick();
    void startTicking();

    std::vector<Item> m_items;
    bool m_hasMessageArea = false;
    bool m_hasClock = false;
    std::optional<std::array<std::optional<std::string>, 4>> m_messageTable;
    std::array<std::optional<std::string>, 4> m_lastTexts;
    int m_shownKind = 0;
    int m_timeOutCount = 0;
    bool m_timeOutArmed = false;
    int m_timeOut = 0;
    bool m_errorBeep = true;
    bool m_ticking = false;
    std::function<std::time_t()> m_clock;
};

} // namespace gui
