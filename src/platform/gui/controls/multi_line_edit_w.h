// The library's multi-line edit whose window is a wide-character "Edit"
// window, for text outside the 8-bit code page. The library makes its
// controls as 8-bit windows, so the control replaces its window right
// after it is made (or at its first SHOW) by a wide one with the same
// class, styles, place, size, parent, id, font and text, and moves itself
// over to it. Its values are byte strings of UTF-16 code units, little-endian,
// two bytes a unit, with no terminating zero.
#pragma once

#include "gui/windows/control.h"
#include "rt/usual.h"
#include "win/core/message_numbers.h"

#include <string>

namespace gui {

// The private message that starts the replacement.
struct EditRecreate {
    win::UINT message;
    win::WPARAM wParam;
    win::LPARAM lParam;
};
inline constexpr EditRecreate EditRecreateMessage{win::WM_USER, 62, 0};

class MULTILINEEDITW : public MULTILINEEDIT {
public:
    // Sends EditRecreateMessage to the control's window when it has one.
    MULTILINEEDITW(WINDOW& owner, const ControlId& id, std::optional<POINT> origin = {},
        std::optional<DIMENSION> size = {}, win::DWORD style = 0);

    // EditRecreateMessage replaces the window (again, every time it comes).
    win::LRESULT DISPATCH(EVENT& event) override;
    // Replaces the window first while it has not been replaced yet.
    void SHOW(int showState = SHOWNORMAL) override;

    // Replaces the window by a fresh wide one; nothing without a window.
    // When the new window cannot be made, the old one stays the control's
    // and is shown again if it was shown.
    void _RECREATE();
    // The window text as UTF-16 bytes; without a window, the caption the
    // library keeps (empty).
    std::string _GETTEXTW() const;
    // Sets the window text from UTF-16 bytes: an odd last byte is ignored,
    // a zero unit ends the text, a lone surrogate shows as U+FFFD. Returns
    // the value, or "" for a value that is not a string, which sets nothing.
    std::string _SETTEXTW(const rt::Usual& text);

    std::string VALUE() const { return _GETTEXTW(); }
    std::string TEXTVALUE() const { return _GETTEXTW(); }
    std::string CURRENTTEXT() const { return _GETTEXTW(); }
    std::string setValue(const rt::Usual& value) { return _SETTEXTW(value); }
    std::string setTextValue(const rt::Usual& value) { return _SETTEXTW(value); }
    std::string setCurrentText(const rt::Usual& value) { return _SETTEXTW(value); }

    // TRUE once the window has been replaced.
    bool ISUNICODE() const;
    bool recreated() const { return m_recreated; }

private:
    bool hasWindow() const;

    bool m_recreated = false;
};

} // namespace gui
