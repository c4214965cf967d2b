// The layer's GDI tables: drawing objects and DCs by handle, and the stock
// objects. Handles are never reused, so a stale one resolves to nothing.
#pragma once

#include "win/gdi/objects/drawing_object_data.h"
#include "win/gdi/state/dc_state.h"
#include "win/gdi/state/surface_provider.h"

#include <memory>
#include <unordered_map>

namespace win::detail {

inline uintptr_t idOfHandle(const void* handle)
{
    return reinterpret_cast<uintptr_t>(handle);
}
template<typename Handle> Handle handleOfId(uintptr_t id)
{
    return reinterpret_cast<Handle>(id);
}

class GdiState {
public:
    GdiState();
    GdiState(const GdiState&) = delete;
    GdiState& operator=(const GdiState&) = delete;

    HGDIOBJ addObject(GdiObject object);
    // Null for a stale or unknown handle.
    GdiObject* object(HGDIOBJ handle)
    {
        return m_lastObject && m_lastObjectId == idOfHandle(handle) ? m_lastObject : findObject(handle);
    }
    void removeObject(HGDIOBJ handle);
    // The stock object of GetStockObject's index; null for an unknown index.
    HGDIOBJ stock(int index) const;

    // A DC in its default state.
    DeviceContext& addDc(DcKind kind, HWND window);
    DeviceContext* dc(HDC hdc) { return m_lastDc && m_lastDc->handle == hdc ? m_lastDc : findDc(hdc); }
    void removeDc(HDC hdc);
    DcState defaultState(DcKind kind);

    // CS_OWNDC windows keep one DC, until the window goes.
    HDC ownDc(HWND hwnd) const;
    void setOwnDc(HWND hwnd, HDC hdc);
    void removeOwnDc(HWND hwnd);

    // How many drawing objects and DCs live now, stock objects included:
    // what a test compares before and after a call that must free all it made.
    size_t objectCount() const { return m_objects.size(); }
    size_t dcCount() const { return m_dcs.size(); }

    // What window DCs draw on; without one they draw on nothing. The
    // composition root installs it and keeps it alive longer than this.
    SurfaceProvider* surfaceProvider() const { return m_surfaces; }
    void setSurfaceProvider(SurfaceProvider* surfaces) { m_surfaces = surfaces; }

private:
    uintptr_t nextId() { return m_nextId++; }
    DeviceContext* findDc(HDC hdc);
    GdiObject* findObject(HGDIOBJ handle);

    std::unordered_map<uintptr_t, GdiObject> m_objects;
    // The object found last: a fill call names its brush many times in a row.
    // The map's entries stay where they are until they are removed.
    GdiObject* m_lastObject = nullptr;
    uintptr_t m_lastObjectId = 0;
    std::unordered_map<uintptr_t, std::unique_ptr<DeviceContext>> m_dcs;
    // The DC found last: drawing makes many calls in a row on one DC.
    DeviceContext* m_lastDc = nullptr;
    std::unordered_map<uintptr_t, HDC> m_ownDcs;
    std::unordered_map<int, HGDIOBJ> m_stock;
    SurfaceProvider* m_surfaces = nullptr;
    // The 1 x 1 monochrome bitmap every memory DC starts with.
    HGDIOBJ m_defaultBitmap = nullptr;
    // Above the values that stand for system colours as brushes (COLOR_* + 1).
    uintptr_t m_nextId = 0x100;
};

// The application's GDI tables, part of the layer's state (see layer_state.h).
GdiState& gdiState();

// Typed access to a table entry; null when the handle names no such object.
template<typename Ref> Ref* objectAs(GdiState& gdi, HGDIOBJ handle)
{
    GdiObject* found = gdi.object(handle);
    return found ? std::get_if<Ref>(&found->value) : nullptr;
}

} // namespace win::detail
