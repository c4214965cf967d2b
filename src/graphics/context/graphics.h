// GRAPHICS: the drawing context of one device of the graphics kit. It holds
// the device's whole drawing state, grouped in the structs of
// graphics_state.h; its painting methods create one-shot drawing objects
// that read that state directly and draw through the device.
//
// Device coordinates count from the lower-left corner of the device, y
// upwards; the drawing area lies at _OORIGIN within it.
#pragma once

#include "graphics/context/bitmap_source.h"
#include "graphics/context/colour_table.h"
#include "graphics/context/graphics_state.h"
#include "graphics/context/kit_device.h"
#include "graphics/context/whole.h"
#include "graphics/shapefile/shapefile.h"
#include "gui/drawing/geometry.h"
#include "rt/usual.h"
#include "win/core/gdi_handles.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace graphics {

class OBJECTCLIPREGION;
class SHAPEHANDLE;

// Where a point lies on a box of width w and height h (see GETORIGINPOINT).
using AlignCode = int;

// Rows whose first two elements are x and y in world units; what further
// elements mean depends on the object that reads them.
using PointArray = std::vector<std::vector<double>>;

// A row of a point or marker group: x and y in world units and, when the row
// has one, a colour (a colour number or a COLOR) that this row and the rows
// after it take. A colour argument that names no colour is no colour.
struct ColouredPoint {
    ColouredPoint() = default;
    ColouredPoint(double x, double y, const ColorArgument& colour = {})
        : x(x)
        , y(y)
        , colour(colour)
    { }
    double x = 0;
    double y = 0;
    ColorArgument colour;
};
using ColouredPointArray = std::vector<ColouredPoint>;

class GRAPHICS {
public:
    // The whole canvas of the device is the drawing area (every kit window).
    explicit GRAPHICS(KitDevice& device);
    // An area of the given size at (0, 0) (scrolling window, memory bitmap,
    // metafile device).
    GRAPHICS(KitDevice& device, int32_t width, int32_t height);
    // An area of the given size at the given position (the printer's page area).
    GRAPHICS(KitDevice& device, uint32_t x, uint32_t y, int32_t width, int32_t height);
    ~GRAPHICS();
    GRAPHICS(const GRAPHICS&) = delete;
    GRAPHICS& operator=(const GRAPHICS&) = delete;

    // Releases everything the context owns; safe to call twice.
    GRAPHICS& DESTROY();

    // Drawing area and device parameters.
    GRAPHICS& INTERNSETDEVPAR();
    GRAPHICS& INTERNGETDEVVALUES();
    GRAPHICS& INTERNGENREFRESHBMP();
    GRAPHICS& INTERNFREEREFRESHBMP();
    GRAPHICS& INTERNREFRESH(const gui::BOUNDINGBOX& box);
    GRAPHICS& INTERNFREESAVEDBMP();
    int32_t GETDEVICEWIDTH() const { return area._NMAXWIDTH; }
    int32_t GETDEVICEHEIGHT() const { return area._NMAXHEIGHT; }
    int GETDEVICETYPE() const;

    // Clip rectangle: without arguments the whole drawing area at device (0, 0).
    // nUnit 1: world units; anything else device pixels from the device's corner.
    GRAPHICS& SETCLIPREGION();
    GRAPHICS& SETCLIPREGION(
        double x, double y, double width, double height, int nUnit = 0, AlignCode align = 0);

    // Keeps a copy of an area of the refresh bitmap (screen devices only).
    GRAPHICS& SETSAVEAREA(double x, double y, double width, double height, AlignCode align = 0);

