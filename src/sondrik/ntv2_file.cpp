#include "ntv2_file.h"

#include "file_io.h"
#include "number_text.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>

namespace sondrik {

namespace {

// Offsets of the overview-header values that the reader checks.
constexpr uint64_t kNumOrecValue = 0 * kRecordSize + 8;
constexpr uint64_t kNumSrecValue = 1 * kRecordSize + 8;
constexpr uint64_t kNumFileValue = 2 * kRecordSize + 8;
constexpr uint64_t kGsTypeRecord = 3 * kRecordSize;
constexpr int32_t kMaxSubGrids = 32767;
// More nodes than GS_COUNT (a 32-bit count) can name cannot be right.
constexpr double kMaxNodes = double(std::numeric_limits<int32_t>::max());

uint64_t recordOffset(uint64_t headerOffset, SubGridRecord record)
{
    return headerOffset + uint64_t(record) * kRecordSize;
}

std::string printable(std::span<const uint8_t> raw)
{
    std::string text;
    text.reserve(raw.size());
    for (uint8_t byte : raw)
        text += (byte >= 0x20 && byte < 0x7F) ? char(byte) : (byte == 0 ? ' ' : '?');
    return text;
}

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

bool equalsIgnoringCase(const std::string& a, const char* b)
{
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        const char x = (a[i] >= 'a' && a[i] <= 'z') ? char(a[i] - 32) : a[i];
        if (x != b[i])
            return false;
    }
    return i == a.size() && b[i] == 0;
}

} // namespace

std::string Ntv2File::label(uint64_t offset) const
{
    return printable(bytes().subspan(offset, 8));
}

std::string Ntv2File::textValue(uint64_t offset) const
{
    return trimmed(printable(bytes().subspan(offset + 8, 8)));
}

bool Ntv2File::cornersHaveShifts(const SubGrid& grid, int64_t row, int64_t column) const
{
    const int64_t node = row * grid.columns + column;
    for (int64_t corner : {node, node + 1, node + grid.columns, node + grid.columns + 1}) {
        if (!std::isfinite(value(grid, corner, NodeValue::LatShift))
            || !std::isfinite(value(grid, corner, NodeValue::LonShift)))
            return false;
    }
    return true;
}

bool Ntv2File::ownerHasAccuracy(const SubGrid& grid, int64_t row, int64_t column) const
{
    const int64_t node = row * grid.columns + column;
    return !std::isnan(value(grid, node, NodeValue::LatAccuracy))
        && !std::isnan(value(grid, node, NodeValue::LonAccuracy));
}

Result<Ntv2File> Ntv2File::read(const std::string& path)
{
    auto bytes = readWholeFile(path);
    if (!bytes)
        return bytes.error();
    return parse(bytes.release(), path);
}

Result<Ntv2File> Ntv2File::parse(std::span<const uint8_t> bytes, std::string fileName)
{
    auto buffer = ByteBuffer::copyOf(bytes);
    if (!buffer)
        return makeError(MessageId::CannotRead, {fileName, "out of memory"});
    return parse(std::move(*buffer), std::move(fileName));
}

Result<Ntv2File> Ntv2File::readHeaders(const InputFile& input)
{
    // Pages of the buffer that are never written take no memory: only the
    // headers read into it do.
    auto buffer = ByteBuffer::allocate(size_t(input.size()));
    if (!buffer)
        return makeError(MessageId::CannotRead, {input.path(), "out of memory"});
    uint8_t* data = buffer->data();
    const uint64_t size = input.size();
    return parse(std::move(*buffer), input.path(), [&](uint64_t offset, uint64_t length) -> Status {
        if (offset >= size)
            return success(); // nothing there: the checks report the file as cut off
        return input.readAt(offset, {data + offset, size_t(std::min(length, size - offset))});
    });
}

Result<Ntv2File> Ntv2File::parse(ByteBuffer bytes, std::string fileName)
{
    return parse(std::move(bytes), std::move(fileName), {});
}

