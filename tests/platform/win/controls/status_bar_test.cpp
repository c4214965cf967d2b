// The status bar control: its place at the bottom of its parent, its parts
// and texts, and its picture.
#include "control_places.h"
#include "controls_test_support.h"
#include "reference_picture.h"
#include "win/controls/status_bar.h"
#include "win/system/system_metrics.h"
#include "win/window/window_geometry.h"

#include <QImage>
#include <array>
#include <filesystem>

namespace {

using namespace controlstest;

// Each test starts with a status bar made as child 9 of the fixture's parent; the rectangle it is
// asked for is not where it ends, since the bar places itself along the bottom of that parent, as
// the placement tests check.
class StatusBar : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        bar = control(STATUSCLASSNAMEA, "", 0, {5, 5, 50, 50}, 9);
        ASSERT_NE(bar, nullptr);
    }

    // The parent's client rectangle, against which the bar's own place is computed.
    RECT parentClient() const
    {
        RECT client;
        GetClientRect(parent, &client);
        return client;
    }
    // The bar's rectangle in its parent's client area.
    RECT placeOfBar() const { return testsupport::windowPlace(bar); }
    // Asks for one part's rectangle and fails the test if the bar refuses; an out-of-range index
    // still returns the zeroed rectangle.
    RECT partRect(int index) const
    {
        RECT rect{};
        EXPECT_TRUE(
            SendMessageA(bar, SB_GETRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect)));
        return rect;
    }
    // The array's length becomes the number of parts, so a fixed-size array can never disagree
    // with the count sent.
    template<std::size_t N> BOOL setParts(const std::array<int, N>& rights)
    {
        return static_cast<BOOL>(SendMessageA(bar, SB_SETPARTS, N, reinterpret_cast<LPARAM>(rights.data())));
    }
    // The drawing type is ORed into the same wParam as the part index, so the index has to stay in
    // the low bits.
    BOOL setText(int index, const char* text, UINT type = 0)
    {
        return static_cast<BOOL>(SendMessageA(
            bar, SB_SETTEXTA, static_cast<WPARAM>(index) | type, reinterpret_cast<LPARAM>(text)));
    }
    // The buffer is one longer than the length reported and filled with '#', so the check on its
    // last character proves the bar wrote its terminating zero. The answer of SB_GETTEXTA must
    // equal SB_GETTEXTLENGTHA's, with the length in the low word and the drawing type in the high
    // word.
    std::string textOf(int index, UINT* type = nullptr) const
    {
        const auto lengthAndType
            = static_cast<DWORD>(SendMessageA(bar, SB_GETTEXTLENGTHA, static_cast<WPARAM>(index), 0));
        std::string text(LOWORD(lengthAndType) + 1, '#');
        const auto got = static_cast<DWORD>(SendMessageA(
            bar, SB_GETTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data())));
        EXPECT_EQ(got, lengthAndType);
        EXPECT_EQ(text.back(), '\0');
        text.pop_back();
        if (type)
            *type = HIWORD(got);
        return text;
    }
    // The bar's own pixels.
    QImage picture()
    {
        // Settling before the forced repaint means the surface is read only after everything
        // pending on the bar has been handled.
        settle();
        repaintNow(bar);
        return dynamic_cast<WinWidget*>(widgetOf(bar))->surface();
    }

    HWND bar = nullptr;
};

TEST_F(StatusBar, IsAStandardClassFromTheStart)
{
    WNDCLASSA info;
    ASSERT_TRUE(GetClassInfoA(nullptr, "MSCTLS_STATUSBAR32", &info));
    // Unregistering must fail, so the class stays registered for the whole process.
    EXPECT_FALSE(UnregisterClassA(STATUSCLASSNAMEA, nullptr));
}

TEST_F(StatusBar, LiesAtTheBottomOfItsParentAsHighAsAMenuBar)
{
    const RECT client = parentClient();
    // If the client area is 300 high and a menu bar 20, the expected place runs from y 280 to 300
    // across the full width.
    const int height = GetSystemMetrics(SM_CYMENU);
    EXPECT_EQ(placeOfBar(), (RECT{0, client.bottom - height, client.right, client.bottom}));
}

TEST_F(StatusBar, FollowsItsParentWhenTheParentForwardsItsSize)
{
    MoveWindow(parent, 10, 20, 400, 300, TRUE);
    // The parent has not forwarded its WM_SIZE yet: the bar stays.
    EXPECT_NE(placeOfBar().right, parentClient().right);

    // The bar ignores the size in lParam and measures its parent again, so a WM_SIZE with zeros is
    // enough.
    SendMessageA(bar, WM_SIZE, 0, 0);

    const RECT client = parentClient();
    EXPECT_EQ(
        placeOfBar(), (RECT{0, client.bottom - GetSystemMetrics(SM_CYMENU), client.right, client.bottom}));
}

