// A device context: its state (what SaveDC saves) and what it draws on.
#pragma once

#include "win/gdi/objects/drawing_object_data.h"
#include "win/gdi/raster/rasterizer.h"
#include "win/gdi/state/coordinate_mapping.h"
#include "win/gdi/state/draw_target.h"
#include "win/gdi/state/gdi_observer.h"
#include "win/gdi/state/recording_device.h"

#include <QPoint>
#include <QRegion>
#include <memory>
#include <optional>
#include <vector>

namespace win::detail {

// A path in device pixels (see paths.h): figures recorded by the line and
// curve calls while it is open, drawn and dropped by the path calls once
// EndPath has finished it.
struct PathFigure {
    std::vector<QPoint> points; // curves already flattened
    bool closed = false;
};
struct DcPath {
    bool open = true;
    // The next line starts a figure of its own (after MoveToEx, CloseFigure).
    bool figureEnded = true;
    std::vector<PathFigure> figures;
};

template<typename T> struct Selection {
    HGDIOBJ handle = nullptr;
    std::shared_ptr<T> object;
};

// Everything SaveDC keeps. Colours, modes and origins start as on Windows.
struct DcState {
    Selection<const Pen> pen;
    Selection<const Brush> brush;
    Selection<const Font> font;
    Selection<Bitmap> bitmap; // memory DCs
    Selection<const Palette> palette;
    COLORREF bkColor = 0xFFFFFF;
    COLORREF textColor = 0;
    int bkMode = 2; // OPAQUE
    int rop2 = 13; // R2_COPYPEN
    int polyFillMode = 1; // ALTERNATE
    int arcDirection = 1; // AD_COUNTERCLOCKWISE
    int stretchMode = 1; // BLACKONWHITE
    UINT textAlign = 0; // TA_* of SetTextAlign, read by the text output calls
    POINT brushOrigin;
    POINT position;
    Mapping mapping;
    // Device pixels; none: the whole surface.
    std::optional<QRegion> clip;
    std::optional<DcPath> path;
};

enum class DcKind {
    Memory, // draws on its selected bitmap
    Window, // draws on a window's surface
    Screen, // GetDC(NULL): draws on nothing
    Recording, // keeps a display list: a printer, a metafile
};

struct DeviceContext {
    HDC handle = nullptr;
    DcKind kind = DcKind::Memory;
    HWND window = nullptr;
    bool parentDc = false; // CS_PARENTDC: on the parent's surface
    bool wholeWindow = false; // GetWindowDC: frame and caption included
    bool ownDc = false; // CS_OWNDC: ReleaseDC keeps it
    bool fromBeginPaint = false;
    DcState state;
    std::vector<DcState> saved;
    // BeginPaint's update region, device pixels; the clip never reaches
    // beyond it.
    std::optional<QRegion> paintRegion;
    // Where the next pixel of a thin dashed pen falls in its pattern; lines
    // drawn on from the current position go on with the pattern.
    long long dashStep = 0;
    // The pixels of the last polyline, kept so that the next one finds its
    // memory: a chart draws a hundred thousand lines one call after another.
    Trace lineTrace;
    GdiObserver* observer = nullptr;
    KeptTarget kept;
    // The device of a Recording DC; it goes with the DC.
    std::unique_ptr<RecordingDevice> recording;
    // A memory DC made compatible with a printer or a metafile DC: the caps
    // of that device, read when it was made. Null: the screen's, as for
    // every other DC that is not Recording.
    std::shared_ptr<const DeviceCapsTable> compatibleCaps;
};

// What GetDeviceCaps answers for a DC (device_contexts.cpp), without telling
// an observer; null stands for the screen. The table holds every index.
int deviceCaps(const DeviceContext* dc, int index);
DeviceCapsTable deviceCapsTable(const DeviceContext* dc);

// A memory DC's kept target holds while its bitmap and clip stay the same. A
// window DC's is made anew for every call: the window's surface changes with
// its size; so is an 8-bit DIB section's, whose indexes the caller may write.
inline bool keptTargetHolds(const DeviceContext& dc)
{
    const KeptTarget& kept = dc.kept;
    const std::shared_ptr<Bitmap>& bitmap = dc.state.bitmap.object;
    return kept.made && dc.kind == DcKind::Memory && !(bitmap && bitmap->indexed())
        && !kept.bitmap.owner_before(bitmap) && !bitmap.owner_before(kept.bitmap)
        && kept.clip == dc.state.clip;
}

// The surface within the DC's clip; null for a DC that draws on nothing. It
// belongs to the DC and holds until the next call of this on the same DC.
// Inline: a pixel call asks for its target a million times a picture, and
// the kept one is given after a few comparisons; making one is the rare case.
inline const DrawTarget* drawTarget(DeviceContext& dc)
{
    if (keptTargetHolds(dc)) [[likely]]
        return dc.kept.target ? &*dc.kept.target : nullptr;
    return remadeTarget(dc);
}

} // namespace win::detail
