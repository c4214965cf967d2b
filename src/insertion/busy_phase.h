// The two guards of the data window's file actions and run.
//
// BusyFlag: g_busy is set for the whole action and cleared on every way out.
// Whoever made one has checked that g_busy was clear; a second action that
// finds it set returns at once.
//
// BusyPhase: the long part of an action, while events are processed (by the
// geodetic library's event hook or by the action's own loop). It starts
// with seteventloop(1) (when the library works), the blink timer and the
// window's CONTROLSAUSSCHALTEN, and ends with CONTROLSEINSCHALTEN,
// seteventloop(0) and the timer killed, in this order; a window that went
// meanwhile is not touched.
#pragma once

#include "frame/main_window.h"
#include "gui/windows/window_guard.h"

namespace insertion {

// Whether a window that pumped events is still open: its object not freed
// and its window not destroyed. A close during a pump destroys the window at
// once and frees the object later, so an action asks this after each pump and
// stops when the answer is no.
class StillOpen {
public:
    explicit StillOpen(gui::WINDOW& window)
        : m_guard(window)
    { }
    explicit operator bool() const { return m_guard && m_guard->HANDLE(); }

private:
    gui::WindowGuard<gui::WINDOW> m_guard;
};

class BusyFlag {
public:
    BusyFlag();
    ~BusyFlag();
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;
};

class BusyPhase {
public:
    BusyPhase(frame::MainWindow& window, bool libraryEvents);
    ~BusyPhase();
    BusyPhase(const BusyPhase&) = delete;
    BusyPhase& operator=(const BusyPhase&) = delete;

private:
    frame::MainWindow& m_window; // used only while m_alive says it is there
    gui::WindowGuard<gui::WINDOW> m_alive;
    bool m_libraryEvents;
};

} // namespace insertion
