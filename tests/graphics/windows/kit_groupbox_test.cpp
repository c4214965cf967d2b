// The transparent group box and fixed icon on an owner that paints itself
// green: their faces at the right pixels, the owner's colour everywhere
// else, their one-pixel windows, the caption and font changes, and the
// repaint request.
#include "graphics/windows/gtransfixedicon.h"
#include "graphics/windows/gtransgroupbox.h"
#include "graphics/windows/kit_messages.h"
#include "gui/windows/app_window.h"
#include "win/gdi.h"
#include "win/resources/icons.h"
#include "win/system/sound.h"
#include "win/system/system_colors.h"
#include "win/system/system_metrics.h"
#include "win/window.h"
#include "win/window/window_geometry.h"

#include <QCoreApplication>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace kit_groupbox_test {

using namespace win;

constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kRed = 0x0000FF;
constexpr int kOwnerWidth = 300;
constexpr int kOwnerHeight = 200;
// The group box covers W x H pixels from (kLeft, kTop) of the owner's canvas.
constexpr int kLeft = 20;
constexpr int kTop = 30;
constexpr int W = 200;
constexpr int H = 120;

// Runs a fixed twenty passes of processEvents rather than waiting on a condition, so the messages
// queued by SHOW, setCaption or RedrawWindow are handled before a test reads pixels.
void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// A frameless window that erases to green and asks its statics for no
// background, as the kit's transparent windows do.
class GreenOwner : public gui::TOPAPPWINDOW {
public:
    // `left` places the owner on the screen, so two owners can sit side by side without covering
    // each other; MoveWindow with FALSE sets the size without asking for a repaint, and SHOW
    // brings that later.
    explicit GreenOwner(int left = 0)
        : TOPAPPWINDOW(nullptr, WS_POPUP)
    {
        MoveWindow(HANDLE(), left, 0, kOwnerWidth, kOwnerHeight, FALSE);
    }

    LRESULT DISPATCH(gui::EVENT& event) override
    {
        // The erase fills the whole canvas green and returns nonzero so that no default erase
        // follows; every pixel the controls leave alone therefore reads as exactly kGreen.
        if (event.MESSAGE() == WM_ERASEBKGND) {
            const RECT all{0, 0, kOwnerWidth, kOwnerHeight};
            const HBRUSH green = CreateSolidBrush(kGreen);
            FillRect(reinterpret_cast<HDC>(event.WPARAM()), &all, green);
            DeleteObject(green);
            return 1;
        }
        // The hollow stock brush makes a static paint no background of its own, so its face lies
        // straight on the owner's green; a stock object is not deleted.
        if (event.MESSAGE() == WM_CTLCOLORSTATIC)
            return reinterpret_cast<LRESULT>(GetStockObject(HOLLOW_BRUSH));
        return TOPAPPWINDOW::DISPATCH(event);
    }

    // Pixels of the canvas, y downwards.
    COLORREF at(int x, int y) const
    {
        // Reads through a window DC, so it sees what is on the screen at that point: a pixel under
        // another window reads as that window's, which is why owners in one test never overlap.
        const HDC hdc = GetDC(HANDLE());
        const COLORREF colour = GetPixel(hdc, x, y);
        ReleaseDC(HANDLE(), hdc);
        return colour;
    }
    // Row by row, left to right, one GetPixel each, so two blocks of the same size compare element
    // by element.
    std::vector<COLORREF> block(int left, int top, int width, int height) const
    {
        std::vector<COLORREF> pixels;
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x)
                pixels.push_back(at(x, y));
        }
        return pixels;
    }
};

// A group box of the covered rectangle above, with a red caption.
std::unique_ptr<graphics::GTRANSGROUPBOX> groupBoxOn(GreenOwner& owner, const char* caption)
{
    // The origin is in canvas coordinates, y upwards, and names the bottom-left corner: 200 - 30 -
    // 120 = 50 puts the bottom 50 pixels above the owner's foot, so the top lies kTop = 30 below
    // the owner's top.
    auto box = std::make_unique<graphics::GTRANSGROUPBOX>(
        owner, 100, gui::POINT{kLeft, kOwnerHeight - kTop - H}, gui::DIMENSION{W, H});
    box->setTextColor(gui::COLOR(kRed));
    box->setCaption(caption);
    return box;
}

