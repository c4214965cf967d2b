// A weak handle to a window object: code that pumps events (a busy phase, a
// pause, a modal loop) holds one and asks it afterwards whether its object
// is still there, since the user may close the window or a handler may
// delete the object meanwhile. It never keeps an object alive.
#pragma once

#include "gui/windows/window.h"

#include <memory>

namespace gui {

template<class T> class WindowGuard {
public:
    WindowGuard() = default;
    explicit WindowGuard(T& window)
        : m_alive(window.lifeToken())
        , m_window(&window)
    { }

    // The object, or null once it is gone (or for an empty guard).
    T* get() const { return m_alive && *m_alive ? m_window : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    void reset() { *this = WindowGuard(); }

private:
    std::shared_ptr<const bool> m_alive;
    T* m_window = nullptr; // not owned
};

} // namespace gui
