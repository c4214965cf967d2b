#include "win/paint/window_capture.h"

#include "win/gdi/drawing/system_color_fills.h"
#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/objects/qt_images.h"
#include "win/gdi/state/device_contexts.h"
#include "win/gdi/text/draw_text.h"
#include "win/gdi/text/fonts.h"
#include "win/system/system_colors.h"
#include "win/system/system_metrics.h"
#include "win/window/win_widget.h"
#include "win/window/window_frame.h"
#include "win/window/window_styles.h"
#include "win/window/window_table.h"

#include <QWidget>
#include <cstring>
#include <vector>

namespace win::detail {

namespace {

// What Qt paints of the widget and its children, with its top-left corner at
// `at` of the picture.
void renderInto(QImage& picture, QWidget& widget, const QPoint& at)
{
    widget.render(&picture, at, QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

// One pixel of an edge all around: its colour along the top and left, and
// along the bottom and right.
struct Ring {
    int topLeft;
    int bottomRight;
};

// The frame's rings from the outside in, one per pixel of the edge that
// AdjustWindowRectEx gives the style.
std::vector<Ring> frameRings(DWORD style, DWORD exStyle)
{
    std::vector<Ring> rings;
    const auto raised = [&rings](int width, int inside) {
        rings.push_back({COLOR_3DLIGHT, COLOR_3DDKSHADOW});
        rings.push_back({COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW});
        for (int i = 2; i < width; ++i)
            rings.push_back({inside, inside});
    };
    if (style & WS_THICKFRAME)
        raised(GetSystemMetrics(SM_CXSIZEFRAME), COLOR_ACTIVEBORDER);
    else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        raised(GetSystemMetrics(SM_CXFIXEDFRAME), COLOR_BTNFACE);
    else if (style & WS_BORDER)
        rings.push_back({COLOR_WINDOWFRAME, COLOR_WINDOWFRAME});
    return rings;
}

// The sunken edges between the caption or menu bar and the client area.
std::vector<Ring> clientEdgeRings(DWORD exStyle)
{
    std::vector<Ring> rings;
    if (exStyle & WS_EX_CLIENTEDGE) {
        rings.push_back({COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT});
        rings.push_back({COLOR_3DDKSHADOW, COLOR_3DLIGHT});
    }
    if (exStyle & WS_EX_STATICEDGE)
        rings.push_back({COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT});
    return rings;
}

// Draws the rings inward from `rect` and leaves it inside them.
void drawRings(HDC hdc, RECT& rect, const std::vector<Ring>& rings)
{
    for (const Ring& ring : rings) {
        drawEdgeRing(hdc, rect, ring.topLeft, ring.bottomRight);
        rect = {rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
    }
}

int captionHeight(const WindowEntry& entry)
{
    if ((entry.style & WS_CAPTION) != WS_CAPTION)
        return 0;
    return GetSystemMetrics((entry.exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
}

// The classic caption font: 8 points, bold.
HFONT makeCaptionFont()
{
    LOGFONTA logFont;
    logFont.lfHeight = -11;
    logFont.lfWeight = FW_BOLD;
    std::strncpy(logFont.lfFaceName, "MS Sans Serif", LF_FACESIZE - 1);
    return CreateFontIndirectA(&logFont);
}

// The caption band across the top of `rect`, whose last row is the face
// colour, with the window text at its left; `rect` is left below it.
void drawCaption(HDC hdc, RECT& rect, const WindowEntry& entry)
{
    const int height = captionHeight(entry);
    if (height <= 0)
        return;
    const RECT band{rect.left, rect.top, rect.right, rect.top + height - 1};
    fillWithSysColor(hdc, band, COLOR_ACTIVECAPTION);
    fillWithSysColor(hdc, {rect.left, band.bottom, rect.right, band.bottom + 1}, COLOR_BTNFACE);
    const HFONT font = makeCaptionFont();
    const HGDIOBJ previous = SelectObject(hdc, font);
    SetTextColor(hdc, GetSysColor(COLOR_CAPTIONTEXT));
    SetBkMode(hdc, TRANSPARENT);
    RECT text{band.left + 3, band.top, band.right - 3, band.bottom};
    DrawTextA(hdc, entry.text.c_str(), static_cast<int>(entry.text.size()), &text,
        DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    SelectObject(hdc, previous);
    DeleteObject(font);
    rect.top += height;
}

} // namespace

QImage captureClient(HWND hwnd)
{
    const WindowEntry* entry = windowTable().find(hwnd);
    if (!entry || !entry->widget || clientRectOf(entry->widget).isEmpty())
        return {};
    QImage picture(clientRectOf(entry->widget).size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    renderInto(picture, *entry->widget, QPoint());
    return picture;
}

QImage captureWindow(HWND hwnd)
{
    const WindowEntry* entry = windowTable().find(hwnd);
    if (!entry || !entry->widget)
        return {};
    QWidget& outer = *outerWidget(*entry);
    if (!outer.isWindow())
        return captureClient(hwnd);
    const RECT decoration = decorationOf(*entry);
    const QSize size
        = outer.size() + QSize(decoration.right - decoration.left, decoration.bottom - decoration.top);
    if (size.isEmpty())
        return {};
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        const ImageDC dc(picture);
        RECT inside{0, 0, size.width(), size.height()};
        drawRings(dc, inside, frameRings(entry->style, entry->exStyle));
        drawCaption(dc, inside, *entry);
        // A menu that the Qt window does not hold in its strip has its band
        // here, empty.
        if (entry->menu && !entry->frame) {
            const int menu = GetSystemMetrics(SM_CYMENU);
            fillWithSysColor(dc, {inside.left, inside.top, inside.right, inside.top + menu}, COLOR_MENU);
            inside.top += menu;
        }
        drawRings(dc, inside, clientEdgeRings(entry->exStyle));
    }
    renderInto(picture, outer, QPoint(-decoration.left, -decoration.top));
    return picture;
}

} // namespace win::detail
