#include "win/layer_state.h"

#include "win/controls/standard_controls.h"
#include "win/paint/paint_cycle.h"

#include <QCoreApplication>
#include <QThread>

namespace win::detail {

namespace {

constexpr const char* kObjectName = "tsq_win_layer_state";

} // namespace

LayerState& LayerState::get()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        qFatal("The Win32 layer needs a QApplication");
    Q_ASSERT(QThread::currentThread() == application->thread());
    if (auto* found = application->findChild<QObject*>(kObjectName, Qt::FindDirectChildrenOnly))
        return *static_cast<LayerState*>(found);
    return *new LayerState(application);
}

LayerState::LayerState(QObject* application)
    : QObject(application)
{
    setObjectName(kObjectName);
    gdi.setSurfaceProvider(&surfaces);
    addStandardControls(classes);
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
}

void LayerState::invalidate(HWND hwnd, const QRegion& region, bool erase)
{
    paint.invalidate(hwnd, region, erase);
}

void LayerState::paintByDefault(HWND hwnd)
{
    defaultPaint(hwnd);
}

// Each concern reaches its part of the state through its own accessor.

WindowTable& windowTable()
{
    return LayerState::get().windows;
}

ClassRegistry& classRegistry()
{
    return LayerState::get().classes;
}

WindowHooks& windowHooks()
{
    return LayerState::get();
}

EventBridge& eventBridge()
{
    return LayerState::get().bridge;
}

ThreadQueue& threadQueue()
{
    return LayerState::get().queue;
}

TimerTable& timerTable()
{
    return LayerState::get().timers;
}

GdiState& gdiState()
{
    return LayerState::get().gdi;
}

IconTable& iconTable()
{
    return LayerState::get().icons;
}

UpdateQueue& updateQueue()
{
    return LayerState::get().paint;
}

ModalHooks& modalHooks()
{
    return LayerState::get().modal;
}

ScreenOverrides& screenOverrides()
{
    return LayerState::get().screens;
}

ModalLoops& modalLoops()
{
    return LayerState::get().modalLoops;
}

DeferredReleases& deferredReleases()
{
    return LayerState::get().releases;
}

LoopNesting& loopNesting()
{
    return LayerState::get().loops;
}

ClockOverrides& clockOverrides()
{
    return LayerState::get().clocks;
}

HelpSinks& helpSinks()
{
    return LayerState::get().help;
}

} // namespace win::detail
