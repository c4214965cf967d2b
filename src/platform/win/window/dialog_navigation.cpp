#include "win/window/dialog_navigation.h"

#include "win/core/gui_thread.h"
#include "win/window/window_longs.h"
#include "win/window/window_state.h"
#include "win/window/window_styles.h"
#include "win/window/window_tree.h"

#include <algorithm>
#include <iterator>

namespace win {

namespace {

DWORD styleBits(HWND hwnd)
{
    return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
}

std::vector<HWND> childrenOf(HWND dialog)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

// What the keyboard can reach: shown (its own WS_VISIBLE) and enabled.
bool reachable(HWND control)
{
    return (styleBits(control) & WS_VISIBLE) && IsWindowEnabled(control);
}

// The first of `order` after `from` (from the start when it is not there)
// that `fits`, round the end; `from` itself comes last.
template<typename Fits> HWND nextAfter(const std::vector<HWND>& order, HWND from, Fits fits)
{
    const auto start = std::find(order.begin(), order.end(), from);
    const std::size_t first = start == order.end() ? 0 : static_cast<std::size_t>(start - order.begin()) + 1;
    for (std::size_t step = 0; step < order.size(); ++step) {
        const HWND candidate = order[(first + step) % order.size()];
        if (candidate != from && fits(candidate))
            return candidate;
    }
    return from;
}

} // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    if (!detail::checkGuiThread())
        return nullptr;
    if (!IsWindow(dialog) || (control && GetParent(control) != dialog))
        return nullptr;
    std::vector<HWND> order = childrenOf(dialog);
    if (previous)
        std::reverse(order.begin(), order.end());
    return nextAfter(
        order, control, [](HWND each) { return (styleBits(each) & WS_TABSTOP) && reachable(each); });
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous)
{
    if (!detail::checkGuiThread())
        return nullptr;
    if (!IsWindow(dialog) || !control || GetParent(control) != dialog)
        return nullptr;
    std::vector<HWND> group = detail::dialogGroupOf(control);
    if (previous)
        std::reverse(group.begin(), group.end());
    return nextAfter(group, control, &reachable);
}

} // namespace win

namespace win::detail {

std::vector<HWND> dialogGroupOf(HWND control)
{
    HWND first = control;
    while (!(styleBits(first) & WS_GROUP)) {
        const HWND before = GetWindow(first, GW_HWNDPREV);
        if (!before)
            break;
        first = before;
    }
    std::vector<HWND> group{first};
    for (HWND next = GetWindow(first, GW_HWNDNEXT); next && !(styleBits(next) & WS_GROUP);
         next = GetWindow(next, GW_HWNDNEXT))
        group.push_back(next);
    return group;
}

} // namespace win::detail
