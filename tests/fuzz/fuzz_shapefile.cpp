// Feeds arbitrary bytes to the shapefile polygon reader and checks what it
// promises its callers: on success every record has rings of three or more
// finite points in order; on failure a shapefile message naming the file.
#include "shapefile_polygons.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void checkRecord(const sondrik::PolygonRecord& record)
{
    require(!record.ringStarts.empty() && record.ringStarts.front() == 0);
    for (size_t i = 0; i < record.ringStarts.size(); ++i) {
        const size_t end = i + 1 < record.ringStarts.size() ? record.ringStarts[i + 1] : record.points.size();
        require(end <= record.points.size() && end >= record.ringStarts[i] + 3);
    }
    for (const sondrik::PolygonPoint& p : record.points)
        require(std::isfinite(p.x) && std::isfinite(p.y));
}

bool isShapefileFailure(sondrik::MessageId id)
{
    using sondrik::MessageId;
    switch (id) {
    case MessageId::ShpTruncatedHeader:
    case MessageId::ShpFileCut:
    case MessageId::ShpNotShapefile:
    case MessageId::ShpRecordTruncated:
    case MessageId::ShpRecordLength:
    case MessageId::ShpBadCounts:
    case MessageId::ShpPartIndex:
    case MessageId::ShpNotFinite:
    case MessageId::ShpNoPolygon:
        return true;
    default:
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string name = "fuzz.shp";
    const auto result = sondrik::parseShapefilePolygons({data, size}, name);
    if (!result) {
        require(isShapefileFailure(result.error().id));
        require(!result.error().args.empty() && result.error().args.front() == name);
        return 0;
    }
    require(!result.value().empty());
    int32_t previous = 0;
    for (const sondrik::PolygonRecord& record : result.value()) {
        require(record.recordNumber > previous);
        previous = record.recordNumber;
        checkRecord(record);
    }
    return 0;
}