    // World coordinates.
    GRAPHICS& SETWORLDSYSTEM(double factorX, double factorY);
    GRAPHICS& SETWORLDORIGIN(double x, double y);
    GRAPHICS& SETWORLDSYSNORM(std::optional<bool> centre = std::nullopt);
    double GETPHYSCOORDX(double x) const;
    double GETPHYSCOORDY(double y) const;
    double GETWORLDCOORDX(double n) const;
    double GETWORLDCOORDY(double n) const;
    double GETWORLDPOINTX(double points) const;
    double GETWORLDPOINTY(double points) const;
    // Move (x, y) from the point named by `align` to the box's lower-left corner.
    const GRAPHICS& GETORIGINPOINT(double& x, double& y, double w, double h, AlignCode align) const;
    const GRAPHICS& GETORIGINPOINT(int32_t& x, int32_t& y, double w, double h, AlignCode align) const;
    // The same for a box turned by the effective text angle.
    const GRAPHICS& GETORIGINPOINTANGLE(int32_t& x, int32_t& y, double w, double h, AlignCode align) const;
    // The text angle corrected for the shape of the drawing area, in degrees.
    double effectiveTextAngle() const;

    // Device pixels of a world point and of a world length.
    // Inline: the point and marker groups ask them for every row.
    int32_t deviceX(double x) const { return whole(x * world._FFACTORX) + world._NOFFSETX; }
    int32_t deviceY(double y) const { return whole(y * world._FFACTORY) + world._NOFFSETY; }
    int32_t deviceWidth(double w) const;
    int32_t deviceHeight(double h) const;

    // Painting operations of the shapes: each makes one drawing object, hands
    // it to the device and drops it.
    GRAPHICS& PAINTRECTANGLE(double x, double y, double w, double h, int fill = 0, AlignCode align = 0);
    GRAPHICS& PAINTRECTANGLEALIGNED(
        double x1, double y1, double x2, double y2, int fill = 0, AlignCode align = 0);
    GRAPHICS& PAINTRECTANGLEROUNDED(double x, double y, double w, double h, double cornerWidth,
        double cornerHeight, int fill = 0, AlignCode align = 0);
    GRAPHICS& PAINTELLIPSE(double x, double y, double rx, double ry, int fill = 0, AlignCode align = 10);
    GRAPHICS& PAINTELLIPSECURVE(
        double x, double y, double rx, double ry, double start, double end, AlignCode align = 10);
    GRAPHICS& PAINTELLIPSESEGMENT(double x, double y, double rx, double ry, double start, double end,
        int fill = 0, AlignCode align = 10);
    GRAPHICS& PAINTELLIPSESECTOR(double x, double y, double rx, double ry, double start, double end,
        int fill = 0, AlignCode align = 10);
    GRAPHICS& PAINTPOLYGON(const std::vector<std::vector<double>>& points, int fill = 0);
    GRAPHICS& PAINTFLOODFILL(double x, double y);
    // The colour of a pixel of the refresh bitmap; 0xFFFFFFFF without one.
    uint32_t GETPOINTCOLOR(double x, double y);
    // An escape-time fractal (OBJECTFRACTAL) in a box of width x height world
    // units whose reference point (x, y) is the point of the box that `align`
    // names (0: its lower-left corner), driven by the caller's 22-entry
    // parameter array, which it completes in place.
    GRAPHICS& PAINTFRACTAL(double x, double y, double width, double height, AlignCode align = 0,
        rt::ArrayRef params = nullptr, bool pumpMessages = false);

    // Painting operations of pixels and lines; dx and dy shift every row of
    // a group in world units.
    GRAPHICS& PAINTPOINT(double x, double y);
    GRAPHICS& PAINTCROSS(double x, double y);
    GRAPHICS& PAINTPOINTGROUP(const ColouredPointArray& points, double dx = 0.0, double dy = 0.0);
    GRAPHICS& PAINTLINE(double x1, double y1, double x2, double y2);
    GRAPHICS& PAINTLINEGROUP(const PointArray& points, double dx = 0.0, double dy = 0.0);

    // Markers of the current kind, size and line width; a group row's colour
    // colours it and the rows after it.
    GRAPHICS& PAINTMARKER(double x, double y);
    GRAPHICS& PAINTMARKERGROUP(const ColouredPointArray& points, double dx = 0.0, double dy = 0.0);
    // Curves with the outline pen: a smoothing spline through rows {x, y} or
    // {x, y, weight} (smoothing 0 interpolates), and Bezier segments, with
    // smooth joins when asked, closed and filled with fill flag 1.
    GRAPHICS& PAINTSPLINE(const PointArray& points, double smooth = 0.0);
    GRAPHICS& PAINTBEZIER(const PointArray& points, bool smooth = false, int fill = 0);

