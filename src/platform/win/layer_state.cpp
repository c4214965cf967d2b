#include "win/layer_state.h"

#include "win/controls/standard_controls.h"
#include "win/core/gui_thread.h"
#include "win/dialogs/dialog_manager.h"
#include "win/menus/window_menu.h"
#include "win/paint/paint_cycle.h"
#include "win/window/mdi_client.h"

#include <QCoreApplication>

namespace win::detail {

namespace {

constexpr const char* kObjectName = "tsq_win_layer_state";

// The state while it lives, so that the calls of every concern reach it
// without searching the application's children each time.
LayerState* g_current = nullptr;

// LayerState::get() for the accessors below, inline: GDI's pixel calls reach
// their state a million times a picture. The state lives only while its
// application does, so the common case needs no more than these two tests.
inline LayerState& current()
{
    if (g_current && onGuiThread()) [[likely]]
        return *g_current;
    return LayerState::get();
}

} // namespace

LayerState& LayerState::get()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        qFatal("The Win32 layer needs a QApplication");
    // Every entry point checks the thread first (core/gui_thread.h); reaching
    // the state from another thread anyway is a fault of the layer itself.
    if (!onGuiThread())
        qFatal("The Win32 layer's state was reached from a thread other than the GUI thread");
    if (g_current)
        return *g_current;
    return *new LayerState(application);
}

LayerState::LayerState(QObject* application)
    : QObject(application)
{
    setObjectName(kObjectName);
    g_current = this;
    gdi.setSurfaceProvider(&surfaces);
    addStandardControls(classes);
    addMdiClientClass(classes);
    application->installEventFilter(&inputGate);
    help.service = &helpViewers;
    // Post routines run at the start of QApplication's destructor, while
    // widgets may still be deleted.
    qAddPostRoutine(&LayerState::destroy);
}

LayerState::~LayerState()
{
    // What windows own goes first, while every window and the layer are
    // still there for its release: what waits, then what open windows own.
    releases.releaseAll();
    for (std::unique_ptr<WindowOwned>& owned : windows.takeAllOwned())
        releases.add(std::move(owned));
    releases.releaseAll();
    // The program is ending: windows go without messages.
    timers.killAll();
    for (const QPointer<QWidget>& widget : windows.clear())
        delete widget.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g_current = nullptr;
}

void LayerState::destroy()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        delete application->findChild<QObject*>(kObjectName, Qt::FindDirectChildrenOnly);
}

void LayerState::windowFreed(HWND hwnd)
{
    timers.killAllOf(hwnd);
    gdi.removeOwnDc(hwnd);
    paint.validateAll(hwnd);
    destroyMenuOfWindow(hwnd);
    accelerators.attach(hwnd, nullptr);
    dialogs.remove(hwnd);
}

void LayerState::invalidate(HWND hwnd, const QRegion& region, bool erase)
{
    paint.invalidate(hwnd, region, erase);
}

void LayerState::paintByDefault(HWND hwnd)
{
    defaultPaint(hwnd);
}

void LayerState::menuGiven(HWND hwnd, HMENU menu)
{
    attachCreationMenu(hwnd, menu);
}

bool LayerState::translateAccelerator(HWND focus, UINT, UINT key, HeldModifiers held)
{
    return translateWindowAccelerator(focus, key, held);
}

bool LayerState::keyTaken(HWND focus, UINT message, WPARAM key, LPARAM flags)
{
    return dialogKeyTaken(focus, message, key, flags);
}

void LayerState::focusGained(HWND focus)
{
    dialogFocusGained(focus);
}

// Each concern reaches its part of the state through its own accessor.

WindowTable& windowTable()
{
    return current().windows;
}

ClassRegistry& classRegistry()
{
    return current().classes;
}

WindowHooks& windowHooks()
{
    return current();
}

EventBridge& eventBridge()
{
    return current().bridge;
}

ThreadQueue& threadQueue()
{
    return current().queue;
}

TimerTable& timerTable()
{
    return current().timers;
}

GdiState& gdiState()
{
    return current().gdi;
}

IconTable& iconTable()
{
    return current().icons;
}

EnhMetaFileTable& enhMetaFileTable()
{
    return current().metafiles;
}

ResourceTable& resourceTable()
{
    return current().resources;
}

UpdateQueue& updateQueue()
{
    return current().paint;
}

ModalHooks& modalHooks()
{
    return current().modal;
}

DialogTable& dialogTable()
{
    return current().dialogs;
}

ShellHooks& shellHooks()
{
    return current().shell;
}

UrlHooks& urlHooks()
{
    return current().urls;
}

ScreenOverrides& screenOverrides()
{
    return current().screens;
}

MenuTable& menuTable()
{
    return current().menus;
}

AcceleratorTable& acceleratorTable()
{
    return current().accelerators;
}

ModalLoops& modalLoops()
{
    return current().modalLoops;
}

DeferredReleases& deferredReleases()
{
    return current().releases;
}

LoopNesting& loopNesting()
{
    return current().loops;
}

ClockOverrides& clockOverrides()
{
    return current().clocks;
}

HelpSinks& helpSinks()
{
    return current().help;
}

} // namespace win::detail
