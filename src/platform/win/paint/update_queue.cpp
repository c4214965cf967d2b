#include "win/paint/update_queue.h"

#include "win/paint/paint_cycle.h"
#include "win/window/qt_bridge.h"
#include "win/window/win_widget.h"
#include "win/window/window_state.h"
#include "win/window/window_styles.h"
#include "win/window/window_table.h"
#include "win/window/window_tree.h"

#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace win::detail {

namespace {

uintptr_t keyOf(HWND hwnd)
{
    return reinterpret_cast<uintptr_t>(hwnd);
}

// Where the window comes when windows are painted: the path from its
// top-level window down to it, each step the place among its siblings counted
// from the bottom of their z-order. A parent's path begins its children's, so
// a parent comes before them; a lower sibling, with all inside it, comes
// before a higher one, which CS_PARENTDC controls that overlap on their
// parent's surface need.
using PaintPath = std::vector<std::ptrdiff_t>;

PaintPath paintPathOf(WindowTable& windows, HWND hwnd)
{
    PaintPath path;
    for (const WindowEntry* entry = windows.find(hwnd); entry;) {
        const bool child = entry->style & WS_CHILD;
        // Both lists hold the top window first.
        const std::vector<HWND> siblings = child ? windows.childrenOf(entry->parent) : windows.topLevels();
        path.push_back(siblings.end() - std::ranges::find(siblings, entry->handle));
        entry = child ? windows.find(entry->parent) : nullptr;
    }
    std::ranges::reverse(path);
    return path;
}

} // namespace

UpdateQueue::UpdateQueue(QObject* context)
    : m_context(context)
{ }

void UpdateQueue::invalidate(HWND hwnd, const QRegion& region, bool erase)
{
    const QWidget* widget = widgetOf(hwnd);
    if (!widget)
        return;
    const QRegion inside = region & clientRectOf(widget);
    if (inside.isEmpty())
        return;
    Entry& entry = m_entries[keyOf(hwnd)];
    entry.region += inside;
    entry.erase = entry.erase || erase;
    entry.pending = true;
    schedule();
}

void UpdateQueue::validate(HWND hwnd, const QRegion& region)
{
    const auto found = m_entries.find(keyOf(hwnd));
    if (found == m_entries.end())
        return;
    found->second.region -= region;
    if (found->second.region.isEmpty())
        m_entries.erase(found);
}

void UpdateQueue::validateAll(HWND hwnd)
{
    m_entries.erase(keyOf(hwnd));
}

QRegion UpdateQueue::region(HWND hwnd) const
{
    const auto found = m_entries.find(keyOf(hwnd));
    return found == m_entries.end() ? QRegion() : found->second.region;
}

bool UpdateQueue::needsErase(HWND hwnd) const
{
    const auto found = m_entries.find(keyOf(hwnd));
    return found != m_entries.end() && found->second.erase;
}

void UpdateQueue::erased(HWND hwnd)
{
    const auto found = m_entries.find(keyOf(hwnd));
    if (found != m_entries.end())
        found->second.erase = false;
}

void UpdateQueue::schedule()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, m_context, [this] { dispatch(); });
}

bool UpdateQueue::isPending(HWND hwnd) const
{
    const auto found = m_entries.find(keyOf(hwnd));
    return found != m_entries.end() && found->second.pending;
}

void UpdateQueue::dispatch()
{
    m_scheduled = false;
    WindowTable& windows = windowTable();
    std::vector<std::pair<PaintPath, HWND>> waiting;
    for (auto each = m_entries.begin(); each != m_entries.end();) {
        const HWND hwnd = reinterpret_cast<HWND>(each->first);
        if (!IsWindow(hwnd)) {
            each = m_entries.erase(each);
            continue;
        }
        if (each->second.pending && IsWindowVisible(hwnd))
            waiting.emplace_back(paintPathOf(windows, hwnd), hwnd);
        ++each;
    }
    std::ranges::sort(waiting, {}, &std::pair<PaintPath, HWND>::first);
    for (const auto& [path, hwnd] : waiting) {
        // An outer pass may be waiting for the window's WM_PAINT to return.
        if (!isPending(hwnd) || !IsWindow(hwnd) || std::ranges::find(m_painting, hwnd) != m_painting.end())
            continue;
        m_entries.at(keyOf(hwnd)).pending = false;
        m_painting.push_back(hwnd);
        sendPaint(hwnd);
        m_painting.pop_back();
        // Invalidated while its WM_PAINT ran a modal loop, whose passes left it out.
        if (isPending(hwnd))
            schedule();
    }
}

} // namespace win::detail