    // Backgrounds: the drawing area or a world rectangle in the background
    // colour, a frame, and gradients from the background colour towards the
    // gradient colour. Intensity runs from 0 to 20; below 0.1 the plain
    // background is painted. In black-and-white mode the gradients run from
    // white at intensity 5.
    GRAPHICS& PAINTERASECANVAS();
    GRAPHICS& PAINTFRAMECANVAS();
    GRAPHICS& PAINTERASEAREA(double x, double y, double w, double h, AlignCode align = 0);
    // Copies back the picture SETSAVEAREA kept; nothing while there is none.
    GRAPHICS& PAINTSAVEDAREA(double x, double y, double w, double h, AlignCode align = 0);
    GRAPHICS& PAINTGRADIENTCANVAS(double intensity = 6.0, int direction = 0);
    GRAPHICS& PAINTGRADIENTAREA(double x, double y, double w, double h, double intensity = 6.0,
        AlignCode align = 0, int direction = 0);
    GRAPHICS& PAINTSPOTCANVAS(double intensity = 6.0, int style = 7);
    // The spot canvas clipped to a rectangle: in device pixels while both
    // scale factors are 1, else in world units.
    GRAPHICS& PAINTSPOTAREA(
        double x, double y, double w, double h, double intensity = 6.0, AlignCode align = 0, int style = 7);
    // Outlines the control whose box (lower-left corner and size in device
    // pixels of the drawing area) is given: kind 0 a rounded rectangle, 1 an
    // ellipse through its corners, 2 a circle, 3 and 4 stars of six and
    // twelve points. Screen windows only.
    GRAPHICS& PAINTCONTROL(const gui::BOUNDINGBOX& control, int kind, int fill);

    // Saving the picture to a file (picture_file_objects.h): the whole
    // drawing area, or the world rectangle w by h at (x, y) placed by the
    // AlignCode and cut to the drawing area (the whole area when w or h is
    // 0). BMP: written by the kit; IMG: a bitmap picture file, here the same
    // 24-bit BMP; GIF: a GIF87a file. Nothing on a printer; nothing is
    // reported, and a file that cannot be written stays as it was.
    GRAPHICS& SETBMPCANVASTOFILE(const std::string& file);
    GRAPHICS& SETBMPAREATOFILE(
        double x, double y, double w, double h, const std::string& file, AlignCode align = 0);
    GRAPHICS& SETIMGCANVASTOFILE(const std::string& file);
    GRAPHICS& SETIMGAREATOFILE(
        double x, double y, double w, double h, const std::string& file, AlignCode align = 0);
    GRAPHICS& SETGIFCANVASTOFILE(const std::string& file);
    GRAPHICS& SETGIFAREATOFILE(
        double x, double y, double w, double h, const std::string& file, AlignCode align = 0);

