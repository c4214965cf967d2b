// SHAPEFILE: one open ESRI shapefile inside one drawing context. The reader
// (shapefile.cpp) opens the main file, checks its header, builds the record
// index in one pass over the main and index files and answers box and
// coordinate requests; the painter draws the records through the drawing
// context with the settings kept in the public fields below.
//
// The registry (SHAPEHANDLE) creates, drives and destroys these objects; a
// SHAPEFILE is neither copied nor moved, so the registry holds it by
// std::unique_ptr.
#pragma once

#include "graphics/shapefile/shape_source.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace graphics {

class GRAPHICS;
class SHAPEHANDLE;

// The normalised shape types. The Z and M variants map to their plain type;
// every other value in a record, 0 included, is a null figure.
inline constexpr int32_t SHAPE_NULL = 0;
inline constexpr int32_t SHAPE_POINT = 1;
inline constexpr int32_t SHAPE_POLYLINE = 3;
inline constexpr int32_t SHAPE_POLYGON = 5;
inline constexpr int32_t SHAPE_MULTIPOINT = 8;
inline constexpr int32_t SHAPE_MULTIPATCH = 31;
// The type every figure request reports when it has no answer.
inline constexpr int32_t SHAPE_NO_ANSWER = -1;

// The normalised type of a type number found in a file.
int32_t normaliseShapeType(int32_t fileType) noexcept;

// MultiPatch part types; every other value is a ring drawn as a closed polygon.
inline constexpr int32_t MULTIPATCH_TRIANGLE_STRIP = 0;
inline constexpr int32_t MULTIPATCH_TRIANGLE_FAN = 1;

struct ShapePoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const ShapePoint&, const ShapePoint&) = default;
};

// {{xMin, yMin}, {xMax, yMax}} in the file's own coordinates.
struct ShapeBox {
    ShapePoint min;
    ShapePoint max;
    friend bool operator==(const ShapeBox&, const ShapeBox&) = default;
};

using ShapePart = std::vector<ShapePoint>;
// Coordinates of one record by its normalised type: a Point gives one point,
// a MultiPoint its points, a PolyLine, Polygon or MultiPatch one array per part.
using ShapeCoordinates = std::variant<ShapePoint, std::vector<ShapePoint>, std::vector<ShapePart>>;

// A record's figure as the painter needs it: the parts (a Point and a
// MultiPoint give one part holding their points) and, for a MultiPatch, one
// part type per part.
struct ShapeFigure {
    int32_t type = SHAPE_NULL;
    std::vector<ShapePart> parts;
    std::vector<int32_t> partTypes; // MultiPatch only
};

// The most records a shapefile may have, whatever memory is free: as many as
// a main file of 2 GiB (the limit documented for every file of the format)
// holds when its records are nothing but their 8-byte headers. It bounds the
// record index before it is built and keeps every position within the
// 32-bit range of the requests.
inline constexpr uint64_t kMaxShapeRecords = ((uint64_t{1} << 31) - 100) / 8;

// One record of the record index.
struct ShapeIndexEntry {
    int32_t recordNumber = 0;
    int32_t type = SHAPE_NULL; // normalised
    uint64_t dataOffset = 0; // of the type's data: content start + 4 (Point) or + 36
    uint32_t dataLength = 0; // content length minus 4 or 36
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    int32_t colour = 0; // RGB, -1 while none is chosen
    int32_t partCount = 0; // PolyLine, Polygon and MultiPatch; 0 for the others
};

// How the painter colours the records.
enum class ShapeColourMode : int16_t {
    Own = 0, // the drawing context's line and fill colours
    Array = 1, // the colour array, by position
    Random = 2, // a random colour number per record
};

class SHAPEFILE {
public:
    // Called by a drawing build (RUNSHAPEFIRST(true, ...)) for every record
    // that is not a null figure, in file order: the position (from 1), its
    // entry (colour still -1, so the painter may choose and store one) and
    // the record's data from its data offset on. The record has been checked
    // against its counts already.
    using RecordDrawer
        = std::function<void(int32_t position, ShapeIndexEntry& entry, std::span<const uint8_t> data)>;

    // INIT: keeps the arguments and opens the main file read-only. The
    // drawing context may be null for a reader that never paints; the
    // registry is kept only to be released.
    SHAPEFILE(std::string name, SHAPEHANDLE* registry, GRAPHICS* graphics, std::string path);
    // The same over bytes in memory (tests, fuzzing): no index bytes means
    // there is no index file.
    SHAPEFILE(std::string name, SHAPEHANDLE* registry, GRAPHICS* graphics, std::vector<uint8_t> shp,
        std::optional<std::vector<uint8_t>> shx);
    ~SHAPEFILE();
    SHAPEFILE(const SHAPEFILE&) = delete;
    SHAPEFILE& operator=(const SHAPEFILE&) = delete;

    // True when the header is accepted; sets file length, header shape type,
    // file box and view box.
    bool READFILEHEADER();
    // Closes the main file, frees the index, drops the drawing context, the
    // registry and the colour array. Safe to call twice.
    SHAPEFILE& DESTROY();
    // Builds the record index; with drawWhileReading every readable record
    // that is not a null figure goes to the drawer as it is read.
    bool RUNSHAPEFIRST(bool drawWhileReading, const RecordDrawer& drawer = {});

