// The device behind a DC that keeps its drawing as a display list instead of
// drawing pixels: a printer (print/), an enhanced metafile. The DC owns it;
// it goes when the DC is deleted.
#pragma once

#include <QRect>
#include <array>

namespace win::detail {

class DisplayList;

// What GetDeviceCaps answers for a device, by index: every index the layer
// knows lies below the table's size.
using DeviceCapsTable = std::array<int, 128>;

class RecordingDevice {
public:
    virtual ~RecordingDevice() = default;

    // Where the DC's drawing goes now; null while nothing is kept (a printer
    // between pages), when drawing calls succeed and leave nothing.
    virtual DisplayList* displayList() = 0;
    // The device pixels the DC draws on, from (0, 0): what clipping starts from.
    virtual QRect bounds() const = 0;
    // GetDeviceCaps for the device.
    virtual int deviceCaps(int index) const = 0;
};

} // namespace win::detail
