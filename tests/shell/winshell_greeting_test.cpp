// The shell's greeting picture: its first picture against a reference, with
// the facts that follow from the drawing (the title in the middle, white
// text over a black shadow to the lower right, the gradient from the fourth
// default colour at the upper left to black), and that it is painted once.
#include "pump_until.h"
#include "reference_picture.h"
#include "shell_fixture.h"
#include "win/paint/paint_cycle.h"
#include "win/window/qt_bridge.h"
#include "win/window/win_widget.h"

#include <QImage>
#include <QRect>

namespace {

using shelltest::ShellTest;

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// Runs the loop until the shell has no area left to paint.
bool settlePainting(const gui::WINDOW& window)
{
    int quietLooks = 0;
    return testsupport::pumpUntil([&] {
        win::RECT update;
        quietLooks = win::GetUpdateRect(window.HANDLE(), &update, win::FALSE) ? 0 : quietLooks + 1;
        return quietLooks > 5;
    });
}

QImage canvasPicture(const gui::WINDOW& window)
{
    auto* widget = dynamic_cast<win::WinWidget*>(win::widgetOf(window.HANDLE()));
    return widget ? widget->surface().copy().convertToFormat(QImage::Format_RGB32) : QImage();
}

// The bounding box of the pixels of one colour inside `area`.
QRect boxOf(const QImage& picture, QRgb colour, const QRect& area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (picture.pixel(x, y) == colour)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

TEST_F(ShellTest, TheFirstPictureIsTheGreeting)
{
    frame::WINSHELL& made = makeShell();
    made.SHOW();
    ASSERT_TRUE(settlePainting(made));
    const QImage picture = canvasPicture(made);
    ASSERT_FALSE(picture.isNull());

    const testsupport::PictureVerdict verdict = testsupport::compareOrUpdateReference(picture,
        {TSQ_SHELL_REFERENCE_DIR, "shell_greeting.png", true},
        std::filesystem::path(TSQ_SHELL_DIFFERING_DIR) / "shell_greeting.png");
    EXPECT_TRUE(verdict.matches) << verdict.report;

    // The picture is the whole canvas as the shell painted it; the status
    // bar, a child window, draws over its lower strip on its own.
    const int width = picture.width();
    const int height = picture.height();
    // The title: white letters centred on the middle, 0.3 of the height
    // above it (rows count downwards here).
    const int titleRow = height / 2 - int(0.3 * height);
    const QRect titleBand(0, titleRow - 40, width, 80);
    const QRect title = boxOf(picture, kWhite, titleBand);
    ASSERT_FALSE(title.isEmpty());
    EXPECT_GT(title.width(), width / 4);
    EXPECT_TRUE(title.top() < titleRow && titleRow < title.bottom());
    // Its shadow: black, the same shape moved to the lower right; text and
    // shadow together are centred.
    const QRect shadow = boxOf(picture, kBlack, titleBand);
    ASSERT_FALSE(shadow.isEmpty());
    EXPECT_GT(shadow.right(), title.right());
    EXPECT_GT(shadow.bottom(), title.bottom());
    EXPECT_EQ(shadow.right() - title.right(), shadow.bottom() - title.bottom());
    EXPECT_NEAR((title | shadow).center().x(), width / 2, 1);
    // The maker's name ends at the lower right: 0.95 of the width, 0.1 of
    // the height above the lower edge.
    const QRect maker = boxOf(picture, kWhite, QRect(width / 2, height * 3 / 4, width / 2, height / 4));
    ASSERT_FALSE(maker.isEmpty());
    EXPECT_LE(maker.right(), int(0.95 * width));
    EXPECT_GE(maker.right(), int(0.95 * width) - 3);
    // The gradient: the fourth default colour at the upper left, darkening
    // towards black at the lower right.
    EXPECT_EQ(picture.pixel(0, 0), qRgb(153, 204, 153));
    EXPECT_LT(qGray(picture.pixel(width / 2, height / 2)), qGray(picture.pixel(0, 0)));
    EXPECT_EQ(picture.pixel(width - 1, height - 1), kBlack);
}

TEST_F(ShellTest, TheGreetingIsPaintedOnceAndNotAfterAResize)
{
    frame::WINSHELL& made = makeShell();
    made.SHOW();
    ASSERT_TRUE(settlePainting(made));
    ASSERT_TRUE(frame::g_greetingPainted);

    made.setSize({600, 480});
    made.REPAINT();
    ASSERT_TRUE(settlePainting(made));

    const QImage picture = canvasPicture(made);
    EXPECT_TRUE(boxOf(picture, kWhite, picture.rect()).isEmpty()) << "no text is drawn again";
}

} // namespace
