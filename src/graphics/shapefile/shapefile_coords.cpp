// The decoders of a record's data. The data starts at the record's data
// offset: a Point at its X, every other type at its count fields (the box
// in front of them is kept in the index). Every count, part start and point
// is checked against the data before anything is allocated.
#include "graphics/shapefile/shape_bytes.h"
#include "graphics/shapefile/shapefile.h"
#include "graphics/shapefile/shapefile_layout.h"

namespace graphics {

using namespace shapebytes;

std::optional<PartLayout> partLayout(std::span<const uint8_t> data, bool withPartTypes)
{
    if (!has(data, 0, 8))
        return std::nullopt;
    const int32_t parts = i32le(data, 0);
    const int32_t points = i32le(data, 4);
    if (parts < 0 || points < 0)
        return std::nullopt;
    const uint64_t pointsAt = 8 + uint64_t{withPartTypes ? 8u : 4u} * static_cast<uint64_t>(parts);
    if (!has(data, pointsAt, 16 * static_cast<uint64_t>(points)))
        return std::nullopt;
    // Parts run in order, each holding at least one point, the first from point 0.
    int64_t previous = -1;
    for (int32_t i = 0; i < parts; ++i) {
        const int32_t start = i32le(data, 8 + 4 * static_cast<size_t>(i));
        if ((i == 0 && start != 0) || start <= previous || start >= points)
            return std::nullopt;
        previous = start;
    }
    return PartLayout{parts, points, static_cast<size_t>(pointsAt)};
}

bool figureFits(int32_t type, std::span<const uint8_t> data)
{
    switch (type) {
    case SHAPE_POINT:
        return has(data, 0, 16);
    case SHAPE_MULTIPOINT: {
        if (!has(data, 0, 4))
            return false;
        const int32_t points = i32le(data, 0);
        return points >= 0 && has(data, 4, 16 * static_cast<uint64_t>(points));
    }
    case SHAPE_POLYLINE:
    case SHAPE_POLYGON:
    case SHAPE_MULTIPATCH:
        return partLayout(data, type == SHAPE_MULTIPATCH).has_value();
    default:
        return true;
    }
}

namespace {

ShapePoint pointAt(std::span<const uint8_t> data, size_t offset)
{
    return {f64le(data, offset), f64le(data, offset + 8)};
}

std::vector<ShapePoint> pointRun(std::span<const uint8_t> data, size_t offset, size_t count)
{
    std::vector<ShapePoint> points;
    points.reserve(count);
    for (size_t i = 0; i < count; ++i)
        points.push_back(pointAt(data, offset + 16 * i));
    return points;
}

std::optional<std::vector<ShapePart>> partsOf(std::span<const uint8_t> data, bool withPartTypes)
{
    const std::optional<PartLayout> layout = partLayout(data, withPartTypes);
    if (!layout)
        return std::nullopt;
    std::vector<ShapePart> parts;
    parts.reserve(static_cast<size_t>(layout->parts));
    for (int32_t i = 0; i < layout->parts; ++i) {
        const auto start = static_cast<size_t>(i32le(data, 8 + 4 * static_cast<size_t>(i)));
        const auto end = i + 1 < layout->parts
            ? static_cast<size_t>(i32le(data, 12 + 4 * static_cast<size_t>(i)))
            : static_cast<size_t>(layout->points);
        parts.push_back(pointRun(data, layout->pointsAt + 16 * start, end - start));
    }
    return parts;
}

} // namespace

std::optional<ShapeCoordinates> SHAPEFILE::COORDPOINT(std::span<const uint8_t> data)
{
    if (!figureFits(SHAPE_POINT, data))
        return std::nullopt;
    return pointAt(data, 0);
}

std::optional<ShapeCoordinates> SHAPEFILE::COORDMULTIPOINT(std::span<const uint8_t> data)
{
    if (!figureFits(SHAPE_MULTIPOINT, data))
        return std::nullopt;
    return pointRun(data, 4, static_cast<size_t>(i32le(data, 0)));
}

std::optional<ShapeCoordinates> SHAPEFILE::COORDPOLYLINE(std::span<const uint8_t> data)
{
    return COORDPOLYGON(data);
}

std::optional<ShapeCoordinates> SHAPEFILE::COORDPOLYGON(std::span<const uint8_t> data)
{
    std::optional<std::vector<ShapePart>> parts = partsOf(data, false);
    if (!parts)
        return std::nullopt;
    return std::move(*parts);
}

std::optional<ShapeCoordinates> SHAPEFILE::COORDMULTIPATCH(std::span<const uint8_t> data)
{
    std::optional<std::vector<ShapePart>> parts = partsOf(data, true);
    if (!parts)
        return std::nullopt;
    return std::move(*parts);
}

std::optional<ShapeFigure> SHAPEFILE::decodeFigure(int32_t type, std::span<const uint8_t> data)
{
    ShapeFigure figure;
    figure.type = type;
    switch (type) {
    case SHAPE_POINT:
        if (!figureFits(type, data))
            return std::nullopt;
        figure.parts.push_back({pointAt(data, 0)});
        return figure;
    case SHAPE_MULTIPOINT:
        if (!figureFits(type, data))
            return std::nullopt;
        figure.parts.push_back(pointRun(data, 4, static_cast<size_t>(i32le(data, 0))));
        return figure;
    case SHAPE_POLYLINE:
    case SHAPE_POLYGON:
    case SHAPE_MULTIPATCH: {
        const bool multiPatch = type == SHAPE_MULTIPATCH;
        std::optional<std::vector<ShapePart>> parts = partsOf(data, multiPatch);
        if (!parts)
            return std::nullopt;
        figure.parts = std::move(*parts);
        if (multiPatch) {
            const size_t typesAt = 8 + 4 * figure.parts.size();
            for (size_t i = 0; i < figure.parts.size(); ++i)
                figure.partTypes.push_back(i32le(data, typesAt + 4 * i));
        }
        return figure;
    }
    default:
        return std::nullopt;
    }
}

} // namespace graphics
