// Window pictures as GIF and BMP files, read back by giftopnm and bmptopnm:
// the panes' text over the window's picture, the caption the layer draws,
// upright rows, and the windows that write no file.
#include "gui/windows/app_window.h"
#include "picture_files.h"
#include "pictures/gif_writer.h"
#include "pictures/halftone_table.h"
#include "pictures/window_pictures.h"
#include "skip_or_fail.h"
#include "temp_dir.h"
#include "win/controls/edit_control.h"
#include "win/gdi.h"
#include "win/system/system_colors.h"
#include "win/system/system_metrics.h"
#include "win/window.h"

#include <QCoreApplication>
#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace picturetest;
using testsupport::TempDir;

// A colour of the halftone table, so that the GIF keeps it exactly.
constexpr win::COLORREF kGround = win::RGB(0, 153, 0);
constexpr win::COLORREF kTop = win::RGB(255, 0, 0);
constexpr win::COLORREF kBottom = win::RGB(0, 0, 255);
// The pane's rectangle, given as x, y, width and height, both in client coordinates and as the
// area the checks look at.
const QRect kPane(20, 30, 200, 80);

QRgb rgbOf(win::COLORREF colour)
{
    return qRgb(win::GetRValue(colour), win::GetGValue(colour), win::GetBValue(colour));
}

// Alpha is ignored, because decoded images and colours made from COLORREF can differ in it.
bool sameColour(QRgb a, QRgb b)
{
    return (a & 0xFFFFFF) == (b & 0xFFFFFF);
}

// QRect's right() and bottom() are inclusive, so the loops visit exactly width x height pixels;
// each passing pixel adds one.
int pixelsWhere(const QImage& picture, const QRect& area, const std::function<bool(QRgb)>& test)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(picture.pixel(x, y));
    }
    return count;
}

int darkPixels(const QImage& picture, const QRect& area)
{
    // A grey level under 50 counts as text ink.
    return pixelsWhere(picture, area, [](QRgb pixel) { return qGray(pixel) < 50; });
}

// A window as the data window is made: a picture of its own and a text pane
// (a multi-line edit) over it.
class DataLikeWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setSize({360, 260});
        window.setCaption("MMMM Pictures");
        window.SHOW();
        // Three lines of wide letters give the pane plenty of dark pixels to count.
        pane = win::CreateWindowExA(0, "Edit", "MMMMMMMM\r\nWWWWWWWW\r\nMMMMMMMM",
            win::WS_CHILD | win::WS_VISIBLE | win::ES_MULTILINE, kPane.x(), kPane.y(), kPane.width(),
            kPane.height(), window.HANDLE(), nullptr, nullptr, nullptr);
        ASSERT_NE(pane, nullptr);
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        // The window's picture, drawn after the paint cycle has had its turn.
        const win::HDC hdc = win::GetDC(window.HANDLE());
        // Coloured bands of 4 rows at the top and bottom and green everywhere else let the tests
        // check the orientation and where the pane lies.
        const gui::DIMENSION canvas = window.CANVASAREA().size;
        fill(hdc, {0, 0, canvas.width, canvas.height}, kGround);
        fill(hdc, {0, 0, canvas.width, 4}, kTop);
        fill(hdc, {0, canvas.height - 4, canvas.width, canvas.height}, kBottom);
        win::ReleaseDC(window.HANDLE(), hdc);
    }

    // The brush is deleted right after use, since FillRect does not keep it.
    static void fill(win::HDC hdc, const win::RECT& rect, win::COLORREF colour)
    {
        const win::HBRUSH brush = win::CreateSolidBrush(colour);
        win::FillRect(hdc, &rect, brush);
        win::DeleteObject(brush);
    }

    QString tool(const char* name)
    {
        const std::optional<QString> found = toolPath(name);
        // An empty string stands for a tool that is not installed, and the tests check for it.
        return found ? *found : QString();
    }

    gui::TOPAPPWINDOW window;
    win::HWND pane = nullptr;
    TempDir dir;
};

TEST_F(DataLikeWindow, TheClientAreaAsGifShowsThePaneTextUpright)
{
    const QString giftopnm = tool("giftopnm");
    if (giftopnm.isEmpty())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("giftopnm (netpbm)");
    const auto file = dir.path() / "client.gif";
    // Without the third argument only the client area is saved.
    ASSERT_TRUE(pictures::SAVEWIN2GIF(window, file.string()));
    const QImage picture = decodedByNetpbm(giftopnm, file);
    const gui::DIMENSION canvas = window.CANVASAREA().size;
    ASSERT_EQ(picture.size(), QSize(canvas.width, canvas.height));
    // Upright: the window's top row is the file's first.
    EXPECT_TRUE(sameColour(picture.pixel(10, 0), rgbOf(kTop)));
    EXPECT_TRUE(sameColour(picture.pixel(10, canvas.height - 1), rgbOf(kBottom)));
    // (250, 150) lies right of and below the pane, which spans x 20 to 219 and y 30 to 109.
    EXPECT_TRUE(sameColour(picture.pixel(250, 150), rgbOf(kGround)));
    EXPECT_GT(darkPixels(picture, kPane), 50) << "the pane's text";
    // Rows 0 to 29, above the pane, hold only the coloured bands and no text.
    EXPECT_EQ(darkPixels(picture, QRect(0, 0, canvas.width, kPane.top())), 0);
    // No ground colour may show through anywhere in the pane, so the pane covers the picture
    // completely.
    EXPECT_EQ(pixelsWhere(picture, kPane, [](QRgb pixel) { return sameColour(pixel, rgbOf(kGround)); }), 0);
}

