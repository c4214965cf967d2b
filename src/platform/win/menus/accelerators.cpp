#include "win/menus/accelerators.h"

#include "win/core/gui_thread.h"
#include "win/menus/accelerator_table.h"
#include "win/menus/menus.h"
#include "win/window/qt_bridge.h"
#include "win/window/send_message.h"
#include "win/window/window_longs.h"
#include "win/window/window_state.h"
#include "win/window/window_styles.h"
#include "win/window/window_tree.h"

#include <QGuiApplication>
#include <algorithm>

namespace win {

namespace detail {

HACCEL AcceleratorTable::add(std::vector<ACCEL> entries)
{
    const uintptr_t id = m_nextId++;
    m_tables[id] = std::move(entries);
    return reinterpret_cast<HACCEL>(id);
}

const std::vector<ACCEL>* AcceleratorTable::find(HACCEL table) const
{
    const auto found = m_tables.find(reinterpret_cast<uintptr_t>(table));
    return found == m_tables.end() ? nullptr : &found->second;
}

bool AcceleratorTable::remove(HACCEL table)
{
    return m_tables.erase(reinterpret_cast<uintptr_t>(table)) > 0;
}

void AcceleratorTable::attach(HWND hwnd, HACCEL table)
{
    if (table)
        m_windows[hwnd] = table;
    else
        m_windows.erase(hwnd);
}

HACCEL AcceleratorTable::attached(HWND hwnd) const
{
    const auto found = m_windows.find(hwnd);
    return found == m_windows.end() ? nullptr : found->second;
}

namespace {

bool matches(const ACCEL& entry, UINT key, HeldModifiers held)
{
    return (entry.fVirt & FVIRTKEY) && entry.key == key && ((entry.fVirt & FSHIFT) != 0) == held.shift
        && ((entry.fVirt & FCONTROL) != 0) == held.control && ((entry.fVirt & FALT) != 0) == held.alt;
}

// A command whose item in the window's menu is greyed or disabled is not sent.
bool commandDisabled(HWND hwnd, WORD command)
{
    const HMENU menu = GetMenu(hwnd);
    const UINT state = menu ? GetMenuState(menu, command, MF_BYCOMMAND) : 0xFFFFFFFF;
    return state != 0xFFFFFFFF && (state & (MF_GRAYED | MF_DISABLED));
}

// Whether an entry matches; when one does, its command goes to `hwnd`
// through `send` unless its menu item is greyed.
template<typename Send> bool translate(HWND hwnd, HACCEL table, UINT key, HeldModifiers held, Send send)
{
    const std::vector<ACCEL>* entries = acceleratorTable().find(table);
    if (!entries)
        return false;
    const auto found = std::find_if(
        entries->begin(), entries->end(), [&](const ACCEL& entry) { return matches(entry, key, held); });
    if (found == entries->end())
        return false;
    const WORD command = found->cmd;
    if (!commandDisabled(hwnd, command))
        send(hwnd, WM_COMMAND, MAKEWPARAM(command, 1), 0);
    return true;
}

HWND topLevelOrNull(HWND hwnd)
{
    while (hwnd && (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD))
        hwnd = GetParent(hwnd);
    return hwnd;
}

} // namespace

bool translateWindowAccelerator(HWND focus, UINT key, HeldModifiers held)
{
    const HWND top = topLevelOrNull(focus);
    const HACCEL table = top ? acceleratorTable().attached(top) : nullptr;
    if (!table || !IsWindowEnabled(top))
        return false;
    return translate(top, table, key, held, &sendForQtEvent);
}

} // namespace detail

HACCEL CreateAcceleratorTableA(const ACCEL* entries, int count)
{
    if (!detail::checkGuiThread())
        return nullptr;
    if (!entries || count <= 0)
        return nullptr;
    return detail::acceleratorTable().add(std::vector<ACCEL>(entries, entries + count));
}

BOOL DestroyAcceleratorTable(HACCEL table)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return detail::acceleratorTable().remove(table) ? TRUE : FALSE;
}

int CopyAcceleratorTableA(HACCEL table, ACCEL* entries, int count)
{
    if (!detail::checkGuiThread())
        return 0;
    const std::vector<ACCEL>* found = detail::acceleratorTable().find(table);
    if (!found)
        return 0;
    if (!entries)
        return static_cast<int>(found->size());
    const int copied = std::clamp(count, 0, static_cast<int>(found->size()));
    std::copy_n(found->begin(), copied, entries);
    return copied;
}

int TranslateAcceleratorA(HWND hwnd, HACCEL table, const MSG* msg)
{
    if (!detail::checkGuiThread())
        return 0;
    if (!msg || !IsWindow(hwnd) || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return 0;
    const Qt::KeyboardModifiers now = QGuiApplication::keyboardModifiers();
    const detail::HeldModifiers held{now.testFlag(Qt::ShiftModifier), now.testFlag(Qt::ControlModifier),
        msg->message == WM_SYSKEYDOWN || now.testFlag(Qt::AltModifier)};
    return detail::translate(hwnd, table, static_cast<UINT>(msg->wParam), held, &SendMessageA) ? 1 : 0;
}

BOOL SetWindowAccelerators(HWND hwnd, HACCEL table)
{
    if (!detail::checkGuiThread())
        return FALSE;
    if (!IsWindow(hwnd) || (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD))
        return FALSE;
    if (table && !detail::acceleratorTable().find(table))
        return FALSE;
    detail::acceleratorTable().attach(hwnd, table);
    return TRUE;
}

HACCEL GetWindowAccelerators(HWND hwnd)
{
    if (!detail::checkGuiThread())
        return nullptr;
    return detail::acceleratorTable().attached(hwnd);
}

} // namespace win
