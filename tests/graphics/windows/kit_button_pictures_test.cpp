// The kit buttons' pictures: where the picture goes (stretched, fitted into
// the shape, or centred and cut), the options SETSTRETCH sets on each
// button, which picture the face draws before or after the frame, the
// transparent colour, and a button too small for any picture.
#include "graphics/windows/gformpushbutton.h"
#include "graphics/windows/gtranspushbutton.h"
#include "graphics/windows/kit_button_picture.h"
#include "gui/drawing/bitmap.h"
#include "gui/drawing/icon.h"
#include "gui/windows/app_window.h"
#include "win/controls/standard_controls.h"
#include "win/gdi.h"
#include "win/resources/icons.h"
#include "win/test/gdi_recorder.h"
#include "win/window.h"
#include "win/window/window_geometry.h"

#include <QImage>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace kit_button_pictures_test {

using graphics::ButtonOutline;
using graphics::GFORMPUSHBUTTON;
using graphics::GTRANSPUSHBUTTON;
using graphics::KitShapedButton;
using graphics::PictureOptions;
using graphics::PicturePlacement;

constexpr win::COLORREF kPaper = 0x123456;
constexpr win::COLORREF kMagenta = win::RGB(255, 0, 255);

// The pixels of a bitmap, rows top down, as COLORREFs.
struct Pixels {
    int width = 0;
    int height = 0;
    std::function<win::COLORREF(int, int)> colour;
};

// A 32-bit bitmap of those pixels.
win::HBITMAP bitmapOf(const Pixels& pixels)
{
    std::vector<uint32_t> bits;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const win::COLORREF c = pixels.colour(x, y);
            bits.push_back(
                uint32_t(win::GetRValue(c)) << 16 | uint32_t(win::GetGValue(c)) << 8 | win::GetBValue(c));
        }
    }
    return win::CreateBitmap(pixels.width, pixels.height, 1, 32, bits.data());
}

// Row r of the picture in a colour of its own.
win::COLORREF rowColour(int r)
{
    return win::RGB(win::BYTE(10 + 7 * r), win::BYTE(200 - 5 * r), 60);
}

// ---- Where the picture goes -------------------------------------------------

struct PlaceCase {
    const char* name;
    ButtonOutline outline;
    PictureOptions options;
    int inset;
    int pictureWidth;
    int pictureHeight;
    std::optional<PicturePlacement> expected;
};

class PlacePicture : public testing::TestWithParam<PlaceCase> { };

TEST_P(PlacePicture, AreaAndSource)
{
    const PlaceCase& c = GetParam();
    const std::optional<PicturePlacement> at
        = graphics::placePicture(c.outline, c.options, c.inset, c.pictureWidth, c.pictureHeight);
    ASSERT_EQ(at.has_value(), c.expected.has_value());
    if (!at)
        return;
    const PicturePlacement& e = *c.expected;
    EXPECT_EQ((std::vector<int>{at->x, at->y, at->width, at->height}),
        (std::vector<int>{e.x, e.y, e.width, e.height}));
    EXPECT_EQ((std::vector<int>{at->sourceX, at->sourceY, at->sourceWidth, at->sourceHeight}),
        (std::vector<int>{e.sourceX, e.sourceY, e.sourceWidth, e.sourceHeight}));
    EXPECT_EQ(at->stretched, e.stretched);
}

constexpr PictureOptions kStretchFit{true, true, true};
constexpr PictureOptions kStretchOnly{true, false, true};
constexpr PictureOptions kCentred{false, true, true};
constexpr ButtonOutline kRect100{100, 50, 5, 10};

