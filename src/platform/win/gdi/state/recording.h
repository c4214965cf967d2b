// Drawing calls on DCs that keep a display list (see display_list.h): each
// drawing call asks whether its DC records and, if so, hands over its figure
// in device coordinates instead of drawing pixels.
//
// What has no figure of its own is done as a device without the capability
// does it: reading pixels (GetPixel, a blit from such a DC) and flood fill
// fail, as they need pixels that are not there.
#pragma once

#include "win/gdi/state/dc_state.h"
#include "win/gdi/state/display_list.h"

namespace win::detail {

inline bool records(const DeviceContext& dc)
{
    return dc.recording != nullptr;
}

// Keeps the item with the DC's attributes and clip now; nothing while the
// device keeps nothing.
void record(DeviceContext& dc, DisplayItem item);

// A brush of one colour, for what is painted in the text or background
// colour rather than with the selected brush.
BrushRef solidBrushOf(COLORREF color);

} // namespace win::detail
