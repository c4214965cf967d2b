// Windows: creation and destruction, the window tree, state, text, the window
// longs and the default procedure. Each window is backed by one QWidget (see
// qt_bridge.h); Qt does geometry, stacking, hit testing and focus.
#pragma once

#include "win/core/basic_types.h"
#include "win/core/message_numbers.h"
#include "win/window/send_message.h"
#include "win/window/window_class.h"

namespace win {

inline constexpr DWORD WS_OVERLAPPED = 0x00000000;
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_MINIMIZE = 0x20000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_DISABLED = 0x08000000;
inline constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
inline constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
inline constexpr DWORD WS_MAXIMIZE = 0x01000000;
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_DLGFRAME = 0x00400000;
inline constexpr DWORD WS_VSCROLL = 0x00200000;
inline constexpr DWORD WS_HSCROLL = 0x00100000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_THICKFRAME = 0x00040000;
inline constexpr DWORD WS_GROUP = 0x00020000;
inline constexpr DWORD WS_TABSTOP = 0x00010000;
inline constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
inline constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
inline constexpr DWORD WS_OVERLAPPEDWINDOW
    = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
inline constexpr DWORD WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU;
inline constexpr DWORD WS_CHILDWINDOW = WS_CHILD;

inline constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
inline constexpr DWORD WS_EX_NOPARENTNOTIFY = 0x00000004;
inline constexpr DWORD WS_EX_TOPMOST = 0x00000008;
inline constexpr DWORD WS_EX_ACCEPTFILES = 0x00000010;
inline constexpr DWORD WS_EX_TRANSPARENT = 0x00000020;
inline constexpr DWORD WS_EX_MDICHILD = 0x00000040;
inline constexpr DWORD WS_EX_TOOLWINDOW = 0x00000080;
inline constexpr DWORD WS_EX_WINDOWEDGE = 0x00000100;
inline constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200;
inline constexpr DWORD WS_EX_CONTEXTHELP = 0x00000400;
inline constexpr DWORD WS_EX_CONTROLPARENT = 0x00010000;
inline constexpr DWORD WS_EX_STATICEDGE = 0x00020000;
inline constexpr DWORD WS_EX_APPWINDOW = 0x00040000;
inline constexpr DWORD WS_EX_OVERLAPPEDWINDOW = WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE;

inline constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_NORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_MAXIMIZE = 3;
inline constexpr int SW_SHOWNOACTIVATE = 4;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_SHOWMINNOACTIVE = 7;
inline constexpr int SW_SHOWNA = 8;
inline constexpr int SW_RESTORE = 9;
inline constexpr int SW_SHOWDEFAULT = 10;
inline constexpr int SW_FORCEMINIMIZE = 11;

// GetWindowLongA / SetWindowLongA indexes; 0 and above address the window's extra bytes.
inline constexpr int GWL_WNDPROC = -4;
inline constexpr int GWL_HINSTANCE = -6;
inline constexpr int GWL_HWNDPARENT = -8;
inline constexpr int GWL_ID = -12;
inline constexpr int GWL_STYLE = -16;
inline constexpr int GWL_EXSTYLE = -20;
inline constexpr int GWL_USERDATA = -21;

inline constexpr UINT GW_HWNDFIRST = 0;
inline constexpr UINT GW_HWNDLAST = 1;
inline constexpr UINT GW_HWNDNEXT = 2;
inline constexpr UINT GW_HWNDPREV = 3;
inline constexpr UINT GW_OWNER = 4;
inline constexpr UINT GW_CHILD = 5;

struct CREATESTRUCTA {
    void* lpCreateParams = nullptr;
    HINSTANCE hInstance = nullptr;
    HMENU hMenu = nullptr;
    HWND hwndParent = nullptr;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    LONG style = 0;
    LPCSTR lpszName = nullptr;
    LPCSTR lpszClass = nullptr;
    DWORD dwExStyle = 0;
};

// Sends WM_NCCREATE, WM_CREATE, then WM_SIZE and WM_MOVE, and shows the window
// when the style has WS_VISIBLE. A child (WS_CHILD) lies in its parent's client
// area at the bottom of its siblings' z-order and has hMenu as its id; any other
// window is top-level, owned by the top-level window of `parent` when one is
// given. A top-level window's x, y, width and height are its outer rectangle;
// its client area is that less the frame AdjustWindowRectEx gives. NULL when
// the class is unknown, a child has no parent, or WM_NCCREATE returns FALSE or
// WM_CREATE -1.
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
    int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);

// Destroys the owned windows first, then sends WM_DESTROY to the window and to
// its children (a parent before its children) and WM_NCDESTROY (children before
// their parent). Afterwards every handle of them names no window, their timers
// are gone and messages posted to them are dropped.
BOOL DestroyWindow(HWND hwnd);

BOOL IsWindow(HWND hwnd);
// A child's parent, a pop-up window's owner, else NULL.
HWND GetParent(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);
// A child's id (GWL_ID); 0 for a top-level window or a bad handle.
int GetDlgCtrlID(HWND hwnd);
// The first child of `dialog` in z-order with that id; NULL when none has it.
HWND GetDlgItem(HWND dialog, int id);
// Siblings in z-order, the top first: children of one parent as Qt stacks them,
// or the top-level windows. GW_CHILD of the desktop is the top top-level window.
HWND GetWindow(HWND hwnd, UINT command);
HWND GetTopWindow(HWND hwnd);
HWND GetDesktopWindow();

// Returns TRUE when the window was visible before (its own WS_VISIBLE).
// WM_SHOWWINDOW is sent when that changes.
BOOL ShowWindow(HWND hwnd, int command);
// The window and every ancestor visible.
BOOL IsWindowVisible(HWND hwnd);
BOOL IsIconic(HWND hwnd);
BOOL IsZoomed(HWND hwnd);
// Returns TRUE when the window was disabled before; WM_ENABLE when it changes.
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);

// Through WM_SETTEXT and WM_GETTEXT, so that a procedure can take them over.
// Texts are UTF-8; a top-level window shows its text as the caption.
BOOL SetWindowTextA(HWND hwnd, LPCSTR text);
int GetWindowTextA(HWND hwnd, LPSTR buffer, int bufferSize);
int GetWindowTextLengthA(HWND hwnd);

// The keyboard focus; SetFocus returns the window that had it.
HWND SetFocus(HWND hwnd);
HWND GetFocus();

// Negative indexes are pointer-sized in every variant, so that GWL_WNDPROC
// carries a whole procedure. Extra bytes: 32 bits with the A functions,
// pointer-sized with the Ptr functions. The setters return the previous value;
// 0 for a bad handle or index. A new GWL_STYLE applies WS_VISIBLE, WS_DISABLED
// and the caption buttons (WS_SYSMENU off: the window refuses to close).
LONG_PTR GetWindowLongA(HWND hwnd, int index);
LONG_PTR SetWindowLongA(HWND hwnd, int index, LONG_PTR value);
LONG_PTR GetWindowLongPtrA(HWND hwnd, int index);
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value);

// The defaults: WM_NCCREATE takes the window text from the CREATESTRUCTA,
// WM_CLOSE destroys the window, WM_SETTEXT/WM_GETTEXT/WM_GETTEXTLENGTH keep
// the text, WM_SYSCOMMAND minimises, maximises, restores and closes. A message
// that stands for a Qt event (input, for instance) is handed back to Qt's own
// handling of that event.
LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Grows a client rectangle to the window rectangle: caption, menu bar, frame
// and edges from GetSystemMetrics.
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle);

} // namespace win
