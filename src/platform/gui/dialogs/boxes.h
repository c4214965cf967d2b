// The GUI class library's plain message boxes: information, error and the
// text box that asks a question. Each is one modal MessageBoxA call.
#pragma once

#include "win/core/basic_types.h"

#include <string>

namespace gui {

// Replies of TEXTBOX:Show().
inline constexpr int BOXREPLYOK = 1;
inline constexpr int BOXREPLYCANCEL = 2;
inline constexpr int BOXREPLYYES = 6;
inline constexpr int BOXREPLYNO = 7;

// Button and icon choices of TEXTBOX.
inline constexpr win::UINT BUTTONOKAY = 0x0000;
inline constexpr win::UINT BUTTONOKAYCANCEL = 0x0001;
inline constexpr win::UINT BUTTONYESNO = 0x0004;
inline constexpr win::UINT BUTTONYESNOCANCEL = 0x0003;
inline constexpr win::UINT BOXICONHAND = 0x0010;
inline constexpr win::UINT BOXICONQUESTIONMARK = 0x0020;
inline constexpr win::UINT BOXICONEXCLAMATION = 0x0030;
inline constexpr win::UINT BOXICONASTERISK = 0x0040;

// A box with the information icon and an OK button.
class InfoBox {
public:
    InfoBox(win::HWND owner, std::string caption, std::string text);
    int Show();

private:
    win::HWND m_owner;
    std::string m_caption;
    std::string m_text;
};

// A box with the error icon and an OK button.
class ErrorBox {
public:
    ErrorBox(win::HWND owner, std::string caption, std::string text);
    int Show();

private:
    win::HWND m_owner;
    std::string m_caption;
    std::string m_text;
};

// A box with the buttons and icon of `type`; Show() gives the reply.
class TEXTBOX {
public:
    TEXTBOX(win::HWND owner, std::string caption, std::string text,
        win::UINT type = BUTTONYESNO | BOXICONQUESTIONMARK);
    int Show();

    // When set, the system's sound of the box's icon (MessageBeep) plays as
    // the box opens.
    bool BEEP = false;

private:
    win::HWND m_owner;
    std::string m_caption;
    std::string m_text;
    win::UINT m_type;
};

} // namespace gui
