// Inside the layer: the one transfer of pixels behind BitBlt, StretchBlt,
// PatBlt, MaskBlt and the DIB calls (see blits.h for the rules).
#pragma once

#include "win/gdi/state/coordinate_mapping.h"
#include "win/gdi/state/dc_state.h"
#include "win/gdi/state/draw_target.h"
#include "win/gdi/state/gdi_call.h"

#include <QRect>
#include <optional>
#include <vector>

namespace win::detail {

// One side of a transfer: its device pixels and which way its extents run.
struct TransferSide {
    QRect rect;
    bool reversedX = false;
    bool reversedY = false;
};
TransferSide sideOf(const Mapping& mapping, int x, int y, int width, int height);

// What a transfer reads: the pixels within the target's clip, and the colour
// that becomes white on a monochrome destination (a source DC's background
// colour). No target: a DC that draws on nothing, which gives no pixels.
struct SourcePixels {
    std::optional<DrawTarget> target;
    uint32_t background = kWhite;
};
SourcePixels sourcePixelsOf(DeviceContext& source);

struct Transfer {
    TransferSide destination;
    std::optional<SourcePixels> source;
    TransferSide sourceSide;
    const Bitmap* mask = nullptr;
    QPoint maskOrigin;
    RopIndex foreground = 0xCC;
    RopIndex background = 0xCC;
};

// FALSE when the operation reads a source and there is none, or the mask
// does not cover the destination.
BOOL transfer(const DcCall& call, const Transfer& job);
// The destination's device box, then the source's when there is one, for a
// recorder.
std::vector<long long> transferBoxes(const Transfer& job);

} // namespace win::detail
