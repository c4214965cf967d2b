// GetWindowLongA and SetWindowLongA: procedure, styles, id, user data, extra bytes.
#include "win/window/window_longs.h"

#include "win/core/gui_thread.h"
#include "win/core/last_error.h"
#include "win/window/top_level_flags.h"
#include "win/window/window_class.h"
#include "win/window/window_enabling.h"
#include "win/window/window_frame.h"
#include "win/window/window_styles.h"
#include "win/window/window_table.h"
#include "win/window/window_tree.h"

#include <cstring>

namespace win {

namespace {

using detail::WindowEntry;

// The style bits that the widget and the window's own enabled state hold.
DWORD heldStyle(const WindowEntry& entry)
{
    const QWidget& widget = *detail::outerWidget(entry);
    DWORD style = 0;
    if (!widget.isHidden())
        style |= WS_VISIBLE;
    if (entry.disabled)
        style |= WS_DISABLED;
    if (widget.isMinimized())
        style |= WS_MINIMIZE;
    if (widget.isMaximized() || entry.maximisedInClient)
        style |= WS_MAXIMIZE;
    return style;
}

template<typename Value> LONG_PTR readExtra(const WindowEntry& entry, int offset)
{
    if (offset < 0 || static_cast<std::size_t>(offset) + sizeof(Value) > entry.extra.size())
        return detail::failWith(ERROR_INVALID_INDEX, LONG_PTR{0});
    Value value{};
    std::memcpy(&value, entry.extra.data() + offset, sizeof value);
    return static_cast<LONG_PTR>(value);
}

template<typename Value> LONG_PTR writeExtra(WindowEntry& entry, int offset, LONG_PTR newValue)
{
    if (offset < 0 || static_cast<std::size_t>(offset) + sizeof(Value) > entry.extra.size())
        return detail::failWith(ERROR_INVALID_INDEX, LONG_PTR{0});
    const LONG_PTR previous = readExtra<Value>(entry, offset);
    const auto stored = static_cast<Value>(newValue);
    std::memcpy(entry.extra.data() + offset, &stored, sizeof stored);
    return previous;
}

constexpr DWORD kWidgetBits = WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE;

void applyStyle(WindowEntry& entry, DWORD style)
{
    QWidget& widget = *detail::outerWidget(entry);
    const DWORD held = heldStyle(entry);
    // A window stays a child or a top-level window.
    entry.style = (style & ~kWidgetBits & ~WS_CHILD) | (entry.style & WS_CHILD);
    if (!(entry.style & WS_CHILD))
        detail::applyTopLevelFlags(entry);
    // Changing the bits shows, hides or disables at once, without messages.
    if ((style ^ held) & WS_DISABLED)
        detail::setDisabledItself(entry, style & WS_DISABLED);
    if ((style ^ held) & WS_VISIBLE) {
        entry.reported.shown = style & WS_VISIBLE;
        widget.setVisible(style & WS_VISIBLE);
    }
}

// GWL_HWNDPARENT of a top-level window: its owner becomes the top-level window
// of `given` (none for null or the desktop), as in CreateWindowExA.
bool setOwner(WindowEntry& entry, HWND given)
{
    detail::WindowTable& windows = detail::windowTable();
    // A child's parent does not change here.
    if (entry.style & WS_CHILD)
        return detail::failWith(ERROR_INVALID_PARAMETER, false);
    if (given == GetDesktopWindow())
        given = nullptr;
    const HWND owner = windows.topLevelOf(given);
    if (given && !owner)
        return detail::failWith(ERROR_INVALID_WINDOW_HANDLE, false);
    // A window cannot own itself, nor the window that owns it.
    for (const WindowEntry* above = windows.find(owner); above; above = windows.find(above->owner)) {
        if (above->handle == entry.handle)
            return detail::failWith(ERROR_INVALID_PARAMETER, false);
    }
    if (owner == entry.owner)
        return true;
    entry.owner = owner;
    detail::setOwnerWidget(entry, owner ? windows.find(owner)->widget.data() : nullptr);
    return true;
}

LONG_PTR getLong(HWND hwnd, int index, bool pointerSized)
{
    const WindowEntry* entry = detail::windowTable().find(hwnd);
    if (!entry)
        return detail::failWith(ERROR_INVALID_WINDOW_HANDLE, LONG_PTR{0});
    switch (index) {
    case GWL_WNDPROC:
        return reinterpret_cast<LONG_PTR>(entry->proc);
    case GWL_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(entry->instance);
    case GWL_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>(entry->style & WS_CHILD ? entry->parent : entry->owner);
    case GWL_ID:
        return entry->style & WS_CHILD ? entry->id : reinterpret_cast<LONG_PTR>(entry->menu);
    case GWL_STYLE:
        return static_cast<LONG_PTR>(entry->style | heldStyle(*entry));
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(entry->exStyle);
    case GWL_USERDATA:
        return entry->userData;
    default:
        return pointerSized ? readExtra<LONG_PTR>(*entry, index) : readExtra<LONG>(*entry, index);
    }
}

LONG_PTR setLong(HWND hwnd, int index, LONG_PTR value, bool pointerSized)
{
    WindowEntry* entry = detail::windowTable().find(hwnd);
    if (!entry)
        return detail::failWith(ERROR_INVALID_WINDOW_HANDLE, LONG_PTR{0});
    const LONG_PTR previous = getLong(hwnd, index, pointerSized);
    switch (index) {
    case GWL_WNDPROC:
        if (!value)
            return 0;
        entry->proc = reinterpret_cast<WNDPROC>(value);
        return previous;
    case GWL_HINSTANCE:
        entry->instance = reinterpret_cast<HINSTANCE>(value);
        return previous;
    case GWL_ID:
        if (entry->style & WS_CHILD)
            entry->id = value;
        else
            entry->menu = reinterpret_cast<HMENU>(value);
        return previous;
    case GWL_STYLE:
        applyStyle(*entry, static_cast<DWORD>(value));
        return previous;
    case GWL_EXSTYLE:
        entry->exStyle = static_cast<DWORD>(value);
        if (!(entry->style & WS_CHILD))
            detail::applyTopLevelFlags(*entry);
        return previous;
    case GWL_USERDATA:
        entry->userData = value;
        return previous;
    case GWL_HWNDPARENT:
        return setOwner(*entry, reinterpret_cast<HWND>(value)) ? previous : 0;
    default:
        return pointerSized ? writeExtra<LONG_PTR>(*entry, index, value)
                            : writeExtra<LONG>(*entry, index, value);
    }
}

} // namespace

LONG_PTR GetWindowLongA(HWND hwnd, int index)
{
    if (!detail::checkGuiThread())
        return 0;
    return getLong(hwnd, index, false);
}
LONG_PTR SetWindowLongA(HWND hwnd, int index, LONG_PTR value)
{
    if (!detail::checkGuiThread())
        return 0;
    return setLong(hwnd, index, value, false);
}
LONG_PTR GetWindowLongPtrA(HWND hwnd, int index)
{
    if (!detail::checkGuiThread())
        return 0;
    return getLong(hwnd, index, true);
}
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value)
{
    if (!detail::checkGuiThread())
        return 0;
    return setLong(hwnd, index, value, true);
}

} // namespace win
