// The composition root of the Win32 layer: its state for one application
// (windows, classes, timers, the thread's message queue, GDI's objects and
// DCs, icons, resources, the windows' update regions, the dialogs and what
// tests installed) and the hooks through which a lower concern reaches a
// higher one. It belongs to the QApplication (a child object) and goes before
// the application's widgets do.
// Each concern reaches its own part through an accessor declared in its own
// header (windowTable(), gdiState(), ...) and defined in layer_state.cpp.
#pragma once

#include "win/dialogs/dialog_table.h"
#include "win/dialogs/modal.h"
#include "win/gdi/state/gdi_state.h"
#include "win/help/help_viewers.h"
#include "win/menus/accelerator_table.h"
#include "win/menus/menu_table.h"
#include "win/message/message_loop.h"
#include "win/metafile/enhanced_metafiles.h"
#include "win/message/sleep.h"
#include "win/message/thread_queue.h"
#include "win/message/timer_table.h"
#include "win/paint/update_queue.h"
#include "win/paint/window_surfaces.h"
#include "win/resources/icon_table.h"
#include "win/resources/module_resources.h"
#include "win/shell/program_start.h"
#include "win/shell/url_open.h"
#include "win/system/html_help.h"
#include "win/system/system_metrics.h"
#include "win/window/class_registry.h"
#include "win/window/event_bridge.h"
#include "win/window/user_close.h"
#include "win/window/window_enabling.h"
#include "win/window/window_hooks.h"
#include "win/window/window_owned.h"
#include "win/window/window_table.h"

#include <QObject>

namespace win::detail {

class LayerState : public QObject, public WindowHooks {
public:
    // The state of the running application, made on first use. Without a
    // QApplication, or from another thread than its own, the program stops
    // with a message.
    static LayerState& get();

    WindowTable windows;
    ClassRegistry classes;
    ThreadQueue queue;
    TimerTable timers;
    EventBridge bridge{windows};
    // The application's filter of the input to disabled windows.
    InputGate inputGate;
    // Outlives the GDI state, which draws window DCs on it.
    WindowSurfaces surfaces;
    GdiState gdi;
    IconTable icons;
    EnhMetaFileTable metafiles;
    ResourceTable resources;
    UpdateQueue paint{this};
    MenuTable menus;
    AcceleratorTable accelerators;
    // Installed by tests; the innermost of nested ones.
    ScreenOverrides screens;
    // A test's script and the tests' policy for unanswered modal calls.
    ModalHooks modal;
    DialogTable dialogs;
    // A test's recorder of program starts and one of opened addresses.
    ShellHooks shell;
    UrlHooks urls;
    // The modal loops running now, for the user's close of the windows below.
    ModalLoops modalLoops;
    // What destroyed windows owned, and the application's loop that releases it.
    DeferredReleases releases;
    LoopNesting loops;
    // Installed by tests: a clock that stands still, a recorder of help calls.
    ClockOverrides clocks;
    HelpSinks help;
    // The help calls' real path, installed in `help`; it keeps only the
    // handles of the viewers' windows.
    HelpViewers helpViewers;

    // The window layer's hooks: timers, DCs, update regions, menus and
    // accelerators lie above it.
    void windowFreed(HWND hwnd) override;
    void invalidate(HWND hwnd, const QRegion& region, bool erase) override;
    void paintByDefault(HWND hwnd) override;
    void menuGiven(HWND hwnd, HMENU menu) override;
    bool translateAccelerator(HWND focus, UINT message, UINT key, HeldModifiers held) override;
    bool keyTaken(HWND focus, UINT message, WPARAM key, LPARAM flags) override;
    void focusGained(HWND focus) override;

private:
    explicit LayerState(QObject* application);
    ~LayerState() override;
    static void destroy();
};

} // namespace win::detail
