// CreateWindowExA and DestroyWindow.
#include "win/window/create_window.h"

#include "win/core/gui_thread.h"
#include "win/core/last_error.h"
#include "win/core/message_numbers.h"
#include "win/resources/icon_table.h"
#include "win/system/system_metrics.h"
#include "win/window/event_bridge.h"
#include "win/window/send_message.h"
#include "win/window/top_level_flags.h"
#include "win/window/win_widget.h"
#include "win/window/window_enabling.h"
#include "win/window/window_frame.h"
#include "win/window/window_hooks.h"
#include "win/window/window_owned.h"
#include "win/window/window_scroll_bars.h"
#include "win/window/window_state.h"
#include "win/window/window_styles.h"
#include "win/window/window_tree.h"

#include <algorithm>

namespace win {

namespace {

using detail::WindowEntry;
using detail::WindowTable;

// A child takes its rectangle as given; a top-level window's rectangle is its
// outer one, so its widget (the client area) is that less the frame. A menu
// bar, given later, takes its strip from the client area (window_frame.h).
void placeWidget(QWidget* widget, const CREATESTRUCTA& create, bool child)
{
    const auto given = [](int value) { return value == CW_USEDEFAULT ? 0 : value; };
    if (child) {
        widget->setGeometry(given(create.x), given(create.y), given(create.cx), given(create.cy));
        return;
    }
    int width = create.cx;
    int height = create.cy;
    if (width == CW_USEDEFAULT) {
        width = GetSystemMetrics(SM_CXSCREEN) * 3 / 4;
        height = GetSystemMetrics(SM_CYSCREEN) * 3 / 4;
    }
    RECT frame;
    AdjustWindowRectEx(&frame, static_cast<DWORD>(create.style), FALSE, create.dwExStyle);
    widget->resize(
        std::max(0, width - (frame.right - frame.left)), std::max(0, height - (frame.bottom - frame.top)));
    if (create.x != CW_USEDEFAULT)
        widget->move(create.x, create.y);
}

int showCommandOf(DWORD style)
{
    if (style & WS_MINIMIZE)
        return SW_SHOWMINIMIZED;
    if (style & WS_MAXIMIZE)
        return SW_SHOWMAXIMIZED;
    return SW_SHOW;
}

void markDestroying(WindowTable& windows, HWND hwnd)
{
    if (WindowEntry* entry = windows.find(hwnd))
        entry->destroying = true;
    for (HWND child : windows.childrenOf(hwnd))
        markDestroying(windows, child);
}

// WM_DESTROY goes to a parent before its children.
void sendDestroy(WindowTable& windows, HWND hwnd)
{
    SendMessageA(hwnd, WM_DESTROY, 0, 0);
    for (HWND child : windows.childrenOf(hwnd))
        sendDestroy(windows, child);
}

// The one way a window is forgotten, whichever way it died: after its
// WM_NCDESTROY, or when its widget was deleted behind the layer's back.
void forgetWindow(
    WindowTable& windows, detail::WindowHooks& hooks, detail::DeferredReleases& releases, HWND hwnd)
{
    hooks.windowFreed(hwnd);
    // What it owned waits until control is back in the application's loop.
    releases.add(windows.remove(hwnd));
}

// WM_NCDESTROY goes to children before their parent; then the window is forgotten.
void freeWindow(WindowTable& windows, HWND hwnd)
{
    for (HWND child : windows.childrenOf(hwnd))
        freeWindow(windows, child);
    SendMessageA(hwnd, WM_NCDESTROY, 0, 0);
    forgetWindow(windows, detail::windowHooks(), detail::deferredReleases(), hwnd);
}

void disposeWidget(QWidget* widget)
{
    if (!widget)
        return;
    if (detail::eventBridge().delivering())
        widget->deleteLater();
    else
        delete widget;
}

} // namespace

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
    int height, HWND parent, HMENU menu, HINSTANCE instance, void* param)
{
    if (!detail::checkGuiThread())
        return nullptr;
    return detail::createWindow(
        false, exStyle, className, windowName, style, x, y, width, height, parent, menu, instance, param);
}

