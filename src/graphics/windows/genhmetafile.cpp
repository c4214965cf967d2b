#include "graphics/windows/genhmetafile.h"

#include "graphics/objects/device_state_objects.h"
#include "graphics/objects/objectshape.h"
#include "graphics/windows/device_repaint.h"
#include "rt/system.h"
#include "win/gdi.h"
#include "win/metafile/metafile_dc.h"

#include <cmath>

namespace graphics {

namespace {
constexpr int32_t kDefaultMetafileSide = 500;
constexpr double kFallbackPixelsPerMillimetre = 96 / 25.4;
} // namespace

std::string enhMetaFileDescription(const std::string& description)
{
    std::string application = "Plotwerk";
    std::string title = description;
    if (const size_t semicolon = description.find(';'); semicolon != std::string::npos) {
        application = "Plotwerk / " + description.substr(0, semicolon);
        title = description.substr(semicolon + 1);
    }
    std::string joined = application;
    joined += '\0';
    joined += title;
    joined += '\0';
    joined += '\0';
    return joined;
}

int32_t screenPixelsOf(double millimetres, int pixels, int deviceMillimetres)
{
    const double perMillimetre = pixels > 0 && deviceMillimetres > 0
        ? static_cast<double>(pixels) / deviceMillimetres
        : kFallbackPixelsPerMillimetre;
    return static_cast<int32_t>(std::lround(millimetres * perMillimetre));
}

GENHMETAFILE::GENHMETAFILE(const Init& init)
    : m_file(init.m_file ? *init.m_file : rt::WorkDir() + "plotwerk.emf")
{
    const double width = init.m_width;
    const double height = init.m_height;
    const std::string text
        = enhMetaFileDescription(init.m_description ? *init.m_description : "Enhanced Meta File");
    const win::HDC screen = win::GetDC(nullptr);
    const bool sized = width > 0 && height > 0;
    // Both directions fall back together: a screen that tells no size in
    // one of them tells nothing to trust in the other.
    const bool screenSized
        = win::GetDeviceCaps(screen, win::HORZSIZE) > 0 && win::GetDeviceCaps(screen, win::VERTSIZE) > 0;
    if (sized) {
        m_width = screenPixelsOf(width, win::GetDeviceCaps(screen, win::HORZRES),
            screenSized ? win::GetDeviceCaps(screen, win::HORZSIZE) : 0);
        m_height = screenPixelsOf(height, win::GetDeviceCaps(screen, win::VERTRES),
            screenSized ? win::GetDeviceCaps(screen, win::VERTSIZE) : 0);
    } else {
        m_width = m_height = kDefaultMetafileSide;
    }
    // The reference lends only its caps: a bitmap of the drawing's size
    // would hold memory for nothing.
    m_referenceBitmap = win::CreateCompatibleBitmap(screen, 1, 1);
    m_referenceDC = win::CreateCompatibleDC(screen);
    if (m_referenceDC && m_referenceBitmap)
        m_previousBitmap = win::SelectObject(m_referenceDC, m_referenceBitmap);
    const win::RECT frame{0, 0, static_cast<win::LONG>(std::lround(width * 100)),
        static_cast<win::LONG>(std::lround(height * 100))};
    const win::RECT* given = sized ? &frame : nullptr;
    _PMETAFILEDC = win::CreateEnhMetaFileA(m_referenceDC, m_file.c_str(), given, text.c_str());
    if (!_PMETAFILEDC)
        _PMETAFILEDC = win::CreateEnhMetaFileA(nullptr, m_file.c_str(), given, text.c_str());
    if (_PMETAFILEDC)
        setKitMapping(_PMETAFILEDC, m_width, m_height);
    m_graphics = std::make_unique<GRAPHICS>(*this, m_width, m_height);
    win::ReleaseDC(nullptr, screen);
}

GENHMETAFILE::~GENHMETAFILE()
{
    DESTROY();
}

GENHMETAFILE& GENHMETAFILE::DESTROY()
{
    if (_PMETAFILEDC) {
        const win::HENHMETAFILE metafile = win::CloseEnhMetaFile(_PMETAFILEDC);
        m_written = metafile != nullptr;
        if (metafile)
            win::DeleteEnhMetaFile(metafile);
        _PMETAFILEDC = nullptr;
    }
    if (m_referenceDC) {
        if (m_previousBitmap)
            win::SelectObject(m_referenceDC, m_previousBitmap);
        win::DeleteDC(m_referenceDC);
        m_referenceDC = nullptr;
        m_previousBitmap = nullptr;
    }
    if (m_referenceBitmap) {
        win::DeleteObject(m_referenceBitmap);
        m_referenceBitmap = nullptr;
    }
    m_graphics.reset();
    return *this;
}

GENHMETAFILE& GENHMETAFILE::PAINTNEW()
{
    repaintDevice(m_graphics.get(), [this] { PAINT(); });
    return *this;
}

void GENHMETAFILE::DRAW(OBJECTSHAPE& object)
{
    // The object finds this device's context through its drawing context.
    object.DRAW();
}

} // namespace graphics