    // Record count and the header's box (never the view box), building the
    // index first when needed; 0 and nullopt when it cannot be built.
    SHAPEFILE& GETSHAPEFILEBOX(uint32_t& recordCount, std::optional<ShapeBox>& box);
    // Positions count from 1. On failure the type is -1, the record number
    // or position 0 and the box nullopt; the part count is then left alone.
    SHAPEFILE& GETSHAPEFIGBOXREC(int32_t position, int32_t& recordNumber, int32_t& type,
        std::optional<ShapeBox>& box, int32_t& partCount);
    SHAPEFILE& GETSHAPEFIGBOXID(int32_t recordNumber, int32_t& position, int32_t& type,
        std::optional<ShapeBox>& box, int32_t& partCount);
    SHAPEFILE& GETSHAPEFIGCOORDREC(
        int32_t position, int32_t& recordNumber, int32_t& type, std::optional<ShapeCoordinates>& coordinates);
    SHAPEFILE& GETSHAPEFIGCOORDID(
        int32_t recordNumber, int32_t& position, int32_t& type, std::optional<ShapeCoordinates>& coordinates);

    // Decoders of a record's data (from its data offset on); nullopt when a
    // count, part start or point lies outside the data.
    static std::optional<ShapeCoordinates> COORDPOINT(std::span<const uint8_t> data);
    static std::optional<ShapeCoordinates> COORDMULTIPOINT(std::span<const uint8_t> data);
    static std::optional<ShapeCoordinates> COORDPOLYLINE(std::span<const uint8_t> data);
    static std::optional<ShapeCoordinates> COORDPOLYGON(std::span<const uint8_t> data);
    static std::optional<ShapeCoordinates> COORDMULTIPATCH(std::span<const uint8_t> data);
    // The figure of any normalised type other than 0, with MultiPatch part
    // types; nullopt for a null figure or data that does not hold its counts.
    static std::optional<ShapeFigure> decodeFigure(int32_t type, std::span<const uint8_t> data);

    // What the painter reads. The entries are mutable for their colours.
    GRAPHICS* graphics() const { return m_graphics; }
    SHAPEHANDLE* registry() const { return m_registry; }
    const std::string& name() const { return m_name; }
    const std::string& path() const { return m_path; }
    bool isOpen() const { return m_source != nullptr; } // the main-file handle is not 0
    int32_t headerShapeType() const { return m_headerShapeType; }
    uint32_t recordCount() const { return static_cast<uint32_t>(m_index.size()); }
    uint64_t fileLength() const { return m_fileLength; }
    const ShapeBox& fileBox() const { return m_fileBox; }
    std::span<ShapeIndexEntry> entries() { return m_index; }
    std::span<const ShapeIndexEntry> entries() const { return m_index; }
    // The entry at a position from 1; null outside 1 to the record count.
    ShapeIndexEntry* entryAt(int32_t position);
    // The record's data bytes as its entry gives them; nullopt when they
    // cannot be read completely or the entry is a null figure.
    std::optional<std::vector<uint8_t>> readRecordData(const ShapeIndexEntry& entry);

    // Painter settings, in the order the painter's description lists them.
    // They start as INIT leaves them; the painter and the registry set them.
    int16_t fillFlag = 0; // 1 figures are filled, 0 outlines only
    ShapeColourMode colourMode = ShapeColourMode::Own;
    double targetX = 0; // device area into which the view box is fitted
    double targetY = 0;
    double targetWidth = 0;
    double targetHeight = 0;
    bool viewBoxSet = false;
    bool filterOn = false; // records are tested against the view box
    bool extractionOn = false;
    bool extractionInverted = false; // the list names the records to leave out
    bool areaSet = false; // a target area was set
    bool perRecordColour = false;
    ShapeBox viewBox; // the part of the world to show
    std::vector<int32_t> colourArray; // RGB colours by position
    std::vector<int32_t> extractionList; // positions

private:
    bool buildIndex(bool drawWhileReading, const RecordDrawer& drawer);
    bool ensureIndex();
    std::unique_ptr<ShapeSource> openIndex() const;
    int32_t positionOfRecordNumber(int32_t recordNumber) const;
    bool coordinatesOf(int32_t position, int32_t& type, std::optional<ShapeCoordinates>& coordinates);

    GRAPHICS* m_graphics = nullptr; // owns this object's registry; not owned
    SHAPEHANDLE* m_registry = nullptr; // created this object; not owned
    std::unique_ptr<ShapeSource> m_source; // the main file; null when it could not be opened
    bool m_inMemory = false;
    std::optional<std::vector<uint8_t>> m_shxBytes; // in memory only; nullopt: no index
    std::vector<ShapeIndexEntry> m_index;
    int32_t m_headerShapeType = 0;
    uint64_t m_fileLength = 0; // bytes, from the header
    std::string m_name;
    std::string m_path;
    ShapeBox m_fileBox;
};

// A signed 32-bit integer from four big-endian bytes.
int32_t GCHBIGENDTOL(std::span<const uint8_t, 4> bytes) noexcept;

// The index file's path for a main file: the extension ".shp" replaced by
// ".shx", keeping the letter case ("a.SHP" gives "a.SHX"); nullopt when the
// path does not end in ".shp" in any letter case.
std::optional<std::string> shapeIndexPath(const std::string& mainPath);

} // namespace graphics
