#include "graphics/shapefile/shapefile_painter.h"

#include "graphics/context/colour_table.h"
#include "graphics/context/graphics.h"
#include "graphics/context/kit_functions.h"
#include "graphics/context/paint_object.h"
#include "graphics/context/whole.h"
#include "graphics/context/world_mapping_guard.h"
#include "graphics/objects/device_pixel_objects.h"
#include "graphics/shapefile/shape_bytes.h"
#include "graphics/shapefile/shapefile_layout.h"
#include "rt/dates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>

namespace graphics {

using namespace shapebytes;

namespace {

// Everything a painting pass changes in the drawing context, put back when
// the pass ends, however it ends.
class PassState {
public:
    explicit PassState(GRAPHICS& g)
        : m_g(g)
        , m_world(g.world)
        , m_fillColour(g.colours._NFILLCOLOR)
        , m_lineColour(g.colours._NLINECOLOR)
    { }
    ~PassState()
    {
        // The clip values are signed device pixels kept in unsigned fields.
        if (m_clipped)
            m_g.SETCLIPREGION(
                int32_t(m_clip[0]), int32_t(m_clip[1]), int32_t(m_clip[2]), int32_t(m_clip[3]), 0);
        m_g.colours._NFILLCOLOR = m_fillColour;
        m_g.colours._NLINECOLOR = m_lineColour;
    }
    PassState(const PassState&) = delete;
    PassState& operator=(const PassState&) = delete;

