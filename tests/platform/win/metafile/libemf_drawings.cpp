// Writes metafiles of known drawings with libEMF, a producer we did not
// write, into the folder given: each picture is 200 x 200 pixels of libEMF's
// reference device, its frame exactly that size. The tests play them and
// check their pixels.
//
// Usage: libemf_drawings <folder>
// libEMF's headers define min and max as macros: they come last.
// clang-format off
#include <cstdio>
#include <string>
#include <libEMF/emf.h>
// clang-format on

namespace {

constexpr int kSize = 200;

// A metafile DC whose frame is kSize x kSize reference pixels.
HDC begin(const std::string& folder, const char* name)
{
    // The reference device's size, to turn pixels into hundredths of a
    // millimetre; asked of a first metafile DC that is then dropped.
    RECT probeFrame{0, 0, 1000, 1000};
    const HDC probe = CreateEnhMetaFileA(0, nullptr, &probeFrame, nullptr);
    const int pixels = GetDeviceCaps(probe, HORZRES);
    const int millimetres = GetDeviceCaps(probe, HORZSIZE);
    DeleteEnhMetaFile(CloseEnhMetaFile(probe));
    const LONG frameSize = static_cast<LONG>(kSize * 100.0 * millimetres / pixels);
    RECT frame{0, 0, frameSize, frameSize};
    const std::string path = folder + "/" + name + ".emf";
    return CreateEnhMetaFileA(0, path.c_str(), &frame, "libemf_drawings\0test\0");
}

void finish(HDC dc)
{
    DeleteEnhMetaFile(CloseEnhMetaFile(dc));
}

void solidRectangle(HDC dc, COLORREF colour, int left, int top, int right, int bottom)
{
    const HBRUSH brush = CreateSolidBrush(colour);
    const HGDIOBJ oldBrush = SelectObject(dc, brush);
    const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    Rectangle(dc, left, top, right, bottom);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
}

// A red rectangle outlined in black.
void rectangle(const std::string& folder)
{
    const HDC dc = begin(folder, "rectangle");
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    SelectObject(dc, red);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    Rectangle(dc, 40, 40, 160, 120);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(red);
    finish(dc);
}

// A blue circle without an outline.
void ellipse(const std::string& folder)
{
    const HDC dc = begin(folder, "ellipse");
    const HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    SelectObject(dc, blue);
    SelectObject(dc, GetStockObject(NULL_PEN));
    Ellipse(dc, 20, 20, 180, 180);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(blue);
    finish(dc);
}

// A green line ten pixels wide across the middle.
void polyline(const std::string& folder)
{
    const HDC dc = begin(folder, "polyline");
    const HPEN green = CreatePen(PS_SOLID, 10, RGB(0, 255, 0));
    SelectObject(dc, green);
    POINT points[] = {{20, 100}, {100, 100}, {180, 100}};
    Polyline(dc, points, 3);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(green);
    finish(dc);
}

// "EMF" in blue, 40 pixels high, from (20, 20).
void text(const std::string& folder)
{
    const HDC dc = begin(folder, "text");
    const HFONT font = CreateFontA(-40, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
    SelectObject(dc, font);
    SetTextColor(dc, RGB(0, 0, 255));
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    TextOutA(dc, 20, 20, "EMF", 3);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
    finish(dc);
}

// A red square from 200 to 800 of a 1000-unit window on the whole picture.
void mapping(const std::string& folder)
{
    const HDC dc = begin(folder, "mapping");
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 1000, 1000, nullptr);
    SetViewportExtEx(dc, kSize, kSize, nullptr);
    solidRectangle(dc, RGB(255, 0, 0), 200, 200, 800, 800);
    finish(dc);
}

// A blue square drawn at twice the scale in a saved state, then a red one
// in pixels again after the state is restored.
void savedState(const std::string& folder)
{
    const HDC dc = begin(folder, "saved_state");
    SaveDC(dc);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 100, 100, nullptr);
    SetViewportExtEx(dc, 200, 200, nullptr);
    solidRectangle(dc, RGB(0, 0, 255), 10, 10, 40, 40);
    RestoreDC(dc, -1);
    solidRectangle(dc, RGB(255, 0, 0), 100, 100, 150, 150);
    finish(dc);
}

// A red square through a world transform: twice the size, moved by 10.
void worldTransform(const std::string& folder)
{
    const HDC dc = begin(folder, "world_transform");
    XFORM transform{2, 0, 0, 2, 10, 10};
    SetWorldTransform(dc, &transform);
    solidRectangle(dc, RGB(255, 0, 0), 10, 10, 50, 50);
    finish(dc);
}

// A green square with a square hole (two polygons, alternate filling), a
// red triangle filled as a path and a blue line of a geometric pen 8 wide.
// (libEMF records no StretchDIBits: the bitmaps' tests build their files.)
void figures(const std::string& folder)
{
    const HDC dc = begin(folder, "figures");
    const HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    SelectObject(dc, green);
    SelectObject(dc, GetStockObject(NULL_PEN));
    SetPolyFillMode(dc, ALTERNATE);
    POINT squares[] = {{10, 10}, {90, 10}, {90, 90}, {10, 90}, {30, 30}, {70, 30}, {70, 70}, {30, 70}};
    INT counts[] = {4, 4};
    PolyPolygon(dc, squares, counts, 2);

    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    SelectObject(dc, red);
    BeginPath(dc);
    MoveToEx(dc, 110, 10, nullptr);
    LineTo(dc, 190, 10);
    LineTo(dc, 110, 90);
    CloseFigure(dc);
    EndPath(dc);
    FillPath(dc);

    LOGBRUSH blue{BS_SOLID, RGB(0, 0, 255), 0};
    const HPEN wide = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, 8, &blue, 0, nullptr);
    SelectObject(dc, wide);
    MoveToEx(dc, 110, 150, nullptr);
    LineTo(dc, 190, 150);

    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(wide);
    DeleteObject(red);
    DeleteObject(green);
    finish(dc);
}

// All of it in one picture: the reference picture of the docs.
void scene(const std::string& folder)
{
    const HDC dc = begin(folder, "scene");
    solidRectangle(dc, RGB(255, 255, 224), 0, 0, kSize, kSize);
    const HBRUSH red = CreateSolidBrush(RGB(220, 30, 30));
    SelectObject(dc, red);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    Rectangle(dc, 20, 110, 90, 180);
    const HBRUSH blue = CreateSolidBrush(RGB(30, 60, 220));
    SelectObject(dc, blue);
    Ellipse(dc, 110, 110, 180, 180);
    const HPEN green = CreatePen(PS_SOLID, 6, RGB(0, 160, 0));
    SelectObject(dc, green);
    POINT zigzag[] = {{20, 95}, {60, 65}, {100, 95}, {140, 65}, {180, 95}};
    Polyline(dc, zigzag, 5);
    const HFONT font = CreateFontA(-32, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
    SelectObject(dc, font);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 20, 15, "libEMF", 6);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(font);
    DeleteObject(green);
    DeleteObject(blue);
    DeleteObject(red);
    finish(dc);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: libemf_drawings <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    rectangle(folder);
    ellipse(folder);
    polyline(folder);
    text(folder);
    mapping(folder);
    savedState(folder);
    worldTransform(folder);
    figures(folder);
    scene(folder);
    return 0;
}
