#include "graphics/objects/objectshape.h"

#include "win/gdi.h"

#include <cstring>
#include <vector>

namespace graphics {

win::HDC OBJECTSHAPE::SELECTDRAWDC(int pass) const
{
    if (pass != 1 && pass != 2)
        return nullptr;
    const KitDevice* device = _OGRAPHICS->_ODEVICE;
    if (!device)
        return nullptr;
    switch (device->deviceType()) {
    case kScreenDevice:
        return pass == 1 ? HANDLE() : _OGRAPHICS->surfaces._PREFRESHMEMDC;
    case kPrinterDevice:
        return pass == 1 ? HANDLE() : nullptr;
    case kMemoryDevice:
        return pass == 1 ? device->memoryDC() : nullptr;
    case kMetafileDevice:
        return pass == 1 ? device->metafileDC() : nullptr;
    default:
        return nullptr;
    }
}

win::HBRUSH OBJECTSHAPE::CREATEBMPBRUSH(const std::array<uint32_t, 64>& pattern)
{
    win::BITMAPINFOHEADER header{};
    header.biSize = sizeof(win::BITMAPINFOHEADER);
    header.biWidth = 8;
    header.biHeight = 8; // bottom-up
    header.biPlanes = 1;
    header.biBitCount = 32;
    std::vector<uint8_t> packed(sizeof header + sizeof pattern);
    std::memcpy(packed.data(), &header, sizeof header);
    std::memcpy(packed.data() + sizeof header, pattern.data(), sizeof pattern);
    return win::CreateDIBPatternBrushPt(packed.data(), win::DIB_RGB_COLORS);
}

FillChoice OBJECTSHAPE::fillChoice(int fillFlag, bool noFillFor160) const
{
    const int code = _OGRAPHICS->attributes._NFILLPATTERN;
    if (fillFlag != 1 || (noFillFor160 && code == 160))
        return {};
    FillChoice choice;
    choice.fill = true;
    choice.opaque = code < 128;
    choice.style = code >= 128 ? code - 128 : code;
    return choice;
}

namespace {

win::HGDIOBJ makeFillBrush(
    const Colours& colours, const DrawingAttributes& attributes, const FillChoice& fill)
{
    switch (fill.style) {
    case kSolidFillStyle:
        return win::CreateSolidBrush(colours._NFILLCOLOR);
    case 64:
        return OBJECTSHAPE::CREATEBMPBRUSH(attributes._AFILLPATTERN);
    default:
        return win::CreateHatchBrush(fill.style, colours._NFILLHATCHCOL);
    }
}

} // namespace

ShapePass::ShapePass(win::HDC hdc, const GRAPHICS& graphics, const FillChoice& fill)
    : m_hdc(hdc)
{
    const Colours& colours = graphics.colours;
    const DrawingAttributes& attributes = graphics.attributes;
    if (fill.fill) {
        m_brush = makeFillBrush(colours, attributes, fill);
        m_oldBrush = win::SelectObject(hdc, m_brush);
    } else {
        m_oldBrush = win::SelectObject(hdc, win::GetStockObject(win::NULL_BRUSH));
    }
    m_pen = win::CreatePen(attributes._NLINEPATTERN, attributes._NLINEWIDTH, colours._NLINECOLOR);
    m_oldPen = win::SelectObject(hdc, m_pen);
    if (fill.fill && fill.opaque) {
        m_oldBkColour = win::SetBkColor(hdc, colours._NFILLCOLOR);
        m_bkColourSet = true;
        m_oldBkMode = win::SetBkMode(hdc, win::OPAQUE);
    } else {
        m_oldBkMode = win::SetBkMode(hdc, win::TRANSPARENT);
    }
    m_oldRop = win::SetROP2(hdc, attributes._NRASTERMODE);
}

ShapePass::~ShapePass()
{
    win::SetROP2(m_hdc, m_oldRop);
    win::SetBkMode(m_hdc, m_oldBkMode);
    if (m_bkColourSet)
        win::SetBkColor(m_hdc, m_oldBkColour);
    win::SelectObject(m_hdc, m_oldPen);
    win::DeleteObject(m_pen);
    win::SelectObject(m_hdc, m_oldBrush);
    if (m_brush)
        win::DeleteObject(m_brush);
}

LinePass::LinePass(win::HDC hdc, const GRAPHICS& graphics)
    : m_hdc(hdc)
{
    const DrawingAttributes& attributes = graphics.attributes;
    win::LOGBRUSH brush{};
    brush.lbStyle = win::BS_SOLID;
    brush.lbColor = graphics.colours._NLINECOLOR;
    m_pen = win::ExtCreatePen(win::DWORD(attributes._NLINECAP | attributes._NLINEPATTERN),
        win::DWORD(attributes._NLINEWIDTH), &brush, 0, nullptr);
    m_oldPen = win::SelectObject(hdc, m_pen);
    m_oldBkMode = win::SetBkMode(hdc, win::TRANSPARENT);
    m_oldRop = win::SetROP2(hdc, attributes._NRASTERMODE);
}

LinePass::~LinePass()
{
    win::SetROP2(m_hdc, m_oldRop);
    win::SetBkMode(m_hdc, m_oldBkMode);
    win::SelectObject(m_hdc, m_oldPen);
    win::DeleteObject(m_pen);
}

RasterPass::RasterPass(win::HDC hdc, const GRAPHICS& graphics)
    : m_hdc(hdc)
    , m_oldRop(win::SetROP2(hdc, graphics.attributes._NRASTERMODE))
{ }

RasterPass::~RasterPass()
{
    win::SetROP2(m_hdc, m_oldRop);
}

} // namespace graphics
