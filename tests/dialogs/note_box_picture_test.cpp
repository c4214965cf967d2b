// The picture of an error box with a text of two lines: white, the text at
// the left in black, the error bitmap from x 320 of the client area, and the
// title with the count in the caption.
#include "dialogs/dlgmsg.h"
#include "reference_picture.h"
#include "settle_painting.h"
#include "shipped_languages.h"
#include "win/message/timers.h"
#include "win/system/system_colors.h"
#include "win/window/qt_bridge.h"
#include "win/window/win_widget.h"

#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using NoteBoxPicture = testsupport::ShippedLanguagesTest;

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 150 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

bool isInk(QRgb pixel)
{
    return qRed(pixel) == 0 && qGreen(pixel) == 0 && qBlue(pixel) == 0;
}

TEST_F(NoteBoxPicture, AnErrorOfTwoLines)
{
    dialogs::DLGMSG messages;
    dialogs::WAITBOX& box = *messages.errorBox();
    win::KillTimer(box.HANDLE(), 1);
    messages.MELDUNGFEHLER("The file cannot be read:<LF>/data/grids & shapes/border.gsb");
    ASSERT_TRUE(testsupport::settlePainting(box.HANDLE()));
    const QImage shown = dynamic_cast<win::WinWidget*>(win::widgetOf(box.HANDLE()))->surface().copy();

    EXPECT_EQ(box.CAPTION(), "Error -- 15");
    const int lineHeight = box.SIZETEXT("x").height;
    ASSERT_EQ(shown.size(), QSize(394, std::max(2 * lineHeight + 20, 64)));

    // The window's colour around text and bitmap.
    const QRgb window = win::GetSysColor(win::COLOR_WINDOW);
    const QRgb white = qRgb(win::GetRValue(window), win::GetGValue(window), win::GetBValue(window));
    for (const QPoint corner : {QPoint(0, 0), QPoint(393, 0), QPoint(5, shown.height() - 1), QPoint(388, 30)})
        EXPECT_EQ(shown.pixel(corner), white) << corner.x() << "," << corner.y();

    // The bitmap lies from x 320 to 383 and holds the only red; its disc
    // shows left and right of the cross.
    const gui::BOUNDINGBOX bitmap = box.pictureControl()->WINDOWAREA();
    const int bitmapTop = shown.height() - bitmap.top();
    EXPECT_TRUE(isRed(shown.pixel(320 + 12, bitmapTop + 32)));
    EXPECT_TRUE(isRed(shown.pixel(320 + 52, bitmapTop + 32)));
    EXPECT_FALSE(isRed(shown.pixel(320 + 32, bitmapTop + 32))) << "the white cross";
    // The text: black only inside the label at the left, on both lines.
    const gui::BOUNDINGBOX label = box.label()->WINDOWAREA();
    const int labelTop = shown.height() - label.top();
    int inkPerLine[2] = {0, 0};
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            EXPECT_FALSE(isRed(pixel) && x < 320) << x << "," << y;
            if (!isInk(pixel))
                continue;
            const bool inLabel
                = x >= label.left() && x < label.right() && y >= labelTop && y < labelTop + label.size.height;
            EXPECT_TRUE(inLabel) << "ink at " << x << "," << y;
            if (inLabel)
                ++inkPerLine[(y - labelTop) / lineHeight];
        }
    }
    EXPECT_GT(inkPerLine[0], 50);
    EXPECT_GT(inkPerLine[1], 50);
    EXPECT_LT(label.right(), 320);

    const testsupport::ReferencePicture reference{TSQ_DIALOGS_REFERENCE_DIR, "error_box_two_lines.png", true};
    const testsupport::PictureVerdict verdict = testsupport::compareOrUpdateReference(
        shown, reference, std::filesystem::path(TSQ_DIALOGS_DIFFERING_DIR) / reference.name);
    EXPECT_TRUE(verdict.matches) << verdict.report;
}

} // namespace
