#include "insertion/busy_phase.h"

#include "frame/globals.h"
#include "insertion/dtacalcpoly.h"
#include "sondrik.h"
#include "win/message/timers.h"

namespace insertion {

BusyFlag::BusyFlag()
{
    frame::g_busy = true;
}

BusyFlag::~BusyFlag()
{
    frame::g_busy = false;
}

BusyPhase::BusyPhase(frame::MainWindow& window, bool libraryEvents)
    : m_window(window)
    , m_alive(window.window())
    , m_libraryEvents(libraryEvents)
{
    if (m_libraryEvents)
        seteventloop(1);
    win::SetTimer(
        window.window().HANDLE(), DTACALCPOLY::kBlinkTimer, DTACALCPOLY::kBlinkMilliseconds, nullptr);
    window.CONTROLSAUSSCHALTEN();
}

BusyPhase::~BusyPhase()
{
    if (m_alive)
        m_window.CONTROLSEINSCHALTEN();
    if (m_libraryEvents)
        seteventloop(0);
    if (m_alive)
        win::KillTimer(m_window.window().HANDLE(), DTACALCPOLY::kBlinkTimer);
}

} // namespace insertion
