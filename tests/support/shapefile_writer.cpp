#include "shapefile_writer.h"

#include "byte_sink.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace testsupport {

namespace {

constexpr int32_t kFileCode = 9994;
constexpr int32_t kVersion = 1000;
constexpr Endian LE = Endian::Little;
constexpr Endian BE = Endian::Big;

struct Family {
    int32_t base; // Null, Point, PolyLine, Polygon or MultiPoint
    bool z;
    bool m;
};

Family familyOf(int32_t shapeType)
{
    switch (shapeType) {
    case shape::Null:
    case shape::Point:
    case shape::PolyLine:
    case shape::Polygon:
    case shape::MultiPoint:
        return {shapeType, false, false};
    case shape::PointZ:
    case shape::PolyLineZ:
    case shape::PolygonZ:
    case shape::MultiPointZ:
        return {shapeType - 10, true, true};
    case shape::PointM:
    case shape::PolyLineM:
    case shape::PolygonM:
    case shape::MultiPointM:
        return {shapeType - 20, false, true};
    case shape::MultiPatch:
        return {shapeType, true, true};
    default:
        throw std::invalid_argument("cannot write shape type " + std::to_string(shapeType));
    }
}

struct Range {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    void add(double value)
    {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    bool empty() const { return low > high; }
};

struct Box {
    Range x, y, z, m;

