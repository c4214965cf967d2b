#include "graphics/shapefile/shapefile.h"

#include "graphics/context/graphics.h"
#include "graphics/shapefile/shape_bytes.h"
#include "graphics/shapefile/shapefile_layout.h"

#include <array>
#include <new>
#include <utility>

namespace graphics {

using namespace shapebytes;

namespace {

constexpr int32_t kFileCode = 9994;
constexpr size_t kFileCodeAt = 0;
constexpr size_t kFileLengthAt = 24; // 16-bit words, big-endian
constexpr size_t kShapeTypeAt = 32;
constexpr size_t kBoxAt = 36; // Xmin, Ymin, Xmax, Ymax

ShapeBox boxOf(const ShapeIndexEntry& entry)
{
    return {{entry.xMin, entry.yMin}, {entry.xMax, entry.yMax}};
}

} // namespace

int32_t normaliseShapeType(int32_t fileType) noexcept
{
    switch (fileType) {
    case 1:
    case 11:
    case 21:
        return SHAPE_POINT;
    case 3:
    case 13:
    case 23:
        return SHAPE_POLYLINE;
    case 5:
    case 15:
    case 25:
        return SHAPE_POLYGON;
    case 8:
    case 18:
    case 28:
        return SHAPE_MULTIPOINT;
    case 31:
        return SHAPE_MULTIPATCH;
    default:
        return SHAPE_NULL;
    }
}

int32_t GCHBIGENDTOL(std::span<const uint8_t, 4> bytes) noexcept
{
    return i32be(bytes, 0);
}

SHAPEFILE::SHAPEFILE(std::string name, SHAPEHANDLE* registry, GRAPHICS* graphics, std::string path)
    : m_graphics(graphics)
    , m_registry(registry)
    , m_name(std::move(name))
    , m_path(std::move(path))
{
    m_source = ShapeSource::openFile(m_path);
    if (m_graphics) {
        targetWidth = m_graphics->GETDEVICEWIDTH();
        targetHeight = m_graphics->GETDEVICEHEIGHT();
    }
}

SHAPEFILE::SHAPEFILE(std::string name, SHAPEHANDLE* registry, GRAPHICS* graphics, std::vector<uint8_t> shp,
    std::optional<std::vector<uint8_t>> shx)
    : m_graphics(graphics)
    , m_registry(registry)
    , m_inMemory(true)
    , m_shxBytes(std::move(shx))
    , m_name(std::move(name))
{
    m_source = ShapeSource::fromBytes(std::move(shp));
    if (m_graphics) {
        targetWidth = m_graphics->GETDEVICEWIDTH();
        targetHeight = m_graphics->GETDEVICEHEIGHT();
    }
}

SHAPEFILE::~SHAPEFILE()
{
    DESTROY();
}

SHAPEFILE& SHAPEFILE::DESTROY()
{
    m_source.reset();
    m_shxBytes.reset();
    m_index.clear();
    m_index.shrink_to_fit();
    m_graphics = nullptr;
    m_registry = nullptr;
    colourArray.clear();
    return *this;
}

bool SHAPEFILE::READFILEHEADER()
{
    if (!m_source)
        return false;
    std::array<uint8_t, kHeaderBytes> header{};
    if (m_source->readAt(0, header) < header.size())
        return false;
    const std::span<const uint8_t> bytes(header);
    if (i32be(bytes, kFileCodeAt) != kFileCode)
        return false;
    // A negative length is a damaged header, not a file of 4 GiB.
    const int32_t words = i32be(bytes, kFileLengthAt);
    if (words < 0)
        return false;
    m_fileLength = 2 * static_cast<uint64_t>(words);
    // A file shorter than its header says was cut off, and its last records
    // with it: reading what is left would lose them without a word.
    if (m_fileLength > m_source->size())
        return false;
    m_headerShapeType = i32le(bytes, kShapeTypeAt);
    m_fileBox = {{f64le(bytes, kBoxAt), f64le(bytes, kBoxAt + 8)},
        {f64le(bytes, kBoxAt + 16), f64le(bytes, kBoxAt + 24)}};
    viewBox = m_fileBox;
    // Written so that a NaN corner refuses the header too.
    return m_fileBox.min.x < m_fileBox.max.x && m_fileBox.min.y < m_fileBox.max.y;
}

bool SHAPEFILE::ensureIndex()
{
    if (!m_source)
        return false;
    return !m_index.empty() || RUNSHAPEFIRST(false);
}

ShapeIndexEntry* SHAPEFILE::entryAt(int32_t position)
{
    if (position < 1 || static_cast<uint32_t>(position) > recordCount())
        return nullptr;
    return &m_index[static_cast<size_t>(position) - 1];
}

int32_t SHAPEFILE::positionOfRecordNumber(int32_t recordNumber) const
{
    for (size_t i = 0; i < m_index.size(); ++i) {
        if (m_index[i].recordNumber == recordNumber)
            return static_cast<int32_t>(i + 1);
    }
    return 0;
}

SHAPEFILE& SHAPEFILE::GETSHAPEFILEBOX(uint32_t& recordCount, std::optional<ShapeBox>& box)
{
    recordCount = 0;
    box.reset();
    if (!ensureIndex())
        return *this;
    recordCount = this->recordCount();
    box = m_fileBox;
    return *this;
}

SHAPEFILE& SHAPEFILE::GETSHAPEFIGBOXREC(
    int32_t position, int32_t& recordNumber, int32_t& type, std::optional<ShapeBox>& box, int32_t& partCount)
{
    const ShapeIndexEntry* entry = ensureIndex() ? entryAt(position) : nullptr;
    if (!entry) {
        type = SHAPE_NO_ANSWER;
        recordNumber = 0;
        box.reset();
        return *this;
    }
    type = entry->type;
    recordNumber = entry->recordNumber;
    partCount = entry->partCount;
    box = entry->type == SHAPE_NULL ? std::nullopt : std::optional(boxOf(*entry));
    return *this;
}

SHAPEFILE& SHAPEFILE::GETSHAPEFIGBOXID(
    int32_t recordNumber, int32_t& position, int32_t& type, std::optional<ShapeBox>& box, int32_t& partCount)
{
    position = 0;
    const int32_t found = ensureIndex() ? positionOfRecordNumber(recordNumber) : 0;
    if (found == 0) {
        type = SHAPE_NO_ANSWER;
        box.reset();
        return *this;
    }
    int32_t ignoredNumber = 0;
    GETSHAPEFIGBOXREC(found, ignoredNumber, type, box, partCount);
    position = found;
    return *this;
}

bool SHAPEFILE::coordinatesOf(int32_t position, int32_t& type, std::optional<ShapeCoordinates>& coordinates)
{
    coordinates.reset();
    const ShapeIndexEntry* entry = entryAt(position);
    if (!entry)
        return false;
    type = entry->type;
    if (entry->type == SHAPE_NULL)
        return true;
    const std::optional<std::vector<uint8_t>> data = readRecordData(*entry);
    if (!data)
        return false;
    switch (entry->type) {
    case SHAPE_POINT:
        coordinates = COORDPOINT(*data);
        break;
    case SHAPE_MULTIPOINT:
        coordinates = COORDMULTIPOINT(*data);
        break;
    case SHAPE_POLYLINE:
        coordinates = COORDPOLYLINE(*data);
        break;
    case SHAPE_POLYGON:
        coordinates = COORDPOLYGON(*data);
        break;
    case SHAPE_MULTIPATCH:
        coordinates = COORDMULTIPATCH(*data);
        break;
    }
    return coordinates.has_value();
}

SHAPEFILE& SHAPEFILE::GETSHAPEFIGCOORDREC(
    int32_t position, int32_t& recordNumber, int32_t& type, std::optional<ShapeCoordinates>& coordinates)
{
    if (ensureIndex() && coordinatesOf(position, type, coordinates)) {
        recordNumber = m_index[static_cast<size_t>(position) - 1].recordNumber;
        return *this;
    }
    type = SHAPE_NO_ANSWER;
    recordNumber = 0;
    coordinates.reset();
    return *this;
}

SHAPEFILE& SHAPEFILE::GETSHAPEFIGCOORDID(
    int32_t recordNumber, int32_t& position, int32_t& type, std::optional<ShapeCoordinates>& coordinates)
{
    position = 0;
    const int32_t found = ensureIndex() ? positionOfRecordNumber(recordNumber) : 0;
    if (found != 0 && coordinatesOf(found, type, coordinates)) {
        position = found;
        return *this;
    }
    type = SHAPE_NO_ANSWER;
    coordinates.reset();
    return *this;
}

std::optional<std::vector<uint8_t>> SHAPEFILE::readRecordData(const ShapeIndexEntry& entry)
{
    if (!m_source || entry.type == SHAPE_NULL || entry.dataLength > m_source->size())
        return std::nullopt;
    try {
        std::vector<uint8_t> data(entry.dataLength);
        if (m_source->readAt(entry.dataOffset, data) < data.size())
            return std::nullopt;
        return data;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

} // namespace graphics
