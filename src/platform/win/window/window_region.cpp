#include "win/window/window_region.h"

#include "win/core/gui_thread.h"
#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/objects/regions.h"
#include "win/gdi/state/gdi_state.h"
#include "win/window/window_frame.h"
#include "win/window/window_table.h"

#include <QWidget>

namespace win {

namespace {

// Where the Qt window starts in window coordinates: past the frame
// AdjustWindowRectEx gives a top-level window, at 0, 0 for a child.
QPoint qtWindowOffset(const detail::WindowEntry& entry)
{
    const RECT frame = detail::decorationOf(entry);
    return {-frame.left, -frame.top};
}

} // namespace

int SetWindowRgn(HWND hwnd, HRGN region, BOOL)
{
    if (!detail::checkGuiThread())
        return 0;
    detail::WindowEntry* entry = detail::windowTable().find(hwnd);
    if (!entry)
        return 0;
    const QRegion* given = region ? detail::objectAs<QRegion>(detail::gdiState(), region) : nullptr;
    if (region && !given)
        return 0;
    QWidget* widget = detail::outerWidget(*entry);
    if (!given) {
        entry->region.reset();
        widget->clearMask();
        return 1;
    }
    entry->region = *given;
    DeleteObject(region);
    QRegion mask = entry->region->translated(-qtWindowOffset(*entry));
    // Qt takes an empty mask for none; an empty region hides the whole window.
    if (mask.isEmpty())
        mask = QRect(-1, -1, 1, 1);
    widget->setMask(mask);
    return 1;
}

int GetWindowRgn(HWND hwnd, HRGN region)
{
    if (!detail::checkGuiThread())
        return ERROR;
    const detail::WindowEntry* entry = detail::windowTable().find(hwnd);
    QRegion* target = detail::objectAs<QRegion>(detail::gdiState(), region);
    if (!entry || !entry->region || !target)
        return ERROR;
    *target = *entry->region;
    RECT box{};
    return GetRgnBox(region, &box);
}

} // namespace win