    void add(const ShpPoint& p)
    {
        x.add(p.x);
        y.add(p.y);
        z.add(p.z);
        m.add(p.m);
    }
};

// Empty ranges are written as zeros, as for a file without shapes.
void writeRange(ByteSink& out, const Range& range)
{
    out.f64(range.empty() ? 0.0 : range.low, LE);
    out.f64(range.empty() ? 0.0 : range.high, LE);
}

// Box order is Xmin, Ymin, Xmax, Ymax.
void writeXyBox(ByteSink& out, const Box& box)
{
    out.f64(box.x.empty() ? 0.0 : box.x.low, LE);
    out.f64(box.y.empty() ? 0.0 : box.y.low, LE);
    out.f64(box.x.empty() ? 0.0 : box.x.high, LE);
    out.f64(box.y.empty() ? 0.0 : box.y.high, LE);
}

std::vector<ShpPoint> allPoints(const ShpRecord& record)
{
    std::vector<ShpPoint> points;
    for (const auto& part : record.parts)
        points.insert(points.end(), part.begin(), part.end());
    return points;
}

Box boxOf(const std::vector<ShpPoint>& points)
{
    Box box;
    for (const ShpPoint& p : points)
        box.add(p);
    return box;
}

// The Z block (range, values) of the Z types and the M block of the Z and M types.
void writeMeasures(ByteSink& out, const Family& family, const std::vector<ShpPoint>& points, const Box& box)
{
    if (family.z) {
        writeRange(out, box.z);
        for (const ShpPoint& p : points)
            out.f64(p.z, LE);
    }
    if (family.m) {
        writeRange(out, box.m);
        for (const ShpPoint& p : points)
            out.f64(p.m, LE);
    }
}

constexpr int32_t kRingPart = 5;

std::vector<uint8_t> encodeContent(const ShpRecord& record, const std::vector<int32_t>& extraPartTypes = {})
{
    const std::vector<int32_t>& partTypes = record.partTypes.empty() ? extraPartTypes : record.partTypes;
    const Family family = familyOf(record.shapeType);
    const std::vector<ShpPoint> points = allPoints(record);
    const Box box = boxOf(points);
    ByteSink out;
    out.i32(record.shapeType, LE);
    switch (family.base) {
    case shape::Null:
        break;
    case shape::Point:
        if (points.size() != 1)
            throw std::invalid_argument("a point record needs exactly one point");
        out.f64(points[0].x, LE);
        out.f64(points[0].y, LE);
        if (family.z)
            out.f64(points[0].z, LE);
        if (family.m)
            out.f64(points[0].m, LE);
        break;
    case shape::MultiPoint:
        writeXyBox(out, box);
        out.i32(static_cast<int32_t>(points.size()), LE);
        for (const ShpPoint& p : points) {
            out.f64(p.x, LE);
            out.f64(p.y, LE);
        }
        writeMeasures(out, family, points, box);
        break;
    case shape::PolyLine:
    case shape::Polygon:
    case shape::MultiPatch: {
        if (family.base == shape::MultiPatch && !partTypes.empty() && partTypes.size() != record.parts.size())
            throw std::invalid_argument("a multipatch record needs one part type per part");
        writeXyBox(out, box);
        out.i32(static_cast<int32_t>(record.parts.size()), LE);
        out.i32(static_cast<int32_t>(points.size()), LE);
        int32_t start = 0;
        for (const auto& part : record.parts) {
            out.i32(start, LE);
            start += static_cast<int32_t>(part.size());
        }
        if (family.base == shape::MultiPatch) {
            for (size_t i = 0; i < record.parts.size(); ++i)
                out.i32(partTypes.empty() ? kRingPart : partTypes[i], LE);
        }
        for (const ShpPoint& p : points) {
            out.f64(p.x, LE);
            out.f64(p.y, LE);
        }
        writeMeasures(out, family, points, box);
        break;
    }
    }
    return out.take();
}

int32_t words(size_t bytes)
{
    return static_cast<int32_t>(bytes / 2);
}

void writeMainHeader(ByteSink& out, const Shapefile& file, size_t fileBytes)
{
    const Family family = familyOf(file.shapeType);
    Box box;
    for (const ShpRecord& record : file.records) {
        if (record.shapeType != shape::Null) {
            for (const auto& part : record.parts) {
                for (const ShpPoint& p : part)
                    box.add(p);
            }
        }
    }
    out.i32(kFileCode, BE);
    out.zeros(20);
    out.i32(words(fileBytes), BE);
    out.i32(kVersion, LE);
    out.i32(file.shapeType, LE);
    writeXyBox(out, box);
    writeRange(out, family.z ? box.z : Range{});
    writeRange(out, family.m ? box.m : Range{});
}

} // namespace

size_t shpContentBytes(const ShpRecord& record)
{
    return encodeContent(record).size();
}

size_t shpRecordOffset(const Shapefile& file, size_t record)
{
    if (record >= file.records.size())
        throw std::out_of_range("no record " + std::to_string(record));
    size_t offset = kShpHeaderBytes;
    for (size_t i = 0; i < record; ++i)
        offset += kShpRecordHeaderBytes + shpContentBytes(file.records[i]);
    return offset;
}

std::vector<uint8_t> encodeShp(const Shapefile& file, const MultiPatchPartTypes& partTypes)
{
    std::vector<std::vector<uint8_t>> contents;
    size_t fileBytes = kShpHeaderBytes;
    for (const ShpRecord& record : file.records) {
        const auto types = partTypes.find(contents.size());
        contents.push_back(
            encodeContent(record, types == partTypes.end() ? std::vector<int32_t>{} : types->second));
        fileBytes += kShpRecordHeaderBytes + contents.back().size();
    }
    ByteSink out;
    writeMainHeader(out, file, fileBytes);
    for (size_t i = 0; i < contents.size(); ++i) {
        out.i32(static_cast<int32_t>(i + 1), BE); // record numbers start at 1
        out.i32(words(contents[i].size()), BE);
        for (uint8_t byte : contents[i])
            out.u8(byte);
    }
    return out.take();
}

std::vector<uint8_t> encodeShx(const Shapefile& file)
{
    ByteSink out;
    writeMainHeader(out, file, kShpHeaderBytes + 8 * file.records.size());
    size_t offset = kShpHeaderBytes;
    for (const ShpRecord& record : file.records) {
        const size_t content = shpContentBytes(record);
        out.i32(words(offset), BE);
        out.i32(words(content), BE);
        offset += kShpRecordHeaderBytes + content;
    }
    return out.take();
}

std::vector<uint8_t> encodeDbf(const Shapefile& file)
{
    constexpr size_t kFieldNameBytes = 11;
    size_t recordBytes = 1; // the deletion flag
    for (const DbfField& field : file.fields) {
        if (field.width < 1 || field.width > 254)
            throw std::invalid_argument("field " + field.name + " has width " + std::to_string(field.width));
        recordBytes += static_cast<size_t>(field.width);
    }
    ByteSink out;
    out.u8(0x03); // dBASE III without memo
    // A fixed date (2026-01-01) keeps the output identical from run to run.
    out.u8(126);
    out.u8(1);
    out.u8(1);
    out.u32(static_cast<uint32_t>(file.rows.size()), LE);
    out.u16(static_cast<uint16_t>(32 + 32 * file.fields.size() + 1), LE);
    out.u16(static_cast<uint16_t>(recordBytes), LE);
    out.zeros(20);
    for (const DbfField& field : file.fields) {
        out.text(field.name, kFieldNameBytes - 1, '\0');
        out.u8(0); // the name is always terminated
        out.u8('C');
        out.zeros(4);
        out.u8(static_cast<uint8_t>(field.width));
        out.u8(0); // decimals
        out.zeros(14);
    }
    out.u8(0x0D);
    for (const auto& row : file.rows) {
        if (row.size() != file.fields.size())
            throw std::invalid_argument("a dbf row needs one value per field");
        out.u8(' ');
        for (size_t i = 0; i < row.size(); ++i)
            out.text(row[i], static_cast<size_t>(file.fields[i].width), ' ');
    }
    out.u8(0x1A);
    return out.take();
}

void writeShapefile(const std::filesystem::path& shpPath, const Shapefile& file)
{
    std::filesystem::path path = shpPath;
    writeFile(path, encodeShp(file));
    writeFile(path.replace_extension(".shx"), encodeShx(file));
    if (!file.fields.empty())
        writeFile(path.replace_extension(".dbf"), encodeDbf(file));
}

} // namespace testsupport