// The fitted margins: inset − 2 plus (s − √(s²/2)) / 2 of the ellipse's sides,
// or of the corner ellipse stretched to the button's proportions (f = 0.9
// for 100 × 50 with corner 10: sides 11.1 and 9), rounded half away from 0.
INSTANTIATE_TEST_SUITE_P(Kit, PlacePicture,
    testing::Values(PlaceCase{"RectangleStretchedWithFit", kRect100, kStretchFit, 6, 32, 32,
                        PicturePlacement{6, 6, 88, 38, 0, 0, 32, 32, true}},
        PlaceCase{"RectangleStretchedWithoutFit", kRect100, kStretchOnly, 6, 32, 32,
            PicturePlacement{6, 6, 88, 38, 0, 0, 32, 32, true}},
        PlaceCase{"LargerThanTheAreaShowsItsMiddleRows", {80, 20, 5, 10}, kCentred, 2, 32, 32,
            PicturePlacement{24, 2, 32, 16, 0, 8, 32, 16, false}},
        PlaceCase{"SmallerThanTheAreaIsCentred", {80, 20, 5, 10}, kCentred, 6, 10, 4,
            PicturePlacement{35, 8, 10, 4, 0, 0, 10, 4, false}},
        PlaceCase{"HalvesGoAwayFromZero", {80, 20, 5, 10}, kCentred, 6, 9, 5,
            PicturePlacement{36, 8, 9, 5, 0, 0, 9, 5, false}},
        PlaceCase{"WiderThanTheAreaAtAHalf", {80, 20, 5, 10}, kCentred, 6, 71, 3,
            PicturePlacement{6, 9, 68, 3, 2, 0, 68, 3, false}},
        PlaceCase{"CentredIgnoresTheFit", {100, 50, 1, 10}, kCentred, 6, 200, 200,
            PicturePlacement{6, 6, 88, 38, 56, 81, 88, 38, false}},
        PlaceCase{"EllipseFitted", {100, 50, 1, 10}, kStretchFit, 6, 32, 32,
            PicturePlacement{19, 11, 62, 28, 0, 0, 32, 32, true}},
        PlaceCase{"EllipseWithoutFit", {100, 50, 1, 10}, kStretchOnly, 6, 32, 32,
            PicturePlacement{6, 6, 88, 38, 0, 0, 32, 32, true}},
        PlaceCase{"RoundedFitted", {100, 50, 0, 10}, kStretchFit, 6, 32, 32,
            PicturePlacement{6, 5, 88, 40, 0, 0, 32, 32, true}},
        PlaceCase{"NarrowRoundedFitted", {8, 20, 0, 10}, kStretchFit, 2, 4, 4,
            PicturePlacement{1, 3, 6, 14, 0, 0, 4, 4, true}},
        PlaceCase{"EllipseFittedUnderTheFrame", {100, 50, 1, 10}, kStretchFit, 2, 32, 32,
            PicturePlacement{15, 7, 70, 36, 0, 0, 32, 32, true}},
        // A button smaller than twice its inset has no area: no picture,
        // rather than a copy with a negative, mirroring extent.
        PlaceCase{"NoAreaStretched", {10, 30, 5, 10}, kStretchOnly, 6, 8, 8, std::nullopt},
        PlaceCase{"NoAreaCentred", {30, 10, 5, 10}, kCentred, 6, 8, 8, std::nullopt},
        PlaceCase{"AnAreaOfNothing", {12, 30, 5, 10}, kCentred, 6, 8, 8, std::nullopt},
        PlaceCase{"NoAreaFitted", {10, 10, 1, 10}, kStretchFit, 6, 8, 8, std::nullopt},
        PlaceCase{"NoPicture", kRect100, kStretchFit, 6, 0, 8, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- SETSTRETCH ---------------------------------------------------------------

class Owner : public gui::TOPAPPWINDOW {
public:
    Owner() { win::MoveWindow(HANDLE(), 0, 0, 300, 200, win::FALSE); }
};

struct StretchCase {
    const char* name;
    std::vector<rt::Usual> arguments;
    PictureOptions trans;
    PictureOptions form;
};

template<class Button> PictureOptions afterSetStretch(gui::WINDOW& owner, const std::vector<rt::Usual>& args)
{
    Button button(owner, 123, gui::POINT{20, 30}, gui::DIMENSION{80, 20});
    const PictureOptions fresh = button.pictureOptions();
    EXPECT_TRUE(fresh.stretch && fresh.fitForm && fresh.imageInside) << "all on after construction";
    const auto arg = [&args](size_t i) { return i < args.size() ? args[i] : rt::Usual(); };
    button.SETSTRETCH(arg(0), arg(1), arg(2));
    return button.pictureOptions();
}

std::vector<bool> flags(const PictureOptions& o)
{
    return {o.stretch, o.fitForm, o.imageInside};
}

TEST(SetStretch, EachButtonReadsItsArgumentsItsOwnWay)
{
    // Logic values agree; anything else is on for the transparent button's
    // first two options and off for the shaped button's.
    const std::vector<StretchCase> cases = {
        {"logic", {false, false, true}, {false, false, true}, {false, false, true}},
        {"all true", {true, true, true}, {true, true, true}, {true, true, true}},
        {"all false", {false, false, false}, {false, false, false}, {false, false, false}},
        {"none", {}, {true, true, false}, {false, false, false}},
        {"not logic", {1, "TRUE", 1}, {true, true, false}, {false, false, false}},
        {"mixed", {true, rt::Usual(), false}, {true, true, false}, {true, false, false}},
    };
    Owner owner;
    for (const StretchCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(flags(afterSetStretch<GTRANSPUSHBUTTON>(owner, c.arguments)), flags(c.trans));
        EXPECT_EQ(flags(afterSetStretch<GFORMPUSHBUTTON>(owner, c.arguments)), flags(c.form));
    }
}

TEST(SetStretch, DoesNotRepaint)
{
    Owner owner;
    GFORMPUSHBUTTON button(owner, 123, gui::POINT{20, 30}, gui::DIMENSION{80, 20});
    win::ValidateRect(button.HANDLE(), nullptr);
    button.SETSTRETCH(false, false, false);
    win::RECT dirty;
    EXPECT_FALSE(win::GetUpdateRect(button.HANDLE(), &dirty, win::FALSE));
}

// ---- The face's pictures --------------------------------------------------------

// The face painted on the button's DC over paper: the GDI calls and the
// pixels, read back from the DC.
struct Face {
    std::vector<std::string> calls;
    QImage pixels;

    win::COLORREF at(int x, int y) const
    {
        const QRgb p = pixels.pixel(x, y);
        return win::RGB(win::BYTE(qRed(p)), win::BYTE(qGreen(p)), win::BYTE(qBlue(p)));
    }
    int count(win::COLORREF colour) const
    {
        int n = 0;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x)
                n += at(x, y) == colour;
        }
        return n;
    }
    // The box of every pixel of that colour; empty when there is none.
    win::RECT box(win::COLORREF colour) const
    {
        win::RECT r{pixels.width(), pixels.height(), 0, 0};
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                if (at(x, y) == colour)
                    r = {std::min<win::LONG>(r.left, x), std::min<win::LONG>(r.top, y),
                        std::max<win::LONG>(r.right, x + 1), std::max<win::LONG>(r.bottom, y + 1)};
            }
        }
        return r.right ? r : win::RECT{};
    }
    // Where the first and the last call of those names lie among the
    // calls; -1: none.
    std::vector<int> indexes(const std::vector<std::string>& names) const
    {
        std::vector<int> found;
        for (size_t i = 0; i < calls.size(); ++i) {
            for (const std::string& name : names) {
                if (calls[i].rfind(name + "(", 0) == 0)
                    found.push_back(static_cast<int>(i));
            }
        }
        return found;
    }
    int indexOf(const std::vector<std::string>& names) const
    {
        const std::vector<int> found = indexes(names);
        return found.empty() ? -1 : found.front();
    }
    int lastIndexOf(const std::vector<std::string>& names) const
    {
        const std::vector<int> found = indexes(names);
        return found.empty() ? -1 : found.back();
    }
};

