// MessageBoxA: a QMessageBox with the icon and buttons of the flags, or the
// scripted answer of a test (test/modal_script.h).
#pragma once

#include "win/core/basic_types.h"
#include "win/system/sound.h" // MB_OK and the MB_ICON values

#include <string>
#include <vector>

namespace win {

inline constexpr UINT MB_OKCANCEL = 0x00000001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
inline constexpr UINT MB_YESNOCANCEL = 0x00000003;
inline constexpr UINT MB_YESNO = 0x00000004;
inline constexpr UINT MB_RETRYCANCEL = 0x00000005;
inline constexpr UINT MB_CANCELTRYCONTINUE = 0x00000006;
inline constexpr UINT MB_ICONERROR = MB_ICONHAND;
inline constexpr UINT MB_ICONSTOP = MB_ICONHAND;
inline constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr UINT MB_DEFBUTTON1 = 0x00000000;
inline constexpr UINT MB_DEFBUTTON2 = 0x00000100;
inline constexpr UINT MB_DEFBUTTON3 = 0x00000200;
inline constexpr UINT MB_DEFBUTTON4 = 0x00000300;
inline constexpr UINT MB_APPLMODAL = 0x00000000;
inline constexpr UINT MB_SYSTEMMODAL = 0x00001000;
inline constexpr UINT MB_TASKMODAL = 0x00002000;
inline constexpr UINT MB_HELP = 0x00004000;
inline constexpr UINT MB_SETFOREGROUND = 0x00010000;
inline constexpr UINT MB_TOPMOST = 0x00040000;
inline constexpr UINT MB_TYPEMASK = 0x0000000F;
inline constexpr UINT MB_ICONMASK = 0x000000F0;
inline constexpr UINT MB_DEFMASK = 0x00000F00;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
inline constexpr int IDCLOSE = 8;
inline constexpr int IDHELP = 9;
inline constexpr int IDTRYAGAIN = 10;
inline constexpr int IDCONTINUE = 11;

// What a box of these flags shows.
struct MessageBoxLayout {
    std::vector<int> buttons; // ids, left to right
    int defaultButton = IDOK;
    int escapeButton = 0; // 0: Escape does not end the box
    std::string icon; // "error", "question", "warning", "information" or "none"
};

MessageBoxLayout messageBoxLayout(UINT flags);
// "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No", "Help", "Try Again", "Continue".
std::string messageBoxButtonName(int id);

// Owner, UTF-8 text and caption (null caption: "Error"), type flags. Returns the
// id of the button chosen. Logged as kind "MessageBoxA" with the details
// "buttons" (names joined by ","), "default" and "icon". A scripted answer must
// be one of the box's buttons. When nobody can answer (see runModal), or a
// script answers with none of its buttons, the box gives IDCANCEL when it has
// a Cancel button, else its default button's id. Callable from any thread:
// the box runs on the GUI thread; a thread stopped while it waits for it gets
// that answer too (see core/gui_thread_call.h).
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

} // namespace win
