#include "gui/windows/shell_window.h"

#include "gui/windows/app_window.h"
#include "gui/windows/toolbar.h"
#include "win/window.h"
#include "win/window/mdi_client.h"
#include "win/window/window_geometry.h"

namespace gui {

namespace {

// The client's children are painted as windows of their own: the client
// neither draws over them nor invalidates them with itself.
constexpr win::DWORD kClientStyle
    = win::WS_CHILD | win::WS_CLIPCHILDREN | win::WS_CLIPSIBLINGS | win::WS_VISIBLE;

} // namespace

SHELLWINDOW::SHELLWINDOW(WINDOW* owner, win::DWORD style)
    : WINDOW(owner)
{
    attach(createLibraryWindow(
               owner, style ? style : win::WS_OVERLAPPEDWINDOW, 0, win::CW_USEDEFAULT, win::CW_USEDEFAULT),
        false);
    if (!HANDLE())
        return;
    win::RECT client{};
    win::GetClientRect(HANDLE(), &client);
    win::CLIENTCREATESTRUCT create;
    m_client = win::CreateWindowExA(0, win::MDICLIENT_CLASS, "", kClientStyle, 0, 0, client.right,
        client.bottom, HANDLE(), nullptr, nullptr, &create);
}

win::LRESULT SHELLWINDOW::DISPATCH(EVENT& event)
{
    // The client follows the frame's size before anyone hears of it.
    if (event.MESSAGE() == win::WM_SIZE && m_client && win::IsWindow(m_client)) {
        win::DefFrameProcA(HANDLE(), m_client, event.MESSAGE(), event.WPARAM(), event.LPARAM());
        placeClient();
    }
    return WINDOW::DISPATCH(event);
}

void SHELLWINDOW::placeClient()
{
    const gui::TOOLBAR* toolbar = TOOLBAR();
    if (!toolbar || !toolbar->HANDLE() || !m_client || !win::IsWindow(m_client))
        return;
    const BOUNDINGBOX below = toolbar->CLIENTAREA();
    win::RECT client{};
    win::GetClientRect(HANDLE(), &client);
    win::SetWindowPos(m_client, nullptr, 0, client.bottom - below.size.height, below.size.width,
        below.size.height, win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

void SHELLWINDOW::DESTROY()
{
    // The client goes with its frame.
    m_client = nullptr;
    WINDOW::DESTROY();
}

} // namespace gui