Face paintedFace(KitShapedButton& button)
{
    const win::HWND hwnd = button.HANDLE();
    const win::HDC hdc = win::GetDC(hwnd);
    const auto [w, h] = button.SIZE();
    const win::HBRUSH paper = win::CreateSolidBrush(kPaper);
    const win::RECT all{0, 0, w, h};
    win::FillRect(hdc, &all, paper);
    win::DeleteObject(paper);
    Face face;
    {
        win::test::GdiRecorder recorder(hdc);
        button.paintFace(hdc);
        face.calls = recorder.texts();
    }
    face.pixels = QImage(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const win::COLORREF c = win::GetPixel(hdc, x, y);
            face.pixels.setPixel(x, y, qRgb(win::GetRValue(c), win::GetGValue(c), win::GetBValue(c)));
        }
    }
    win::ReleaseDC(hwnd, hdc);
    return face;
}

const std::vector<std::string> kBlits = {"BitBlt", "StretchBlt"};
const std::vector<std::string> kOutlines = {"RoundRect", "Ellipse", "Rectangle"};

template<class Button> class KitPictures : public testing::Test { };
using ButtonTypes = testing::Types<GTRANSPUSHBUTTON, GFORMPUSHBUTTON>;
TYPED_TEST_SUITE(KitPictures, ButtonTypes);

