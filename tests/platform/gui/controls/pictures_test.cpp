// The library's pictures: predefined icons, bitmaps from resources, the fixed
// bitmap that takes its bitmap's size, and the fixed text's plain draw style.
#include "gui/controls/fixed_bitmap.h"
#include "gui/drawing/bitmap.h"
#include "gui/drawing/icon.h"
#include "gui/windows/app_window.h"
#include "gui/windows/control.h"
#include "win/controls/static_control.h"
#include "win/gdi.h"
#include "win/resources/icons.h"
#include "win/resources/module_resources.h"
#include "win/window.h"
#include "win/window/window_geometry.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Red on the left, blue on the right.
const char* const kHalves[] = {
    "6 4 2 1",
    "r c #FF0000",
    "b c #0000FF",
    "rrrbbb",
    "rrrbbb",
    "rrrbbb",
    "rrrbbb",
};

// Adds the red-and-blue XPM as the bitmap resource "bmpGuiHalves" only when the program does not
// already have it, so tests that each call this share a single resource.
void addPicture()
{
    if (!win::FindResourceA(nullptr, "bmpGuiHalves", win::RT_BITMAP)) {
        ASSERT_TRUE(win::AddBitmapResourceFromXpm("bmpGuiHalves", kHalves, 8));
    }
}

// Runs the event loop several times so that pending moves, resizes and paints reach the owner
// before its pixels are read.
void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The pixels a control drew on its owner, counted from its top-left corner.
class OwnerPixels {
public:
    // m_hdc's initializer reads m_owner, which works because m_owner is declared first. The
    // control's screen top-left is turned into owner client coordinates, so at(0, 0) is the
    // control's own top-left pixel.
    OwnerPixels(const gui::WINDOW& owner, const gui::WINDOW& control)
        : m_owner(owner.HANDLE())
        , m_hdc(win::GetDC(m_owner))
    {
        win::RECT box;
        win::GetWindowRect(control.HANDLE(), &box);
        m_origin = {box.left, box.top};
        win::ScreenToClient(m_owner, &m_origin);
    }
    // Releases the DC taken in the constructor. With copying deleted, this happens exactly once
    // per DC.
    ~OwnerPixels() { win::ReleaseDC(m_owner, m_hdc); }
    OwnerPixels(const OwnerPixels&) = delete;
    OwnerPixels& operator=(const OwnerPixels&) = delete;

    win::COLORREF at(int x, int y) const { return win::GetPixel(m_hdc, m_origin.x + x, m_origin.y + y); }
    // Counts pixels exactly equal to colour in rows top up to bottom (excluded) and columns 0 to
    // width (excluded), measured from the control's corner. For example, (0, 60, 100) checks 6000
    // pixels.
    int count(win::COLORREF colour, int top, int bottom, int width) const
    {
        int found = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < width; ++x)
                found += at(x, y) == colour ? 1 : 0;
        return found;
    }

private:
    win::HWND m_owner;
    win::HDC m_hdc;
    win::POINT m_origin;
};

TEST(Pictures, PredefinedIconsAreTheSystemsIcons)
{
    struct Case {
        int number;
        win::LPCSTR system; // null: no icon
    };
    const Case cases[] = {
        {gui::ICONAPPLICATION, win::IDI_APPLICATION},
        {gui::ICONHAND, win::IDI_HAND},
        {gui::ICONQUESTIONMARK, win::IDI_QUESTION},
        {4, win::IDI_EXCLAMATION}, // the caption icon of the note windows
        {gui::ICONASTERISK, win::IDI_ASTERISK},
        {0, nullptr},
        {6, nullptr},
    };
    // Numbers 1 to 5 map to system icons. The 0 and 6 cases expect a null handle.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.number);
        const gui::ICON icon(each.number);
        EXPECT_EQ(icon.handle(), each.system ? win::LoadIconA(nullptr, each.system) : nullptr);
    }
}

TEST(Pictures, ABitmapComesFromTheProgramsResourceOfItsName)
{
    addPicture();
    // The resource was added as "bmpGuiHalves", yet the upper-case name still finds it. An unknown
    // name gives a null handle and a 0 by 0 size.
    const gui::BITMAP found("BMPGUIHALVES");
    EXPECT_NE(found.HANDLE(), nullptr);
    EXPECT_EQ(found.SIZE(), (gui::DIMENSION{6, 4}));

    const gui::BITMAP missing("bmpNowhere");
    EXPECT_EQ(missing.HANDLE(), nullptr);
    EXPECT_EQ(missing.SIZE(), (gui::DIMENSION{0, 0}));
}

