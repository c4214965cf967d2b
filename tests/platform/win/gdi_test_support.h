// Memory DCs to draw on and ways to read back what was drawn: exact colours
// at exact device pixels, and small pictures as rows of text.
#pragma once

#include "rect_compare.h"
#include "win/gdi.h"
#include "win/gdi/objects/qt_images.h"
#include "win/window/qt_bridge.h"
#include "win/window/win_widget.h"

#include <QImage>
#include <map>
#include <string>
#include <vector>

namespace gditest {

using namespace win;

inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 255, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);

// A memory DC holding a 32-bit bitmap filled with one colour. Pixels are read
// from the bitmap itself, whatever the DC's mapping and clip.
class Canvas {
public:
    Canvas(int width, int height, COLORREF background = kWhite)
        : m_dc(CreateCompatibleDC(nullptr))
        , m_bitmap(CreateBitmap(width, height, 1, 32, nullptr))
    {
        m_previous = SelectObject(m_dc, m_bitmap);
        fill(background);
    }
    ~Canvas()
    {
        SelectObject(m_dc, m_previous);
        DeleteDC(m_dc);
        DeleteObject(m_bitmap);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return m_dc; }
    HBITMAP bitmap() const { return m_bitmap; }

    // Through the DC in a saved state, whatever mapping and clip it has.
    void fill(COLORREF color) const
    {
        const DCStateGuard guard(m_dc);
        SetMapMode(m_dc, MM_TEXT);
        SetWindowOrgEx(m_dc, 0, 0, nullptr);
        SetViewportOrgEx(m_dc, 0, 0, nullptr);
        SelectClipRgn(m_dc, nullptr);
        const HBRUSH brush = CreateSolidBrush(color);
        const QImage pixels = image();
        const RECT all{0, 0, pixels.width(), pixels.height()};
        FillRect(m_dc, &all, brush);
        DeleteObject(brush);
    }

    QImage image() const { return imageFromBitmap(m_bitmap); }
    COLORREF at(int x, int y) const { return colorAt(image(), x, y); }

    static COLORREF colorAt(const QImage& image, int x, int y)
    {
        const QRgb pixel = image.pixel(x, y);
        return RGB(static_cast<BYTE>(qRed(pixel)), static_cast<BYTE>(qGreen(pixel)),
            static_cast<BYTE>(qBlue(pixel)));
    }

    // One string per row of the rectangle: the legend's letter for its
    // colours, '.' for the background colour given, '?' for anything else.
    std::vector<std::string> picture(
        const RECT& area, const std::map<COLORREF, char>& legend, COLORREF background = kWhite) const
    {
        const QImage pixels = image();
        std::vector<std::string> rows;
        for (int y = area.top; y < area.bottom; ++y) {
            std::string row;
            for (int x = area.left; x < area.right; ++x) {
                const COLORREF color = colorAt(pixels, x, y);
                const auto found = legend.find(color);
                row += found != legend.end() ? found->second : color == background ? '.' : '?';
            }
            rows.push_back(row);
        }
        return rows;
    }

    // The device pixels of a colour.
    std::vector<std::pair<int, int>> pixelsOf(COLORREF color) const
    {
        const QImage pixels = image();
        std::vector<std::pair<int, int>> found;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                if (colorAt(pixels, x, y) == color)
                    found.emplace_back(x, y);
            }
        }
        return found;
    }

    // The smallest device rectangle around the pixels of a colour (right and
    // bottom exclusive); empty when there are none.
    RECT boundsOf(COLORREF color) const
    {
        RECT box{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
        for (const auto& [x, y] : pixelsOf(color)) {
            box.left = std::min<LONG>(box.left, x);
            box.top = std::min<LONG>(box.top, y);
            box.right = std::max<LONG>(box.right, x + 1);
            box.bottom = std::max<LONG>(box.bottom, y + 1);
        }
        return box.left > box.right ? RECT{} : box;
    }

private:
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_previous = nullptr;
};

// A pixel of the surface a window paints itself on (a WinWidget's).
inline COLORREF surfaceAt(HWND hwnd, int x, int y)
{
    auto* widget = dynamic_cast<WinWidget*>(widgetOf(hwnd));
    return Canvas::colorAt(widget->surface(), x, y);
}

// The kit's y-up mapping on a surface of width x height pixels: logical
// (x, y) is device (x, height - 1 - y).
inline void setYUp(HDC hdc, int width, int height)
{
    SetMapMode(hdc, MM_ANISOTROPIC);
    SetWindowExtEx(hdc, width, -height, nullptr);
    SetViewportExtEx(hdc, width, height, nullptr);
    SetViewportOrgEx(hdc, 0, height - 1, nullptr);
}

// Selects an object for the scope and deletes it afterwards.
class Selected {
public:
    Selected(HDC hdc, HGDIOBJ object)
        : m_hdc(hdc)
        , m_object(object)
        , m_previous(SelectObject(hdc, object))
    { }
    ~Selected()
    {
        SelectObject(m_hdc, m_previous);
        DeleteObject(m_object);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC m_hdc;
    HGDIOBJ m_object;
    HGDIOBJ m_previous;
};

} // namespace gditest
