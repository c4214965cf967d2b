/*
 * Replaces an 8-bit edit control's window by a wide-character Edit window that copies its styles,
 * place, parent, id, font and text. Callers exchange text with it as little-endian UTF-16 byte
 * strings. The constructor sends EditRecreateMessage, DISPATCH answers it with _RECREATE, and SHOW
 * calls _RECREATE only while no replacement has yet succeeded; m_recreated records the success.
 * Text goes in through unitsOf, which pairs bytes into units, and comes out through bytesOf, which
 * splits each unit low byte first. The caption is converted from the ANSI code page when the
 * window is rebuilt.
 */
#include "gui/controls/multi_line_edit_w.h"

#include "win/controls/tooltips.h"
#include "win/core/message_numbers.h"
#include "win/system/code_pages.h"
#include "win/window.h"
#include "win/window/window_geometry.h"

#include <algorithm>
#include <string_view>

namespace gui {

namespace {

// 8-bit text of the ANSI code page as zero-terminated UTF-16.
std::u16string wideFromAnsi(const std::string& text)
{
    // The first call passes no buffer and asks for the length in units, including the terminating
    // zero. The length -1 makes the input's own zero count.
    const int size = win::MultiByteToWideChar(win::CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    // The string is at least one unit long, so the resize below never underflows. A failed length
    // of 0 yields an empty string.
    std::u16string wide(static_cast<std::size_t>(std::max(size, 1)), u'\0');
    if (size > 0)
        win::MultiByteToWideChar(win::CP_ACP, 0, text.c_str(), -1, wide.data(), size);
    // Drops the terminator the conversion wrote.
    wide.resize(wide.size() - 1);
    return wide;
}

// Little-endian pairs of bytes; an odd last byte is no unit.
std::u16string unitsOf(std::string_view bytes)
{
    // With an odd count, 5 bytes give 2 units and the fifth byte is dropped.
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto low = static_cast<unsigned char>(bytes[2 * i]);
        const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
        // Bytes 0x41 then 0x00 give the unit 0x0041.
        units[i] = static_cast<char16_t>(low | (high << 8));
    }
    return units;
}

std::string bytesOf(std::u16string_view units)
{
    std::string bytes;
    bytes.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        // Low byte first, so bytesOf undoes unitsOf for an even byte count.
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

} // namespace

MULTILINEEDITW::MULTILINEEDITW(WINDOW& owner, const ControlId& id, std::optional<POINT> origin,
    std::optional<DIMENSION> size, win::DWORD style)
    : MULTILINEEDIT(owner, id, origin, size, style)
{
    // The message goes through the control's own DISPATCH, which does the replacement. Without a
    // window nothing is sent, and SHOW replaces the window later.
    if (hasWindow())
        win::SendMessageA(
            HANDLE(), EditRecreateMessage.message, EditRecreateMessage.wParam, EditRecreateMessage.lParam);
}

bool MULTILINEEDITW::hasWindow() const
{
    return HANDLE() && win::IsWindow(HANDLE());
}

win::LRESULT MULTILINEEDITW::DISPATCH(EVENT& event)
{
    // Only the message and wParam identify the request; lParam is not checked. The base dispatch
    // still runs afterwards.
    if (event.MESSAGE() == EditRecreateMessage.message && event.WPARAM() == EditRecreateMessage.wParam
        && hasWindow())
        _RECREATE();
    return MULTILINEEDIT::DISPATCH(event);
}

void MULTILINEEDITW::SHOW(int showState)
{
    // Skipped once a replacement has succeeded. A failed one leaves the flag false, so each SHOW
    // tries again.
    if (!m_recreated)
        _RECREATE();
    MULTILINEEDIT::SHOW(showState);
}

void MULTILINEEDITW::_RECREATE()
{
    if (!hasWindow())
        return;
    const win::HWND old = HANDLE();
    // The return value tells whether the window was visible, so a failure can show it again.
    const bool wasShown = win::ShowWindow(old, win::SW_HIDE) != win::FALSE;

    // The text comes from the library's caption, not from the window.
    const std::u16string text = wideFromAnsi(CAPTION());
    const auto style = static_cast<win::DWORD>(win::GetWindowLongA(old, win::GWL_STYLE));
    const auto exStyle = static_cast<win::DWORD>(win::GetWindowLongA(old, win::GWL_EXSTYLE));
    // Instance, parent and id are copied so the parent sees the new window under the same id.
    const auto instance = reinterpret_cast<win::HINSTANCE>(win::GetWindowLongA(old, win::GWL_HINSTANCE));
    const auto parent = reinterpret_cast<win::HWND>(win::GetWindowLongA(old, win::GWL_HWNDPARENT));
    const auto id = win::GetWindowLongA(old, win::GWL_ID);
    // The font handle is read from the old window before it is replaced.
    const auto font = static_cast<win::WPARAM>(win::SendMessageA(old, win::WM_GETFONT, 0, 0));

    // The place in the parent's client area.
    win::RECT outer;
    // The screen rectangle minus the parent's client origin in screen coordinates gives the
    // position in the parent's client area.
    win::GetWindowRect(old, &outer);
    win::POINT clientOrigin;
    win::ClientToScreen(parent, &clientOrigin);

    // The window is created through the wide API, so it is a Unicode window.
    const win::HWND made = win::CreateWindowExW(exStyle, u"Edit", text.c_str(), style,
        outer.left - clientOrigin.x, outer.top - clientOrigin.y, outer.right - outer.left,
        outer.bottom - outer.top, parent, reinterpret_cast<win::HMENU>(id), instance, nullptr);
    if (!made) {
        // The old window stays the control's; it must not vanish with the failure.
        if (wasShown)
            win::ShowWindow(old, win::SW_SHOW);
        return;
    }
    // Asks the control to use the Unicode format for its notifications.
    win::SendMessageA(made, win::CCM_SETUNICODEFORMAT, win::TRUE, 0);
    // From here on HANDLE() names the new window, so callers see the new window.
    replaceWindow(made);
    // The tooltip belonged to the old window.
    if (const gui::HYPERLABEL* label = HYPERLABEL()) {
        win::SetToolTipTextA(made, label->DESCRIPTION.c_str());
        win::EnableToolTipA(made, USEHLFORTOOLTIP() ? win::TRUE : win::FALSE);
    }
    // An lParam of 1 asks the window to redraw with the font.
    win::SendMessageA(made, win::WM_SETFONT, font, win::MAKELPARAM(1, 0));
    win::SetWindowTextW(made, text.c_str());
    win::ShowWindow(made, win::SW_SHOWNORMAL);
    // Set only on success, which makes SHOW stop replacing the window.
    m_recreated = true;
}

std::string MULTILINEEDITW::_GETTEXTW() const
{
    if (!hasWindow())
        return CAPTION();
    // The length is in units, without the terminator. A length of 0 or a failure gives "".
    const int length = win::GetWindowTextLengthW(HANDLE());
    if (length <= 0)
        return {};
    // One unit more for the terminator that GetWindowTextW writes.
    std::u16string buffer(static_cast<std::size_t>(length) + 1, u'\0');
    const int copied = win::GetWindowTextW(HANDLE(), buffer.data(), length + 1);
    // A count outside 0..length is treated as a failure.
    if (copied < 0 || copied > length)
        return {};
    // Three units give six bytes.
    return bytesOf(std::u16string_view(buffer).substr(0, static_cast<std::size_t>(copied)));
}

std::string MULTILINEEDITW::_SETTEXTW(const rt::Usual& text)
{
    // Values that are not text set nothing and return empty.
    if (!text.isText())
        return {};
    if (hasWindow()) {
        // units.c_str() is zero-terminated, so a zero unit inside the bytes ends the text the
        // window gets. Without a window the value is still returned.
        const std::u16string units = unitsOf(text.text());
        win::SetWindowTextW(HANDLE(), units.c_str());
    }
    return text.text();
}

bool MULTILINEEDITW::ISUNICODE() const
{
    // Asks about the current handle, so the answer changes once the window has been replaced.
    return win::IsWindowUnicode(HANDLE()) != win::FALSE;
}

} // namespace gui
