// Mouse cursors. An HCURSOR lives in the icon table (see icons.h); windows
// show it through SetCursor (see window/window_cursor.h).
#pragma once

#include "win/core/basic_types.h"
#include "win/resources/icons.h"

namespace win {

// The system's cursors for LoadCursorA with no instance.
inline const LPCSTR IDC_ARROW = MAKEINTRESOURCEA(32512);
inline const LPCSTR IDC_IBEAM = MAKEINTRESOURCEA(32513);
inline const LPCSTR IDC_WAIT = MAKEINTRESOURCEA(32514);
inline const LPCSTR IDC_CROSS = MAKEINTRESOURCEA(32515);
inline const LPCSTR IDC_UPARROW = MAKEINTRESOURCEA(32516);
inline const LPCSTR IDC_SIZENWSE = MAKEINTRESOURCEA(32642);
inline const LPCSTR IDC_SIZENESW = MAKEINTRESOURCEA(32643);
inline const LPCSTR IDC_SIZEWE = MAKEINTRESOURCEA(32644);
inline const LPCSTR IDC_SIZENS = MAKEINTRESOURCEA(32645);
inline const LPCSTR IDC_SIZEALL = MAKEINTRESOURCEA(32646);
inline const LPCSTR IDC_NO = MAKEINTRESOURCEA(32648);
inline const LPCSTR IDC_HAND = MAKEINTRESOURCEA(32649);
inline const LPCSTR IDC_APPSTARTING = MAKEINTRESOURCEA(32650);
inline const LPCSTR IDC_HELP = MAKEINTRESOURCEA(32651);

// A shared system cursor for an IDC_ number; anything else is NULL.
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
// A cursor from an XPM image with its hot spot. Null when the image cannot
// be read or the hot spot lies outside it.
HCURSOR CreateCursorFromXpm(const char* const* xpm, int hotX, int hotY);
// A system cursor stays.
BOOL DestroyCursor(HCURSOR cursor);

} // namespace win
