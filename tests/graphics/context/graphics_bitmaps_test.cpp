// Every bitmap painting method on every kind of kit device (every_device.h),
// each compared pixel for pixel with what netpbm makes of the same picture.
#include "bitmap_pictures.h"
#include "every_device.h"
#include "skip_or_fail.h"
#include "temp_dir.h"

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
    };
    const Case cases[] = {
        {"original", [](GRAPHICS& g, const Files& t) { g.PAINTBMPORIGINAL(10, 8, t.bmp); },
            [](QSize) { return QRect(10, 8, 9, 5); }, "cat"},
        {"stretched", [](GRAPHICS& g, const Files& t) { g.PAINTBMPSTRETCHED(4, 6, 18, 10, t.bmp); },
            [](QSize) { return QRect(4, 6, 18, 10); }, "pamenlarge 2"},
        {"restored, turned and inverted",
            [](GRAPHICS& g, const Files& t) { g.PAINTBMPRESTORE(t.bmp, false, 9999, 11); },
            [](QSize) { return QRect(0, 0, 5, 9); }, "pamflip -cw | pnminvert"},
        {"tiled over the area", [](GRAPHICS& g, const Files& t) { g.PAINTBMPREPEAT(t.bmp); },
            [](QSize area) { return QRect(QPoint(0, 0), area); }, "pnmtile %W %H"},
        {"mirrored", [](GRAPHICS& g, const Files& t) { g.PAINTBMPORIGINAL(10, 8, t.bmp, 0, false, 9999, 5); },
            [](QSize) { return QRect(10, 8, 9, 5); }, "pamflip -lr"},
        {"transparent", [](GRAPHICS& g, const Files& t) { g.PAINTBMPORIGINAL(10, 8, t.bmp, 0, true); },
            [](QSize) { return QRect(10, 8, 9, 5); }, "ppmchange red rgb:80/80/80"},
        {"transparent, stretched and turned",
            [](GRAPHICS& g, const Files& t) { g.PAINTBMPSTRETCHED(4, 6, 10, 18, t.bmp, 0, true, 9999, 3); },
            [](QSize) { return QRect(4, 6, 10, 18); },
            "pamflip -ccw | pamenlarge 2 | ppmchange blue rgb:80/80/80"},
        {"direct", [](GRAPHICS& g, const Files& t) { g.PAINTBMPDIRECT(4, 6, 18, 10, t.png); },
            [](QSize) { return QRect(4, 6, 18, 10); }, "pamenlarge 2"},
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
                    std::string filters
                        = std::regex_replace(each.filters, std::regex("%W"), std::to_string(box.width()));
                    filters = std::regex_replace(filters, std::regex("%H"), std::to_string(box.height()));
                    EXPECT_TRUE(samePicture(read(box), blockPictureAfter(dir.path(), filters)));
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
