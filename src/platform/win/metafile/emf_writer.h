// Writes a display list as an enhanced metafile in the published record
// format, so that other programs open what the kit records. The list is in
// device pixels, which the file keeps as they are (MM_TEXT, no mapping
// records); every figure becomes the record of its own kind, the objects and
// modes it is drawn with come before it, each only when it changes.
#pragma once

#include "win/core/basic_types.h"
#include "win/gdi/state/display_list.h"

#include <QSize>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace win::detail {

struct EnhMetaFileHeader {
    // The picture's frame in hundredths of a millimetre, inclusive, as the
    // caller gave it; none: the bounds of what was drawn, converted with the
    // reference device's pixels per millimetre.
    std::optional<RECT> frame;
    // "application\0title\0\0" as UTF-8; empty: no description.
    std::string description;
    // The reference device: its size in pixels and in millimetres.
    QSize devicePixels;
    QSize deviceMillimetres;
};

// Pixels per millimetre of a device `pixels` wide and `millimetres` long;
// 96 dots per inch when the device has no size (offscreen, virtual displays).
double pixelsPerMillimetre(int pixels, int millimetres);

// The whole file: header, records, EOF.
std::vector<uint8_t> enhMetaFileBytes(const DisplayList& list, const EnhMetaFileHeader& header);

} // namespace win::detail
