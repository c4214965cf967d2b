// The MDI client: the child window of a multiple-document frame that holds
// the document windows. It is a window of the layer's own class "MDICLIENT"
// (a WinWidget like any window that paints itself), not Qt's MDI area, which
// would frame and paint the documents itself.
//
// The frame keeps the client over its whole client area by handing its
// WM_SIZE to DefFrameProcA. A document window (a child of the client) is
// maximised by ShowWindow(SW_MAXIMIZE or SW_SHOWMAXIMIZED): it comes to the
// top of its siblings and fills the client, following the client's size
// from then on, and IsZoomed tells so; SW_RESTORE or SW_SHOWNORMAL gives it
// back the rectangle it had before. The layer draws no frames around child
// windows, so a maximised document covers exactly the client area.
#pragma once

#include "win/core/basic_types.h"

namespace win {

inline constexpr const char* MDICLIENT_CLASS = "MDICLIENT";

// What the frame gives CreateWindowExA for its client (lpParam); neither
// field is used here, the client has no window menu.
struct CLIENTCREATESTRUCT {
    HANDLE hWindowMenu = nullptr;
    UINT idFirstChild = 0;
};

// The frame's default processing: WM_SIZE (but a minimise) makes the client
// fill the new client area; every message then goes to DefWindowProcA.
LRESULT DefFrameProcA(HWND frame, HWND client, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace win

namespace win::detail {

class ClassRegistry;

// Registers "MDICLIENT" as a standard class of the layer.
void addMdiClientClass(ClassRegistry& registry);

// Whether the window is a document window: a child of an MDI client.
bool isDocumentWindow(HWND hwnd);

// ShowWindow's command for a document window: maximise, restore or show.
void showDocumentWindow(HWND hwnd, int command);

} // namespace win::detail
