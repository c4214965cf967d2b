// The record index: one pass over the index file (".shx"), one seek into the
// main file per entry. A main file without its index file is not read: its
// records cannot be told from damaged data. The index must name the main
// file's records in order, each where the one before it ends; each record's
// own header gives its length, and the record must lie whole in the file on
// disk. The header's file length is where the records should end: the index
// may not stop short of it, but a record may run past it when the file really
// holds that record (writers that leave M values out of their counts). Every
// record is checked against the counts its type announces; one bad record
// fails the whole build.
#include "graphics/shapefile/shape_bytes.h"
#include "graphics/shapefile/shapefile.h"
#include "graphics/shapefile/shapefile_layout.h"

#include <array>
#include <new>
#include <string_view>

namespace graphics {

using namespace shapebytes;

namespace {

constexpr uint64_t kIndexEntryBytes = 8;
constexpr uint64_t kRecordHeaderBytes = 8;
constexpr size_t kPointDataAt = 4; // within the content: X follows the type
constexpr size_t kDataAt = 36; // the counts follow the type and the box

// A record behind the last one the index names: a whole record header that
// carries the next record number, or whose content (a shape type at least)
// lies whole in the file. Anything else there is padding or junk.
bool recordFollows(ShapeSource& source, uint64_t at, uint64_t number, uint64_t fileSize)
{
    std::array<uint8_t, kRecordHeaderBytes> header{};
    if (source.readAt(at, header) < header.size())
        return false;
    if (static_cast<uint64_t>(static_cast<uint32_t>(i32be(header, 0))) == number)
        return true;
    const uint64_t length = 2 * static_cast<uint64_t>(static_cast<uint32_t>(i32be(header, 4)));
    const uint64_t contentStart = at + kRecordHeaderBytes;
    return length >= 4 && contentStart <= fileSize && length <= fileSize - contentStart;
}

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::optional<std::string> shapeIndexPath(const std::string& mainPath)
{
    constexpr std::string_view extension = ".shp";
    if (mainPath.size() < extension.size())
        return std::nullopt;
    const size_t at = mainPath.size() - extension.size();
    for (size_t i = 0; i < extension.size(); ++i) {
        if (lowerAscii(mainPath[at + i]) != extension[i])
            return std::nullopt;
    }
    std::string index = mainPath;
    index.back() = index.back() == 'P' ? 'X' : 'x';
    return index;
}

std::unique_ptr<ShapeSource> SHAPEFILE::openIndex() const
{
    if (m_inMemory)
        return m_shxBytes ? ShapeSource::fromBytes(*m_shxBytes) : nullptr;
    const std::optional<std::string> path = shapeIndexPath(m_path);
    if (!path)
        return nullptr;
    // The extension's own letter case first; then the two usual spellings,
    // as files copied from other systems come in either.
    std::unique_ptr<ShapeSource> index = ShapeSource::openFile(*path);
    const std::string stem = path->substr(0, path->size() - 4);
    for (const char* extension : {".shx", ".SHX"}) {
        if (!index)
            index = ShapeSource::openFile(stem + extension);
    }
    return index;
}

bool SHAPEFILE::RUNSHAPEFIRST(bool drawWhileReading, const RecordDrawer& drawer)
{
    try {
        return buildIndex(drawWhileReading, drawer);
    } catch (const std::bad_alloc&) {
        m_index.clear();
        return false;
    }
}

bool SHAPEFILE::buildIndex(bool drawWhileReading, const RecordDrawer& drawer)
{
    m_index.clear();
    if (!m_source)
        return false;
    const std::unique_ptr<ShapeSource> index = openIndex();
    if (!index)
        return false;
    const uint64_t mainSize = m_source->size();
    const uint64_t indexSize = index->size();
    const uint64_t announced = indexSize > kHeaderBytes ? (indexSize - kHeaderBytes) / kIndexEntryBytes : 0;
    // Every record takes at least its header in the main file: an index that
    // names more records than fit is refused before any is read.
    const uint64_t room = mainSize > kHeaderBytes ? (mainSize - kHeaderBytes) / kRecordHeaderBytes : 0;
    if (announced > kMaxShapeRecords || announced > room)
        return false;

    // The entries grow with the records read, so memory follows what the
    // files really hold rather than what their sizes announce.
    std::vector<ShapeIndexEntry> entries;
    std::vector<uint8_t> content;
    uint64_t nextRecordAt = kHeaderBytes;
    for (uint64_t indexAt = kHeaderBytes;; indexAt += kIndexEntryBytes) {
        std::array<uint8_t, kIndexEntryBytes> indexEntry{};
        const size_t got = index->readAt(indexAt, indexEntry);
        if (got == 0)
            break;
        if (got < indexEntry.size())
            return false;
        // The index must name the main file's records as they lie, each
        // where the one before it ends; an entry elsewhere, or behind the
        // end of the file, is damage, not the end of the records. Its
        // length is not needed: the record's own header gives it, and the
        // next entry (or the end check below) proves it.
        const int32_t offsetWords = i32be(indexEntry, 0);
        const uint64_t recordAt = 2 * static_cast<uint64_t>(offsetWords);
        if (offsetWords < 0 || recordAt != nextRecordAt)
            return false;

        std::array<uint8_t, kRecordHeaderBytes> recordHeader{};
        if (m_source->readAt(recordAt, recordHeader) < recordHeader.size())
            return false;
        const uint64_t contentStart = recordAt + kRecordHeaderBytes;
        const int32_t recordNumber = i32be(recordHeader, 0);
        const int32_t words = i32be(recordHeader, 4);
        const uint64_t length = 2 * static_cast<uint64_t>(words);
        // Checked against the real file before anything is allocated.
        if (words < 0 || length > mainSize || contentStart > mainSize - length)
            return false;
        nextRecordAt = contentStart + length;

        ShapeIndexEntry entry;
        if (length == 0) {
            entries.push_back(entry);
            continue;
        }
        entry.recordNumber = recordNumber;
        entry.colour = -1;
        if (length >= 4) {
            content.resize(length);
            if (m_source->readAt(contentStart, content) < content.size())
                return false;
            entry.type = normaliseShapeType(i32le(content, 0));
        }
        if (entry.type != SHAPE_NULL) {
            const size_t dataAt = entry.type == SHAPE_POINT ? kPointDataAt : kDataAt;
            if (content.size() < dataAt)
                return false;
            const std::span<const uint8_t> data = std::span<const uint8_t>(content).subspan(dataAt);
            if (!figureFits(entry.type, data))
                return false;
            entry.dataOffset = contentStart + dataAt;
            entry.dataLength = static_cast<uint32_t>(data.size());
            if (entry.type == SHAPE_POINT) {
                entry.xMin = entry.xMax = f64le(content, 4);
                entry.yMin = entry.yMax = f64le(content, 12);
            } else {
                entry.xMin = f64le(content, 4);
                entry.yMin = f64le(content, 12);
                entry.xMax = f64le(content, 20);
                entry.yMax = f64le(content, 28);
                if (entry.type != SHAPE_MULTIPOINT)
                    entry.partCount = i32le(data, 0);
            }
            if (drawWhileReading && drawer)
                drawer(static_cast<int32_t>(entries.size() + 1), entry, data);
        }
        entries.push_back(entry);
    }
    // An index that ends before the main file's records do leaves some out:
    // before the header's file length, or a whole record behind it.
    if (nextRecordAt < m_fileLength || recordFollows(*m_source, nextRecordAt, entries.size() + 1, mainSize))
        return false;
    entries.shrink_to_fit();
    m_index = std::move(entries);
    return !m_index.empty();
}

} // namespace graphics
