// A window's caption: its icons, its place among the others, its boxes and
// its frame.
#include "gui/drawing/icon.h"
#include "gui/windows/window.h"
#include "win/window.h"
#include "win/window/window_geometry.h"

namespace gui {

namespace {

void sendIcon(win::HWND hwnd, win::WPARAM type, const std::shared_ptr<ICON>& icon)
{
    win::SendMessageA(
        hwnd, win::WM_SETICON, type, reinterpret_cast<win::LPARAM>(icon ? icon->handle() : nullptr));
}

} // namespace

void WINDOW::setIcon(std::shared_ptr<gui::ICON> icon)
{
    sendIcon(m_hwnd, win::ICON_BIG, icon);
    // The one shown before goes only now that it is no longer shown.
    m_icons[1] = std::move(icon);
}

void WINDOW::setIconSm(std::shared_ptr<gui::ICON> icon)
{
    sendIcon(m_hwnd, win::ICON_SMALL, icon);
    m_icons[0] = std::move(icon);
}

void WINDOW::TOTOP()
{
    win::BringWindowToTop(m_hwnd);
}

void WINDOW::ENABLEMAXBOX(bool enable)
{
    SETSTYLE(win::WS_MAXIMIZEBOX, enable);
}

void WINDOW::ENABLEMINBOX(bool enable)
{
    SETSTYLE(win::WS_MINIMIZEBOX, enable);
}

void WINDOW::ENABLEBORDER(bool enable)
{
    if (!(style() & win::WS_CHILD))
        return;
    constexpr win::DWORD kFrames = win::WS_BORDER | win::WS_DLGFRAME | win::WS_THICKFRAME;
    constexpr win::DWORD kEdges
        = win::WS_EX_CLIENTEDGE | win::WS_EX_STATICEDGE | win::WS_EX_WINDOWEDGE | win::WS_EX_DLGMODALFRAME;
    SETSTYLE(kFrames, false);
    SETEXSTYLE(kEdges, false);
    if (enable)
        SETSTYLE(win::WS_BORDER, true);
}

} // namespace gui
