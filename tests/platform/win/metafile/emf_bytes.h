// Reading a written metafile back in tests: its records one after the
// other, each with its type and its bytes, and the numbers inside them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace emftest {

struct Record {
    uint32_t type = 0;
    std::vector<uint8_t> bytes; // the whole record, type and size included

    uint32_t u32(size_t offset) const
    {
        uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | bytes.at(offset + static_cast<size_t>(i));
        return value;
    }
    int32_t i32(size_t offset) const { return static_cast<int32_t>(u32(offset)); }
    int16_t i16(size_t offset) const
    {
        return static_cast<int16_t>(bytes.at(offset) | bytes.at(offset + 1) << 8);
    }
    // Four numbers from `offset`: a rectangle's left, top, right, bottom.
    std::vector<int32_t> rect(size_t offset) const
    {
        return {i32(offset), i32(offset + 4), i32(offset + 8), i32(offset + 12)};
    }
};

// The records in file order; empty when a record's size does not fit the
// bytes (a test then fails on what it looks for).
inline std::vector<Record> recordsOf(const std::vector<uint8_t>& bytes)
{
    std::vector<Record> records;
    size_t offset = 0;
    while (offset + 8 <= bytes.size()) {
        Record head;
        head.bytes.assign(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
            bytes.begin() + static_cast<std::ptrdiff_t>(offset + 8));
        const uint32_t size = head.u32(4);
        if (size < 8 || size % 4 != 0 || offset + size > bytes.size())
            return {};
        Record record;
        record.type = head.u32(0);
        record.bytes.assign(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
            bytes.begin() + static_cast<std::ptrdiff_t>(offset + size));
        records.push_back(std::move(record));
        offset += size;
    }
    return records;
}

inline std::vector<uint32_t> typesOf(const std::vector<Record>& records)
{
    std::vector<uint32_t> types;
    for (const Record& record : records)
        types.push_back(record.type);
    return types;
}

// The records of one type.
inline std::vector<Record> ofType(const std::vector<Record>& records, uint32_t type)
{
    std::vector<Record> found;
    for (const Record& record : records) {
        if (record.type == type)
            found.push_back(record);
    }
    return found;
}

// The header's description as UTF-16 units read as Latin-1 characters,
// NULs included.
inline std::string descriptionOf(const Record& header)
{
    std::string text;
    const uint32_t count = header.u32(60);
    const uint32_t offset = header.u32(64);
    for (uint32_t i = 0; i < count; ++i)
        text += static_cast<char>(header.bytes.at(offset + 2 * i));
    return text;
}

} // namespace emftest