    // Playing an enhanced metafile (metafile_objects.h): its frame stretched
    // over the world rectangle w by h at (x, y) placed by the AlignCode, or
    // over the drawing area at the world origin when w or h is 0 (the
    // canvas form). A missing or unreadable file draws nothing; so does a
    // call that leaves the file out, its box being 0.0 where left out.
    GRAPHICS& PAINTENHMETAAREA(double x = 0.0, double y = 0.0, double w = 0.0, double h = 0.0,
        const std::string& file = {}, AlignCode align = 0);
    GRAPHICS& PAINTENHMETACANVAS(const std::string& file);
    // Painting bitmaps (source_bitmap_objects.h): at their own size at
    // (x, y), stretched to w by h (own size when w or h is 0), or from the
    // world origin at their own size (RESTORE), tiled (REPEAT) or stretched
    // (CANVAS) over an area of the drawing area's size. An align of 101, 102
    // or 103 selects those three placements instead of an AlignCode. The
    // transparent colour 9999 is the picture's top-left pixel; transform 1-5
    // turns or mirrors, 10 and more also inverts. A source that gives no
    // bitmap draws nothing; a bitmap object's bitmap is only read.
    GRAPHICS& PAINTBMPORIGINAL(double x, double y, const BitmapSource& source, AlignCode align = 0,
        bool transparent = false, uint32_t transparentColour = 9999, int transform = 0);
    GRAPHICS& PAINTBMPSTRETCHED(double x, double y, double w, double h, const BitmapSource& source,
        AlignCode align = 0, bool transparent = false, uint32_t transparentColour = 9999, int transform = 0);
    GRAPHICS& PAINTBMPRESTORE(const BitmapSource& source, bool transparent = false,
        uint32_t transparentColour = 9999, int transform = 0);
    GRAPHICS& PAINTBMPREPEAT(const BitmapSource& source, bool transparent = false,
        uint32_t transparentColour = 9999, int transform = 0);
    GRAPHICS& PAINTBMPCANVAS(const BitmapSource& source, bool transparent = false,
        uint32_t transparentColour = 9999, int transform = 0);
    // A picture file stretched to w by h at (x, y), placed by the AlignCode;
    // its own size when w or h is 0 (direct_bitmap_object.h). A missing or
    // damaged file draws nothing.
    GRAPHICS& PAINTBMPDIRECT(double x = 0.0, double y = 0.0, double w = 0.0, double h = 0.0,
        const std::string& file = {}, AlignCode align = 0);

    // Text and fonts. Each argument of SETSTRINGFONT replaces its field only
    // when given; then the font is built anew.
    using FontFace = std::variant<int, std::string>; // pitch-and-family code or face name
    GRAPHICS& SETSTRINGFONT(std::optional<FontFace> face = std::nullopt,
        std::optional<double> width = std::nullopt, std::optional<double> height = std::nullopt,
        std::optional<uint32_t> design = std::nullopt, std::optional<uint32_t> respond = std::nullopt,
        std::optional<double> angle = std::nullopt, std::optional<uint32_t> quality = std::nullopt);
    GRAPHICS& INTERNGENSTRINGFONT();
    // The extent of a text in the current font, in world units.
    double GETSTRINGWIDTH(const std::string& text);
    double GETSTRINGHEIGHT(const std::string& text);
    // back 10: transparent background; anything else opaque.
    GRAPHICS& PAINTSTRING(double x, double y, const std::string& text, AlignCode align = 0, int back = 10);
    GRAPHICS& SETSTRINGSHADOW(double distance, const ColorArgument& colour, uint32_t direction);
    GRAPHICS& PAINTSTRINGSHADOW(double x, double y, const std::string& text, AlignCode align = 0);
    GRAPHICS& PAINTSTRING3D(double x, double y, const std::string& text, AlignCode align = 0);
    GRAPHICS& PAINTSTRINGRING(double x, double y, double radius, double angle, int arcAlign,
        int ringDirection, const std::string& text, AlignCode align = 10);

    // Drawing attributes.
    GRAPHICS& SETFILLHATCH(double code);
    GRAPHICS& SETFILLPATTERN(const std::vector<std::vector<ColorArgument>>& rows);
    GRAPHICS& SETLINEPATTERN(double style);
    GRAPHICS& SETLINEWIDTH(double width);
    GRAPHICS& SETLINECAP(std::optional<int> code = std::nullopt);
    GRAPHICS& SETRASTERMODE(double mode);
    GRAPHICS& SETMARKERSURFACE(double kind);
    GRAPHICS& SETMARKERSIZE(double points);
    GRAPHICS& SETMARKERLINEWIDTH(double width);
    GRAPHICS& SETBLACKANDWHITE(std::optional<bool> on = std::nullopt);

    // Colours: a colour number or a COLOR; anything else keeps the colour.
    GRAPHICS& SETBACKGROUNDCOLOR(const ColorArgument& colour = {});
    GRAPHICS& SETSTRINGCOLOR(const ColorArgument& colour);
    GRAPHICS& SETLINECOLOR(const ColorArgument& colour);
    GRAPHICS& SETFILLCOLOR(const ColorArgument& colour);
    GRAPHICS& SETFILLHATCHCOLOR(const ColorArgument& colour);
    GRAPHICS& SETGRADIENTCOLOR(const ColorArgument& colour);

