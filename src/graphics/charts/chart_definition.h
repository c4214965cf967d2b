// The chart definition: one array of 59 entries that the frame completes in
// place and every chart layer reads afterwards. Entries 1 to 24 describe the
// X axis, 25 to 48 the same for the Y axis, 49 to 59 the whole chart.
#pragma once

#include "rt/usual.h"

#include <cmath>
#include <cstddef>

namespace graphics {

class GRAPHICS;

inline constexpr std::size_t kChartDefinitionSize = 59;

enum class ChartAxisKind { X, Y };

// The entries of one axis, numbered as for the X axis (the Y axis adds 24).
enum class AxisEntry : std::size_t {
    FirstOffset = 1, // offsets of the two axis ends from the reference point
    SecondOffset = 2,
    StartValue = 3, // data values at the smaller and the larger offset
    EndValue = 4,
    TickStep = 5, // in data units
    TickSide = 6, // 0 none, 1 above or left, 2 below or right, 3 both
    TickSize = 7, // also the labels' distance and the arrow head's size
    TickAlignment = 8, // 0 from the reference point, 1 without a mark there, 2 from the axis start
    LabelSide = 9, // 0 none, 1, 2, 3 automatic
    LabelOrientation = 10, // 0 along the axis, 1 across
    LabelBlock = 11, // gives the label text of a tick value
    LabelColour = 12,
    LabelSize = 13,
    LabelDistance = 14, // ticks nearer the reference point get no label
    Title = 15,
    TitleSide = 16, // 0, 1, 2, 4 automatic
    TitlePosition = 17, // 0, 1 left or upper end, 2 right or lower end, 3 middle, 4 automatic
    TitleColour = 18,
    TitleSize = 19,
    Hidden = 20,
    Direction = 21, // written: 1 when the axis runs in the negative direction
    AxisColour = 22,
    Arrow = 23, // 0 none, 1 at the end, 2 right or upper end, 3 left or lower end
    ArrowFill = 24,
};

// The entries of the whole chart.
enum class ChartEntry : std::size_t {
    FrameWidth = 49,
    FrameColour = 50,
    FrameOn = 51,
    Grid = 52, // 1 lines across the X axis, 2 across the Y axis, 3 both
    BackgroundColour = 53,
    BackgroundOn = 54,
    TickLists = 55, // written: one list per drawn axis
    TickListKind = 56, // 0 none, 1 offsets from the reference point, 2 tick values
    GridColour = 57,
    LabelSizeMode = 58, // the font size mode of SETSTRINGFONT: 4 or 5
    TitleSizeMode = 59,
};

// Element access by entry; the definition must hold 59 entries.
rt::Usual& entry(rt::Array& definition, ChartAxisKind axis, AxisEntry which);
const rt::Usual& entry(const rt::Array& definition, ChartAxisKind axis, AxisEntry which);
rt::Usual& entry(rt::Array& definition, ChartEntry which);
const rt::Usual& entry(const rt::Array& definition, ChartEntry which);

// Completes and corrects a definition in place: a null one becomes a new
// array, a short one grows to 59 entries, and every entry of the wrong kind
// or out of range gets its default, some of which come from the context's
// current colours. Entries 21 and 45 (direction) are always written and
// entry 55 becomes a new empty array. Entries beyond 59 are left alone.
void validateChartDefinition(GRAPHICS& graphics, rt::ArrayRef& definition);

// The derived values of one axis, read from a completed definition without
// checks. lo and hi are the smaller and the larger offset, s the direction
// (+1 or -1), scale the world units per data unit.
struct ChartAxis {
    double lo = 0;
    double hi = 0;
    double s = 1;
    double startValue = 0; // entry 3 (27)
    double endValue = 0; // entry 4 (28)
    double scale = 0; // 0 when both ends have the same data value or offset

    static ChartAxis of(const rt::Array& definition, ChartAxisKind axis);

    // Whether the axis places values at all: with both ends at the same data
    // value or the same offset, every value would lie at one place.
    bool hasScale() const { return scale != 0 && std::isfinite(scale); }

    double length() const { return hi - lo; }
    // World coordinate along the axis of the data value v, from the
    // reference coordinate ref (nX for the X axis, nY for the Y axis).
    double world(double ref, double v) const { return ref + s * (lo + (v - startValue) * scale); }
    // The data value at the world coordinate p; the start value when the
    // axis has no scale.
    double value(double ref, double p) const;
    double start(double ref) const { return ref + s * lo; }
    double end(double ref) const { return ref + s * hi; }
};

} // namespace graphics
