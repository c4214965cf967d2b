// Icons as handles (HICON) into the layer's icon table, which cursors share
// (see cursors.h).
#pragma once

#include "win/core/basic_types.h"
#include "win/core/gdi_handles.h"

namespace win {

// The system's icons for LoadIconA with no instance.
inline const LPCSTR IDI_APPLICATION = MAKEINTRESOURCEA(32512);
inline const LPCSTR IDI_HAND = MAKEINTRESOURCEA(32513);
inline const LPCSTR IDI_QUESTION = MAKEINTRESOURCEA(32514);
inline const LPCSTR IDI_EXCLAMATION = MAKEINTRESOURCEA(32515);
inline const LPCSTR IDI_ASTERISK = MAKEINTRESOURCEA(32516);
inline const LPCSTR IDI_ERROR = IDI_HAND;
inline const LPCSTR IDI_WARNING = IDI_EXCLAMATION;
inline const LPCSTR IDI_INFORMATION = IDI_ASTERISK;

struct ICONINFO {
    BOOL fIcon = TRUE; // FALSE for a cursor
    DWORD xHotspot = 0;
    DWORD yHotspot = 0;
    HBITMAP hbmMask = nullptr;
    HBITMAP hbmColor = nullptr;
};

// An icon from an XPM image (the C array form). Null when the image cannot be read.
HICON CreateIconFromXpm(const char* const* xpm);
// Frees the icon; windows that show it keep their copy. A system icon stays.
BOOL DestroyIcon(HICON icon);

// A shared system icon (32 x 32) for an IDI_ number; the program has no icon
// resources of its own, so anything else is NULL.
HICON LoadIconA(HINSTANCE instance, LPCSTR name);

// New bitmaps the caller deletes: a monochrome mask, 1 where the icon is
// transparent, and a 32-bit colour bitmap, black there. A mask blitted with
// SRCAND and then the colour with SRCINVERT draws the icon over what is
// there. An icon's hot spot is its middle; a cursor's is its own. FALSE for a
// system cursor, which has no picture of ours.
BOOL GetIconInfo(HICON icon, ICONINFO* info);

// Draws the icon at its own size with its mask, whatever the DC's colours.
BOOL DrawIcon(HDC hdc, int x, int y, HICON icon);

} // namespace win
