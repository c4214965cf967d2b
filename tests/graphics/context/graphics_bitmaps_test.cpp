// Every bitmap painting method on every kind of kit device (every_device.h),
// each compared pixel for pixel with what netpbm makes of the same picture.
#include "bitmap_pictures.h"
#include "every_device.h"
#include "skip_or_fail.h"
#include "temp_dir.h"
#include "win/resources/picture_loading.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <regex>

namespace {

using namespace testsupport;
using graphics::GRAPHICS;

using kittest::DeviceKind;
using kittest::Paint;
using kittest::Read;

// The block picture as BMP and PNG files.
struct Files {
    std::string bmp;
    std::string png;
};

// One world unit per device pixel from the drawing area's corner, on a grey
// ground, then the painting.
void paintOnGrey(GRAPHICS& g, const Paint& paint)
{
    g.SETWORLDSYSTEM(1, 1);
    g.SETWORLDORIGIN(0, 0);
    g.SETBACKGROUNDCOLOR(gui::COLOR(kGrey));
    g.PAINTERASECANVAS();
    paint(g);
}

// How a case's picture is sized on the device.
enum class Sizing {
    Box, // the box asked for, on every device
    Own, // the picture's own size: the case's box at 96 pixels an inch
    Tiled, // tiles of the picture's own size over the area
};

// The block picture's pixels (96 an inch) as a device of `dpi` counts
// them, as the picture loader does.
int devicePixels(int pixels, int dpi)
{
    return win::HimetricToPixels(win::PixelsToHimetric(pixels), dpi);
}

// A picture at its own size on a device of more pixels an inch than the
// screen's: each picture pixel is a cell of device pixels.
struct Cells {
    QRect drawn; // kit pixels, y upwards; may reach beyond the area
    QSizeF size; // device pixels a cell
    QSize count; // picture pixels each way
};

Cells cellsOf(Sizing sizing, const QRect& box, QSize area, int dpi)
{
    if (sizing == Sizing::Tiled) {
        // The tiles start at the area's top-left corner.
        const QSize tile(9, 5);
        const QSizeF size(double(devicePixels(tile.width(), dpi)) / tile.width(),
            double(devicePixels(tile.height(), dpi)) / tile.height());
        return {QRect(QPoint(0, 0), area), size,
            QSize(
                int(std::ceil(area.width() / size.width())), int(std::ceil(area.height() / size.height())))};
    }
    const QSize drawn(devicePixels(box.width(), dpi), devicePixels(box.height(), dpi));
    return {QRect(box.topLeft(), drawn),
        QSizeF(double(drawn.width()) / box.width(), double(drawn.height()) / box.height()), box.size()};
}

// The middle of each cell inside the area shows the picture's pixel.
::testing::AssertionResult cellsShow(const Read& read, QSize area, const Cells& cells, const QImage& expected)
{
    if (expected.size() != cells.count)
        return ::testing::AssertionFailure() << "no expected picture of the cells' size";
    const QRect visible = cells.drawn & QRect(QPoint(0, 0), area);
    const QImage shown = read(visible);
    const int top = cells.drawn.y() + cells.drawn.height() - 1;
    int compared = 0;
    for (int j = 0; j < cells.count.height(); ++j) {
        for (int i = 0; i < cells.count.width(); ++i) {
            const int x = cells.drawn.x() + int((i + 0.5) * cells.size.width());
            const int y = top - int((j + 0.5) * cells.size.height());
            if (!visible.contains(x, y))
                continue;
            const QRgb pixel
                = shown.pixel(x - visible.x(), visible.y() + visible.height() - 1 - y) & 0xFFFFFF;
            if (pixel != (expected.pixel(i, j) & 0xFFFFFF))
                return ::testing::AssertionFailure()
                    << "cell " << i << "," << j << " is " << std::hex << pixel << ", expected "
                    << (expected.pixel(i, j) & 0xFFFFFF);
            ++compared;
        }
    }
    if (compared == 0)
        return ::testing::AssertionFailure() << "no cell inside the area";
    return ::testing::AssertionSuccess();
}

class BitmapsOnEveryDevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* missing = missingNetpbmTool())
            TSQ_SKIP_OR_FAIL_WHEN_MISSING(std::string(missing) + " (netpbm)");
        ASSERT_TRUE(makeBlockPicture(dir.path()));
        bmp = (dir.path() / "picture.bmp").string();
        png = (dir.path() / "picture.png").string();
    }

    TempDir dir;
    std::string bmp;
    std::string png;
};