TEST_F(DataLikeWindow, TheWholeWindowAsBmpAndGifHasTheCaptionDrawnInTheSystemColours)
{
    const QString bmptopnm = tool("bmptopnm");
    const QString giftopnm = tool("giftopnm");
    if (bmptopnm.isEmpty() || giftopnm.isEmpty())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("bmptopnm and giftopnm (netpbm)");
    const auto bmp = dir.path() / "whole.bmp";
    const auto gif = dir.path() / "whole.gif";
    // `true` saves the whole window, frame and caption included.
    ASSERT_TRUE(pictures::SAVEWIN2BMP(window, bmp.string(), true));
    ASSERT_TRUE(pictures::SAVEWIN2GIF(window, gif.string(), true));
    const gui::DIMENSION size = window.SIZE();
    const int frame = win::GetSystemMetrics(win::SM_CXSIZEFRAME);
    const int caption = win::GetSystemMetrics(win::SM_CYCAPTION);
    const QRgb captionColour = rgbOf(win::GetSysColor(win::COLOR_ACTIVECAPTION));

    const QImage exact = decodedByNetpbm(bmptopnm, bmp);
    ASSERT_EQ(exact.size(), QSize(size.width, size.height));
    // The band starts inside the frame and is one row shorter than the caption height.
    const QRect band(frame, frame, size.width - 2 * frame, caption - 1);
    // A point near the right end of the caption, clear of the title text.
    EXPECT_TRUE(sameColour(exact.pixel(size.width - frame - 4, frame + 2), captionColour));
    EXPECT_GT(pixelsWhere(exact, band, [&](QRgb pixel) { return sameColour(pixel, captionColour); }),
        band.width() * band.height() * 3 / 4);
    const QRgb titleColour = rgbOf(win::GetSysColor(win::COLOR_CAPTIONTEXT));
    // The title's letters are looked for in the band's first 120 pixels.
    EXPECT_GT(pixelsWhere(exact, QRect(frame, frame, 120, caption - 1),
                  [&](QRgb pixel) { return sameColour(pixel, titleColour); }),
        20)
        << "the title's letters";
    // The client area starts below the caption and inside the frame, where the red top band
    // begins.
    const QPoint client(frame, frame + caption);
    EXPECT_TRUE(sameColour(exact.pixel(client), rgbOf(kTop)));
    EXPECT_TRUE(sameColour(exact.pixel(client + QPoint(250, 150)), rgbOf(kGround)));
    EXPECT_GT(darkPixels(exact, kPane.translated(client)), 50);

    // The GIF: the same picture after the halftone table's matching.
    const QImage reduced = decodedByNetpbm(giftopnm, gif);
    ASSERT_EQ(reduced.size(), exact.size());
    pictures::BitmapInfo256 table;
    pictures::FILLHALFTONEPAL(table);
    // Searches all 256 table entries by squared RGB distance; with the strict comparison the
    // earliest entry wins a tie.
    const auto nearest = [&table](QRgb colour) {
        QRgb best = 0;
        int bestDistance = 1 << 30;
        for (const win::RGBQUAD& entry : table.bmiColors) {
            const int r = qRed(colour) - entry.rgbRed, g = qGreen(colour) - entry.rgbGreen,
                      b = qBlue(colour) - entry.rgbBlue;
            if (r * r + g * g + b * b < bestDistance) {
                bestDistance = r * r + g * g + b * b;
                best = qRgb(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
            }
        }
        return best;
    };
    // Every GIF pixel must be the table's nearest colour to the BMP pixel, so the colours are
    // matched pixel by pixel with no dithering.
    int wrong = 0;
    for (int y = 0; y < exact.height(); ++y) {
        for (int x = 0; x < exact.width(); ++x)
            wrong += !sameColour(reduced.pixel(x, y), nearest(exact.pixel(x, y)));
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(DataLikeWindow, WindowsWithoutPixelsOrTooLargeForAGifWriteNoFile)
{
    gui::CHILDAPPWINDOW empty(&window);
    empty.setSize({0, 0});
    gui::CHILDAPPWINDOW wide(&window);
    // One pixel over the GIF limit in width; the next window is over it in height.
    wide.setSize({pictures::kMostGifPixels + 1, 2});
    gui::CHILDAPPWINDOW high(&window);
    high.setSize({2, pictures::kMostGifPixels + 1});
    // This file is never created, because each of the four saves below is refused.
    const auto file = dir.path() / "refused";
    EXPECT_FALSE(pictures::SAVEWIN2GIF(empty, file.string()));
    EXPECT_FALSE(pictures::SAVEWIN2BMP(empty, file.string()));
    EXPECT_FALSE(pictures::SAVEWIN2GIF(wide, file.string()));
    // The height limit applies to whole-window pictures as well.
    EXPECT_FALSE(pictures::SAVEWIN2GIF(high, file.string(), true));
    EXPECT_FALSE(std::filesystem::exists(file));
    // The same window at a size a GIF can hold is written.
    wide.setSize({pictures::kMostGifPixels, 2});
    EXPECT_TRUE(pictures::SAVEWIN2GIF(wide, file.string()));
}

TEST_F(DataLikeWindow, AFailedWriteLeavesNoFile)
{
    const auto folder = dir.path() / "taken.gif";
    // A folder at the target path makes opening it as a file fail.
    std::filesystem::create_directory(folder);
    EXPECT_FALSE(pictures::SAVEWIN2GIF(window, folder.string()));
    EXPECT_FALSE(pictures::SAVEWIN2BMP(window, folder.string()));
    EXPECT_FALSE(pictures::SAVEWIN2GIF(window, (dir.path() / "missing" / "a.gif").string()));
    // Only the taken.gif folder may remain: a failed save leaves no partial or temporary file
    // behind.
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 1u);
}

} // namespace
