// The default window procedure.
#include "win/window/default_window_proc.h"

#include "win/core/gui_thread.h"
#include "win/core/message_numbers.h"
#include "win/gdi/drawing/drawing_fills.h"
#include "win/gdi/objects/brush_lookup.h"
#include "win/gdi/objects/regions.h"
#include "win/gdi/state/device_contexts.h"
#include "win/gdi/state/gdi_state.h"
#include "win/resources/icon_table.h"
#include "win/system/system_colors.h"
#include "win/window/create_window.h"
#include "win/window/event_bridge.h"
#include "win/window/key_codes.h"
#include "win/window/send_message.h"
#include "win/window/unicode_windows.h"
#include "win/window/user_close.h"
#include "win/window/window_class.h"
#include "win/window/window_cursor.h"
#include "win/window/window_frame.h"
#include "win/window/window_hooks.h"
#include "win/window/window_longs.h"
#include "win/window/window_state.h"
#include "win/window/window_styles.h"
#include "win/window/window_tree.h"

#include <QIcon>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <utility>

namespace win {

namespace {

using detail::WindowEntry;

LRESULT setText(WindowEntry& entry, LPCSTR text)
{
    entry.text = text ? text : "";
    if (QWidget* window = detail::outerWidget(entry); window->isWindow())
        window->setWindowTitle(QString::fromStdString(entry.text));
    return TRUE;
}

// Copies as much as fits, without cutting a UTF-8 sequence; returns the length copied.
LRESULT getText(const WindowEntry& entry, WPARAM bufferSize, LPSTR buffer)
{
    if (!buffer || bufferSize == 0)
        return 0;
    std::size_t length = std::min<std::size_t>(entry.text.size(), bufferSize - 1);
    if (length < entry.text.size()) {
        while (length > 0 && (static_cast<unsigned char>(entry.text[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(buffer, entry.text.data(), length);
    buffer[length] = '\0';
    return static_cast<LRESULT>(length);
}

LRESULT sysCommand(HWND hwnd, WPARAM command)
{
    // The low four bits are the system's own.
    command &= 0xFFF0;
    if (!detail::hasBoxFor(static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)), command))
        return 0;
    switch (command) {
    case SC_CLOSE:
        if (!detail::refusesUserClose(hwnd))
            SendMessageA(hwnd, WM_CLOSE, 0, 0);
        break;
    case SC_MINIMIZE:
        ShowWindow(hwnd, SW_MINIMIZE);
        break;
    case SC_MAXIMIZE:
        ShowWindow(hwnd, SW_MAXIMIZE);
        break;
    case SC_RESTORE:
        ShowWindow(hwnd, SW_RESTORE);
        break;
    default:
        break;
    }
    return 0;
}

// WM_ERASEBKGND: the class background over the DC's clip. TRUE when it erased.
LRESULT eraseWithClassBrush(HWND hwnd, HDC hdc)
{
    const auto brush = reinterpret_cast<HBRUSH>(GetClassLongA(hwnd, GCL_HBRBACKGROUND));
    if (!brush || !detail::brushOfHandle(detail::gdiState(), brush))
        return 0;
    RECT box;
    if (GetClipBox(hdc, &box) == ERROR)
        return 0;
    FillRect(hdc, &box, brush);
    return 1;
}

// WM_CTLCOLOR*: the system's text and background colours set into the DC,
// and the brush of the background colour.
LRESULT controlColor(UINT message, HDC hdc)
{
    int text = COLOR_WINDOWTEXT;
    int background = COLOR_BTNFACE;
    switch (message) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        background = COLOR_WINDOW;
        break;
    case WM_CTLCOLORBTN:
        text = COLOR_BTNTEXT;
        break;
    case WM_CTLCOLORSCROLLBAR:
        background = COLOR_SCROLLBAR;
        break;
    default:
        break;
    }
    SetTextColor(hdc, GetSysColor(text));
    SetBkColor(hdc, GetSysColor(background));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
}

// WM_SETICON: a top-level window's caption shows the icons it was given (the
// window system picks the size), or its class's icon when it has none.
LRESULT setIcon(WindowEntry& entry, WPARAM type, HICON icon)
{
    if (type > ICON_BIG)
        return 0;
    const HICON previous = std::exchange(entry.icons[type], icon);
    if (entry.widget->isWindow()) {
        QIcon shown;
        for (const HICON each : entry.icons) {
            const QIcon part = qiconOf(each);
            for (const QSize size : part.availableSizes())
                shown.addPixmap(part.pixmap(size));
        }
        entry.widget->setWindowIcon(shown.isNull() ? qiconOf(entry.windowClass->info.hIcon) : shown);
    }
    return reinterpret_cast<LRESULT>(previous);
}

LRESULT getIcon(const WindowEntry& entry, WPARAM type)
{
    switch (type) {
    case ICON_SMALL:
    case ICON_BIG:
        return reinterpret_cast<LRESULT>(entry.icons[type]);
    case ICON_SMALL2:
        return reinterpret_cast<LRESULT>(
            entry.icons[ICON_SMALL] ? entry.icons[ICON_SMALL] : entry.icons[ICON_BIG]);
    default:
        return 0;
    }
}

// The window itself, or the top-level window a child lies in.
HWND topLevelOf(HWND hwnd)
{
    while (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) {
        const HWND parent = GetParent(hwnd);
        if (!parent)
            break;
        hwnd = parent;
    }
    return hwnd;
}

} // namespace

LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!detail::checkGuiThread())
        return 0;
    WindowEntry* entry = detail::windowTable().find(hwnd);
    if (!entry)
        return 0;
    detail::eventBridge().noteDefault(hwnd, message);
    switch (message) {
    case WM_NCCREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        if (create && create->lpszName)
            setText(*entry, create->lpszName);
        return TRUE;
    }
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_SETTEXT:
        return setText(*entry, reinterpret_cast<LPCSTR>(lParam));
    case WM_GETTEXT:
        return getText(*entry, wParam, reinterpret_cast<LPSTR>(lParam));
    case WM_SETICON:
        return setIcon(*entry, wParam, reinterpret_cast<HICON>(lParam));
    case WM_GETICON:
        return getIcon(*entry, wParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(entry->text.size());
    case WM_SYSCOMMAND:
        return sysCommand(hwnd, wParam);
    case WM_SYSKEYDOWN:
        // Alt+F4 closes the top-level window, as the system menu's close does.
        if (wParam == VK_F4)
            SendMessageA(topLevelOf(hwnd), WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_NCACTIVATE:
        return TRUE;
    case WM_NOTIFYFORMAT:
    case CCM_SETUNICODEFORMAT:
    case CCM_GETUNICODEFORMAT:
        return detail::defaultNotifyFormat(hwnd, message, wParam, lParam);
    case WM_NCHITTEST:
        return HTCLIENT;
    case WM_SETCURSOR:
        return detail::defaultSetCursor(hwnd, wParam, lParam);
    case WM_ERASEBKGND:
        return eraseWithClassBrush(hwnd, reinterpret_cast<HDC>(wParam));
    case WM_PAINT:
        // The paint cycle lies above the window layer: see window_hooks.h.
        detail::windowHooks().paintByDefault(hwnd);
        return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return controlColor(message, reinterpret_cast<HDC>(wParam));
    default:
        return 0;
    }
}

} // namespace win
