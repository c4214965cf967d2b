// Selecting objects and clip regions into a DC.
#pragma once

#include "win/gdi/state/dc_state.h"
#include "win/gdi/state/gdi_state.h"

namespace win::detail {

// The previous object of that kind; null when the object cannot go into the
// DC (a bitmap into a DC that is not a memory DC, or one another DC holds).
HGDIOBJ selectInto(DeviceContext& dc, HGDIOBJ handle, const GdiObject& object);
// Keeps the bitmaps' record of the DC holding them right when a whole state
// replaces the current one.
void replaceState(DeviceContext& dc, DcState state);

// Combines the DC's clip with `region` (device pixels) by RGN_AND, RGN_OR,
// RGN_XOR, RGN_DIFF or RGN_COPY; RGN_COPY with no region removes the clip.
// Returns the complexity of what the DC can draw on, ERROR for a bad mode.
int selectClip(DeviceContext& dc, const std::optional<QRegion>& region, int mode);
int complexityOf(const QRegion& region);
// What the DC can draw on, in device pixels: its surface within its clip.
QRegion drawableRegion(DeviceContext& dc);

} // namespace win::detail
