/*
 * Keeps the bar's items in a vector in display order, with the message area first and the clock
 * last when present, and maps each item to the control part of the same index. layOut recomputes
 * every part's right edge from the widths and sends every text again; setPartText sends one text.
 * Messages go through SETMESSAGE, which records the last text of its kind, fills the table, shows
 * the text and may arm the time-out. One one-second timer, started by DISPLAYTIME or by arming the
 * time-out, drives both the clock and the time-out count in tick.
 */
#include "gui/windows/statusbar.h"

#include "gui/windows/same_name.h"
#include "rt/dates.h"
#include "rt/strings.h"
#include "win/controls/status_bar.h"
#include "win/gdi.h"
#include "win/message/timers.h"
#include "win/system/sound.h"
#include "win/window.h"
#include "win/window/window_geometry.h"

#include <algorithm>

namespace gui {

namespace {

constexpr win::UINT kTickMilliseconds = 1000;
// Room beside a text in its part: the gap before the part, the part's frame
// and the text's indent on both sides.
constexpr int kTextRoom = 12;

// A static empty value, so out-of-range kinds can still be answered with a reference.
const std::optional<std::string>& noText()
{
    static const std::optional<std::string> none;
    return none;
}

bool isKind(int kind)
{
    return kind >= 1 && kind <= 4;
}

} // namespace

STATUSBAR::STATUSBAR(WINDOW& owner)
    : WINDOW(&owner)
    , m_clock([] { return std::time(nullptr); })
{
    // Made with zero size; the status control places itself along its parent's bottom edge.
    attach(win::CreateWindowExA(0, win::STATUSCLASSNAMEA, "", win::WS_CHILD | win::WS_VISIBLE, 0, 0, 0, 0,
               owner.HANDLE(), nullptr, nullptr, nullptr),
        true);
}

win::LRESULT STATUSBAR::DISPATCH(EVENT& event)
{
    switch (event.MESSAGE()) {
    case win::WM_TIMER:
        // Other timers on this window go to the base handling.
        if (event.WPARAM() != kTickTimerId)
            break;
        tick();
        return 0;
    case win::WM_SIZE: {
        // The base handling runs first so the control has its new width before the parts are
        // computed against it.
        const win::LRESULT result = WINDOW::DISPATCH(event);
        layOut();
        return result;
    }
    default:
        break;
    }
    return WINDOW::DISPATCH(event);
}

std::optional<std::size_t> STATUSBAR::indexOf(std::string_view itemName) const
{
    const auto found = std::find_if(m_items.begin(), m_items.end(),
        [itemName](const Item& each) { return sameName(each.item.NAMESYM, itemName); });
    if (found == m_items.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - m_items.begin());
}

int STATUSBAR::partOf(std::string_view itemName) const
{
    const auto index = indexOf(itemName);
    return index ? static_cast<int>(*index) : -1;
}

void STATUSBAR::DISPLAYMESSAGE()
{
    if (!m_hasMessageArea) {
        // Inserted at the front so it is part 0; its width stays 0 because layOut gives it
        // whatever the other items leave.
        m_items.insert(m_items.begin(), Item{{std::string(MESSAGEAREA), 0, 0}, {}});
        m_hasMessageArea = true;
    }
    if (!m_messageTable)
        m_messageTable.emplace();
    layOut();
}

void STATUSBAR::ADDITEM(const STATUSBARITEM& item)
{
    if (const auto index = indexOf(item.NAMESYM)) {
        m_items[*index].item.WIDTH = item.WIDTH;
        m_items[*index].item.STYLE = item.STYLE;
    } else {
        // New items go before the clock so that the clock stays the last item.
        m_items.insert(m_hasClock ? m_items.end() - 1 : m_items.end(), Item{item, {}});
    }
    layOut();
}

void STATUSBAR::DISPLAYTIME()
{
    if (!m_hasClock) {
        // The clock's width is measured once, when it is switched on.
        m_items.push_back(Item{{std::string(TIMEAREA), clockWidth(), 0}, {}});
        m_hasClock = true;
        layOut();
    }
    // The time shows at once instead of waiting for the first tick.
    m_items.back().text = rt::TimeText(m_clock());
    setPartText(m_items.size() - 1);
    startTicking();
}

int STATUSBAR::clockWidth() const
{
    const win::HDC hdc = win::GetDC(HANDLE());
    if (!hdc)
        return 0;
    // Measured with the control's own font, the font the part will be drawn in.
    const win::HGDIOBJ previous = win::SelectObject(
        hdc, reinterpret_cast<win::HFONT>(win::SendMessageA(HANDLE(), win::WM_GETFONT, 0, 0)));
    win::SIZE extent{};
    win::GetTextExtentPoint32A(hdc, "00:00:00", 8, &extent);
    win::SelectObject(hdc, previous);
    win::ReleaseDC(HANDLE(), hdc);
    return extent.cx + kTextRoom;
}

void STATUSBAR::layOut()
{
    if (!HANDLE() || m_items.empty())
        return;
    win::RECT client;
    win::GetClientRect(HANDLE(), &client);
    // The message area, the first item, takes what the others leave.
    const std::size_t first = m_hasMessageArea ? 1 : 0;
    int fixed = 0;
    for (std::size_t i = first; i < m_items.size(); ++i)
        fixed += m_items[i].item.WIDTH;
    // For example, a width of 500 with items of 100 and 80 starts at 320, giving right edges 320,
    // 420 and 500, and the last becomes -1; without a message area the edges are just running sums
    // of the widths.
    int right = m_hasMessageArea ? std::max(0, static_cast<int>(client.right) - fixed) : 0;
    std::vector<int> rights;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (i >= first)
            right += m_items[i].item.WIDTH;
        rights.push_back(right);
    }
    // With a message area the last part keeps to the right edge.
    if (m_hasMessageArea)
        rights.back() = -1;
    win::SendMessageA(
        HANDLE(), win::SB_SETPARTS, rights.size(), reinterpret_cast<win::LPARAM>(rights.data()));
    for (std::size_t i = 0; i < m_items.size(); ++i)
        setPartText(i);
}

