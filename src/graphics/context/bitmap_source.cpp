#include "graphics/context/bitmap_source.h"

#include "graphics/context/kit_functions.h"
#include "gui/drawing/bitmap.h"
#include "pictures/image_loaders.h"
#include "rt/directory.h"
#include "win/gdi.h"
#include "win/resources/bitmap_loading.h"
#include "win/resources/module_resources.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace graphics {

namespace {

bool namesBmpFile(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    return name.find(".BMP") != std::string::npos;
}

SourceBitmap fromFile(const std::string& file, win::HDC hdc)
{
    int width = 0;
    int height = 0;
    win::HBITMAP bitmap = pictures::LOADIMAGEOLE(file, width, height, hdc);
    if (!bitmap && namesBmpFile(file))
        bitmap = pictures::LOADIMAGEAPI(file, width, height);
    if (!bitmap && g_runtimeVersion >= 25)
        bitmap = pictures::LOADIMAGEQD(file, width, height, hdc);
    return SourceBitmap(bitmap, width, height, true);
}

SourceBitmap fromResource(const BitmapResource& resource)
{
    const win::HINSTANCE module = resource.module ? resource.module : win::GetModuleHandleA(nullptr);
    const win::HBITMAP bitmap = std::visit(
        [module](const auto& id) {
            if constexpr (std::is_same_v<std::decay_t<decltype(id)>, int>)
                return win::LoadBitmapA(module, win::MAKEINTRESOURCEA(static_cast<win::WORD>(id)));
            else
                return win::LoadBitmapA(module, id.c_str());
        },
        resource.id);
    return SourceBitmap(bitmap, 0, 0, true);
}

SourceBitmap sourceBitmapOf(const BitmapSource& source, win::HDC hdc)
{
    if (const auto* name = std::get_if<std::string>(&source)) {
        if (rt::File(*name))
            return fromFile(*name, hdc);
        return fromResource(BitmapResource{*name, nullptr});
    }
    if (const auto* resource = std::get_if<BitmapResource>(&source))
        return fromResource(*resource);
    if (const auto* object = std::get_if<const gui::BITMAP*>(&source); object && *object)
        return SourceBitmap((*object)->HANDLE(), 0, 0, false);
    return {};
}

} // namespace

SourceBitmap::SourceBitmap(win::HBITMAP bitmap, int width, int height, bool own)
    : m_bitmap(bitmap)
    , m_width(width)
    , m_height(height)
    , m_own(own)
{ }

SourceBitmap::~SourceBitmap()
{
    if (m_bitmap && m_own)
        win::DeleteObject(m_bitmap);
}

SourceBitmap::SourceBitmap(SourceBitmap&& other) noexcept
    : m_bitmap(std::exchange(other.m_bitmap, nullptr))
    , m_width(other.m_width)
    , m_height(other.m_height)
    , m_own(other.m_own)
{ }

SourceBitmap& SourceBitmap::operator=(SourceBitmap&& other) noexcept
{
    if (this != &other) {
        if (m_bitmap && m_own)
            win::DeleteObject(m_bitmap);
        m_bitmap = std::exchange(other.m_bitmap, nullptr);
        m_width = other.m_width;
        m_height = other.m_height;
        m_own = other.m_own;
    }
    return *this;
}

win::HBITMAP SourceBitmap::release()
{
    return std::exchange(m_bitmap, nullptr);
}

SourceBitmap loadSourceBitmap(const BitmapSource& source, win::HDC hdc)
{
    SourceBitmap found = sourceBitmapOf(source, hdc);
    if (found && found.width() == 0) {
        win::BITMAP description{};
        if (win::GetObjectA(found.handle(), sizeof description, &description))
            return SourceBitmap(found.release(), description.bmWidth, description.bmHeight, found.own());
    }
    return found;
}

} // namespace graphics
