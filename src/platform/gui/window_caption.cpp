// A window's caption: its icons, its place among the others and its boxes.
#include "gui/icon.h"
#include "gui/window.h"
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

} // namespace gui