Result<Ntv2File> Ntv2File::parse(ByteBuffer bytes, std::string fileName, const Fetch& fetch)
{
    Ntv2File file;
    file.m_bytes = std::move(bytes);
    file.m_fileName = std::move(fileName);
    const std::string& name = file.m_fileName;
    const uint64_t size = file.m_bytes.size();
    if (fetch) {
        if (const Status fetched = fetch(0, kHeaderSize); !fetched)
            return fetched.error();
    }

    // The byte order is the one in which NUM_OREC reads 11.
    const ByteReader little(file.bytes(), ByteOrder::Little);
    const ByteReader big(file.bytes(), ByteOrder::Big);
    if (!little.has(kNumOrecValue, 4))
        return makeError(MessageId::OverviewTruncated, {name, integer(int64_t(size))});
    if (little.i32(kNumOrecValue) == 11)
        file.m_order = ByteOrder::Little;
    else if (big.i32(kNumOrecValue) == 11)
        file.m_order = ByteOrder::Big;
    else
        return makeError(MessageId::NotNtv2, {name});
    if (size < kHeaderSize)
        return makeError(MessageId::OverviewTruncated, {name, integer(int64_t(size))});

    const ByteReader in = file.reader();
    if (const int32_t numSrec = in.i32(kNumSrecValue); numSrec != 11)
        return makeError(MessageId::BadNumSrec, {name, integer(numSrec)});
    const int32_t numFile = in.i32(kNumFileValue);
    if (numFile < 1 || numFile > kMaxSubGrids)
        return makeError(MessageId::BadNumFile, {name, integer(numFile)});
    if (const std::string gsType = file.textValue(kGsTypeRecord); !equalsIgnoringCase(gsType, "SECONDS"))
        return makeError(MessageId::BadGsType, {name, gsType});

    file.m_subGrids.reserve(size_t(numFile));
    uint64_t offset = kHeaderSize;
    for (int32_t index = 0; index < numFile; ++index) {
        const std::string number = integer(index + 1);
        if (!in.has(offset, kHeaderSize))
            return makeError(MessageId::SubGridHeaderTruncated, {name, integer(numFile), number});
        if (fetch) {
            if (const Status fetched = fetch(offset, kHeaderSize); !fetched)
                return fetched.error();
        }

        SubGrid grid;
        grid.headerOffset = offset;
        grid.name = file.textValue(recordOffset(offset, SubGridRecord::Name));
        grid.parent = file.textValue(recordOffset(offset, SubGridRecord::Parent));
        auto angle = [&](SubGridRecord record) { return in.f64(recordOffset(offset, record) + 8); };
        struct Field {
            SubGridRecord record;
            double* target;
        };
        const Field fields[] = {{SubGridRecord::SLat, &grid.south}, {SubGridRecord::NLat, &grid.north},
            {SubGridRecord::ELong, &grid.east}, {SubGridRecord::WLong, &grid.west},
            {SubGridRecord::LatInc, &grid.latInc}, {SubGridRecord::LongInc, &grid.lonInc}};
        for (const Field& field : fields) {
            *field.target = angle(field.record);
            if (!std::isfinite(*field.target)) {
                return makeError(MessageId::SubGridNotFinite,
                    {name, number, grid.name, trimmed(file.label(recordOffset(offset, field.record)))});
            }
        }
        if (!(grid.south < grid.north))
            return makeError(MessageId::SubGridLatRange,
                {name, number, grid.name, shortest(grid.south), shortest(grid.north)});
        if (!(grid.east < grid.west))
            return makeError(MessageId::SubGridLonRange,
                {name, number, grid.name, shortest(grid.east), shortest(grid.west)});
        if (!(grid.latInc > 0) || !(grid.lonInc > 0))
            return makeError(MessageId::SubGridIncrement,
                {name, number, grid.name, shortest(grid.latInc), shortest(grid.lonInc)});

        grid.latIncReciprocal = 1 / grid.latInc;
        grid.lonIncReciprocal = 1 / grid.lonInc;
        const double columns = std::round((grid.west - grid.east) / grid.lonInc + 1.0);
        const double rows = std::round((grid.north - grid.south) / grid.latInc + 1.0);
        if (!(columns <= kMaxNodes && rows <= kMaxNodes && columns * rows <= kMaxNodes))
            return makeError(MessageId::SubGridTooLarge, {name, number, grid.name});
        grid.columns = int32_t(columns);
        grid.rows = int32_t(rows);
        if (grid.columns < 2 || grid.rows < 2)
            return makeError(MessageId::SubGridTooFewNodes,
                {name, number, grid.name, integer(grid.columns), integer(grid.rows)});

        const int32_t gsCount = in.i32(recordOffset(offset, SubGridRecord::GsCount) + 8);
        if (gsCount != grid.nodeCount()) {
            return makeError(MessageId::GsCountMismatch,
                {name, number, grid.name, integer(gsCount), integer(grid.nodeCount()), integer(grid.columns),
                    integer(grid.rows)});
        }
        grid.nodeOffset = offset + kHeaderSize;
        const uint64_t nodeBytes = uint64_t(gsCount) * kNodeSize;
        if (!in.has(grid.nodeOffset, nodeBytes))
            return makeError(MessageId::NodesTruncated, {name, number, grid.name, integer(gsCount)});
        offset = grid.nodeOffset + nodeBytes;

        // A parent is named by an earlier sub-grid; an unknown parent makes a
        // top-level sub-grid, as other readers of the format do.
        const int self = int(file.m_subGrids.size());
        if (!equalsIgnoringCase(grid.parent, "NONE")) {
            for (int earlier = self - 1; earlier >= 0; --earlier) {
                if (file.m_subGrids[size_t(earlier)].name == grid.parent) {
                    grid.parentIndex = earlier;
                    break;
                }
            }
        }
        if (grid.parentIndex >= 0)
            file.m_subGrids[size_t(grid.parentIndex)].children.push_back(self);
        else
            file.m_topLevel.push_back(self);
        file.m_subGrids.push_back(std::move(grid));
    }
    // A missing END record and bytes after it are accepted.
    return file;
}

} // namespace sondrik
