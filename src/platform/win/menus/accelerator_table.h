// The accelerator tables and which top-level window translates with which.
#pragma once

#include "win/menus/accelerators.h"
#include "win/window/window_hooks.h"

#include <unordered_map>
#include <vector>

namespace win::detail {

class AcceleratorTable {
public:
    HACCEL add(std::vector<ACCEL> entries);
    // Null for a handle that names no table.
    const std::vector<ACCEL>* find(HACCEL table) const;
    bool remove(HACCEL table);

    void attach(HWND hwnd, HACCEL table);
    HACCEL attached(HWND hwnd) const;

private:
    std::unordered_map<uintptr_t, std::vector<ACCEL>> m_tables;
    std::unordered_map<HWND, HACCEL> m_windows;
    uintptr_t m_nextId = 0x40000;
};

// The application's tables, part of the layer's state (see layer_state.h).
AcceleratorTable& acceleratorTable();

// The key path (window/window_hooks.h): a key pressed while `focus` has the
// keyboard, translated with the table of its top-level window.
bool translateWindowAccelerator(HWND focus, UINT key, HeldModifiers held);

} // namespace win::detail