// A 100 x 50 rectangle with a stretched bitmap inside: the whole bitmap
// fills 6, 6, 88 x 38, its magenta top-left pixel (4 x 2 pixels large
// there) showing what lies under it.
TYPED_TEST(KitPictures, AStretchedBitmapInsideFillsTheAreaLessItsInset)
{
    static constexpr win::COLORREF kBlue = win::RGB(0, 0, 255);
    Owner owner;
    TypeParam button(owner, 123, gui::POINT{20, 30}, gui::DIMENSION{100, 50}, {}, {}, 5);
    const win::COLORREF under = paintedFace(button).at(50, 25);
    button.setImage(std::make_shared<gui::BITMAP>(
        bitmapOf({22, 19, [](int x, int y) { return x == 0 && y == 0 ? kMagenta : kBlue; }})));
    for (const bool fit : {true, false}) {
        button.SETSTRETCH(true, fit, true);
        const Face face = paintedFace(button);
        const win::RECT box = face.box(kBlue);
        EXPECT_EQ(
            (std::vector<long>{box.left, box.top, box.right, box.bottom}), (std::vector<long>{6, 6, 94, 44}));
        EXPECT_EQ(face.count(kBlue), 88 * 38 - 4 * 2);
        EXPECT_EQ(face.at(6, 6), under);
        EXPECT_EQ(face.at(9, 7), under);
        EXPECT_EQ(face.count(kMagenta), 0);
        EXPECT_GT(face.indexOf(kBlits), face.lastIndexOf(kOutlines)) << "after the frame";
    }
}

// An 80 x 20 rectangle with a 32 x 32 bitmap under the frame, not
// stretched: rows 8 to 23 at x 24, y 2, cut only by the outer region.
TYPED_TEST(KitPictures, ACentredBitmapUnderTheFrameShowsItsMiddleRows)
{
    Owner owner;
    TypeParam button(owner, 123, gui::POINT{20, 30}, gui::DIMENSION{80, 20}, {}, {}, 5);
    button.setImage(
        std::make_shared<gui::BITMAP>(bitmapOf({32, 32, [](int, int y) { return rowColour(y); }})));
    button.SETSTRETCH(false, false, false);
    const Face face = paintedFace(button);
    for (int j = 0; j < 16; ++j) {
        for (const int x : {24, 40, 55})
            EXPECT_EQ(face.at(x, 2 + j), rowColour(8 + j)) << "row " << j << ", x " << x;
        EXPECT_NE(face.at(23, 2 + j), rowColour(8 + j));
        EXPECT_NE(face.at(56, 2 + j), rowColour(8 + j));
    }
    // The shaped button fills its shape first; the frame's outlines follow.
    EXPECT_LT(face.lastIndexOf(kBlits), face.lastIndexOf(kOutlines)) << "before the frame";
}

TYPED_TEST(KitPictures, AnIconIsDrawnInsideTheFrameWhateverTheOptions)
{
    // 8 x 6 red pixels, the top-left one transparent.
    static const char* const kIcon[] = {"8 6 2 1", ". c None", "r c #FF0000", ".rrrrrrr", "rrrrrrrr",
        "rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr"};
    class XpmIcon : public gui::ICON {
    public:
        XpmIcon() { setHandle(win::CreateIconFromXpm(kIcon)); }
    };
    constexpr win::COLORREF kRed = win::RGB(255, 0, 0);
    Owner owner;
    TypeParam button(owner, 123, gui::POINT{20, 30}, gui::DIMENSION{60, 40}, {}, {}, 5);
    const win::COLORREF under = paintedFace(button).at(26, 17);
    button.setImage(std::make_shared<XpmIcon>());
    button.SETSTRETCH(false, false, false);
    // The area is 48 x 28 from (6, 6): the icon's corner at (26, 17).
    const Face face = paintedFace(button);
    EXPECT_EQ(face.count(kRed), 47);
    const win::RECT box = face.box(kRed);
    EXPECT_EQ(
        (std::vector<long>{box.left, box.top, box.right, box.bottom}), (std::vector<long>{26, 17, 34, 23}));
    EXPECT_EQ(face.at(26, 17), under);
    EXPECT_GT(face.indexOf(kBlits), face.lastIndexOf(kOutlines));
}

// Which picture the face draws for the style bits, the kind of IMAGE and
// where the options put a bitmap.
struct ChoiceCase {
    const char* name;
    win::DWORD style; // BS_BITMAP and BS_ICON as they end up
    bool bitmapImage; // else an icon
    bool inside;
    bool drawn;
};

