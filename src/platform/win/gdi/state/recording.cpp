/*
 * Hands figures to a recording DC's display list together with the DC's attributes and clip at
 * that moment, and makes solid brushes for text and background colours.
 */
#include "win/gdi/state/recording.h"

#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/state/recording_device.h"

namespace win::detail {

void record(DeviceContext& dc, DisplayItem item)
{
    if (!dc.recording)
        return;
    if (DisplayList* list = dc.recording->displayList())
        list->add(drawAttributesOf(dc.state), dc.state.clip, std::move(item));
}

BrushRef solidBrushOf(COLORREF color)
{
    auto brush = std::make_shared<Brush>();
    brush->style = BS_SOLID;
    // The top byte is dropped, so only red, green and blue reach the brush.
    brush->color = color & 0xFFFFFF;
    return brush;
}

} // namespace win::detail