TEST_F(StatusBar, PartsReachToTheirRightEdgesWithAGapBetween)
{
    RECT client;
    GetClientRect(bar, &client);
    // One part to the right edge at first.
    EXPECT_EQ(SendMessageA(bar, SB_GETPARTS, 0, 0), 1);
    // The single part starts two pixels below the bar's top, the same offset every part rectangle
    // below keeps.
    EXPECT_EQ(partRect(0), (RECT{0, 2, client.right, client.bottom}));

    ASSERT_TRUE(setParts(std::array{100, 180, -1}));

    std::array<int, 4> rights{7, 7, 7, 7};
    // The slots start at 7, so the fourth one still holding 7 proves only three were written.
    EXPECT_EQ(SendMessageA(bar, SB_GETPARTS, rights.size(), reinterpret_cast<LPARAM>(rights.data())), 3);
    EXPECT_EQ(rights, (std::array{100, 180, -1, 7}));
    EXPECT_EQ(partRect(0), (RECT{0, 2, 100, client.bottom}));
    // Each part after the first starts two pixels past the previous right edge: 100 gives 102 and
    // 180 gives 182. The right edge of -1 stretches the last part to the client's right.
    EXPECT_EQ(partRect(1), (RECT{102, 2, 180, client.bottom}));
    EXPECT_EQ(partRect(2), (RECT{182, 2, client.right, client.bottom}));
    RECT untouched{1, 2, 3, 4};
    // An index past the last part fails and leaves the caller's rectangle as it was.
    EXPECT_FALSE(SendMessageA(bar, SB_GETRECT, 3, reinterpret_cast<LPARAM>(&untouched)));
    EXPECT_EQ(untouched, (RECT{1, 2, 3, 4}));
}

TEST_F(StatusBar, RefusesANumberOfPartsItCannotHave)
{
    ASSERT_TRUE(setParts(std::array{50, -1}));
    std::array<int, SB_MAXPARTS + 1> many{};
    many.fill(-1);
    // Zero parts, more than SB_MAXPARTS, and a null array are each refused, and the two parts set
    // first stay in place.
    EXPECT_FALSE(SendMessageA(bar, SB_SETPARTS, 0, reinterpret_cast<LPARAM>(many.data())));
    EXPECT_FALSE(setParts(many));
    EXPECT_FALSE(SendMessageA(bar, SB_SETPARTS, 2, 0));
    EXPECT_EQ(SendMessageA(bar, SB_GETPARTS, 0, 0), 2);
    // Exactly SB_MAXPARTS is accepted.
    EXPECT_TRUE(SendMessageA(bar, SB_SETPARTS, SB_MAXPARTS, reinterpret_cast<LPARAM>(many.data())));
}

TEST_F(StatusBar, KeepsATextAndItsDrawingTypePerPart)
{
    ASSERT_TRUE(setParts(std::array{100, 180, -1}));
    EXPECT_TRUE(setText(0, "Ready"));
    EXPECT_TRUE(setText(1, "01.02.2024", SBT_POPOUT));
    // A null text is accepted and reads back as empty.
    EXPECT_TRUE(setText(2, nullptr, SBT_NOBORDERS));
    EXPECT_FALSE(setText(3, "nowhere"));

    // 99 is a sentinel, so the type reading 0 proves textOf wrote it.
    UINT type = 99;
    EXPECT_EQ(textOf(0, &type), "Ready");
    EXPECT_EQ(type, 0u);
    EXPECT_EQ(textOf(1, &type), "01.02.2024");
    EXPECT_EQ(type, SBT_POPOUT);
    EXPECT_EQ(textOf(2, &type), "");
    EXPECT_EQ(type, SBT_NOBORDERS);
    // A part that does not exist has length 0, and its text request copies nothing into the
    // buffer.
    EXPECT_EQ(SendMessageA(bar, SB_GETTEXTLENGTHA, 3, 0), 0);
    char untouched[] = "x";
    EXPECT_EQ(SendMessageA(bar, SB_GETTEXTA, 3, reinterpret_cast<LPARAM>(untouched)), 0);
    EXPECT_STREQ(untouched, "x");

    // Fewer parts keep the texts of those that remain; new parts are empty.
    ASSERT_TRUE(setParts(std::array{100}));
    ASSERT_TRUE(setParts(std::array{100, -1}));
    EXPECT_EQ(textOf(0), "Ready");
    EXPECT_EQ(textOf(1), "");

    // The window text is part 0's.
    SetWindowTextA(bar, "Busy");
    EXPECT_EQ(textOf(0), "Busy");
}

