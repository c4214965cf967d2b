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

void applyTopLevelFlags(WindowEntry& entry)
{
    QWidget* widget = outerWidget(entry);
    const Qt::WindowFlags flags = topLevelFlags(entry.style, entry.exStyle);
    if (widget->windowFlags() == flags)
        return;
    // New flags re-create the native window, which hides it.
    const bool shown = !widget->isHidden();
    entry.quiet = true;
    widget->setWindowFlags(flags);
    if (shown)
        widget->show();
    entry.quiet = false;
}

} // namespace win::detail