TEST_F(BitmapsOnEveryDevice, EachPaintingMethodGivesNetpbmsPicture)
{
    struct Case {
        const char* name;
        std::function<void(GRAPHICS&, const Files&)> paint;
        // The box the picture fills, from the drawing area's size.
        std::function<QRect(QSize)> box;
        // What netpbm makes of the picture; %W and %H: the box's size.
        const char* filters;
        Sizing sizing;
    };
    const Case cases[] = {
        {"original", [](GRAPHICS& g, const Files& t) { g.PAINTBMPORIGINAL(10, 8, t.bmp); },
            [](QSize) { return QRect(10, 8, 9, 5); }, "cat", Sizing::Own},
        {"stretched", [](GRAPHICS& g, const Files& t) { g.PAINTBMPSTRETCHED(4, 6, 18, 10, t.bmp); },
            [](QSize) { return QRect(4, 6, 18, 10); }, "pamenlarge 2", Sizing::Box},
        {"restored, turned and inverted",
            [](GRAPHICS& g, const Files& t) { g.PAINTBMPRESTORE(t.bmp, false, 9999, 11); },
            [](QSize) { return QRect(0, 0, 5, 9); }, "pamflip -cw | pnminvert", Sizing::Own},
        {"tiled over the area", [](GRAPHICS& g, const Files& t) { g.PAINTBMPREPEAT(t.bmp); },
            [](QSize area) { return QRect(QPoint(0, 0), area); }, "pnmtile %W %H", Sizing::Tiled},
        {"mirrored", [](GRAPHICS& g, const Files& t) { g.PAINTBMPORIGINAL(10, 8, t.bmp, 0, false, 9999, 5); },
            [](QSize) { return QRect(10, 8, 9, 5); }, "pamflip -lr", Sizing::Own},
        {"transparent", [](GRAPHICS& g, const Files& t) { g.PAINTBMPORIGINAL(10, 8, t.bmp, 0, true); },
            [](QSize) { return QRect(10, 8, 9, 5); }, "ppmchange red rgb:80/80/80", Sizing::Own},
        {"transparent, stretched and turned",
            [](GRAPHICS& g, const Files& t) { g.PAINTBMPSTRETCHED(4, 6, 10, 18, t.bmp, 0, true, 9999, 3); },
            [](QSize) { return QRect(4, 6, 10, 18); },
            "pamflip -ccw | pamenlarge 2 | ppmchange blue rgb:80/80/80", Sizing::Box},
        {"direct", [](GRAPHICS& g, const Files& t) { g.PAINTBMPDIRECT(4, 6, 18, 10, t.png); },
            [](QSize) { return QRect(4, 6, 18, 10); }, "pamenlarge 2", Sizing::Box},
    };
    for (const DeviceKind& device : kittest::everyDeviceKind(dir.path())) {
        for (const Case& each : cases) {
            SCOPED_TRACE(::testing::Message() << device.name << ": " << each.name);
            const Files files{bmp, png};
            device.run(
                [&](GRAPHICS& g) { paintOnGrey(g, [&](GRAPHICS& painted) { each.paint(painted, files); }); },
                [&](QSize area, const char* picture, const Read& read) {
                    SCOPED_TRACE(picture);
                    const QRect box = each.box(area);
                    const auto expected = [&](QSize size) {
                        std::string filters = std::regex_replace(
                            each.filters, std::regex("%W"), std::to_string(size.width()));
                        filters
                            = std::regex_replace(filters, std::regex("%H"), std::to_string(size.height()));
                        return blockPictureAfter(dir.path(), filters);
                    };
                    // A file's picture at its own size counts its pixels at
                    // 96 an inch: on a printer each is a cell of pixels.
                    if (each.sizing != Sizing::Box && device.pixelsPerInch != 96) {
                        const Cells cells = cellsOf(each.sizing, box, area, device.pixelsPerInch);
                        EXPECT_TRUE(cellsShow(read, area, cells, expected(cells.count)));
                    } else {
                        EXPECT_TRUE(samePicture(read(box), expected(box.size())));
                    }
                    // Grey just beside the box, where there is room.
                    if (box.x() > 0) {
                        EXPECT_EQ(read(QRect(box.x() - 1, box.y(), 1, 1)).pixel(0, 0) & 0xFFFFFF, 0x808080u);
                    }
                    if (box.y() > 0) {
                        EXPECT_EQ(read(QRect(box.x(), box.y() - 1, 1, 1)).pixel(0, 0) & 0xFFFFFF, 0x808080u);
                    }
                });
        }
    }
}

} // namespace
