// Feeds arbitrary bytes as a main file to the graphics kit's shapefile reader
// and checks what it promises: every answer inside the index has a known
// type, a box and coordinates that match it, and nothing outside the index
// answers. The index file is derived twice: by walking the record headers
// as a writer would have written it, and as the input itself (arbitrary
// offsets and lengths).
#include "graphics/shapefile/shapefile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace {

using graphics::ShapeBox;
using graphics::ShapeCoordinates;
using graphics::SHAPEFILE;
using graphics::ShapePart;
using graphics::ShapePoint;

constexpr size_t kMaxRecords = 2000; // keeps one run short

void require(bool condition)
{
    if (!condition)
        std::abort();
}

int32_t bigEndian(std::span<const uint8_t> bytes, size_t at)
{
    return static_cast<int32_t>(uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16
        | uint32_t{bytes[at + 2]} << 8 | uint32_t{bytes[at + 3]});
}

std::vector<uint8_t> walkedIndex(std::span<const uint8_t> shp)
{
    std::vector<uint8_t> shx(100, 0);
    uint64_t at = 100;
    for (size_t n = 0; n < kMaxRecords && at + 8 <= shp.size(); ++n) {
        const int32_t words = bigEndian(shp, static_cast<size_t>(at) + 4);
        if (words < 0)
            break;
        for (const uint64_t value : {at / 2, static_cast<uint64_t>(words)}) {
            for (int shift = 24; shift >= 0; shift -= 8)
                shx.push_back(static_cast<uint8_t>(value >> shift));
        }
        at += 8 + 2 * static_cast<uint64_t>(words);
    }
    return shx;
}

bool knownType(int32_t type)
{
    return type == graphics::SHAPE_NULL || type == graphics::SHAPE_POINT || type == graphics::SHAPE_POLYLINE
        || type == graphics::SHAPE_POLYGON || type == graphics::SHAPE_MULTIPOINT
        || type == graphics::SHAPE_MULTIPATCH;
}

size_t partCountOf(const ShapeCoordinates& coordinates)
{
    if (const auto* parts = std::get_if<std::vector<ShapePart>>(&coordinates))
        return parts->size();
    return 0;
}

void checkCoordinates(int32_t type, const ShapeCoordinates& coordinates)
{
    switch (type) {
    case graphics::SHAPE_POINT:
        require(std::holds_alternative<ShapePoint>(coordinates));
        break;
    case graphics::SHAPE_MULTIPOINT:
        require(std::holds_alternative<std::vector<ShapePoint>>(coordinates));
        break;
    default:
        require(std::holds_alternative<std::vector<ShapePart>>(coordinates));
        for (const ShapePart& part : std::get<std::vector<ShapePart>>(coordinates))
            require(!part.empty());
    }
}

void run(const std::vector<uint8_t>& shp, std::vector<uint8_t> shx)
{
    SHAPEFILE file("FUZZ", nullptr, nullptr, shp, std::move(shx));
    if (!file.READFILEHEADER())
        return;
    uint32_t count = 0;
    std::optional<ShapeBox> fileBox;
    file.GETSHAPEFILEBOX(count, fileBox);
    require((count == 0) == !fileBox.has_value());
    const auto last = static_cast<int32_t>(std::min<uint32_t>(count, kMaxRecords));
    for (int32_t position = 0; position <= last + 1; ++position) {
        const bool inside = position >= 1 && position <= static_cast<int32_t>(count);
        int32_t number = 0, type = 0, parts = -1;
        std::optional<ShapeBox> box;
        file.GETSHAPEFIGBOXREC(position, number, type, box, parts);
        if (!inside) {
            require(type == graphics::SHAPE_NO_ANSWER && !box && parts == -1);
            continue;
        }
        require(knownType(type));
        require(box.has_value() == (type != graphics::SHAPE_NULL));
        std::optional<ShapeCoordinates> coordinates;
        int32_t coordinateType = 0;
        file.GETSHAPEFIGCOORDREC(position, number, coordinateType, coordinates);
        // The build checked every record, so its coordinates can always be read.
        require(coordinateType == type);
        require(coordinates.has_value() == (type != graphics::SHAPE_NULL));
        if (coordinates) {
            checkCoordinates(type, *coordinates);
            if (type != graphics::SHAPE_POINT && type != graphics::SHAPE_MULTIPOINT)
                require(partCountOf(*coordinates) == static_cast<size_t>(parts));
        }
        int32_t found = 0;
        file.GETSHAPEFIGBOXID(number, found, type, box, parts);
        require(found >= 1 && found <= position);
    }
    const bool drawn = file.RUNSHAPEFIRST(
        true, [&](int32_t position, graphics::ShapeIndexEntry& entry, std::span<const uint8_t> data) {
            require(position >= 1 && knownType(entry.type) && entry.type != graphics::SHAPE_NULL);
            require(SHAPEFILE::decodeFigure(entry.type, data).has_value());
        });
    require(drawn == (count > 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> shp(data, data + size);
    run(shp, walkedIndex(shp));
    run(shp, shp);
    return 0;
}
