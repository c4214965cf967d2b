// The Win32 layer's state for one application: windows, classes, timers, the
// thread's message queue, GDI's objects and DCs, the windows' update regions
// and what tests installed. It belongs to the QApplication (a child object)
// and goes before the application's widgets do.
#pragma once

#include "win/gdi/gdi_state.h"
#include "win/message/thread_queue.h"
#include "win/message/timer_table.h"
#include "win/paint/update_queue.h"
#include "win/resources/icon_table.h"
#include "win/system/system_metrics.h"
#include "win/window/class_registry.h"
#include "win/window/event_bridge.h"
#include "win/window/window_table.h"

#include <QObject>

namespace win::test {
class ModalScript;
} // namespace win::test

namespace win::detail {

class LayerState : public QObject {
public:
    // The state of the running application, made on first use. GUI thread only;
    // without a QApplication the program stops with a message.
    static LayerState& get();

    WindowTable windows;
    ClassRegistry classes;
    ThreadQueue queue;
    TimerTable timers;
    EventBridge bridge{windows};
    GdiState gdi;
    IconTable icons;
    UpdateQueue paint{this};
    // Installed by tests; the innermost of nested ones.
    ScreenOverrides screens;
    test::ModalScript* modalScript = nullptr;

private:
    explicit LayerState(QObject* application);
    ~LayerState() override;
    static void destroy();
};

} // namespace win::detail
