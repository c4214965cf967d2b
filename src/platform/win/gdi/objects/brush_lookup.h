// The brush a fill call names: an object of the table, or a system colour
// given as COLOR_* + 1, as window classes give their background.
#pragma once

#include "win/gdi/state/gdi_state.h"

namespace win::detail {

// Null for a handle that names neither.
BrushRef brushOfHandle(GdiState& gdi, HBRUSH brush);

} // namespace win::detail
