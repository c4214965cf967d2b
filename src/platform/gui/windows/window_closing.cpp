// How a window closes, and the objects that their windows own.
#include "gui/windows/window.h"
#include "gui/windows/window_guard.h"
#include "win/window.h"
#include "win/window/window_owned.h"

namespace gui {

namespace {

// The object as its window owns it.
class OwnedByWindow : public win::WindowOwned {
public:
    explicit OwnedByWindow(std::unique_ptr<WINDOW> object)
        : m_object(std::move(object))
    { }

private:
    std::unique_ptr<WINDOW> m_object;
};

} // namespace

bool WINDOW::QUERYCLOSE(EVENT&)
{
    return true;
}

void WINDOW::CLOSE(EVENT&)
{ }

void WINDOW::ENDWINDOW(bool now)
{
    if (!m_hwnd)
        return;
    if (now)
        win::SendMessageA(m_hwnd, win::WM_CLOSE, 0, 0);
    else
        win::PostMessageA(m_hwnd, win::WM_CLOSE, 0, 0);
}

void WINDOW::closeWindow(EVENT& event)
{
    // A close that comes while QUERYCLOSE asks the user waits for that answer.
    if (m_closing)
        return;
    m_closing = true;
    // QUERYCLOSE and CLOSE may pump events; a handler may delete the object.
    const WindowGuard<WINDOW> self(*this);
    const bool allowed = QUERYCLOSE(event);
    if (!self)
        return;
    if (allowed) {
        CLOSE(event);
        if (!self)
            return;
        DESTROY();
    }
    m_closing = false;
}

void handToWindow(std::unique_ptr<WINDOW> object)
{
    if (!object)
        return;
    const win::HWND hwnd = object->HANDLE();
    win::SetWindowOwned(hwnd, std::make_unique<OwnedByWindow>(std::move(object)));
}

} // namespace gui