TEST(Pictures, AFixedBitmapTakesItsBitmapsSizeAndShowsIt)
{
    addPicture();
    gui::TOPAPPWINDOW owner;
    win::MoveWindow(owner.HANDLE(), 0, 0, 200, 150, win::FALSE);
    owner.SHOW();
    // The control is made 0 by 0. SETBITMAP then gives it the bitmap's 6 by 4.
    gui::FIXEDBITMAP picture(owner, 2376, gui::POINT{0, 0}, gui::DIMENSION{0, 0});
    auto bitmap = std::make_shared<gui::BITMAP>("bmpGuiHalves");

    picture.SETBITMAP(bitmap);
    picture.setOrigin({20, 30});
    settle();

    EXPECT_EQ(picture.SIZE(), (gui::DIMENSION{6, 4}));
    EXPECT_EQ(picture.ORIGIN(), (gui::POINT{20, 30}));
    const OwnerPixels pixels(owner, picture);
    // Each XPM row is "rrrbbb", so columns 0 to 2 are red and columns 3 to 5 are blue, in every
    // one of the 4 rows.
    EXPECT_EQ(pixels.at(0, 0), win::RGB(255, 0, 0));
    EXPECT_EQ(pixels.at(2, 3), win::RGB(255, 0, 0));
    EXPECT_EQ(pixels.at(3, 0), win::RGB(0, 0, 255));
    EXPECT_EQ(pixels.at(5, 3), win::RGB(0, 0, 255));

    // The control keeps its bitmap alive while it shows it.
    const std::weak_ptr<gui::BITMAP> first = bitmap;
    // The test drops its own reference, so only the control's copy keeps the first bitmap alive.
    // Setting a new bitmap releases that copy.
    bitmap.reset();
    EXPECT_FALSE(first.expired());
    picture.SETBITMAP(std::make_shared<gui::BITMAP>("bmpGuiHalves"));
    EXPECT_TRUE(first.expired());
}

TEST(Pictures, ThePlainDrawStyleShowsAmpersandsAndBreaksAtLineFeeds)
{
    gui::TOPAPPWINDOW owner;
    win::MoveWindow(owner.HANDLE(), 0, 0, 300, 200, win::FALSE);
    owner.SHOW();
    const win::COLORREF ink = win::RGB(0, 0, 0);
    constexpr int kWidth = 100;
    // With prefix handling, "&&" draws a single ampersand. The plain style draws both, which
    // doubles the black pixels counted.
    gui::FIXEDTEXT label(owner, 1230, gui::POINT{10, 10}, gui::DIMENSION{kWidth, 60}, "&&");
    settle();
    const OwnerPixels pixels(owner, label);
    const int prefixed = pixels.count(ink, 0, 60, kWidth);
    ASSERT_GT(prefixed, 0);

    label.SETDRAWSTYLE(gui::DRAWSTYLE_PLAINTEXT, true);
    settle();
    EXPECT_TRUE(label.style() & win::SS_NOPREFIX);
    EXPECT_EQ(pixels.count(ink, 0, 60, kWidth), 2 * prefixed) << "both ampersands show";

    // Two lines of the same text: the second has as much ink as the first.
    label.setCaption("A&B\nA&B");
    settle();
    // The line height comes from the font actually set on the label. The second line's ink is then
    // counted in the band from line to 2 * line.
    win::TEXTMETRICA metrics;
    const win::HDC hdc = win::GetDC(label.HANDLE());
    win::SelectObject(
        hdc, reinterpret_cast<win::HGDIOBJ>(win::SendMessageA(label.HANDLE(), win::WM_GETFONT, 0, 0)));
    win::GetTextMetricsA(hdc, &metrics);
    win::ReleaseDC(label.HANDLE(), hdc);
    const int line = metrics.tmHeight;
    const int first = pixels.count(ink, 0, line, kWidth);
    EXPECT_GT(first, 0);
    EXPECT_EQ(pixels.count(ink, line, 2 * line, kWidth), first);
    // Nothing is drawn below the second line.
    EXPECT_EQ(pixels.count(ink, 2 * line, 60, kWidth), 0);

    label.SETDRAWSTYLE(gui::DRAWSTYLE_PLAINTEXT, false);
    EXPECT_FALSE(label.style() & win::SS_NOPREFIX);
}

} // namespace
