#include "win/resources/module_resources.h"

#include "win/core/gui_thread.h"
#include "win/gdi/objects/bitmaps.h"

#include <QImage>
#include <algorithm>
#include <cctype>
#include <cstring>

namespace win {

namespace {

// The program's module: any value but null serves, as the program has one.
const HINSTANCE kProgramModule = reinterpret_cast<HINSTANCE>(uintptr_t{0x400000});

bool isProgram(HINSTANCE module)
{
    return !module || module == kProgramModule;
}

void append(std::vector<uint8_t>& bytes, const void* data, std::size_t size)
{
    const auto* from = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), from, from + size);
}

// The packed DIB of an opaque picture; empty when it does not fit the depth.
std::vector<uint8_t> packedDib(const QImage& picture, UINT bitCount)
{
    std::vector<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(row[x]) != 255)
                return {};
            if (bitCount == 8 && std::find(colours.begin(), colours.end(), row[x]) == colours.end())
                colours.push_back(row[x]);
        }
    }
    if (colours.size() > 256)
        return {};
    const auto width = static_cast<std::size_t>(picture.width());
    const std::size_t stride = (width * bitCount + 31) / 32 * 4;
    BITMAPINFOHEADER header;
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = picture.width();
    header.biHeight = picture.height(); // the bottom row first
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bitCount);
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(stride * static_cast<std::size_t>(picture.height()));
    header.biClrUsed = static_cast<DWORD>(colours.size());
    std::vector<uint8_t> bytes;
    append(bytes, &header, sizeof header);
    for (const QRgb colour : colours) {
        const RGBQUAD entry{static_cast<BYTE>(qBlue(colour)), static_cast<BYTE>(qGreen(colour)),
            static_cast<BYTE>(qRed(colour)), 0};
        append(bytes, &entry, sizeof entry);
    }
    for (int y = picture.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        std::vector<uint8_t> line(stride, 0);
        for (std::size_t x = 0; x < width; ++x) {
            if (bitCount == 8) {
                line[x] = static_cast<uint8_t>(
                    std::find(colours.begin(), colours.end(), row[x]) - colours.begin());
            } else {
                line[3 * x] = static_cast<uint8_t>(qBlue(row[x]));
                line[3 * x + 1] = static_cast<uint8_t>(qGreen(row[x]));
                line[3 * x + 2] = static_cast<uint8_t>(qRed(row[x]));
            }
        }
        append(bytes, line.data(), line.size());
    }
    return bytes;
}

std::size_t numberOf(HRSRC resource)
{
    return static_cast<std::size_t>(reinterpret_cast<uintptr_t>(resource));
}

} // namespace

HINSTANCE GetModuleHandleA(LPCSTR moduleName)
{
    if (!detail::checkGuiThread())
        return nullptr;
    return moduleName ? nullptr : kProgramModule;
}

BOOL AddBitmapResourceFromXpm(LPCSTR name, const char* const* xpm, UINT bitCount)
{
    if (!detail::checkGuiThread())
        return FALSE;
    if (!name || !xpm || (bitCount != 8 && bitCount != 24))
        return FALSE;
    const QImage picture = QImage(xpm).convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull())
        return FALSE;
    std::vector<uint8_t> bytes = packedDib(picture, bitCount);
    if (bytes.empty())
        return FALSE;
    const WORD type = static_cast<WORD>(reinterpret_cast<uintptr_t>(RT_BITMAP));
    return detail::resourceTable().add(type, detail::ResourceTable::keyOf(name), std::move(bytes)) ? TRUE
                                                                                                   : FALSE;
}

HRSRC FindResourceA(HINSTANCE module, LPCSTR name, LPCSTR type)
{
    if (!detail::checkGuiThread())
        return nullptr;
    if (!isProgram(module) || !name || !IS_INTRESOURCE(type))
        return nullptr;
    const WORD number = static_cast<WORD>(reinterpret_cast<uintptr_t>(type));
    return reinterpret_cast<HRSRC>(detail::resourceTable().find(number, detail::ResourceTable::keyOf(name)));
}

HGLOBAL LoadResource(HINSTANCE module, HRSRC resource)
{
    if (!detail::checkGuiThread())
        return nullptr;
    if (!isProgram(module) || !detail::resourceTable().data(numberOf(resource)))
        return nullptr;
    return reinterpret_cast<HGLOBAL>(resource);
}

const void* LockResource(HGLOBAL data)
{
    if (!detail::checkGuiThread())
        return nullptr;
    const std::vector<uint8_t>* bytes
        = detail::resourceTable().data(static_cast<std::size_t>(reinterpret_cast<uintptr_t>(data)));
    return bytes ? bytes->data() : nullptr;
}

DWORD SizeofResource(HINSTANCE module, HRSRC resource)
{
    if (!detail::checkGuiThread())
        return 0;
    const std::vector<uint8_t>* bytes
        = isProgram(module) ? detail::resourceTable().data(numberOf(resource)) : nullptr;
    return bytes ? static_cast<DWORD>(bytes->size()) : 0;
}

} // namespace win

namespace win::detail {

bool ResourceTable::add(WORD type, const std::string& name, std::vector<uint8_t> data)
{
    if (find(type, name))
        return false;
    m_resources.push_back({type, name, std::move(data)});
    return true;
}

std::size_t ResourceTable::find(WORD type, const std::string& name) const
{
    const auto found = std::find_if(m_resources.begin(), m_resources.end(),
        [&](const Resource& each) { return each.type == type && each.name == name; });
    return found == m_resources.end() ? 0 : static_cast<std::size_t>(found - m_resources.begin()) + 1;
}

const std::vector<uint8_t>* ResourceTable::data(std::size_t number) const
{
    return number >= 1 && number <= m_resources.size() ? &m_resources[number - 1].data : nullptr;
}

std::string ResourceTable::keyOf(LPCSTR name)
{
    if (IS_INTRESOURCE(name))
        return "#" + std::to_string(reinterpret_cast<uintptr_t>(name));
    std::string key(name);
    for (char& c : key)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

} // namespace win::detail
