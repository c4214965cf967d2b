/*
 * Keeps the global table of drawings that pump messages: a FractalRegistration takes a row when
 * built and frees it when destroyed, and stopDrawingsIn sets the stop flag of each live row of a
 * window. A row whose flag has expired counts as free, so enter reuses it.
 */
#include "graphics/objects/fractal_registry.h"

#include <utility>

namespace graphics {

FractalRegistry g_fractalRegistry;

void FractalRegistry::stopDrawingsIn(win::HWND window)
{
    if (!window)
        return;
    for (const FractalRegistryRow& row : m_rows) {
        if (row.window != window)
            continue;
        if (const std::shared_ptr<bool> stop = row.stop.lock())
            *stop = true;
    }
}

// Slot numbers start at 1 so that 0 can mean "not registered", which leave then ignores.
std::size_t FractalRegistry::enter(win::HWND window, std::weak_ptr<bool> stop)
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (isFree(m_rows[i])) {
            m_rows[i] = {window, std::move(stop)};
            return i + 1;
        }
    }
    return 0;
}

void FractalRegistry::leave(std::size_t slot)
{
    if (slot >= 1 && slot <= m_rows.size())
        m_rows[slot - 1] = {};
}

std::size_t FractalRegistry::rowsInUse() const
{
    std::size_t count = 0;
    for (const FractalRegistryRow& row : m_rows)
        count += !isFree(row);
    return count;
}

FractalRegistration::FractalRegistration(win::HWND window, const std::shared_ptr<bool>& stop)
    : m_slot(g_fractalRegistry.enter(window, stop))
{ }

} // namespace graphics