// Three parts, one of each drawing type, with their texts.
TEST_F(StatusBar, PaintsItsPartsInTheClassicLook)
{
    ASSERT_TRUE(setParts(std::array{100, 180, -1}));
    setText(0, "Ready");
    setText(1, "01.02.2024", SBT_POPOUT);
    setText(2, "12:34:56", SBT_NOBORDERS);
    // The parent is resized and the size forwarded, so the bar is 260 pixels wide and at the
    // bottom before it is painted.
    MoveWindow(parent, 10, 20, 260, 120, TRUE);
    SendMessageA(bar, WM_SIZE, 0, 0);

    const QImage shown = picture();
    // This `at` reads the bar's own surface in bar coordinates, not the screen.
    const auto at = [&shown](int x, int y) { return Canvas::colorAt(shown, x, y); };
    const COLORREF face = sysColor(COLOR_BTNFACE);
    const COLORREF shadow = sysColor(COLOR_BTNSHADOW);
    const COLORREF light = sysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF ink = sysColor(COLOR_BTNTEXT);
    const int bottom = shown.height() - 1;
    const int right = shown.width() - 1;

    // Face above the parts and in the gaps between them.
    for (int x = 0; x <= right; ++x)
        EXPECT_EQ(at(x, 1), face) << x;
    EXPECT_EQ(at(100, 10), face);
    EXPECT_EQ(at(181, 10), face);
    // The sunken part: shadow above and left, light below and right.
    EXPECT_EQ(at(0, 2), shadow);
    EXPECT_EQ(at(0, bottom - 1), shadow);
    EXPECT_EQ(at(99, 2), light);
    EXPECT_EQ(at(50, bottom), light);
    // The raised part the other way round.
    EXPECT_EQ(at(102, 2), light);
    EXPECT_EQ(at(102, bottom - 1), light);
    EXPECT_EQ(at(179, 5), shadow);
    EXPECT_EQ(at(140, bottom), shadow);
    // No frame around the third.
    EXPECT_EQ(at(182, 2), face);
    EXPECT_EQ(at(right, bottom), face);

    // Each text lies inside its part's frame, after the indent, and only
    // there; nothing but face, frame and ink anywhere.
    struct Box {
        int left, right;
    };
    // Each box is the part with three pixels cut from either side: part 0 spans 0 to 100, so 3 to
    // 97; part 1 spans 102 to 180, so 105 to 177. The third box ends at `right` exclusive, so its
    // last column stays out.
    const std::array<Box, 3> inside{Box{3, 97}, Box{105, 177}, Box{185, right}};
    for (const Box& box : inside) {
        int inkInBox = 0;
        for (int y = 3; y < bottom; ++y) {
            for (int x = box.left; x < box.right; ++x)
                inkInBox += at(x, y) == ink;
        }
        // More than ten ink pixels per box shows that each part drew some text.
        EXPECT_GT(inkInBox, 10) << box.left;
    }
    // Every pixel is checked: ink only inside a text box, and anything else only face, shadow or
    // light, so no blended colour may appear anywhere.
    for (int y = 0; y <= bottom; ++y) {
        for (int x = 0; x <= right; ++x) {
            const COLORREF pixel = at(x, y);
            const bool inText = std::any_of(inside.begin(), inside.end(), [x, y, bottom](const Box& box) {
                return x >= box.left && x < box.right && y > 2 && y < bottom;
            });
            if (pixel == ink)
                EXPECT_TRUE(inText) << x << "," << y;
            else
                EXPECT_TRUE(pixel == face || pixel == shadow || pixel == light) << x << "," << y;
        }
    }

    // The reference is compared with the picture, and a differing picture's file name under
    // TSQ_WIN_DIFFERING_DIR follows the reference's name.
    const testsupport::ReferencePicture reference{TSQ_WIN_REFERENCE_DIR, "status_bar_parts.png", true};
    const testsupport::PictureVerdict verdict = testsupport::compareOrUpdateReference(
        shown, reference, std::filesystem::path(TSQ_WIN_DIFFERING_DIR) / reference.name);
    EXPECT_TRUE(verdict.matches) << verdict.report;
}

} // namespace
