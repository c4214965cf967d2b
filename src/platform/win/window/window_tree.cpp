// The window tree: parents, owners and z-order.
#include "win/window/window_tree.h"

#include "win/core/gui_thread.h"
#include "win/window/window_styles.h"
#include "win/window/window_table.h"

#include <algorithm>

namespace win {

namespace {

using detail::WindowEntry;
using detail::WindowTable;

std::vector<HWND> siblingsOf(WindowTable& windows, const WindowEntry& entry)
{
    if (entry.style & WS_CHILD)
        return windows.childrenOf(entry.parent);
    return windows.topLevels();
}

HWND neighbour(const std::vector<HWND>& siblings, HWND hwnd, int step)
{
    const auto found = std::find(siblings.begin(), siblings.end(), hwnd);
    if (found == siblings.end())
        return nullptr;
    const auto index = (found - siblings.begin()) + step;
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(siblings.size()))
        return nullptr;
    return siblings[static_cast<std::size_t>(index)];
}

} // namespace

HWND GetDesktopWindow()
{
    if (!detail::checkGuiThread())
        return nullptr;
    return detail::handleFromId(detail::kDesktopId);
}

BOOL IsWindow(HWND hwnd)
{
    if (!detail::checkGuiThread())
        return FALSE;
    if (hwnd == GetDesktopWindow())
        return TRUE;
    return detail::windowTable().find(hwnd) ? TRUE : FALSE;
}

HWND GetParent(HWND hwnd)
{
    if (!detail::checkGuiThread())
        return nullptr;
    const WindowEntry* entry = detail::windowTable().find(hwnd);
    if (!entry)
        return nullptr;
    if (entry->style & WS_CHILD)
        return entry->parent;
    return (entry->style & WS_POPUP) ? entry->owner : nullptr;
}

BOOL IsChild(HWND parent, HWND hwnd)
{
    if (!detail::checkGuiThread())
        return FALSE;
    WindowTable& windows = detail::windowTable();
    for (const WindowEntry* entry = windows.find(hwnd); entry && (entry->style & WS_CHILD);
         entry = windows.find(entry->parent)) {
        if (entry->parent == parent)
            return TRUE;
    }
    return FALSE;
}

HWND GetWindow(HWND hwnd, UINT command)
{
    if (!detail::checkGuiThread())
        return nullptr;
    WindowTable& windows = detail::windowTable();
    if (hwnd == GetDesktopWindow()) {
        const auto& topLevels = windows.topLevels();
        return command == GW_CHILD && !topLevels.empty() ? topLevels.front() : nullptr;
    }
    const WindowEntry* entry = windows.find(hwnd);
    if (!entry)
        return nullptr;
    switch (command) {
    case GW_CHILD: {
        const auto children = windows.childrenOf(hwnd);
        return children.empty() ? nullptr : children.front();
    }
    case GW_OWNER:
        return entry->owner;
    case GW_HWNDFIRST: {
        const auto siblings = siblingsOf(windows, *entry);
        return siblings.empty() ? nullptr : siblings.front();
    }
    case GW_HWNDLAST: {
        const auto siblings = siblingsOf(windows, *entry);
        return siblings.empty() ? nullptr : siblings.back();
    }
    case GW_HWNDNEXT:
        return neighbour(siblingsOf(windows, *entry), hwnd, 1);
    case GW_HWNDPREV:
        return neighbour(siblingsOf(windows, *entry), hwnd, -1);
    default:
        return nullptr;
    }
}

HWND GetTopWindow(HWND hwnd)
{
    if (!detail::checkGuiThread())
        return nullptr;
    return GetWindow(hwnd ? hwnd : GetDesktopWindow(), GW_CHILD);
}

} // namespace win