    // Shapefiles, opened under a name of the caller's choosing (letter case
    // does not matter) and named in every later request; the requests go to
    // the context's registry (SHAPEHANDLE), which says what each does. The
    // registry is made by the first request that needs one; closing,
    // unselecting, the extraction list and painting do nothing without it.
    GRAPHICS& SETSHAPEFILEOBJECT(const std::string& name, const std::string& path);
    GRAPHICS& SETSHAPEFILECLOSE(const std::string& name);
    GRAPHICS& GETSHAPEFILEBOX(const std::string& name, uint32_t& recordCount, std::optional<ShapeBox>& box);
    GRAPHICS& GETSHAPEFIGBOXREC(const std::string& name, int32_t position, int32_t& recordNumber,
        int32_t& type, std::optional<ShapeBox>& box, int32_t& partCount);
    GRAPHICS& GETSHAPEFIGBOXID(const std::string& name, int32_t recordNumber, int32_t& position,
        int32_t& type, std::optional<ShapeBox>& box, int32_t& partCount);
    GRAPHICS& GETSHAPEFIGCOORDREC(const std::string& name, int32_t position, int32_t& recordNumber,
        int32_t& type, std::optional<ShapeCoordinates>& coordinates);
    GRAPHICS& GETSHAPEFIGCOORDID(const std::string& name, int32_t recordNumber, int32_t& position,
        int32_t& type, std::optional<ShapeCoordinates>& coordinates);
    GRAPHICS& SETSHAPESELECTBOX(const std::string& name, double xMin, double yMin, double xMax, double yMax);
    GRAPHICS& SETSHAPEUNSELECTBOX(const std::string& name);
    GRAPHICS& SETSHAPESELECTAREA(const std::string& name, double x, double y, double width, double height);
    GRAPHICS& SETSHAPEUNSELECTAREA(const std::string& name);
    // No invert flag: the positions are the records to draw.
    GRAPHICS& SETSHAPEEXTRACTREC(const std::string& name, const std::vector<int32_t>& positions,
        std::optional<bool> inverted = std::nullopt);
    GRAPHICS& SETSHAPEUNEXTRACTREC(const std::string& name);
    GRAPHICS& SETSHAPECOLORNORMAL(const std::string& name);
    GRAPHICS& SETSHAPECOLORTRANS(const std::string& name);
    GRAPHICS& SETSHAPECOLORRANDOM(const std::string& name);
    GRAPHICS& SETSHAPECOLORARRAY(const std::string& name, const std::optional<std::vector<int32_t>>& colours);
    GRAPHICS& PAINTSHAPEFIGURES(const std::string& name);
    // Opens the file under its own path as the name, in random colours or as
    // outlines, and paints it with points as pixels (point mode 1) or as
    // crosses (any other mode). The file stays open under its path.
    GRAPHICS& PAINTSHAPECANVAS(const std::string& path, bool randomColours = false, int pointMode = 1);

    // The drawing state, in groups (graphics_state.h). Public because the
    // drawing objects read it directly; the methods above write it.
    KitDevice* _ODEVICE = nullptr; // the owning device; not owned
    DeviceArea area;
    WorldMapping world;
    Colours colours;
    DrawingAttributes attributes;
    FontState font;
    Surfaces surfaces;
    PlaneWindow plane;
    std::unique_ptr<SHAPEHANDLE> _OSHAPEHANDLE; // null until a shapefile method needs it

private:
    void construct();
    // Shadow offsets of the shadow methods: the distance d in device pixels
    // and the signs of the shadow side.
    struct ShadowOffset {
        double d;
        int sx, sy;
    };
    ShadowOffset shadowOffset() const;
    GRAPHICS& setColour(uint32_t& field, const ColorArgument& colour, BlackWhiteRule rule);

    bool m_destroyed = false;
};

} // namespace graphics
