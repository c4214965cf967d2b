#include "header_text.h"

#include "number_text.h"

#include <cstring>

namespace sondrik {

namespace {

constexpr const char* kLineEnd = "\r\n";

std::string line(const Ntv2File& file, uint64_t recordOffset, const std::string& value)
{
    return file.label(recordOffset) + ": " + value;
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += kLineEnd;
        text += lines[i];
    }
    return text;
}

Result<std::string> validityLine(
    const Ntv2File& file, const SubGrid& grid, const NodeReader& read, Language language, EventPump& pump)
{
    auto validity = subGridValidity(grid, file.byteOrder(), read, pump);
    if (!validity)
        return validity.error();
    const SubGridValidity& found = validity.value();
    if (!found.shiftMarks && !found.accuracyMarks)
        return formatMessage(language, MessageId::HeaderValidityNone);
    const MessageId id = found.shiftMarks && found.accuracyMarks ? MessageId::HeaderValidityBoth
        : found.shiftMarks                                       ? MessageId::HeaderValidityShift
                                                                 : MessageId::HeaderValidityAccuracy;
    return formatMessage(language, id, {integer(found.validCells), integer(grid.cellCount())});
}

Result<std::string> subGridBlock(
    const Ntv2File& file, const SubGrid& grid, const NodeReader& read, Language language, EventPump& pump)
{
    const ByteReader in = file.reader();
    std::vector<std::string> lines;
    for (size_t r = 0; r < kHeaderRecords; ++r) {
        const uint64_t offset = grid.headerOffset + r * kRecordSize;
        switch (SubGridRecord(r)) {
        case SubGridRecord::Name:
        case SubGridRecord::Parent:
        case SubGridRecord::Created:
        case SubGridRecord::Updated:
            lines.push_back(line(file, offset, file.textValue(offset)));
            break;
        case SubGridRecord::GsCount:
            lines.push_back(line(file, offset, integer(in.i32(offset + 8))));
            break;
        default: {
            // Angles as stored (seconds, longitudes positive west), then degrees.
            const double seconds = in.f64(offset + 8);
            lines.push_back(line(file, offset, fixed(seconds, 6) + " (" + fixed(seconds / 3600.0, 9) + ")"));
            break;
        }
        }
    }
    auto validity = validityLine(file, grid, read, language, pump);
    if (!validity)
        return validity.error();
    lines.push_back(validity.release());
    return joinLines(lines);
}

} // namespace

std::string overviewHeaderText(const Ntv2File& file, Language language)
{
    const ByteReader in = file.reader();
    std::vector<std::string> lines;
    for (size_t r = 0; r < kHeaderRecords; ++r) {
        const uint64_t offset = r * kRecordSize;
        std::string value;
        if (r < 3)
            value = integer(in.i32(offset + 8)); // NUM_OREC, NUM_SREC, NUM_FILE
        else if (r < 7)
            value = file.textValue(offset); // GS_TYPE, VERSION, SYSTEM_F, SYSTEM_T
        else
            value = fixed(in.f64(offset + 8), 3); // the semi-axes
        lines.push_back(line(file, offset, value));
    }
    lines.push_back(formatMessage(language,
        file.byteOrder() == ByteOrder::Little ? MessageId::HeaderByteOrderLittle
                                              : MessageId::HeaderByteOrderBig));
    return joinLines(lines);
}

Result<std::string> subGridHeaderText(
    const Ntv2File& file, const NodeReader& read, int number, Language language, EventPump& pump)
{
    const auto& grids = file.subGrids();
    if (number < 0 || size_t(number) > grids.size())
        return makeError(
            MessageId::NoSuchSubGrid, {file.fileName(), integer(int64_t(grids.size())), integer(number)});
    if (number > 0)
        return subGridBlock(file, grids[size_t(number - 1)], read, language, pump);

    std::string text;
    for (size_t g = 0; g < grids.size(); ++g) {
        if (g > 0)
            text += std::string(kLineEnd) + kLineEnd;
        auto block = subGridBlock(file, grids[g], read, language, pump);
        if (!block)
            return block.error();
        text += block.value();
    }
    return text;
}

Result<std::string> subGridHeaderText(const Ntv2File& file, int number, Language language, EventPump& pump)
{
    const NodeReader fromMemory = [&file](uint64_t offset, std::span<uint8_t> into) -> Status {
        std::memcpy(into.data(), file.bytes().data() + offset, into.size());
        return success();
    };
    return subGridHeaderText(file, fromMemory, number, language, pump);
}

} // namespace sondrik
