// The kit buttons' pictures as a shown button's pixels, captured from the
// layer after the owner and the button painted themselves: the places the
// pictures land, and the transparent composite compared with the one
// netpbm's pamcomp makes of the same picture, with the mask ppmcolormask
// makes of its transparent colour, over the button without the picture.
#include "graphics/windows/gformpushbutton.h"
#include "graphics/windows/gtranspushbutton.h"
#include "gui/drawing/bitmap.h"
#include "gui/windows/app_window.h"
#include "picture_files.h"
#include "settle_painting.h"
#include "skip_or_fail.h"
#include "temp_dir.h"
#include "win/gdi.h"
#include "win/paint/window_capture.h"
#include "win/window.h"
#include "win/window/window_geometry.h"
#include "win/window/window_state.h"

#include <QFile>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using graphics::GFORMPUSHBUTTON;
using graphics::GTRANSPUSHBUTTON;

constexpr QRgb kMagenta = 0xFFFF00FF;

class Owner : public gui::TOPAPPWINDOW {
public:
    Owner()
    {
        win::MoveWindow(HANDLE(), 0, 0, 300, 200, win::FALSE);
        SHOW();
    }
};

// A 32-bit bitmap with the pixels of the picture.
std::shared_ptr<gui::BITMAP> bitmapOf(const QImage& picture)
{
    std::vector<uint32_t> bits;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            bits.push_back(picture.pixel(x, y) & 0xFFFFFF);
    }
    return std::make_shared<gui::BITMAP>(
        win::CreateBitmap(picture.width(), picture.height(), 1, 32, bits.data()));
}

QImage pictureOf(int width, int height, const std::function<QRgb(int, int)>& colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, colour(x, y));
    }
    return picture;
}

// The button as the layer shows it once everything has painted, without
// the focus and its mark. The button draws on its owner's surface, so its
// picture is the part of the owner's that it covers.
QImage captured(const gui::WINDOW& owner, const gui::WINDOW& button)
{
    win::SetFocus(owner.HANDLE());
    EXPECT_TRUE(testsupport::settlePainting(owner.HANDLE()));
    win::RECT box;
    win::GetClientRect(button.HANDLE(), &box);
    win::MapWindowPoints(button.HANDLE(), owner.HANDLE(), reinterpret_cast<win::POINT*>(&box), 2);
    return win::detail::captureClient(owner.HANDLE())
        .copy(box.left, box.top, box.right - box.left, box.bottom - box.top)
        .convertToFormat(QImage::Format_RGB32);
}

QRgb rowColour(int r)
{
    return qRgb(10 + 7 * r, 200 - 5 * r, 60);
}

template<class Button> class CapturedPictures : public testing::Test { };
using ButtonTypes = testing::Types<GTRANSPUSHBUTTON, GFORMPUSHBUTTON>;
TYPED_TEST_SUITE(CapturedPictures, ButtonTypes);

// 80 x 20, a 32 x 32 bitmap under the frame, not stretched: its rows 8 to
// 23 at x 24, y 2, 32 wide.
TYPED_TEST(CapturedPictures, ALargerBitmapShowsRowsEightToTwentyThreeAtTwentyFourTwo)
{
    Owner owner;
    TypeParam button(owner, 123, gui::POINT{20, 30}, gui::DIMENSION{80, 20}, {}, {}, 5);
    button.SETSTRETCH(false, false, false);
    button.setImage(bitmapOf(pictureOf(32, 32, [](int, int y) { return rowColour(y); })));
    const QImage shot = captured(owner, button);
    ASSERT_EQ(shot.size(), QSize(80, 20));
    int shown = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 80; ++x) {
            const bool inside = x >= 24 && x < 56 && y >= 2 && y < 18;
            if (inside) {
                EXPECT_EQ(shot.pixel(x, y), rowColour(y + 6)) << x << ", " << y;
            }
            shown += inside;
        }
    }
    EXPECT_EQ(shown, 32 * 16);
    EXPECT_NE(shot.pixel(23, 10), rowColour(14));
    EXPECT_NE(shot.pixel(56, 10), rowColour(14));
}

// 100 x 50, stretched inside with inset 6: the whole bitmap in 6, 6, 88 x 38,
// its transparent top-left pixel 8 x 2 large there.
TYPED_TEST(CapturedPictures, AStretchedBitmapFillsSixSixEightyEightThirtyEight)
{
    static constexpr QRgb kBlue = 0xFF0000FF;
    Owner owner;
    TypeParam button(owner, 123, gui::POINT{20, 30}, gui::DIMENSION{100, 50}, {}, {}, 5);
    button.setImage(bitmapOf(pictureOf(11, 19, [](int x, int y) { return x + y ? kBlue : kMagenta; })));
    const QImage shot = captured(owner, button);
    ASSERT_EQ(shot.size(), QSize(100, 50));
    QRect blue;
    int count = 0;
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (shot.pixel(x, y) == kBlue) {
                blue |= QRect(x, y, 1, 1);
                ++count;
            }
        }
    }
    EXPECT_EQ(blue, QRect(6, 6, 88, 38));
    EXPECT_EQ(count, 88 * 38 - 8 * 2);
}

// A picture whose transparent colour (its top-left pixel, magenta) lies
// also inside it, centred inside the frame at its own size.
QImage maskedPicture()
{
    return pictureOf(24, 16, [](int x, int y) {
        if ((x / 3 + y / 2) % 3 == 0)
            return kMagenta;
        return qRgb(x * 10, y * 15, 128);
    });
}

TYPED_TEST(CapturedPictures, TheTransparentCompositeIsNetpbms)
{
    for (const char* tool : {"pamcomp", "ppmcolormask"}) {
        if (!picturetest::toolPath(tool))
            TSQ_SKIP_OR_FAIL_WHEN_MISSING(tool << " (netpbm)");
    }
    Owner owner;
    TypeParam button(owner, 123, gui::POINT{20, 30}, gui::DIMENSION{60, 40}, {}, {}, 5);
    button.SETSTRETCH(false, false, true);
    const QImage under = captured(owner, button);
    const QImage picture = maskedPicture();
    button.setImage(bitmapOf(picture));
    const QImage shot = captured(owner, button);

    testsupport::TempDir dir;
    const auto file
        = [&dir](const char* name) { return QString::fromStdString((dir.path() / name).string()); };
    ASSERT_TRUE(under.save(file("under.ppm"), "PPM"));
    ASSERT_TRUE(picture.save(file("picture.ppm"), "PPM"));
    const picturetest::ToolRun mask = picturetest::runTool("ppmcolormask", {"#ff00ff", file("picture.ppm")});
    ASSERT_EQ(mask.exitCode, 0) << mask.err.toStdString();
    {
        QFile out(file("mask.pbm"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(mask.out);
    }
    // The area is 48 x 28 from (6, 6): the picture's corner at (18, 12).
    const picturetest::ToolRun composite = picturetest::runTool("pamcomp",
        {"-alpha=" + file("mask.pbm"), "-xoff=18", "-yoff=12", file("picture.ppm"), file("under.ppm")});
    ASSERT_EQ(composite.exitCode, 0) << composite.err.toStdString();
    const QImage expected = QImage::fromData(composite.out, "PPM").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(expected.size(), shot.size());
    int differing = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            differing += shot.pixel(x, y) != expected.pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
    // Magenta shows what lies under the picture, the other colours are the
    // picture's own.
    EXPECT_EQ(shot.pixel(18, 12), under.pixel(18, 12));
    EXPECT_EQ(shot.pixel(21, 12), qRgb(30, 0, 128));
}

} // namespace