    void clipTo(double x, double y, double width, double height)
    {
        m_clip = {
            m_g.surfaces._NCLIPX, m_g.surfaces._NCLIPY, m_g.surfaces._NCLIPWIDTH, m_g.surfaces._NCLIPHEIGHT};
        m_clipped = true;
        m_g.SETCLIPREGION(x, y, width, height, 0);
    }

private:
    GRAPHICS& m_g;
    const WorldMappingGuard m_world; // put back after the clip
    uint32_t m_fillColour, m_lineColour;
    bool m_clipped = false;
    std::array<uint32_t, 4> m_clip{};
};

win::POINT devicePoint(const GRAPHICS& g, std::span<const uint8_t> data, size_t offset)
{
    return {g.deviceX(f64le(data, offset)), g.deviceY(f64le(data, offset + 8))};
}

// Points [first, first + count) of the data's point run into the buffer.
void convertPoints(const GRAPHICS& g, std::span<const uint8_t> data, size_t pointsAt, size_t first,
    size_t count, std::vector<win::POINT>& points)
{
    points.resize(count);
    for (size_t i = 0; i < count; ++i)
        points[i] = devicePoint(g, data, pointsAt + 16 * (first + i));
}

// The start of part i; the point count for the part behind the last.
size_t partStart(std::span<const uint8_t> data, const PartLayout& layout, int32_t part)
{
    if (part >= layout.parts)
        return size_t(layout.points);
    return size_t(i32le(data, 8 + 4 * size_t(part)));
}

} // namespace

int32_t randomColourNumber(double r, int32_t colourCount)
{
    return int32_t(GINTEG(r * colourCount - 1)) + 1;
}

RandomShapeColours::RandomShapeColours(int32_t colourCount, uint32_t seed)
    : m_engine(std::in_place, seed)
    , m_colourCount(colourCount)
{ }

int32_t RandomShapeColours::nextColourNumber()
{
    if (!m_engine) {
        m_colourCount = int32_t(g_colorTable.size());
        m_engine.emplace(uint32_t(rt::Seconds()));
    }
    // 53 random bits, so that r stays below 1.
    const double r = double((*m_engine)() >> 11) * 0x1.0p-53;
    return randomColourNumber(r, m_colourCount);
}

ShapefilePainter& ShapefilePainter::SETSHAPESELECTBOX(double xMin, double yMin, double xMax, double yMax)
{
    m_file->viewBox = {{xMin, yMin}, {xMax, yMax}};
    m_file->viewBoxSet = true;
    const ShapeBox& file = m_file->fileBox();
    if (file.max.x > xMax || file.min.x < xMin || file.max.y > yMax || file.min.y < yMin)
        m_file->filterOn = true;
    return *this;
}

ShapefilePainter& ShapefilePainter::SETSHAPEUNSELECTBOX()
{
    m_file->viewBox = m_file->fileBox();
    m_file->viewBoxSet = false;
    m_file->filterOn = false;
    return *this;
}

bool ShapefilePainter::TESTSELECTION(double xMin, double yMin, double xMax, double yMax) const
{
    const ShapeBox& view = m_file->viewBox;
    return !(xMax < view.min.x || xMin > view.max.x || yMax < view.min.y || yMin > view.max.y);
}

ShapefilePainter& ShapefilePainter::SETSHAPESELECTAREA(double x, double y, double width, double height)
{
    m_file->targetX = x;
    m_file->targetY = y;
    m_file->targetWidth = width;
    m_file->targetHeight = height;
    m_file->areaSet = true;
    return *this;
}

ShapefilePainter& ShapefilePainter::SETSHAPEUNSELECTAREA()
{
    m_file->areaSet = false;
    return *this;
}

ShapefilePainter& ShapefilePainter::SETSHAPEEXTRACTREC(std::vector<int32_t> positions, bool inverted)
{
    m_file->extractionList = std::move(positions);
    m_file->extractionOn = true;
    m_file->extractionInverted = inverted;
    return *this;
}

ShapefilePainter& ShapefilePainter::SETSHAPEUNEXTRACTREC()
{
    m_file->extractionList.clear();
    m_file->extractionOn = false;
    m_file->extractionInverted = false;
    return *this;
}

bool ShapefilePainter::TESTEXTRACTION(int32_t position) const
{
    const std::vector<int32_t>& list = m_file->extractionList;
    const bool listed = std::find(list.begin(), list.end(), position) != list.end();
    return listed != m_file->extractionInverted;
}

ShapefilePainter& ShapefilePainter::SETSHAPECOLORNORMAL()
{
    m_file->colourMode = ShapeColourMode::Own;
    m_file->perRecordColour = false;
    m_file->fillFlag = 1;
    for (ShapeIndexEntry& entry : m_file->entries())
        entry.colour = -1;
    return *this;
}

ShapefilePainter& ShapefilePainter::SETSHAPECOLORTRANS()
{
    m_file->colourMode = ShapeColourMode::Own;
    m_file->perRecordColour = false;
    m_file->fillFlag = 0;
    return *this;
}

ShapefilePainter& ShapefilePainter::SETSHAPECOLORRANDOM()
{
    m_file->colourMode = ShapeColourMode::Random;
    m_file->perRecordColour = true;
    m_file->fillFlag = 1;
    return *this;
}

ShapefilePainter& ShapefilePainter::SETSHAPECOLORARRAY(const std::optional<std::vector<int32_t>>& colours)
{
    m_file->colourMode = ShapeColourMode::Array;
    m_file->perRecordColour = true;
    m_file->fillFlag = 1;
    if (colours)
        m_file->colourArray = *colours;
    return *this;
}

int32_t ShapefilePainter::GETSHAPECOLOR(int32_t position)
{
    switch (m_file->colourMode) {
    case ShapeColourMode::Array: {
        const std::vector<int32_t>& colours = m_file->colourArray;
        if (position >= 1 && size_t(position) <= colours.size())
            return colours[size_t(position) - 1];
        return 0;
    }
    case ShapeColourMode::Random:
        return int32_t(CHANGENUM2RGB(m_random->nextColourNumber()));
    case ShapeColourMode::Own:
        break;
    }
    return 0;
}

bool ShapefilePainter::PAINTSHAPEFIGURES()
{
    GRAPHICS* g = m_file->graphics();
    if (!g || !g->_ODEVICE)
        return false;
    // No wait pointer: the kit's devices have no mouse pointer of their own
    // to set yet.
    PassState kept(*g);
    SHAPEFILE& file = *m_file;
    if (!file.areaSet) {
        file.targetX = 0;
        file.targetY = 0;
        file.targetWidth = g->GETDEVICEWIDTH();
        file.targetHeight = g->GETDEVICEHEIGHT();
    }
    // The view box's corners land on the area's first and last pixels; each
    // axis is stretched on its own.
    const ShapeBox& view = file.viewBox;
    const double factorX = (file.targetWidth - 1) / (view.max.x - view.min.x);
    const double factorY = (file.targetHeight - 1) / (view.max.y - view.min.y);
    // A view box without width or height has no scale: nothing to draw is
    // not a failure.
    if (!std::isfinite(factorX) || !std::isfinite(factorY) || file.targetWidth < 1 || file.targetHeight < 1)
        return true;
    g->world._FFACTORX = factorX;
    g->world._FFACTORY = factorY;
    g->SETWORLDORIGIN(file.targetX, file.targetY);
    if (file.areaSet && file.viewBoxSet)
        kept.clipTo(g->world._NOFFSETX, g->world._NOFFSETY, file.targetWidth, file.targetHeight);
    g->world._NOFFSETX -= whole(view.min.x * factorX);
    g->world._NOFFSETY -= whole(view.min.y * factorY);

    if (file.recordCount() > 0)
        return RUNSHAPEARRAY();
    // The first pass of a file draws while it builds the record index. The
    // colour is chosen for every record, drawn or not.
    return file.RUNSHAPEFIRST(
        true, [this](int32_t position, ShapeIndexEntry& entry, std::span<const uint8_t> data) {
            if (m_file->perRecordColour)
                entry.colour = GETSHAPECOLOR(position);
            if (!passesFilters(position, entry))
                return;
            if (m_file->perRecordColour)
                useRecordColour(entry.type, entry.colour);
            drawFigure(entry.type, data);
        });
}

bool ShapefilePainter::RUNSHAPEARRAY()
{
    if (!m_file->isOpen())
        return false;
    const std::span<ShapeIndexEntry> entries = m_file->entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        ShapeIndexEntry& entry = entries[i];
        const auto position = int32_t(i + 1);
        if (entry.type == SHAPE_NULL || !passesFilters(position, entry))
            continue;
        if (m_file->perRecordColour && entry.colour == -1)
            entry.colour = GETSHAPECOLOR(position);
        const std::optional<std::vector<uint8_t>> data = m_file->readRecordData(entry);
        if (!data)
            return false;
        if (m_file->perRecordColour)
            useRecordColour(entry.type, entry.colour);
        drawFigure(entry.type, *data);
    }
    return true;
}

