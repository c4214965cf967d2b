#include "win/window/top_level_flags.h"

#include "win/window/window_frame.h"
#include "win/window/window_styles.h"

#include <QWidget>

namespace win::detail {

Qt::WindowFlags topLevelFlags(DWORD style, DWORD exStyle)
{
    Qt::WindowFlags flags = (exStyle & WS_EX_TOOLWINDOW) ? Qt::Tool : Qt::Window;
    if ((style & WS_CAPTION) != WS_CAPTION) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (style & WS_SYSMENU)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style & WS_MINIMIZEBOX)
            flags |= Qt::WindowMinimizeButtonHint;
        if (style & WS_MAXIMIZEBOX)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    if (exStyle & WS_EX_TOPMOST)
        flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

namespace {

// New flags or a new Qt parent re-create the native window, which hides it:
// the window is shown again if it was, and Qt's events make no messages.
template<typename Change> void remakeNativeWindow(WindowEntry& entry, Change change)
{
    QWidget* widget = outerWidget(entry);
    const bool shown = !widget->isHidden();
    entry.quiet = true;
    change(*widget);
    if (shown)
        widget->show();
    entry.quiet = false;
}

} // namespace

void applyTopLevelFlags(WindowEntry& entry)
{
    // Once the window system has the window, its caption buttons stay as
    // they are: switching the close, minimise or maximise box is the layer's
    // state (see user_close.h), and new flags would re-create the window.
    constexpr Qt::WindowFlags kButtons = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    const QWidget* widget = outerWidget(entry);
    Qt::WindowFlags flags = topLevelFlags(entry.style, entry.exStyle);
    if (entry.closeDisabled)
        flags &= ~Qt::WindowCloseButtonHint;
    if (widget->testAttribute(Qt::WA_WState_Created))
        flags = (flags & ~kButtons) | (widget->windowFlags() & kButtons);
    if (widget->windowFlags() == flags)
        return;
    remakeNativeWindow(entry, [flags](QWidget& each) { each.setWindowFlags(flags); });
}

void setOwnerWidget(WindowEntry& entry, QWidget* owner)
{
    remakeNativeWindow(entry, [owner](QWidget& widget) {
        // A window keeps its place on the screen when its owner changes.
        const QPoint place = widget.pos();
        widget.setParent(owner, widget.windowFlags());
        widget.move(place);
    });
}

} // namespace win::detail
