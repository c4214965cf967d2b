// Damaged copies of a shapefile for the readers' tests: main files cut off as
// an interrupted copy leaves them, index files that disagree with their main
// file, and headers and index entries that count records otherwise than the
// main file holds them.
#pragma once

#include "shapefile_writer.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

struct ShapefileCopy {
    std::string what;
    std::vector<uint8_t> shp;
    std::optional<std::vector<uint8_t>> shx; // nullopt: no index file
};

// One entry of an index file, in 16-bit words as the file counts.
struct ShxEntry {
    int32_t offsetWords;
    int32_t lengthWords;
};

// The entries a writer gives the records of `file`.
inline std::vector<ShxEntry> shxEntries(const Shapefile& file)
{
    std::vector<ShxEntry> entries;
    for (size_t i = 0; i < file.records.size(); ++i) {
        entries.push_back({static_cast<int32_t>(shpRecordOffset(file, i) / 2),
            static_cast<int32_t>(shpContentBytes(file.records[i]) / 2)});
    }
    return entries;
}

// An index file of `file`'s header with the given entries; its own length
// counts them, as a writer would have written it.
inline std::vector<uint8_t> encodeShx(const Shapefile& file, const std::vector<ShxEntry>& entries)
{
    std::vector<uint8_t> shx = encodeShx(file);
    shx.resize(kShpHeaderBytes);
    auto append = [&](int32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            shx.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> shift));
    };
    for (const ShxEntry& entry : entries) {
        append(entry.offsetWords);
        append(entry.lengthWords);
    }
    const auto words = static_cast<uint32_t>(shx.size() / 2);
    for (size_t i = 0; i < 4; ++i)
        shx[24 + i] = static_cast<uint8_t>(words >> (24 - 8 * i));
    return shx;
}

// The main file cut off short, its header still counting the whole file:
// at every record boundary with an index rewritten to match what is left,
// and with the original index, inside a record, or without an index.
// `file` needs at least two records.
inline std::vector<ShapefileCopy> cutCopies(const Shapefile& file)
{
    if (file.records.size() < 2)
        throw std::invalid_argument("cutting needs a shapefile of two records or more");
    const std::vector<uint8_t> shp = encodeShp(file);
    const std::vector<ShxEntry> entries = shxEntries(file);
    auto cutAt = [&](size_t size) { return std::vector<uint8_t>(shp.begin(), shp.begin() + long(size)); };
    const size_t lastRecord = shpRecordOffset(file, file.records.size() - 1);

    std::vector<ShapefileCopy> copies;
    for (size_t kept = 0; kept < file.records.size(); ++kept) {
        const size_t end = shpRecordOffset(file, kept);
        copies.push_back({"cut after " + std::to_string(kept) + " records, index to match", cutAt(end),
            encodeShx(file, std::vector<ShxEntry>(entries.begin(), entries.begin() + long(kept)))});
    }
    copies.push_back({"cut before the last record, original index", cutAt(lastRecord), encodeShx(file)});
    copies.push_back({"cut inside the last record, original index", cutAt(shp.size() - 8), encodeShx(file)});
    copies.push_back({"cut before the last record, no index", cutAt(lastRecord), std::nullopt});
    return copies;
}

// The complete main file with an index that names other records than it
// holds: fewer or more, in another order, or elsewhere.
// `file` needs at least two records.
inline std::vector<ShapefileCopy> disagreeingIndexes(const Shapefile& file)
{
    if (file.records.size() < 2)
        throw std::invalid_argument("an index that disagrees needs a shapefile of two records or more");
    const std::vector<uint8_t> shp = encodeShp(file);
    const std::vector<ShxEntry> entries = shxEntries(file);
    auto changed = [&](std::string what, auto change) {
        std::vector<ShxEntry> index = entries;
        change(index);
        return ShapefileCopy{std::move(what), shp, encodeShx(file, index)};
    };
    return {
        changed("index without its last entry", [](auto& index) { index.pop_back(); }),
        changed("index with an entry too many", [](auto& index) { index.push_back(index.back()); }),
        changed("index naming two records in the wrong order",
            [](auto& index) { std::swap(index[0], index[1]); }),
        changed("index offset into a record", [](auto& index) { index[1].offsetWords += 2; }),
    };
}

// The bytes of a record's M values: the range and one value per point, or
// the single value of a point.
inline size_t shpMeasureBytes(const ShpRecord& record)
{
    size_t points = 0;
    for (const auto& part : record.parts)
        points += part.size();
    switch (record.shapeType) {
    case shape::PointZ:
    case shape::PointM:
        return 8;
    case shape::PolyLineZ:
    case shape::PolyLineM:
    case shape::PolygonZ:
    case shape::PolygonM:
    case shape::MultiPointZ:
    case shape::MultiPointM:
    case shape::MultiPatch:
        return 16 + 8 * points;
    default:
        throw std::invalid_argument("shape type " + std::to_string(record.shapeType) + " has no M values");
    }
}

