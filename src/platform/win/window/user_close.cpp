// When the user may close a top-level window.
#include "win/window/user_close.h"

#include "win/core/gui_thread.h"
#include "win/core/message_numbers.h"
#include "win/window/top_level_flags.h"
#include "win/window/window_class.h"
#include "win/window/window_frame.h"
#include "win/window/window_styles.h"
#include "win/window/window_table.h"

#include <algorithm>

namespace win {

namespace {

using detail::WindowEntry;
using detail::WindowTable;

// Whether `hwnd` is `owner` or owns it, directly or through other windows.
bool ownsOrIs(WindowTable& windows, HWND hwnd, HWND owner)
{
    for (const WindowEntry* entry = windows.find(owner); entry; entry = windows.find(entry->owner)) {
        if (entry->handle == hwnd)
            return true;
    }
    return false;
}

bool runsAbove(WindowTable& windows, const detail::ModalLoops::Loop& loop, HWND hwnd)
{
    // The modal window and what it owns take the user's input meanwhile.
    if (loop.modalWindow && ownsOrIs(windows, loop.modalWindow, hwnd))
        return false;
    return !loop.owner || ownsOrIs(windows, hwnd, loop.owner);
}

} // namespace

BOOL EnableSystemClose(HWND hwnd, BOOL enable)
{
    if (!detail::checkGuiThread())
        return FALSE;
    WindowEntry* entry = detail::windowTable().find(hwnd);
    if (!entry)
        return FALSE;
    const bool wasEnabled = !entry->closeDisabled;
    entry->closeDisabled = !enable;
    if (!(entry->style & WS_CHILD))
        detail::applyTopLevelFlags(*entry);
    return wasEnabled ? TRUE : FALSE;
}

BOOL IsSystemCloseEnabled(HWND hwnd)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const WindowEntry* entry = detail::windowTable().find(hwnd);
    return entry && !entry->closeDisabled ? TRUE : FALSE;
}

ModalLoopScope::ModalLoopScope(HWND modalWindow, HWND owner)
{
    detail::ModalLoops& loops = detail::modalLoops();
    m_id = loops.nextId++;
    loops.running.push_back({m_id, modalWindow, owner});
}

ModalLoopScope::~ModalLoopScope()
{
    std::erase_if(detail::modalLoops().running, [this](const auto& loop) { return loop.id == m_id; });
}

} // namespace win

namespace win::detail {

bool hasBoxFor(DWORD style, WPARAM command)
{
    switch (command & 0xFFF0) {
    case SC_MINIMIZE:
        return style & WS_MINIMIZEBOX;
    case SC_MAXIMIZE:
        return style & WS_MAXIMIZEBOX;
    default:
        return true;
    }
}

bool refusesUserClose(HWND hwnd)
{
    WindowTable& windows = windowTable();
    const WindowEntry* entry = windows.find(hwnd);
    if (!entry || (entry->style & WS_CHILD))
        return false;
    if (entry->disabled)
        return true;
    if (!(entry->style & WS_SYSMENU) || (entry->windowClass->info.style & CS_NOCLOSE) || entry->closeDisabled)
        return true;
    const std::vector<ModalLoops::Loop>& running = modalLoops().running;
    return std::any_of(
        running.begin(), running.end(), [&](const auto& loop) { return runsAbove(windows, loop, hwnd); });
}

} // namespace win::detail