// Measures the caption in the box's own caption font in a memory DC, so the tests derive the frame
// from the font in use: cy / 2 is the row of the top line, e.g. 8 for a caption 16 pixels high.
SIZE captionExtent(const graphics::GTRANSGROUPBOX& box)
{
    const HDC hdc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(hdc, box.captionFont());
    const std::string caption = box.CAPTION();
    SIZE extent{0, 0};
    GetTextExtentPoint32A(hdc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    SelectObject(hdc, previous);
    DeleteDC(hdc);
    return extent;
}

// Left, top, right, bottom.
using Edges = std::array<LONG, 4>;

// GetWindowRect gives screen coordinates; mapping both corners into the owner's client area gives
// edges measured from the owner's top-left, like the canvas positions of the tests.
Edges rectInOwner(HWND hwnd, HWND owner)
{
    RECT rect;
    GetWindowRect(hwnd, &rect);
    POINT corners[2]{{rect.left, rect.top}, {rect.right, rect.bottom}};
    MapWindowPoints(nullptr, owner, corners, 2);
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

TEST(KitGroupBox, DrawsTheEtchedFrameOpenForTheCaptionAndNothingElse)
{
    GreenOwner owner;
    auto box = groupBoxOn(owner, "Grid files");
    owner.SHOW();
    settle();

    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const SIZE extent = captionExtent(*box);
    const int cx = extent.cx;
    const int m = extent.cy / 2;
    // The gap checks only mean something for a caption of some width; ten letters are wider than
    // 20 pixels.
    ASSERT_GT(cx, 20);
    // Pixels relative to the covered rectangle's top-left corner.
    const auto at = [&](int x, int y) { return owner.at(kLeft + x, kTop + y); };

    struct Pixel {
        const char* what;
        int x, y;
        COLORREF colour;
    };
    // The frame is etched: a shadow rectangle from (0, m) to (W - 1, H) and a highlight one pixel
    // right and down, from (1, m + 1) to (W, H + 1), so it reaches two pixels past W x H. The top
    // line leaves a gap from 6 to 13 + cx, four pixels either side of the caption drawn from 10.
    // Where the two rectangles cross, the shadow shows.
    const Pixel pixels[] = {
        {"shadow up to the gap", 5, m, shadow},
        {"gap starts at 6 in the shadow line", 6, m, kGreen},
        {"gap ends before 14 + cx in the shadow line", 13 + cx, m, kGreen},
        {"shadow after the gap", 14 + cx, m, shadow},
        {"highlight up to the gap", 5, m + 1, light},
        {"gap starts at 6 in the highlight line", 6, m + 1, kGreen},
        {"gap ends before 14 + cx in the highlight line", 13 + cx, m + 1, kGreen},
        {"highlight after the gap", 14 + cx, m + 1, light},
        {"shadow's right edge at W - 1", W - 1, H / 2, shadow},
        {"highlight's right edge at W", W, H / 2, light},
        {"nothing right of the frame", W + 1, H / 2, kGreen},
        {"shadow's bottom edge at H", W / 2, H, shadow},
        {"highlight's bottom edge at H + 1", W / 2, H + 1, light},
        {"nothing below the frame", W / 2, H + 2, kGreen},
        {"shadow's left edge at 0", 0, H / 2, shadow},
        {"highlight's left edge at 1", 1, H / 2, light},
        {"shadow's corner", W - 1, H, shadow},
        {"shadow over the highlight on the right", W - 1, m + 1, shadow},
        {"shadow over the highlight at the bottom", 1, H, shadow},
        {"highlight's corner", W, H + 1, light},
        {"the window's own pixel above the line", 0, 0, kGreen},
    };
    for (const Pixel& each : pixels) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(at(each.x, each.y), each.colour);
    }

    // The owner's colour inside the frame and above the line beside the caption.
    const auto onCaption = [&](int x, int y) { return x >= 10 && x < 10 + cx && y < extent.cy; };
    int inside = 0;
    // Rows between the top highlight and the bottom shadow, columns between the left highlight and
    // the right shadow.
    for (int y = m + 2; y < H; ++y) {
        for (int x = 2; x < W - 1; ++x)
            inside += !onCaption(x, y) && at(x, y) != kGreen;
    }
    EXPECT_EQ(inside, 0);
    int above = 0;
    // Above the line only the part right of the gap is checked; on the left only the control's own
    // pixel at (0, 0), in the table above.
    for (int y = 0; y < m; ++y) {
        for (int x = 14 + cx; x < W + 2; ++x)
            above += at(x, y) != kGreen;
    }
    EXPECT_EQ(above, 0);
    int caption = 0;
    // At least one pixel of the caption's box must be the red that groupBoxOn set as the text
    // colour.
    for (int y = 0; y < extent.cy; ++y) {
        for (int x = 10; x < 10 + cx; ++x)
            caption += at(x, y) == kRed;
    }
    EXPECT_GT(caption, 0);
}

TEST(KitGroupBox, OnlyTheTopLeftPixelIsTheControlsOwn)
{
    GreenOwner owner;
    auto box = groupBoxOn(owner, "Grid files");
    owner.SHOW();
    settle();

    // The frame keeps its full size while the window shrinks to 1 x 1: the origin's y of 200 - 30
    // - 1 = 169 is the canvas row of that single pixel, kTop below the owner's top.
    EXPECT_EQ(box->frameWidth(), W);
    EXPECT_EQ(box->frameHeight(), H);
    EXPECT_EQ(box->SIZE(), (gui::DIMENSION{1, 1}));
    EXPECT_EQ(box->ORIGIN(), (gui::POINT{kLeft, kOwnerHeight - kTop - 1}));
    EXPECT_EQ(rectInOwner(box->HANDLE(), owner.HANDLE()), (Edges{kLeft, kTop, kLeft + 1, kTop + 1}));

    // WindowFromPoint takes screen coordinates; every point checked off the corner, one on the
    // caption included, must hit the owner, so the box's face does not take the mouse.
    const auto windowAt = [&](int x, int y) {
        POINT point{x, y};
        ClientToScreen(owner.HANDLE(), &point);
        return WindowFromPoint(point);
    };
    EXPECT_EQ(windowAt(kLeft + 1, kTop), owner.HANDLE());
    EXPECT_EQ(windowAt(kLeft + 12, kTop + 3), owner.HANDLE()) << "on the caption";
    EXPECT_EQ(windowAt(kLeft + W / 2, kTop + H / 2), owner.HANDLE());
}

TEST(KitGroupBox, AShorterCaptionLeavesNothingOfTheLongerOne)
{
    GreenOwner changed(0);
    auto box = groupBoxOn(changed, "A much longer caption than the next");
    // The second owner starts at 310, ten pixels past the first one's width of 300, so their
    // screen pixels never mix.
    GreenOwner fresh(kOwnerWidth + 10);
    auto reference = groupBoxOn(fresh, "Ab");
    changed.SHOW();
    fresh.SHOW();
    settle();

    // setCaption alone must wipe the longer caption and close its wider gap; the box drawn with
    // "Ab" from the start is the reference.
    box->setCaption("Ab");
    settle();
    // The block starts at (19, 29) and is 203 x 123, one pixel beyond the highlight at W and H + 1
    // on each side, so any leftover of the long caption shows as a difference.
    EXPECT_EQ(
        changed.block(kLeft - 1, kTop - 1, W + 3, H + 3), fresh.block(kLeft - 1, kTop - 1, W + 3, H + 3));
}

TEST(KitGroupBox, ABoldFontGivesAnUnsmoothedCaptionAndMovesTheTopLine)
{
    GreenOwner owner;
    auto box = groupBoxOn(owner, "Grid files");
    owner.SHOW();
    settle();
    // The top line's row under the default font, kept to check that it is erased after the change.
    const int oldMiddle = captionExtent(*box).cy / 2;

    auto font = std::make_shared<gui::FONT>(gui::FONTSWISS, 20, "Arial");
    font->setBold(true);
    box->setFont(font);
    LOGFONTA taken;
    // GetObjectA fills the LOGFONTA and returns its full size only when captionFont() is a font.
    ASSERT_EQ(GetObjectA(box->captionFont(), sizeof taken, &taken), static_cast<int>(sizeof taken));
    EXPECT_EQ(taken.lfQuality, NONANTIALIASED_QUALITY);
    EXPECT_EQ(taken.lfWeight, 700);

    // The owner's full repaint, as a kit window makes it.
    RedrawWindow(owner.HANDLE(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    settle();
    const SIZE extent = captionExtent(*box);
    const int middle = extent.cy / 2;
    // Without a change of the half height the checks below could not tell the old line from the
    // new.
    ASSERT_NE(middle, oldMiddle);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    // x = W - 2 lies on the top line right of the gap and inside the right edge: the new row must
    // be shadow, the old one erased back to green.
    EXPECT_EQ(owner.at(kLeft + W - 2, kTop + middle), shadow);
    EXPECT_EQ(owner.at(kLeft + W - 2, kTop + oldMiddle), kGreen);

    // Only the text colour and the owner's: no blended edge pixels.
    int red = 0;
    int other = 0;
    // In the caption's box only the text colour, the owner's green and the frame's two colours may
    // occur; anything else would be a blended edge pixel.
    for (int y = 0; y < extent.cy; ++y) {
        for (int x = 10; x < 10 + extent.cx; ++x) {
            const COLORREF pixel = owner.at(kLeft + x, kTop + y);
            red += pixel == kRed;
            other += pixel != kRed && pixel != kGreen && pixel != shadow
                && pixel != GetSysColor(COLOR_BTNHIGHLIGHT);
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_EQ(other, 0);
}

TEST(KitGroupBox, TheRepaintRequestRepaintsSilently)
{
    GreenOwner owner;
    auto box = groupBoxOn(owner, "Grid files");
    graphics::GTRANSFIXEDICON icon(owner, 101, gui::POINT{250, 20});
    owner.SHOW();
    settle();

    // Collects the sounds played while it lives; the repaint request must play none.
    test::SoundRecorder sounds;
    RECT update;
    // GetUpdateRect with FALSE only reports a pending update without erasing, and this test pumps
    // no loop afterwards, so the request is seen to invalidate the control.
    SendMessageA(box->HANDLE(), graphics::GWM_REPAINT_MESSAGE, graphics::GWM_REPAINT_CODE, 0);
    EXPECT_TRUE(GetUpdateRect(box->HANDLE(), &update, FALSE));
    SendMessageA(icon.HANDLE(), graphics::GWM_REPAINT_MESSAGE, graphics::GWM_REPAINT_CODE, 0);
    EXPECT_TRUE(GetUpdateRect(icon.HANDLE(), &update, FALSE));
    EXPECT_TRUE(sounds.events().empty());

    // Another code of WM_USER is no repaint request.
    ValidateRect(box->HANDLE(), nullptr);
    SendMessageA(box->HANDLE(), graphics::GWM_REPAINT_MESSAGE, graphics::GWM_REPAINT_CODE + 1, 0);
    EXPECT_FALSE(GetUpdateRect(box->HANDLE(), &update, FALSE));
}

// A red square with a transparent border of 4 pixels, for a named icon.
class RedIcon : public gui::ICON {
public:
    explicit RedIcon(int size)
    {
        // The XPM header gives width, height, two colours and one character per pixel; '.' is
        // transparent and 'r' red. Rows 4 to size - 5 get size - 8 red pixels from column 4, so a
        // 32-pixel icon holds a 24 x 24 red square.
        std::vector<std::string> lines{
            std::to_string(size) + " " + std::to_string(size) + " 2 1", ". c None", "r c #FF0000"};
        for (int y = 0; y < size; ++y) {
            std::string row(static_cast<size_t>(size), '.');
            if (y >= 4 && y < size - 4)
                row.replace(4, static_cast<size_t>(size - 8), static_cast<size_t>(size - 8), 'r');
            lines.push_back(row);
        }
        // The pointers point into `lines`, which lives past the call that reads them.
        std::vector<const char*> xpm;
        for (const std::string& line : lines)
            xpm.push_back(line.c_str());
        setHandle(CreateIconFromXpm(xpm.data()));
    }
};

// The icon drawn as DrawIcon draws it on green.
std::vector<COLORREF> iconOnGreen(HICON icon, int width, int height)
{
    // The bitmap is filled green before DrawIcon, so the expected pixels show green wherever the
    // mask lets the background through, as the owner's green shows around the control.
    const HDC hdc = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateBitmap(width, height, 1, 32, nullptr);
    const HGDIOBJ previous = SelectObject(hdc, bitmap);
    const RECT all{0, 0, width, height};
    const HBRUSH green = CreateSolidBrush(kGreen);
    FillRect(hdc, &all, green);
    DeleteObject(green);
    DrawIcon(hdc, 0, 0, icon);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels.push_back(GetPixel(hdc, x, y));
    }
    SelectObject(hdc, previous);
    DeleteObject(bitmap);
    DeleteDC(hdc);
    return pixels;
}

TEST(KitFixedIcon, DrawsItsIconThroughTheMaskAtTheSystemIconSize)
{
    // The control draws at the system icon size; the test requires it square so one size serves
    // both axes.
    const int size = GetSystemMetrics(SM_CXICON);
    ASSERT_EQ(GetSystemMetrics(SM_CYICON), size);
    const RedIcon red(size);
    struct Case {
        const char* what;
        const char* name;
        bool withSource;
        std::vector<COLORREF> expected;
    };
    // The empty name falls back to the system question mark; "RED" without a source draws nothing,
    // so the whole square stays green.
    const Case cases[] = {
        {"no name: the question mark", "", true, iconOnGreen(LoadIconA(nullptr, IDI_QUESTION), size, size)},
        {"a name the source knows", "RED", true, iconOnGreen(red.handle(), size, size)},
        {"a name without source: nothing", "RED", false, std::vector<COLORREF>(size_t(size) * size, kGreen)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        GreenOwner owner;
        // The template's size does not count: only the origin does.
        graphics::GTRANSFIXEDICON icon(owner, 101, gui::POINT{40, 50});
        // The label names the icon; the control shows no text of its own.
        icon.storeHyperLabel({"ICON", each.name, "", ""});
        if (each.withSource) {
            // The source gets the name, width and height; any name but "RED" yields nullptr.
            icon.setIconSource([](std::string_view name, int width, int) -> std::unique_ptr<gui::ICON> {
                return name == "RED" ? std::make_unique<RedIcon>(width) : nullptr;
            });
        }
        owner.SHOW();
        settle();

        // (40, 50) is the icon's bottom-left in canvas coordinates; with a 32-pixel icon its top
        // row is 200 - 50 - 32 = 118 from the owner's top, where the 1 x 1 window sits.
        const int top = kOwnerHeight - 50 - size;
        EXPECT_EQ(rectInOwner(icon.HANDLE(), owner.HANDLE()), (Edges{40, top, 41, top + 1}));
        EXPECT_EQ(owner.block(40, top, size, size), each.expected);
        // One pixel right of and below the square stays green: nothing is drawn past size x size.
        EXPECT_EQ(owner.at(40 + size, top), kGreen);
        EXPECT_EQ(owner.at(40, top + size), kGreen);
    }
}

} // namespace kit_groupbox_test
