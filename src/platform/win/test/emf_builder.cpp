#include "win/test/emf_builder.h"

#include <bit>
#include <memory>

namespace wintest {

namespace emf = win::detail::emf;

namespace {

void put(std::vector<uint8_t>& bytes, size_t offset, uint32_t value)
{
    if (bytes.size() < offset + 4)
        bytes.resize(offset + 4);
    for (size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

void append(std::vector<uint8_t>& bytes, uint32_t value)
{
    put(bytes, bytes.size(), value);
}

} // namespace

uint32_t floatWord(float value)
{
    return std::bit_cast<uint32_t>(value);
}

uint32_t pointWord(int16_t x, int16_t y)
{
    return static_cast<uint16_t>(x) | static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16;
}

EmfBuilder::EmfBuilder(int32_t width, int32_t height, uint16_t handles)
    : m_header(emf::header::kExtension2Size, 0)
{
    put(m_header, 0, emf::EMR_HEADER);
    put(m_header, 4, emf::header::kExtension2Size);
    put(m_header, emf::header::kBounds + 8, static_cast<uint32_t>(width - 1));
    put(m_header, emf::header::kBounds + 12, static_cast<uint32_t>(height - 1));
    frame(0, 0, width * 100, height * 100);
    put(m_header, emf::header::kSignature, emf::kSignature);
    put(m_header, emf::header::kVersion, emf::kVersion);
    put(m_header, emf::header::kHandles, handles);
    device(1000, 1000, 1000, 1000);
    put(m_header, emf::header::kMicrometres, 1000000);
    put(m_header, emf::header::kMicrometres + 4, 1000000);
}

EmfBuilder& EmfBuilder::frame(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    put(m_header, emf::header::kFrame, static_cast<uint32_t>(left));
    put(m_header, emf::header::kFrame + 4, static_cast<uint32_t>(top));
    put(m_header, emf::header::kFrame + 8, static_cast<uint32_t>(right));
    put(m_header, emf::header::kFrame + 12, static_cast<uint32_t>(bottom));
    return *this;
}

EmfBuilder& EmfBuilder::device(int32_t pixelsX, int32_t pixelsY, int32_t millimetresX, int32_t millimetresY)
{
    put(m_header, emf::header::kDevice, static_cast<uint32_t>(pixelsX));
    put(m_header, emf::header::kDevice + 4, static_cast<uint32_t>(pixelsY));
    put(m_header, emf::header::kMillimetres, static_cast<uint32_t>(millimetresX));
    put(m_header, emf::header::kMillimetres + 4, static_cast<uint32_t>(millimetresY));
    return *this;
}

EmfBuilder& EmfBuilder::record(uint32_t type, std::initializer_list<uint32_t> words)
{
    return record(type, std::vector<uint32_t>(words));
}

EmfBuilder& EmfBuilder::record(uint32_t type, const std::vector<uint32_t>& words)
{
    append(m_records, type);
    append(m_records, static_cast<uint32_t>(8 + words.size() * 4));
    for (const uint32_t word : words)
        append(m_records, word);
    ++m_count;
    return *this;
}

EmfBuilder& EmfBuilder::solidBrush(uint32_t slot, uint32_t colour)
{
    return record(emf::EMR_CREATEBRUSHINDIRECT, {slot, 0 /* BS_SOLID */, colour, 0});
}

EmfBuilder& EmfBuilder::pen(uint32_t slot, uint32_t style, int32_t width, uint32_t colour)
{
    return record(emf::EMR_CREATEPEN, {slot, style, static_cast<uint32_t>(width), 0, colour});
}

EmfBuilder& EmfBuilder::select(uint32_t slot)
{
    return record(emf::EMR_SELECTOBJECT, {slot});
}

EmfBuilder& EmfBuilder::selectStock(uint32_t stockObject)
{
    return record(emf::EMR_SELECTOBJECT, {emf::kStockObject | stockObject});
}

EmfBuilder& EmfBuilder::rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return record(emf::EMR_RECTANGLE,
        {static_cast<uint32_t>(left), static_cast<uint32_t>(top), static_cast<uint32_t>(right),
            static_cast<uint32_t>(bottom)});
}

EmfBuilder& EmfBuilder::text(int32_t x, int32_t y, const std::u16string& text)
{
    // Bounds, graphics mode, scales, then the text: reference point, length,
    // string offset, options, rectangle, spacing offset; the string follows.
    std::vector<uint32_t> words{0, 0, 0, 0, emf::GM_COMPATIBLE, floatWord(1), floatWord(1),
        static_cast<uint32_t>(x), static_cast<uint32_t>(y), static_cast<uint32_t>(text.size()), 76, 0, 0, 0,
        0, 0, 0};
    for (size_t i = 0; i < text.size(); i += 2)
        words.push_back(text[i] | (i + 1 < text.size() ? static_cast<uint32_t>(text[i + 1]) << 16 : 0));
    return record(emf::EMR_EXTTEXTOUTW, words);
}

size_t EmfBuilder::size() const
{
    return m_header.size() + m_records.size();
}

std::vector<uint8_t> EmfBuilder::bytes(bool withEof) const
{
    std::vector<uint8_t> file = m_header;
    file.insert(file.end(), m_records.begin(), m_records.end());
    if (withEof) {
        append(file, emf::EMR_EOF);
        append(file, 20);
        append(file, 0);
        append(file, 16);
        append(file, 20);
    }
    put(file, emf::header::kBytes, static_cast<uint32_t>(file.size()));
    put(file, emf::header::kRecords, m_count + (withEof ? 2 : 1));
    return file;
}

win::HENHMETAFILE EmfBuilder::handle(const std::vector<uint8_t>& bytes)
{
    return win::detail::enhMetaFileTable().add(std::make_shared<const std::vector<uint8_t>>(bytes));
}

} // namespace wintest