void STATUSBAR::setPartText(std::size_t index)
{
    const Item& each = m_items[index];
    // SB_SETTEXT takes the part index in the low byte of wParam and the drawing type in the high
    // byte, so the two are ORed together.
    win::SendMessageA(HANDLE(), win::SB_SETTEXTA, index | each.item.STYLE,
        reinterpret_cast<win::LPARAM>(each.text.c_str()));
}

void STATUSBAR::SETTEXT(std::string_view text, std::string_view itemName)
{
    const auto index = indexOf(itemName);
    if (!index)
        return;
    m_items[*index].text = std::string(text);
    setPartText(*index);
}

std::string STATUSBAR::itemText(std::string_view itemName) const
{
    const auto index = indexOf(itemName);
    return index ? m_items[*index].text : std::string();
}

const std::optional<std::string>& STATUSBAR::lastText(int kind) const
{
    return isKind(kind) ? m_lastTexts[static_cast<std::size_t>(kind - 1)] : noText();
}

const std::optional<std::string>& STATUSBAR::messageEntry(int kind) const
{
    return m_messageTable && isKind(kind) ? (*m_messageTable)[static_cast<std::size_t>(kind - 1)] : noText();
}

void STATUSBAR::setMessageEntry(int kind, const std::string& text)
{
    if (m_messageTable && isKind(kind))
        (*m_messageTable)[static_cast<std::size_t>(kind - 1)] = text;
}

void STATUSBAR::takeLastText(const std::string& text, int kind)
{
    if (!isKind(kind))
        return;
    m_lastTexts[static_cast<std::size_t>(kind - 1)] = text;
    // Only a non-blank error text beeps, so clearing an error stays silent.
    if (kind == 4 && m_errorBeep && !rt::AllTrim(text).empty())
        win::MessageBeep(0xFFFFFFFF);
}

void STATUSBAR::showMessage(const std::string& text, int kind)
{
    SETTEXT(text, MESSAGEAREA);
    m_shownKind = kind;
    m_timeOutCount = 0;
}

void STATUSBAR::armTimeOut()
{
    if (m_timeOut < 1)
        return;
    m_timeOutArmed = true;
    startTicking();
}

void STATUSBAR::SETMESSAGE(const std::optional<std::string>& text, int kind)
{
    if (!text || !hasMessageTable() || !isKind(kind))
        return;
    takeLastText(*text, kind);
    setMessageEntry(kind, *text);
    // An empty text counts as no message shown, so the shown kind becomes 0.
    showMessage(*text, text->empty() ? 0 : kind);
    // Menu descriptions never arm the time-out.
    if (kind != 1)
        armTimeOut();
}

void STATUSBAR::startTicking()
{
    if (m_ticking || !HANDLE())
        return;
    // m_ticking stays false if SetTimer fails, so a later call tries again.
    m_ticking = win::SetTimer(HANDLE(), kTickTimerId, kTickMilliseconds, nullptr) != 0;
}

void STATUSBAR::tick()
{
    if (m_hasClock) {
        m_items.back().text = rt::TimeText(m_clock());
        setPartText(m_items.size() - 1);
    }
    if (!m_timeOutArmed)
        return;
    // A TIMEOUT lowered to 0 after arming disarms at the next tick.
    if (m_timeOut < 1) {
        m_timeOutArmed = false;
        return;
    }
    // For example, with TIMEOUT 3 the third tick after the message empties the area, and that tick
    // comes 2 to 3 seconds after the message appeared, depending on where in the timer's second it
    // showed.
    if (++m_timeOutCount >= m_timeOut) {
        showMessage({}, 0);
        m_timeOutArmed = false;
    }
}

} // namespace gui
