// What a window owns, and its release after the window.
#include "win/window/window_owned.h"

#include "win/core/gui_thread.h"
#include "win/window/window_table.h"

#include <utility>

namespace win {

BOOL SetWindowOwned(HWND hwnd, std::unique_ptr<WindowOwned> object)
{
    if (!detail::checkGuiThread())
        return FALSE;
    detail::WindowEntry* entry = detail::windowTable().find(hwnd);
    if (!entry) {
        detail::deferredReleases().add(std::move(object));
        return FALSE;
    }
    std::unique_ptr<WindowOwned> before = std::exchange(entry->owned, std::move(object));
    detail::deferredReleases().add(std::move(before));
    return TRUE;
}

} // namespace win

namespace win::detail {

void DeferredReleases::add(std::unique_ptr<WindowOwned> object)
{
    if (object)
        m_waiting.push_back(std::move(object));
}

void DeferredReleases::releaseAll()
{
    if (m_releasing)
        return;
    m_releasing = true;
    while (!m_waiting.empty()) {
        // Out of the queue first: releasing may add more.
        std::unique_ptr<WindowOwned> next = std::move(m_waiting.front());
        m_waiting.pop_front();
        next.reset();
    }
    m_releasing = false;
}

} // namespace win::detail
