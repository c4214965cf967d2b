// Damaged copies of a shapefile for the readers' refusal tests: main files
// cut off as an interrupted copy leaves them, and index files that disagree
// with their main file.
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
// holds: fewer or more, in another order, elsewhere, or of another length.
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
        changed("index length shorter than the record's", [](auto& index) { index[0].lengthWords -= 2; }),
        changed("index length longer than the record's", [](auto& index) { index[0].lengthWords += 2; }),
    };
}

} // namespace testsupport
