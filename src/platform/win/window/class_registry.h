// The registered window classes.
#pragma once

#include "win/window/qt_bridge.h"
#include "win/window/window_class.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace win::detail {

// One registered class. Windows share it; it lives as long as the last of them.
struct WindowClass {
    WindowClass() = default;
    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;

    std::string name;
    std::string menuName;
    WNDCLASSA info; // lpszClassName and lpszMenuName point into the strings above
    std::vector<std::byte> extra; // cbClsExtra bytes
    WidgetFactory factory; // empty: a WinWidget
    ATOM atom = 0;
    bool system = false; // a standard control's class, which stays registered
};

class ClassRegistry {
public:
    // Null when the name is missing or taken, or the class has no procedure.
    std::shared_ptr<WindowClass> add(const WNDCLASSA& wndClass, WidgetFactory factory);
    std::shared_ptr<WindowClass> find(LPCSTR name) const;
    // False when there is no such class, a window still uses it, or it is a
    // standard control's.
    bool remove(LPCSTR name);

private:
    std::vector<std::shared_ptr<WindowClass>> m_classes;
    ATOM m_nextAtom = 0xC000;
};

// The application's classes, part of the layer's state (see layer_state.h).
ClassRegistry& classRegistry();

} // namespace win::detail
