// Accelerator tables: keys that send a command. Tables are the layer's own;
// the key path translates a key pressed in a top-level window that has a table
// attached (SetWindowAccelerators) before the window that has the keyboard
// hears of it, as a program's message loop does on Windows with
// TranslateAcceleratorA. A key that matches an entry is swallowed: no
// WM_KEYDOWN or WM_CHAR follows. It sends WM_COMMAND (LOWORD(wParam) the
// entry's command, HIWORD 1, lParam 0) to the window, unless the command names
// a greyed or disabled item of the window's menu: then nothing is sent.
//
// Entries match virtual keys (FVIRTKEY) with exactly the modifiers they name;
// an entry without FVIRTKEY matches nothing. The key path translates nothing
// for a disabled window; while a menu is open, keys are the menu's.
#pragma once

#include "win/core/basic_types.h"
#include "win/message/message_loop.h"

namespace win {

enum class HACCEL__ : uintptr_t {};
using HACCEL = HACCEL__*;

inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FNOINVERT = 0x02;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;

struct ACCEL {
    BYTE fVirt = 0;
    WORD key = 0;
    WORD cmd = 0;
};

// Null for no entries.
HACCEL CreateAcceleratorTableA(const ACCEL* entries, int count);
BOOL DestroyAcceleratorTable(HACCEL table);
// Copies up to `count` entries; without `entries`, the number of entries.
int CopyAcceleratorTableA(HACCEL table, ACCEL* entries, int count);

// A WM_KEYDOWN or WM_SYSKEYDOWN that matches an entry of the table, with the
// modifier keys held now: sends as described above to `hwnd` and returns
// non-zero. Any other message: 0.
int TranslateAcceleratorA(HWND hwnd, HACCEL table, const MSG* msg);

// The layer's own: the table the key path translates with for the top-level
// window `hwnd` (null: none). The GUI library runs the message loop itself,
// so a window's table is attached to the window instead of being passed to
// TranslateAcceleratorA in a loop. Destroying the window lets the table go;
// destroying the table leaves the window without one.
BOOL SetWindowAccelerators(HWND hwnd, HACCEL table);
HACCEL GetWindowAccelerators(HWND hwnd);

} // namespace win
