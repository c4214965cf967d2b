// Running timers, each a Qt timer of this object.
#pragma once

#include "win/message/timers.h"

#include <QObject>
#include <vector>

namespace win::detail {

class TimerTable : public QObject {
public:
    UINT_PTR set(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
    bool kill(HWND hwnd, UINT_PTR id);
    void killAllOf(HWND hwnd);
    void killAll();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct Timer {
        HWND hwnd = nullptr;
        UINT_PTR id = 0;
        TIMERPROC proc = nullptr;
        int qtTimer = 0;
    };

    std::vector<Timer>::iterator findTimer(HWND hwnd, UINT_PTR id);
    void fire(const Timer& timer);

    std::vector<Timer> m_timers;
    UINT_PTR m_nextWindowlessId = 0x1000;
};

// The application's timers, part of the layer's state (see layer_state.h).
TimerTable& timerTable();

} // namespace win::detail
