#include "graphics/windows/kit_button_picture.h"

#include "graphics/context/whole.h"
#include "win/gdi.h"
#include "win/resources/icons.h"

#include <algorithm>
#include <cmath>

namespace graphics {

namespace {

constexpr uint16_t kRounded = 0;
constexpr uint16_t kEllipse = 1;

constexpr win::COLORREF kBlack = 0x000000;
constexpr win::COLORREF kWhite = 0xFFFFFF;

// (s − √(s²/2)) / 2: the room on each side between an ellipse of that side
// and the largest rectangle inside it.
double curveRoom(double side)
{
    return (side - std::sqrt(side * side / 2)) / 2;
}

// A memory DC compatible with `hdc` that holds `bitmap` while it lives.
class MemoryDC {
public:
    MemoryDC(win::HDC hdc, win::HBITMAP bitmap)
        : m_dc(win::CreateCompatibleDC(hdc))
        , m_held(m_dc ? win::SelectObject(m_dc, bitmap) : nullptr)
    { }
    ~MemoryDC()
    {
        if (!m_dc)
            return;
        win::SelectObject(m_dc, m_held);
        win::DeleteDC(m_dc);
    }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;

    win::HDC get() const { return m_dc; }
    // The bitmap really went in: a bitmap selected elsewhere does not.
    explicit operator bool() const { return m_dc && m_held; }

private:
    win::HDC m_dc;
    win::HGDIOBJ m_held;
};

void copy(win::HDC hdc, win::HDC source, const PicturePlacement& at, win::DWORD rop)
{
    if (at.stretched) {
        win::StretchBlt(hdc, at.x, at.y, at.width, at.height, source, at.sourceX, at.sourceY, at.sourceWidth,
            at.sourceHeight, rop);
    } else {
        win::BitBlt(hdc, at.x, at.y, at.width, at.height, source, at.sourceX, at.sourceY, rop);
    }
}

// The mask ANDed into the destination blackens the opaque pixels and keeps
// the others; the colours, black where the picture is transparent, XORed
// over it then fill the blackened pixels. The mask's 0 and 1 become black
// and white only through the destination's text and background colours,
// which are set for the pass whatever the caller's DC holds.
void drawMasked(win::HDC hdc, win::HDC mask, win::HDC colours, const PicturePlacement& at)
{
    const win::COLORREF text = win::SetTextColor(hdc, kBlack);
    const win::COLORREF back = win::SetBkColor(hdc, kWhite);
    copy(hdc, mask, at, win::SRCAND);
    copy(hdc, colours, at, win::SRCINVERT);
    win::SetBkColor(hdc, back);
    win::SetTextColor(hdc, text);
}

} // namespace

Margins fittedMargins(const ButtonOutline& outline, double base)
{
    const double w = outline.width;
    const double h = outline.height;
    if (outline.form == kEllipse)
        return {whole(base + curveRoom(w)), whole(base + curveRoom(h))};
    if (outline.form == kRounded) {
        // The corner ellipse stretched to the button's proportions.
        const double c = outline.corner;
        const float f = w > c ? static_cast<float>((w - c) / w)
            : h > c           ? static_cast<float>(h / (h - c))
                              : 1.0f;
        return {whole(base + curveRoom(c / f)), whole(base + curveRoom(c * f))};
    }
    return {whole(base), whole(base)};
}

std::optional<PicturePlacement> placePicture(const ButtonOutline& outline, const PictureOptions& options,
    int inset, int pictureWidth, int pictureHeight)
{
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return std::nullopt;
    Margins m{inset, inset};
    if (options.stretch && options.fitForm && (outline.form == kRounded || outline.form == kEllipse))
        m = fittedMargins(outline, inset - 2);
    const int areaWidth = outline.width - 2 * m.x;
    const int areaHeight = outline.height - 2 * m.y;
    // A negative extent would mirror the copy.
    if (areaWidth <= 0 || areaHeight <= 0)
        return std::nullopt;

    if (options.stretch)
        return PicturePlacement{m.x, m.y, areaWidth, areaHeight, 0, 0, pictureWidth, pictureHeight, true};

    // Centred: a smaller picture whole in the middle, a larger one its middle
    // part.
    const int xo = whole((areaWidth - pictureWidth) / 2.0);
    const int yo = whole((areaHeight - pictureHeight) / 2.0);
    const int width = std::min(areaWidth, pictureWidth);
    const int height = std::min(areaHeight, pictureHeight);
    return PicturePlacement{m.x + std::max(xo, 0), m.y + std::max(yo, 0), width, height, std::max(-xo, 0),
        std::max(-yo, 0), width, height, false};
}

void drawKeyedBitmap(
    win::HDC hdc, win::HBITMAP bitmap, const ButtonOutline& outline, const PictureOptions& options, int inset)
{
    win::BITMAP info;
    if (!bitmap || !win::GetObjectA(bitmap, sizeof info, &info))
        return;
    const std::optional<PicturePlacement> at
        = placePicture(outline, options, inset, info.bmWidth, info.bmHeight);
    if (!at)
        return;
    const MemoryDC picture(hdc, bitmap);
    if (!picture)
        return;

    // The mask: 1 (white) where the picture has its top-left pixel's colour.
    const win::COLORREF key = win::GetPixel(picture.get(), 0, 0);
    const win::HBITMAP maskBitmap = win::CreateBitmap(info.bmWidth, info.bmHeight, 1, 1, nullptr);
    const win::HBITMAP cutBitmap = win::CreateCompatibleBitmap(hdc, info.bmWidth, info.bmHeight);
    {
        const MemoryDC mask(hdc, maskBitmap);
        const MemoryDC cut(hdc, cutBitmap);
        if (mask && cut) {
            const win::COLORREF back = win::SetBkColor(picture.get(), key);
            win::BitBlt(mask.get(), 0, 0, info.bmWidth, info.bmHeight, picture.get(), 0, 0, win::SRCCOPY);
            win::SetBkColor(picture.get(), back);
            // The cut-out: the picture's colours where it is opaque, black
            // where it is transparent.
            win::BitBlt(cut.get(), 0, 0, info.bmWidth, info.bmHeight, mask.get(), 0, 0, win::NOTSRCCOPY);
            win::BitBlt(cut.get(), 0, 0, info.bmWidth, info.bmHeight, picture.get(), 0, 0, win::SRCAND);
            drawMasked(hdc, mask.get(), cut.get(), *at);
        }
    }
    win::DeleteObject(maskBitmap);
    win::DeleteObject(cutBitmap);
}

void drawIconPicture(
    win::HDC hdc, win::HICON icon, const ButtonOutline& outline, const PictureOptions& options, int inset)
{
    win::ICONINFO parts;
    if (!icon || !win::GetIconInfo(icon, &parts))
        return;
    win::BITMAP info;
    if (parts.hbmColor && win::GetObjectA(parts.hbmMask, sizeof info, &info)) {
        if (const std::optional<PicturePlacement> at
            = placePicture(outline, options, inset, info.bmWidth, info.bmHeight)) {
            const MemoryDC mask(hdc, parts.hbmMask);
            const MemoryDC colours(hdc, parts.hbmColor);
            if (mask && colours)
                drawMasked(hdc, mask.get(), colours.get(), *at);
        }
    }
    // GetIconInfo made both for us.
    win::DeleteObject(parts.hbmColor);
    win::DeleteObject(parts.hbmMask);
}

} // namespace graphics
