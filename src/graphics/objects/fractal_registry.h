// The running fractal drawings that process messages: one row per drawing,
// so that a newer drawing in the same window can stop an older one that
// waits in its pump. Rows hold the window's handle and a weak reference to
// the drawing's stop flag, never the drawing itself.
#pragma once

#include "win/core/basic_types.h"

#include <array>
#include <cstddef>
#include <memory>

namespace graphics {

struct FractalRegistryRow {
    win::HWND window = nullptr; // null: the row is free
    std::weak_ptr<bool> stop;
};

class FractalRegistry {
public:
    static constexpr std::size_t kRows = 50;

    // Asks every registered drawing in the window to stop.
    void stopDrawingsIn(win::HWND window);
    // Registers a drawing in the first free row and returns the row's number
    // (from 1); 0 when every row is taken, and the drawing is not registered.
    std::size_t enter(win::HWND window, std::weak_ptr<bool> stop);
    // Frees the row (0: nothing).
    void leave(std::size_t slot);

    // Row `slot` (from 1), for a look.
    const FractalRegistryRow& row(std::size_t slot) const { return m_rows[slot - 1]; }
    std::size_t rowsInUse() const;

private:
    // A row whose drawing has gone counts as free.
    bool isFree(const FractalRegistryRow& row) const { return !row.window || row.stop.expired(); }

    std::array<FractalRegistryRow, kRows> m_rows;
};

// The one registry of the GUI thread.
extern FractalRegistry g_fractalRegistry;

// A drawing's row from its start to its end, however the drawing ends.
class FractalRegistration {
public:
    FractalRegistration() = default;
    FractalRegistration(win::HWND window, const std::shared_ptr<bool>& stop);
    ~FractalRegistration() { g_fractalRegistry.leave(m_slot); }
    FractalRegistration(const FractalRegistration&) = delete;
    FractalRegistration& operator=(const FractalRegistration&) = delete;

    std::size_t slot() const { return m_slot; }

private:
    std::size_t m_slot = 0;
};

} // namespace graphics