TEST(KitPictureChoice, StyleImageAndOptionsDecide)
{
    const std::vector<ChoiceCase> cases = {
        {"bitmap inside", win::BS_BITMAP, true, true, true},
        {"bitmap under the frame", win::BS_BITMAP, true, false, true},
        {"bitmap without its style", win::BS_ICON, true, true, false},
        {"icon without its style", win::BS_BITMAP, false, false, false},
        {"icon with both styles, the picture inside", win::BS_BITMAP | win::BS_ICON, false, true, false},
        {"icon with both styles, the picture under", win::BS_BITMAP | win::BS_ICON, false, false, true},
        {"no style", 0, true, true, false},
    };
    static const char* const kIcon[] = {"4 4 1 1", "b c #0000FF", "bbbb", "bbbb", "bbbb", "bbbb"};
    class XpmIcon : public gui::ICON {
    public:
        XpmIcon() { setHandle(win::CreateIconFromXpm(kIcon)); }
    };
    static constexpr win::COLORREF kBlue = win::RGB(0, 0, 255);
    Owner owner;
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        GFORMPUSHBUTTON button(owner, 123, gui::POINT{20, 30}, gui::DIMENSION{60, 40}, {}, {}, 5);
        if (c.bitmapImage)
            button.setImage(std::make_shared<gui::BITMAP>(
                bitmapOf({4, 4, [](int x, int y) { return x + y ? kBlue : kMagenta; }})));
        else
            button.setImage(std::make_shared<XpmIcon>());
        button.SETSTYLE(win::BS_BITMAP | win::BS_ICON, false);
        button.SETSTYLE(c.style, true);
        button.SETSTRETCH(false, false, c.inside);
        const Face face = paintedFace(button);
        EXPECT_EQ(face.count(kBlue) > 0, c.drawn);
        EXPECT_EQ(face.indexOf(kBlits) >= 0, c.drawn);
    }
}

// A button smaller than twice its inset has no picture area: nothing is
// copied, stretched or mirrored.
TYPED_TEST(KitPictures, ATooSmallButtonDrawsNoPicture)
{
    static constexpr win::COLORREF kBlue = win::RGB(0, 0, 255);
    struct Small {
        gui::DIMENSION size;
        bool inside;
        bool stretch;
    };
    Owner owner;
    for (const Small& s : {Small{{10, 30}, true, true}, Small{{30, 10}, true, false},
             Small{{3, 3}, false, true}, Small{{4, 12}, false, false}}) {
        SCOPED_TRACE(testing::Message() << s.size.width << " x " << s.size.height);
        TypeParam button(owner, 123, gui::POINT{20, 30}, s.size, {}, {}, 5);
        const Face without = paintedFace(button);
        button.setImage(std::make_shared<gui::BITMAP>(bitmapOf({16, 16, [](int, int) { return kBlue; }})));
        button.SETSTRETCH(s.stretch, false, s.inside);
        const Face face = paintedFace(button);
        EXPECT_EQ(face.indexOf(kBlits), -1);
        EXPECT_EQ(face.count(kBlue), 0);
        EXPECT_EQ(face.pixels, without.pixels);
    }
}

TYPED_TEST(KitPictures, AMissingOrUnreadableImageDrawsNothing)
{
    Owner owner;
    TypeParam button(owner, 123, gui::POINT{20, 30}, gui::DIMENSION{60, 40}, {}, {}, 5);
    const Face without = paintedFace(button);
    button.setImage(std::make_shared<gui::BITMAP>(bitmapOf({4, 4, [](int, int) { return 0xFF; }})));
    button.imageBitmap()->DESTROY();
    EXPECT_EQ(paintedFace(button).pixels, without.pixels) << "a deleted bitmap";
    button.SETSTYLE(win::BS_ICON, true);
    button.setImage(std::make_shared<gui::ICON>());
    EXPECT_EQ(paintedFace(button).pixels, without.pixels) << "an icon without a handle";
}

// A new picture repaints as any change of the face does: on an owner that
// is no kit window, the owner repaints the area under the button, so that
// nothing of the old picture shows through the new one's transparent pixels.
TEST(KitPictureRepaint, ANewPictureRepaintsTheOwnerUnderATransparentButton)
{
    Owner owner;
    GTRANSPUSHBUTTON button(owner, 123, gui::POINT{20, 30}, gui::DIMENSION{60, 40});
    ASSERT_FALSE(button.isKitOwner());
    win::ValidateRect(owner.HANDLE(), nullptr);
    win::ValidateRect(button.HANDLE(), nullptr);
    button.setImage(std::make_shared<gui::BITMAP>(bitmapOf({4, 4, [](int, int) { return kMagenta; }})));
    win::RECT dirty;
    EXPECT_TRUE(win::GetUpdateRect(owner.HANDLE(), &dirty, win::FALSE));
    EXPECT_TRUE(win::GetUpdateRect(button.HANDLE(), &dirty, win::FALSE));
}

} // namespace kit_button_pictures_test