bool ShapefilePainter::passesFilters(int32_t position, const ShapeIndexEntry& entry) const
{
    if (m_file->filterOn && !TESTSELECTION(entry.xMin, entry.yMin, entry.xMax, entry.yMax))
        return false;
    return !m_file->extractionOn || TESTEXTRACTION(position);
}

void ShapefilePainter::useRecordColour(int32_t type, int32_t colour)
{
    GRAPHICS& g = *m_file->graphics();
    if (type == SHAPE_POLYGON || type == SHAPE_MULTIPATCH)
        g.colours._NFILLCOLOR = uint32_t(colour);
    else
        g.colours._NLINECOLOR = uint32_t(colour);
}

void ShapefilePainter::drawFigure(int32_t type, std::span<const uint8_t> data)
{
    // A figure too large to convert is left out; the pass goes on.
    try {
        switch (type) {
        case SHAPE_POINT:
            DRAWPOINT(data);
            break;
        case SHAPE_MULTIPOINT:
            DRAWMULTIPOINT(data);
            break;
        case SHAPE_POLYLINE:
            DRAWPOLYLINE(data);
            break;
        case SHAPE_POLYGON:
            DRAWPOLYGON(data);
            break;
        case SHAPE_MULTIPATCH:
            DRAWMULTIPATCH(data);
            break;
        default:
            break;
        }
    } catch (const std::bad_alloc&) { }
}

