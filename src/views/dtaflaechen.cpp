#include "views/dtaflaechen.h"

#include "frame/globals.h"
#include "frame/main_window.h"
#include "graphics/context/graphics.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace views {

namespace {

// The hatch codes of the sub-grids: backward diagonals for the first (and
// every odd one), forward diagonals for the second (and every even one).
constexpr int kForwardHatch = 130;
constexpr int kBackwardHatch = 131;

// The shade counter of the hatch colours runs 60, 70, ..., 180 and starts
// again at 60 with the 14th sub-grid.
constexpr uint16_t kFirstShade = 50;
constexpr uint16_t kShadeStep = 10;
constexpr uint16_t kLastShade = 180;

GeoExtent extentOf(const frame::ExtentRow& row)
{
    return {row.south, row.north, row.east, row.west};
}

} // namespace

const ResultViewKind DTAFLAECHEN::kKind{
    "DTAFLAECHEN", "FLAECHEN", "pvx_Areas", "MENUE1_3_1", "FlaechenFenster", "a_flaechen"};

DTAFLAECHEN::DTAFLAECHEN()
    : ResultView(kKind)
{ }

DTAFLAECHEN::~DTAFLAECHEN() = default;

void DTAFLAECHEN::PAINT(graphics::GRAPHICS& oGraphics)
{
    if (frame::g_busy)
        return;
    if (!paintBackground(oGraphics))
        return;
    const std::string ntv2 = frame::g_mainWin ? frame::g_mainWin->_CDATEINTV2() : std::string();
    const std::string shapefile = frame::g_mainWin ? frame::g_mainWin->_CDATEISHAPE() : std::string();
    if (ntv2.empty() && shapefile.empty()) {
        notice(2);
        return;
    }
    frame::g_busy = true;

    const bool subGrids = !ntv2.empty() && !frame::g_boxNTv2.empty();
    GeoExtent extent = subGrids ? extentOf(frame::g_boxNTv2.front()) : GeoExtent{-90, 90, 180, -180};
    const bool figures = !shapefile.empty() && !frame::g_boxShape.empty();
    if (figures) {
        const GeoExtent box = extentOf(frame::g_boxShape.front());
        extent.south = std::min(extent.south, box.south);
        extent.north = std::max(extent.north, box.north);
        extent.east = std::max(extent.east, box.east);
        extent.west = std::min(extent.west, box.west);
    }
    const std::optional<ViewMapping> mapping = mapOnto(oGraphics, extent);
    if (mapping && subGrids) {
        oGraphics.SETLINECOLOR(kDarkRed);
        uint16_t shade = kFirstShade;
        for (std::size_t i = 1; i < frame::g_boxNTv2.size(); ++i) {
            const frame::ExtentRow& row = frame::g_boxNTv2[i];
            shade = static_cast<uint16_t>(shade + kShadeStep);
            oGraphics.SETFILLHATCHCOLOR(gui::COLOR(255, 255 - shade, 255 - shade));
            // Row i of the register counts from 2 for the first sub-grid.
            oGraphics.SETFILLHATCH((i + 1) % 2 == 0 ? kBackwardHatch : kForwardHatch);
            if (shade >= kLastShade)
                shade = kFirstShade;
            oGraphics.PAINTRECTANGLE(row.west, row.south, row.east - row.west, row.north - row.south, 1, 0);
        }
    }
    if (mapping && figures) {
        oGraphics.SETLINECOLOR(kDarkBlue);
        oGraphics.SETLINEPATTERN(0);
        paintShapefile(oGraphics, shapefile, *mapping);
    }
    frame::g_busy = false;
}

} // namespace views