// As a writer leaves a file that writes the last record's M values but does
// not count them: the main header's file length and the index entry's length
// end before them, the record's own header counts them.
inline ShapefileCopy mValuesUncounted(const Shapefile& file)
{
    if (file.records.empty())
        throw std::invalid_argument("leaving M values uncounted needs a record");
    const size_t measures = shpMeasureBytes(file.records.back());
    std::vector<uint8_t> shp = encodeShp(file);
    const auto words = static_cast<uint32_t>((shp.size() - measures) / 2);
    for (size_t i = 0; i < 4; ++i)
        shp[24 + i] = static_cast<uint8_t>(words >> (24 - 8 * i));
    std::vector<ShxEntry> entries = shxEntries(file);
    entries.back().lengthWords -= static_cast<int32_t>(measures / 2);
    return {"the last record's M values left out of the header's length and the index", std::move(shp),
        encodeShx(file, entries)};
}

// One multipatch of six rings of five points, with Z and M values: 1084
// bytes of content, 828 without its M values. Left uncounted, the header
// gives 936 bytes for a file of 1192.
inline Shapefile ringedMultiPatch()
{
    ShpRecord patch{shape::MultiPatch, {}, {2, 3, 4, 5, 2, 3}};
    for (int part = 0; part < 6; ++part) {
        const double x = 2.0 * part;
        const double z = part;
        patch.parts.push_back({{x, 1, z, 0}, {x, 2, z, 1}, {x + 1, 2, z, 2}, {x + 1, 1, z, 3}, {x, 1, z, 0}});
    }
    return Shapefile{shape::MultiPatch, {patch}, {}, {}};
}

// A main file whose header's length, or an index whose entries, disagree
// with the records the main file holds, and what a reader may make of it:
// read every record when it can tell they are all there, else refuse the
// file. Never fewer records without a word.
struct InconsistentCopy {
    ShapefileCopy copy;
    // The main file on its own: every record lies whole in it, and its
    // header's length does not promise more than the file holds.
    bool mainConsistent;
    // The index names the records where the main file holds them.
    bool indexConsistent;
};

// `file` needs at least two records, the last of a type with M values.
inline std::vector<InconsistentCopy> inconsistentCopies(const Shapefile& file)
{
    if (file.records.size() < 2)
        throw std::invalid_argument("the inconsistent copies need a shapefile of two records or more");
    const std::vector<uint8_t> shp = encodeShp(file);
    const std::vector<ShxEntry> entries = shxEntries(file);
    const size_t measures = shpMeasureBytes(file.records.back());
    const size_t lastRecord = shpRecordOffset(file, file.records.size() - 1);
    auto withLength = [](std::vector<uint8_t> bytes, size_t length) {
        const auto words = static_cast<uint32_t>(length / 2);
        for (size_t i = 0; i < 4; ++i)
            bytes[24 + i] = static_cast<uint8_t>(words >> (24 - 8 * i));
        return bytes;
    };
    auto cutTo = [](std::vector<uint8_t> bytes, size_t size) {
        bytes.resize(size);
        return bytes;
    };
    auto withPadding = [](std::vector<uint8_t> bytes) {
        bytes.insert(bytes.end(), 12, 0);
        return bytes;
    };
    auto index = [&](auto change) {
        std::vector<ShxEntry> changed = entries;
        change(changed);
        return encodeShx(file, changed);
    };
    const auto fileWords = static_cast<int32_t>(shp.size() / 2);

    ShapefileCopy uncounted = mValuesUncounted(file);
    ShapefileCopy uncountedCut{"the last record's uncounted M values cut off",
        cutTo(uncounted.shp, shp.size() - measures), uncounted.shx};
    return {
        {std::move(uncounted), true, true},
        {std::move(uncountedCut), false, true},
        {{"header length longer than the file", withLength(shp, shp.size() + 8), encodeShx(file)}, false,
            true},
        {{"header length short of the whole last record", withLength(shp, lastRecord), encodeShx(file)}, true,
            true},
        {{"header length short of the last record, which is cut",
             cutTo(withLength(shp, lastRecord), shp.size() - 8), encodeShx(file)},
            false, true},
        {{"header length and index both short of the whole last record", withLength(shp, lastRecord),
             index([](auto& e) { e.pop_back(); })},
            true, false},
        {{"padding behind the header's length", withPadding(shp), encodeShx(file)}, true, true},
        {{"index offset past the file end", shp,
             index([&](auto& e) { e.back().offsetWords = fileWords + 4; })},
            true, false},
        {{"index entry behind the last record, at the file end", shp, index([&](auto& e) {
              e.push_back({fileWords, 2});
          })},
            true, false},
        {{"index length larger than the record's", shp, index([](auto& e) { e[0].lengthWords += 2; })}, true,
            true},
        {{"index length beyond the file", shp, index([](auto& e) { e.back().lengthWords = 100000; })}, true,
            true},
        {{"index length shorter than the record's", shp, index([](auto& e) { e[0].lengthWords -= 2; })}, true,
            true},
    };
}

} // namespace testsupport