void ShapefilePainter::DRAWPOINT(std::span<const uint8_t> data)
{
    GRAPHICS* g = m_file->graphics();
    if (!g || !has(data, 0, 16))
        return;
    const double x = f64le(data, 0);
    const double y = f64le(data, 8);
    if (g->attributes._NMARKERSURF == 1)
        g->PAINTPOINT(x, y);
    else
        g->PAINTCROSS(x, y);
}

void ShapefilePainter::DRAWMULTIPOINT(std::span<const uint8_t> data)
{
    GRAPHICS* g = m_file->graphics();
    if (!g || !has(data, 0, 4))
        return;
    const int32_t count = i32le(data, 0);
    if (count < 0 || !has(data, 4, 16 * uint64_t(count)))
        return;
    ColouredPointArray points;
    points.reserve(size_t(count));
    for (size_t i = 0; i < size_t(count); ++i)
        points.emplace_back(f64le(data, 4 + 16 * i), f64le(data, 12 + 16 * i));
    g->PAINTPOINTGROUP(points);
}

void ShapefilePainter::DRAWPOLYLINE(std::span<const uint8_t> data)
{
    drawParts(data, false);
}

void ShapefilePainter::DRAWPOLYGON(std::span<const uint8_t> data)
{
    drawParts(data, true);
}

void ShapefilePainter::drawParts(std::span<const uint8_t> data, bool polygon)
{
    GRAPHICS* g = m_file->graphics();
    const std::optional<PartLayout> layout = partLayout(data, false);
    if (!g || !layout || layout->parts == 0)
        return;
    DevicePointBuffer buffer;
    if (layout->parts > 1) {
        buffer.counts.resize(size_t(layout->parts));
        for (int32_t i = 0; i < layout->parts; ++i)
            buffer.counts[size_t(i)] = int32_t(partStart(data, *layout, i + 1) - partStart(data, *layout, i));
    }
    convertPoints(*g, data, layout->pointsAt, 0, size_t(layout->points), buffer.points);
    const auto fill = uint16_t(m_file->fillFlag);
    if (polygon && layout->parts == 1)
        paintObject<OBJECTPOLYGONDEV>(*g, buffer, layout->points, fill);
    else if (polygon)
        paintObject<OBJECTPOLYGONGROUPDEV>(*g, buffer, layout->parts, fill);
    else if (layout->parts == 1)
        paintObject<OBJECTLINEDEV>(*g, buffer, layout->points, fill);
    else
        paintObject<OBJECTLINEGROUPDEV>(*g, buffer, uint32_t(layout->parts), fill);
}

void ShapefilePainter::DRAWMULTIPATCH(std::span<const uint8_t> data)
{
    GRAPHICS* g = m_file->graphics();
    const std::optional<PartLayout> layout = partLayout(data, true);
    if (!g || !layout)
        return;
    const auto fill = uint16_t(m_file->fillFlag);
    const size_t typesAt = 8 + 4 * size_t(layout->parts);
    DevicePointBuffer part;
    DevicePointBuffer triangle{std::vector<win::POINT>(3), {}};
    for (int32_t i = 0; i < layout->parts; ++i) {
        const size_t first = partStart(data, *layout, i);
        const size_t count = partStart(data, *layout, i + 1) - first;
        convertPoints(*g, data, layout->pointsAt, first, count, part.points);
        const int32_t type = i32le(data, typesAt + 4 * size_t(i));
        if (type != MULTIPATCH_TRIANGLE_STRIP && type != MULTIPATCH_TRIANGLE_FAN) {
            // Inner rings are painted over the outer ring, not cut out of it.
            paintObject<OBJECTPOLYGONDEV>(*g, part, int32_t(count), fill);
            continue;
        }
        // A strip takes points j, j+1, j+2; a fan the first point and j+1, j+2.
        for (size_t j = 0; j + 2 < count; ++j) {
            triangle.points[0] = part.points[type == MULTIPATCH_TRIANGLE_STRIP ? j : 0];
            triangle.points[1] = part.points[j + 1];
            triangle.points[2] = part.points[j + 2];
            paintObject<OBJECTPOLYGONDEV>(*g, triangle, 3, fill);
        }
    }
}

} // namespace graphics
