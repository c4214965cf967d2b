#include "win/window/window_class.h"

#include "win/core/gui_thread.h"
#include "win/window/class_registry.h"
#include "win/window/window_table.h"

#include <algorithm>
#include <cstring>

namespace win {

namespace {

using detail::WindowClass;

WindowClass* classOf(HWND hwnd)
{
    const detail::WindowEntry* entry = detail::windowTable().find(hwnd);
    return entry ? entry->windowClass.get() : nullptr;
}

template<typename T> T toHandle(LONG_PTR value)
{
    return reinterpret_cast<T>(value);
}

} // namespace

ATOM RegisterClassA(const WNDCLASSA* wndClass)
{
    if (!detail::checkGuiThread())
        return 0;
    if (!wndClass)
        return 0;
    const auto made = detail::classRegistry().add(*wndClass, {});
    return made ? made->atom : 0;
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return detail::classRegistry().remove(className) ? TRUE : FALSE;
}

BOOL GetClassInfoA(HINSTANCE, LPCSTR className, WNDCLASSA* wndClass)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const auto found = detail::classRegistry().find(className);
    if (!found || !wndClass)
        return FALSE;
    *wndClass = found->info;
    return TRUE;
}

UINT_PTR GetClassLongA(HWND hwnd, int index)
{
    if (!detail::checkGuiThread())
        return 0;
    const WindowClass* windowClass = classOf(hwnd);
    if (!windowClass)
        return 0;
    const WNDCLASSA& info = windowClass->info;
    switch (index) {
    case GCL_MENUNAME:
        return reinterpret_cast<UINT_PTR>(info.lpszMenuName);
    case GCL_HBRBACKGROUND:
        return reinterpret_cast<UINT_PTR>(info.hbrBackground);
    case GCL_HCURSOR:
        return reinterpret_cast<UINT_PTR>(info.hCursor);
    case GCL_HICON:
        return reinterpret_cast<UINT_PTR>(info.hIcon);
    case GCL_HMODULE:
        return reinterpret_cast<UINT_PTR>(info.hInstance);
    case GCL_CBWNDEXTRA:
        return static_cast<UINT_PTR>(info.cbWndExtra);
    case GCL_CBCLSEXTRA:
        return static_cast<UINT_PTR>(info.cbClsExtra);
    case GCL_WNDPROC:
        return reinterpret_cast<UINT_PTR>(info.lpfnWndProc);
    case GCL_STYLE:
        return info.style;
    case GCW_ATOM:
        return windowClass->atom;
    default:
        break;
    }
    if (index < 0 || static_cast<std::size_t>(index) + sizeof(DWORD) > windowClass->extra.size())
        return 0;
    DWORD value = 0;
    std::memcpy(&value, windowClass->extra.data() + index, sizeof value);
    return value;
}

UINT_PTR SetClassLongA(HWND hwnd, int index, LONG_PTR value)
{
    if (!detail::checkGuiThread())
        return 0;
    WindowClass* windowClass = classOf(hwnd);
    if (!windowClass)
        return 0;
    const UINT_PTR previous = GetClassLongA(hwnd, index);
    WNDCLASSA& info = windowClass->info;
    switch (index) {
    case GCL_HBRBACKGROUND:
        info.hbrBackground = toHandle<HBRUSH>(value);
        return previous;
    case GCL_HCURSOR:
        info.hCursor = toHandle<HCURSOR>(value);
        return previous;
    case GCL_HICON:
        info.hIcon = toHandle<HICON>(value);
        return previous;
    case GCL_HMODULE:
        info.hInstance = toHandle<HINSTANCE>(value);
        return previous;
    case GCL_WNDPROC:
        if (!value)
            return 0;
        info.lpfnWndProc = reinterpret_cast<WNDPROC>(value);
        return previous;
    case GCL_STYLE:
        info.style = static_cast<UINT>(value);
        return previous;
    default:
        break;
    }
    if (index < 0 || static_cast<std::size_t>(index) + sizeof(DWORD) > windowClass->extra.size())
        return 0;
    const auto stored = static_cast<DWORD>(value);
    std::memcpy(windowClass->extra.data() + index, &stored, sizeof stored);
    return previous;
}

int GetClassNameA(HWND hwnd, LPSTR buffer, int bufferSize)
{
    if (!detail::checkGuiThread())
        return 0;
    const WindowClass* windowClass = classOf(hwnd);
    if (!windowClass || !buffer || bufferSize <= 0)
        return 0;
    const auto length = static_cast<int>(std::min<std::size_t>(windowClass->name.size(), bufferSize - 1));
    std::memcpy(buffer, windowClass->name.data(), static_cast<std::size_t>(length));
    buffer[length] = '\0';
    return length;
}

} // namespace win
