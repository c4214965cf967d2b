// Writes placeable Windows metafiles of known drawings with libUEMF, a
// producer we did not write, into the folder given. Each picture's box is
// 200 x 200 logical units at 100 units per inch (2 x 2 inches) and starts as
// drawing programs start theirs: MM_ANISOTROPIC, the window on the box, and
// a ground that covers all of it. The tests play them, compare them with
// libwmf's rendering and check their pixels.
//
// Usage: libuemf_drawings <folder>
// clang-format off
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <uwmf.h>
// clang-format on

namespace {

constexpr int16_t kSize = 200;
constexpr unsigned kUnitsPerInch = 100;

U_POINT16 at(int16_t x, int16_t y)
{
    return U_POINT16{x, y};
}

U_RECT16 box(int16_t left, int16_t top, int16_t right, int16_t bottom)
{
    return U_RECT16_set(at(left, top), at(right, bottom));
}

// One metafile being written, with its object table.
class Drawing {
public:
    Drawing(const std::string& folder, const char* name)
    {
        const std::string path = folder + "/" + name + ".wmf";
        if (wmf_start(path.c_str(), 1 << 16, 1 << 16, &m_track) || wmf_htable_create(64, 64, &m_handles)) {
            std::fprintf(stderr, "libuemf_drawings: cannot start %s\n", path.c_str());
            std::exit(1);
        }
        U_PAIRF* inches = U_PAIRF_set(float(kSize) / kUnitsPerInch, float(kSize) / kUnitsPerInch);
        wmf_header_append(
            reinterpret_cast<U_METARECORD*>(U_WMRHEADER_set(inches, kUnitsPerInch)), m_track, 1);
        std::free(inches);
        add(U_WMRSETMAPMODE_set(U_MM_ANISOTROPIC));
        add(U_WMRSETWINDOWORG_set(at(0, 0)));
        add(U_WMRSETWINDOWEXT_set(at(kSize, kSize)));
        // libwmf fits the drawn extent into its picture: the ground covers
        // the whole box, so that its picture is the box.
        const uint32_t noPen = pen(U_PS_NULL, 0, U_RGB(0, 0, 0));
        const uint32_t ground = brush(U_RGB(255, 255, 224));
        select(noPen);
        select(ground);
        add(U_WMRRECTANGLE_set(box(0, 0, kSize, kSize)));
        remove(ground);
        remove(noPen);
    }
    ~Drawing()
    {
        add(U_WMREOF_set());
        wmf_finish(m_track);
        wmf_free(&m_track);
        wmf_htable_free(&m_handles);
    }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    void add(char* record) { wmf_append(reinterpret_cast<U_METARECORD*>(record), m_track, 1); }
    uint32_t pen(uint16_t style, uint16_t width, U_COLORREF colour)
    {
        uint32_t index = 0;
        add(wcreatepenindirect_set(&index, m_handles, U_PEN_set(style, width, colour)));
        return index;
    }
    uint32_t brush(U_COLORREF colour)
    {
        uint32_t index = 0;
        add(wcreatebrushindirect_set(&index, m_handles, U_WLOGBRUSH_set(U_BS_SOLID, colour, 0)));
        return index;
    }
    uint32_t font(int16_t height, uint16_t weight, const char* face)
    {
        U_FONT* font = U_FONT_set(height, 0, 0, 0, static_cast<int16_t>(weight), 0, 0, 0, U_ANSI_CHARSET, 0,
            0, U_DEFAULT_QUALITY, 0, const_cast<char*>(face));
        uint32_t index = 0;
        add(wcreatefontindirect_set(&index, m_handles, font));
        std::free(font);
        return index;
    }
    void select(uint32_t index) { add(wselectobject_set(index, m_handles)); }
    void remove(uint32_t index) { add(wdeleteobject_set(&index, m_handles)); }
    // A shape in one colour without an outline.
    void solid(U_COLORREF colour, char* shape)
    {
        const uint32_t noPen = pen(U_PS_NULL, 0, U_RGB(0, 0, 0));
        const uint32_t fill = brush(colour);
        select(noPen);
        select(fill);
        add(shape);
        remove(fill);
        remove(noPen);
    }

private:
    WMFTRACK* m_track = nullptr;
    WMFHANDLES* m_handles = nullptr;
};

// A red square outlined in black, a blue ellipse, a green triangle and a
// magenta polyline eight units wide.
void shapes(const std::string& folder)
{
    Drawing d(folder, "shapes");
    const uint32_t black = d.pen(U_PS_SOLID, 4, U_RGB(0, 0, 0));
    const uint32_t red = d.brush(U_RGB(220, 30, 30));
    d.select(black);
    d.select(red);
    d.add(U_WMRRECTANGLE_set(box(20, 20, 90, 90)));
    d.solid(U_RGB(30, 60, 220), U_WMRELLIPSE_set(box(110, 20, 180, 90)));
    const U_POINT16 triangle[] = {at(20, 180), at(55, 110), at(90, 180)};
    d.solid(U_RGB(0, 160, 0), U_WMRPOLYGON_set(3, triangle));
    const uint32_t magenta = d.pen(U_PS_SOLID, 8, U_RGB(200, 0, 200));
    d.select(magenta);
    const U_POINT16 line[] = {at(110, 120), at(180, 120), at(110, 180)};
    d.add(U_WMRPOLYLINE_set(3, line));
    d.select(black);
    d.remove(magenta);
    d.remove(red);
    d.remove(black);
}

// Objects take the lowest free place: yellow takes red's place after red
// is deleted, and the green brush made before it keeps its own.
void objects(const std::string& folder)
{
    Drawing d(folder, "objects");
    const uint32_t noPen = d.pen(U_PS_NULL, 0, U_RGB(0, 0, 0));
    const uint32_t red = d.brush(U_RGB(255, 0, 0));
    const uint32_t green = d.brush(U_RGB(0, 160, 0));
    d.remove(red);
    const uint32_t yellow = d.brush(U_RGB(255, 255, 0));
    d.select(noPen);
    d.select(yellow);
    d.add(U_WMRRECTANGLE_set(box(20, 20, 180, 90)));
    d.select(green);
    d.add(U_WMRRECTANGLE_set(box(20, 110, 180, 180)));
    d.remove(yellow);
    d.remove(green);
    d.remove(noPen);
}

// A window of 1000 units from (-100, -100): red from 0 to 400, blue from
// 500 to 800, both ways.
void mapping(const std::string& folder)
{
    Drawing d(folder, "mapping");
    d.add(U_WMRSETWINDOWORG_set(at(-100, -100)));
    d.add(U_WMRSETWINDOWEXT_set(at(1000, 1000)));
    d.solid(U_RGB(255, 0, 0), U_WMRRECTANGLE_set(box(0, 0, 400, 400)));
    d.solid(U_RGB(0, 0, 255), U_WMRRECTANGLE_set(box(500, 500, 800, 800)));
}

// A window of 1000 units with y upwards: red in the lower left, blue in the
// upper right.
void upwards(const std::string& folder)
{
    Drawing d(folder, "upwards");
    d.add(U_WMRSETWINDOWORG_set(at(0, 1000)));
    d.add(U_WMRSETWINDOWEXT_set(at(1000, -1000)));
    d.solid(U_RGB(255, 0, 0), U_WMRRECTANGLE_set(box(100, 100, 500, 500)));
    d.solid(U_RGB(0, 0, 255), U_WMRRECTANGLE_set(box(600, 600, 900, 900)));
}

// A blue square drawn at twice the scale in a saved state, then a red one
// in the box's units again after the state is restored.
void savedState(const std::string& folder)
{
    Drawing d(folder, "saved_state");
    d.add(U_WMRSAVEDC_set());
    d.add(U_WMRSETWINDOWEXT_set(at(100, 100)));
    d.solid(U_RGB(0, 0, 255), U_WMRRECTANGLE_set(box(10, 10, 40, 40)));
    d.add(U_WMRRESTOREDC_set(-1));
    d.solid(U_RGB(255, 0, 0), U_WMRRECTANGLE_set(box(100, 100, 150, 150)));
}

// A red square inside a clip rectangle, then a blue band with a part
// excluded.
void clipping(const std::string& folder)
{
    Drawing d(folder, "clipping");
    d.add(U_WMRSAVEDC_set());
    d.add(U_WMRINTERSECTCLIPRECT_set(box(50, 20, 150, 120)));
    d.solid(U_RGB(255, 0, 0), U_WMRRECTANGLE_set(box(0, 0, 200, 200)));
    d.add(U_WMRRESTOREDC_set(-1));
    d.add(U_WMREXCLUDECLIPRECT_set(box(80, 150, 120, 200)));
    d.solid(U_RGB(0, 0, 255), U_WMRRECTANGLE_set(box(10, 140, 190, 190)));
}

// A pie, a chord, a rounded rectangle and an arc.
void figures(const std::string& folder)
{
    Drawing d(folder, "figures");
    d.solid(U_RGB(255, 0, 0), U_WMRPIE_set(at(180, 50), at(100, 10), box(20, 10, 180, 90)));
    d.solid(U_RGB(0, 0, 255), U_WMRCHORD_set(at(20, 150), at(100, 190), box(20, 110, 100, 190)));
    d.solid(U_RGB(0, 160, 0), U_WMRROUNDRECT_set(30, 30, box(120, 110, 190, 190)));
    const uint32_t black = d.pen(U_PS_SOLID, 6, U_RGB(0, 0, 0));
    d.select(black);
    d.add(U_WMRARC_set(at(180, 100), at(20, 100), box(20, 60, 180, 140)));
    d.remove(black);
}

// A square with a square hole, filled alternately.
void hole(const std::string& folder)
{
    Drawing d(folder, "hole");
    const U_POINT16 points[] = {at(20, 20), at(180, 20), at(180, 180), at(20, 180), at(70, 70), at(130, 70),
        at(130, 130), at(70, 130)};
    const uint16_t counts[] = {4, 4};
    d.add(U_WMRSETPOLYFILLMODE_set(U_ALTERNATE));
    d.solid(U_RGB(0, 160, 0), U_WMRPOLYPOLYGON_set(2, counts, points));
}

// A bitmap of 2 x 2 pixels stretched over most of the box: red and green
// over blue and white.
void bitmap(const std::string& folder)
{
    Drawing d(folder, "bitmap");
    // Rows bottom up, each pixel blue, green, red, unused.
    const unsigned char pixels[] = {255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 0, 0, 160, 0, 0};
    const U_BITMAPINFOHEADER header = bitmapinfoheader_set(2, 2, 1, 32, U_BI_RGB, sizeof pixels, 0, 0, 0, 0);
    U_BITMAPINFO* info = bitmapinfo_set(header, nullptr);
    d.add(U_WMRSTRETCHDIB_set(at(20, 20), at(160, 160), at(0, 0), at(2, 2), U_DIB_RGB_COLORS, U_SRCCOPY, info,
        sizeof pixels, reinterpret_cast<const char*>(pixels)));
    std::free(info);
}

// "WMF" in blue, 40 units high, from (20, 20).
void text(const std::string& folder)
{
    Drawing d(folder, "text");
    const uint32_t font = d.font(-40, 400, "Arial");
    d.select(font);
    d.add(U_WMRSETTEXTCOLOR_set(U_RGB(0, 0, 255)));
    d.add(U_WMRSETBKMODE_set(U_TRANSPARENT));
    d.add(U_WMRSETTEXTALIGN_set(U_TA_TOP));
    d.add(U_WMRTEXTOUT_set(at(20, 20), const_cast<char*>("WMF")));
    d.remove(font);
}

// All of it in one picture: the reference picture of the docs.
void scene(const std::string& folder)
{
    Drawing d(folder, "scene");
    const uint32_t black = d.pen(U_PS_SOLID, 2, U_RGB(0, 0, 0));
    const uint32_t red = d.brush(U_RGB(220, 30, 30));
    d.select(black);
    d.select(red);
    d.add(U_WMRRECTANGLE_set(box(20, 110, 90, 180)));
    const uint32_t blue = d.brush(U_RGB(30, 60, 220));
    d.select(blue);
    d.add(U_WMRELLIPSE_set(box(110, 110, 180, 180)));
    const uint32_t green = d.pen(U_PS_SOLID, 6, U_RGB(0, 160, 0));
    d.select(green);
    const U_POINT16 zigzag[] = {at(20, 95), at(60, 65), at(100, 95), at(140, 65), at(180, 95)};
    d.add(U_WMRPOLYLINE_set(5, zigzag));
    const uint32_t font = d.font(-32, U_FW_BOLD, "Arial");
    d.select(font);
    d.add(U_WMRSETTEXTCOLOR_set(U_RGB(0, 0, 0)));
    d.add(U_WMRSETBKMODE_set(U_TRANSPARENT));
    d.add(U_WMRSETTEXTALIGN_set(U_TA_TOP));
    d.add(U_WMRTEXTOUT_set(at(20, 15), const_cast<char*>("libUEMF")));
    d.select(black);
    d.remove(font);
    d.remove(green);
    d.remove(blue);
    d.remove(red);
    d.remove(black);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: libuemf_drawings <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    shapes(folder);
    objects(folder);
    mapping(folder);
    upwards(folder);
    savedState(folder);
    clipping(folder);
    figures(folder);
    hole(folder);
    bitmap(folder);
    text(folder);
    scene(folder);
    return 0;
}
