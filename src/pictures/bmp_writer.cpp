#include "pictures/bmp_writer.h"

#include "posix/posix_file.h"
#include "win/gdi.h"

#include <cstdint>
#include <vector>

namespace pictures {

namespace {

constexpr uint32_t kFileHeaderBytes = 14;
constexpr uint32_t kInfoHeaderBytes = 40;
constexpr uint16_t kBitsPerPixel = 24;

void addLittleEndian(std::string& bytes, uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

bool SAVEIMAGEOLE(const std::string& file, win::HBITMAP bitmap, win::HPALETTE)
{
    if (file.empty())
        return false;
    win::BITMAP described;
    if (!win::GetObjectA(bitmap, sizeof described, &described) || described.bmWidth <= 0
        || described.bmHeight <= 0)
        return false;
    win::BITMAPINFO info{};
    win::BITMAPINFOHEADER& header = info.bmiHeader;
    header.biSize = kInfoHeaderBytes;
    header.biWidth = described.bmWidth;
    header.biHeight = described.bmHeight;
    header.biPlanes = 1;
    header.biBitCount = kBitsPerPixel;
    header.biCompression = win::BI_RGB;
    const uint32_t stride = (static_cast<uint32_t>(described.bmWidth) * 3 + 3) / 4 * 4;
    const uint32_t imageBytes = stride * static_cast<uint32_t>(described.bmHeight);
    std::vector<uint8_t> pixels(imageBytes);
    const win::HDC hdc = win::CreateCompatibleDC(nullptr);
    const int rows = win::GetDIBits(hdc, bitmap, 0, static_cast<win::UINT>(described.bmHeight), pixels.data(),
        &info, win::DIB_RGB_COLORS);
    win::DeleteDC(hdc);
    if (rows != described.bmHeight)
        return false;

    std::string bytes = "BM";
    const uint32_t offset = kFileHeaderBytes + kInfoHeaderBytes;
    addLittleEndian(bytes, offset + imageBytes, 4);
    addLittleEndian(bytes, 0, 4); // two reserved words
    addLittleEndian(bytes, offset, 4);
    addLittleEndian(bytes, kInfoHeaderBytes, 4);
    addLittleEndian(bytes, static_cast<uint32_t>(described.bmWidth), 4);
    addLittleEndian(bytes, static_cast<uint32_t>(described.bmHeight), 4);
    addLittleEndian(bytes, 1, 2); // planes
    addLittleEndian(bytes, kBitsPerPixel, 2);
    addLittleEndian(bytes, win::BI_RGB, 4);
    addLittleEndian(bytes, imageBytes, 4);
    addLittleEndian(bytes, 0, 4); // pixels per metre, across
    addLittleEndian(bytes, 0, 4); // and down
    addLittleEndian(bytes, 0, 4); // colours used
    addLittleEndian(bytes, 0, 4); // colours important
    bytes.append(reinterpret_cast<const char*>(pixels.data()), pixels.size());
    return posix::replaceFile(file, bytes, 0);
}

} // namespace pictures
