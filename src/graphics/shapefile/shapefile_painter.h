// The painting side of an open shapefile: the view box and its filter, the
// device area the view box is fitted into, the list of records to draw, the
// colour modes, and the figure painters, which convert a record's points
// straight into device pixels and draw each figure with one device-pixel
// drawing object. The settings live in the SHAPEFILE (they end when its
// name is closed); a painter is a short-lived view onto one file.
#pragma once

#include "graphics/shapefile/shapefile.h"

#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <vector>

namespace graphics {

// The colour number that a draw r in [0, 1) gives among n colours: the
// integer part of r * n - 1, plus 1. Numbers run from 1 to n - 1, and 1
// comes twice as often as each other number.
int32_t randomColourNumber(double r, int32_t colourCount);

// Random colour numbers for the random colour mode. The number of colours
// and the seed are taken at the first request: the rows of the colour table
// and the seconds since midnight, unless the maker fixed both.
class RandomShapeColours {
public:
    RandomShapeColours() = default;
    RandomShapeColours(int32_t colourCount, uint32_t seed);

    int32_t nextColourNumber();

private:
    std::optional<std::mt19937_64> m_engine;
    int32_t m_colourCount = 0;
};

class ShapefilePainter {
public:
    ShapefilePainter(SHAPEFILE& file, RandomShapeColours& randomColours)
        : m_file(&file)
        , m_random(&randomColours)
    { }

    // The world box that a painting shows. Setting a box that cuts the
    // file's box turns the filter on; only SETSHAPEUNSELECTBOX turns it off.
    ShapefilePainter& SETSHAPESELECTBOX(double xMin, double yMin, double xMax, double yMax);
    ShapefilePainter& SETSHAPEUNSELECTBOX();
    // True when the record's box meets the view box; touching counts.
    bool TESTSELECTION(double xMin, double yMin, double xMax, double yMax) const;

    // The device area, in pixels of the drawing context, that the view box
    // is fitted into; without one the whole drawing area.
    ShapefilePainter& SETSHAPESELECTAREA(double x, double y, double width, double height);
    // The stored area values stay; only the flag is cleared.
    ShapefilePainter& SETSHAPEUNSELECTAREA();

    // Positions from 1 to draw, or with `inverted` to leave out.
    ShapefilePainter& SETSHAPEEXTRACTREC(std::vector<int32_t> positions, bool inverted);
    ShapefilePainter& SETSHAPEUNEXTRACTREC();
    bool TESTEXTRACTION(int32_t position) const;

    // The colour modes: the drawing context's colours filled (and every
    // record's chosen colour forgotten), outlines only, a random colour
    // number per record, or the given RGB colours by position (a missing
    // array keeps the old one). Chosen colours stay with the record.
    ShapefilePainter& SETSHAPECOLORNORMAL();
    ShapefilePainter& SETSHAPECOLORTRANS();
    ShapefilePainter& SETSHAPECOLORRANDOM();
    ShapefilePainter& SETSHAPECOLORARRAY(const std::optional<std::vector<int32_t>>& colours);
    // The RGB colour for the record at the position under the colour mode:
    // array mode 0 (black) past the array's end, own colours 0.
    int32_t GETSHAPECOLOR(int32_t position);

    // Paints the records that pass the filters into the drawing context and
    // leaves its factors, offsets, origin, line and fill colours and clip
    // region as they were. False when the records could not be read. A view
    // box of zero width or height, or an area less than a pixel wide or
    // high, draws nothing.
    bool PAINTSHAPEFIGURES();
    // Draws through the record index (built already); false when a record's
    // data cannot be read, which ends the pass.
    bool RUNSHAPEARRAY();

    // The figure painters, given a record's data from its data offset on, in
    // the world system the pass has set up. Data that does not hold what its
    // counts announce draws nothing.
    void DRAWPOINT(std::span<const uint8_t> data);
    void DRAWMULTIPOINT(std::span<const uint8_t> data);
    void DRAWPOLYLINE(std::span<const uint8_t> data);
    void DRAWPOLYGON(std::span<const uint8_t> data);
    void DRAWMULTIPATCH(std::span<const uint8_t> data);

private:
    bool passesFilters(int32_t position, const ShapeIndexEntry& entry) const;
    // Sets the line or the fill colour, by the figure's type.
    void useRecordColour(int32_t type, int32_t colour);
    void drawFigure(int32_t type, std::span<const uint8_t> data);
    void drawParts(std::span<const uint8_t> data, bool polygon);

    SHAPEFILE* m_file; // not owned
    RandomShapeColours* m_random; // the registry's; not owned
};

} // namespace graphics
