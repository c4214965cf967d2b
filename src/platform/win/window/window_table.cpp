#include "win/window/window_table.h"

#include "win/window/window_styles.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace win::detail {

WindowEntry& WindowTable::add(QWidget* widget, std::shared_ptr<WindowClass> windowClass, bool topLevel)
{
    const uintptr_t id = m_nextId++;
    WindowEntry& entry = m_entries[id];
    entry.handle = handleFromId(id);
    entry.widget = widget;
    entry.windowClass = std::move(windowClass);
    m_byWidget[widget] = id;
    // A new top-level window comes out on top of the others.
    if (topLevel)
        m_topLevels.insert(m_topLevels.begin(), entry.handle);
    return entry;
}

WindowEntry* WindowTable::find(HWND hwnd)
{
    const auto found = m_entries.find(idOf(hwnd));
    if (found == m_entries.end() || !found->second.widget)
        return nullptr;
    return &found->second;
}

WindowEntry* WindowTable::find(const QWidget* widget)
{
    const auto found = m_byWidget.find(widget);
    return found == m_byWidget.end() ? nullptr : find(handleFromId(found->second));
}

void WindowTable::alias(HWND hwnd, const QWidget* widget)
{
    if (find(hwnd))
        m_byWidget[widget] = idOf(hwnd);
}

std::unique_ptr<WindowOwned> WindowTable::remove(HWND hwnd)
{
    const auto found = m_entries.find(idOf(hwnd));
    if (found == m_entries.end())
        return nullptr;
    std::unique_ptr<WindowOwned> owned = std::move(found->second.owned);
    std::erase_if(m_byWidget, [hwnd](const auto& each) { return each.second == idOf(hwnd); });
    std::erase(m_topLevels, hwnd);
    m_entries.erase(found);
    return owned;
}

std::vector<std::unique_ptr<WindowOwned>> WindowTable::takeAllOwned()
{
    std::vector<uintptr_t> ids;
    for (const auto& [id, entry] : m_entries) {
        if (entry.owned)
            ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end(), std::greater<>());
    std::vector<std::unique_ptr<WindowOwned>> owned;
    for (const uintptr_t id : ids)
        owned.push_back(std::move(m_entries[id].owned));
    return owned;
}

std::vector<QPointer<QWidget>> WindowTable::clear()
{
    std::vector<QPointer<QWidget>> unowned;
    for (auto& [id, entry] : m_entries) {
        if (!(entry.style & WS_CHILD) && !entry.owner && entry.widget)
            unowned.push_back(entry.frame ? entry.frame : entry.widget);
    }
    m_entries.clear();
    m_byWidget.clear();
    m_topLevels.clear();
    return unowned;
}

void WindowTable::bringToTop(HWND hwnd)
{
    const auto found = std::find(m_topLevels.begin(), m_topLevels.end(), hwnd);
    if (found != m_topLevels.end())
        std::rotate(m_topLevels.begin(), found, std::next(found));
}

void WindowTable::sendToBottom(HWND hwnd)
{
    const auto found = std::find(m_topLevels.begin(), m_topLevels.end(), hwnd);
    if (found != m_topLevels.end())
        std::rotate(found, std::next(found), m_topLevels.end());
}

std::vector<HWND> WindowTable::childrenOf(HWND parent)
{
    std::vector<HWND> children;
    const WindowEntry* parentEntry = find(parent);
    if (!parentEntry)
        return children;
    // Qt stacks the last child on top.
    const QObjectList& objects = parentEntry->widget->children();
    for (auto each = objects.rbegin(); each != objects.rend(); ++each) {
        if (!(*each)->isWidgetType())
            continue;
        const WindowEntry* child = find(static_cast<const QWidget*>(*each));
        if (child && (child->style & WS_CHILD) && child->parent == parent)
            children.push_back(child->handle);
    }
    return children;
}

std::vector<HWND> WindowTable::ownedBy(HWND owner) const
{
    std::vector<HWND> owned;
    for (HWND each : m_topLevels) {
        const auto found = m_entries.find(idOf(each));
        if (found != m_entries.end() && found->second.owner == owner)
            owned.push_back(each);
    }
    return owned;
}

HWND WindowTable::topLevelOf(HWND hwnd)
{
    for (const WindowEntry* entry = find(hwnd); entry; entry = find(entry->parent)) {
        if (!(entry->style & WS_CHILD))
            return entry->handle;
    }
    return nullptr;
}

} // namespace win::detail
