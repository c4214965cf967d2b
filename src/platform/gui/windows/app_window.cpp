#include "gui/windows/app_window.h"

#include "win/window.h"

namespace gui {

namespace {

// No WS_CLIPCHILDREN: controls draw on their window's surface, and a window
// repaints them after its own picture (the children are invalidated with it).
constexpr win::DWORD kFramedStyle = win::WS_OVERLAPPEDWINDOW;
constexpr int kDefault = win::CW_USEDEFAULT;

} // namespace

win::HWND createLibraryWindow(
    WINDOW* owner, win::DWORD style, win::DWORD exStyle, int width, int height, const char* caption)
{
    const win::HWND parent = owner ? owner->controlParentHandle() : nullptr;
    const bool child = style & win::WS_CHILD;
    const int x = child ? 0 : kDefault;
    return win::CreateWindowExA(exStyle, WINDOW::windowClassNameForLibrary(), caption, style, x,
        child ? 0 : kDefault, width, height, child ? parent : (owner ? owner->HANDLE() : nullptr), nullptr,
        nullptr, nullptr);
}

TOPAPPWINDOW::TOPAPPWINDOW(WINDOW* owner, win::DWORD style)
    : WINDOW(owner)
{
    attach(createLibraryWindow(owner, style ? style : kFramedStyle, 0, kDefault, kDefault), false);
}

CHILDAPPWINDOW::CHILDAPPWINDOW(WINDOW* owner, bool, win::DWORD style)
    : WINDOW(owner)
{
    const win::DWORD base = owner ? win::WS_CHILD | win::WS_CLIPSIBLINGS : kFramedStyle;
    const int size = owner ? 300 : kDefault;
    attach(
        createLibraryWindow(owner, style ? style | (owner ? win::WS_CHILD : 0) : base, 0, size, size), false);
}

} // namespace gui
