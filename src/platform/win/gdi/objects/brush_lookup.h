// The brush a fill call names: an object of the table, or a system colour
// given as COLOR_* + 1, as window classes give their background.
#pragma once

#include "win/gdi/state/gdi_state.h"

namespace win::detail {

// The named brush for the length of a call, without copying the table's
// reference: fills come many times over, and each copy counts up and down.
class NamedBrush {
public:
    NamedBrush(GdiState& gdi, HBRUSH brush);
    NamedBrush(const NamedBrush&) = delete;
    NamedBrush& operator=(const NamedBrush&) = delete;

    // False for a handle that names neither.
    explicit operator bool() const { return m_brush != nullptr; }
    const BrushRef& ref() const { return *m_brush; }

private:
    // A system colour's brush, made for the call.
    BrushRef m_systemColour;
    const BrushRef* m_brush = nullptr;
};

// Null for a handle that names neither.
BrushRef brushOfHandle(GdiState& gdi, HBRUSH brush);

} // namespace win::detail