HWND detail::createWindow(bool unicode, DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style,
    int x, int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param)
{
    if (!detail::checkGuiThread())
        return nullptr;
    WindowTable& windows = detail::windowTable();
    detail::EventBridge& bridge = detail::eventBridge();
    const auto windowClass = detail::classRegistry().find(className);
    if (!windowClass)
        return detail::failWith(ERROR_CANNOT_FIND_WND_CLASS, nullptr);
    if (parent == GetDesktopWindow())
        parent = nullptr;
    const bool child = style & WS_CHILD;
    const WindowEntry* parentEntry = windows.find(parent);
    if (child && !parent)
        return detail::failWith(ERROR_TLW_WITH_WSCHILD, nullptr);
    if (parent && !parentEntry)
        return detail::failWith(ERROR_INVALID_WINDOW_HANDLE, nullptr);
    // An overlapped window always has a caption.
    if (!(style & (WS_POPUP | WS_CHILD)))
        style |= WS_CLIPSIBLINGS | WS_CAPTION;
    const HWND owner = child ? nullptr : windows.topLevelOf(parent);

    const CREATESTRUCTA create{param, instance, menu, parent, height, width, y, x, static_cast<LONG>(style),
        windowName, windowClass->name.c_str(), exStyle};
    std::unique_ptr<QWidget> made
        = windowClass->factory ? windowClass->factory(create) : std::make_unique<WinWidget>();
    if (!made)
        return detail::failWith(ERROR_NOT_ENOUGH_MEMORY, nullptr);
    QWidget* widget = made.release();
    if (child) {
        widget->setParent(parentEntry->widget);
        // New children go to the bottom of the z-order, as on Windows.
        widget->lower();
        widget->hide();
    } else {
        QWidget* ownerWidget = owner ? windows.find(owner)->widget.data() : nullptr;
        widget->setParent(ownerWidget, detail::topLevelFlags(style, exStyle));
        // A top-level window shows its class's icon in its caption and the task bar.
        if (windowClass->info.hIcon)
            widget->setWindowIcon(qiconOf(windowClass->info.hIcon));
    }
    placeWidget(widget, create, child);

    WindowEntry& entry = windows.add(widget, windowClass, !child);
    entry.proc = windowClass->info.lpfnWndProc;
    entry.style = style & ~(WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE);
    entry.exStyle = exStyle;
    entry.unicode = unicode;
    entry.id = child ? reinterpret_cast<LONG_PTR>(menu) : 0;
    entry.instance = instance;
    entry.parent = child ? parent : nullptr;
    entry.owner = owner;
    entry.extra.resize(static_cast<std::size_t>(windowClass->info.cbWndExtra));
    if (style & WS_DISABLED)
        detail::setDisabledItself(entry, true);
    const HWND hwnd = entry.handle;
    detail::showScrollBarsOfStyle(hwnd, style);
    widget->installEventFilter(&bridge);
    // A widget deleted behind the layer's back (by delete, or with its Qt
    // parent) leaves nothing keyed by its handle behind. The hooks and the
    // releases are the composition root's, which owns the bridge too.
    QObject::connect(widget, &QObject::destroyed, &bridge,
        [&windows, &hooks = detail::windowHooks(), &releases = detail::deferredReleases(), hwnd] {
            forgetWindow(windows, hooks, releases, hwnd);
        });
    if (!child && menu)
        detail::windowHooks().menuGiven(hwnd, menu);

    // A procedure that refuses may say why through the last error.
    const DWORD errorBefore = GetLastError();
    const auto refused = [errorBefore] {
        if (GetLastError() == errorBefore)
            SetLastError(ERROR_CANCELLED);
        return nullptr;
    };
    if (!SendMessageA(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create))) {
        markDestroying(windows, hwnd);
        const QPointer<QWidget> doomed = detail::outerWidget(entry);
        freeWindow(windows, hwnd);
        disposeWidget(doomed);
        return refused();
    }
    if (SendMessageA(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(hwnd);
        return refused();
    }
    if (!IsWindow(hwnd))
        return refused();
    bridge.reportSize(hwnd);
    bridge.reportMove(hwnd);
    if (style & WS_VISIBLE)
        ShowWindow(hwnd, showCommandOf(style));
    return IsWindow(hwnd) ? hwnd : refused();
}

BOOL DestroyWindow(HWND hwnd)
{
    if (!detail::checkGuiThread())
        return FALSE;
    WindowTable& windows = detail::windowTable();
    const WindowEntry* entry = windows.find(hwnd);
    if (!entry || entry->destroying)
        return detail::failWith(ERROR_INVALID_WINDOW_HANDLE, FALSE);
    for (HWND owned : windows.ownedBy(hwnd))
        DestroyWindow(owned);
    entry = windows.find(hwnd);
    if (!entry || entry->destroying)
        return FALSE;

    markDestroying(windows, hwnd);
    const QPointer<QWidget> widget = detail::outerWidget(*entry);
    widget->hide();
    sendDestroy(windows, hwnd);
    freeWindow(windows, hwnd);
    disposeWidget(widget);
    return TRUE;
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle)
{
    if (!detail::checkGuiThread())
        return FALSE;
    if (!rect)
        return FALSE;
    int top = 0;
    if ((style & WS_CAPTION) == WS_CAPTION)
        top += GetSystemMetrics((exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
    if (menu)
        top += GetSystemMetrics(SM_CYMENU);
    int edgeX = 0;
    int edgeY = 0;
    if (style & WS_THICKFRAME) {
        edgeX = GetSystemMetrics(SM_CXSIZEFRAME);
        edgeY = GetSystemMetrics(SM_CYSIZEFRAME);
    } else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) {
        edgeX = GetSystemMetrics(SM_CXFIXEDFRAME);
        edgeY = GetSystemMetrics(SM_CYFIXEDFRAME);
    } else if (style & WS_BORDER) {
        edgeX = GetSystemMetrics(SM_CXBORDER);
        edgeY = GetSystemMetrics(SM_CYBORDER);
    }
    if (exStyle & WS_EX_CLIENTEDGE) {
        edgeX += GetSystemMetrics(SM_CXEDGE);
        edgeY += GetSystemMetrics(SM_CYEDGE);
    }
    if (exStyle & WS_EX_STATICEDGE) {
        edgeX += GetSystemMetrics(SM_CXBORDER);
        edgeY += GetSystemMetrics(SM_CYBORDER);
    }
    rect->left -= edgeX;
    rect->right += edgeX;
    rect->top -= edgeY + top;
    rect->bottom += edgeY;
    return TRUE;
}

} // namespace win
