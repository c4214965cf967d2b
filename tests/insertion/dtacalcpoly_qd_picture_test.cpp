// The whole form on its gradient background against its reference picture.
// Beside the comparison, pixel facts worked out from the controls' places:
// the gradient shows through the group boxes, whose etched frames lie on
// their rectangles' edges; the duration note is the only red; the "i" is a
// circle with the gradient in the corners of its square; the panes show the
// face colour.
#include "form_fixture.h"
#include "picture_facts.h"
#include "reference_picture.h"
#include "win/system/system_colors.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using insertiontest::controlRect;
using testsupport::opaqueAt;
using testsupport::rgbOf;

void expectGradient(const QImage& picture, int x, int y)
{
    testsupport::expectGreyGradient(picture, x, y, insertiontest::kTopGrey);
}

void expectMatchesReference(const QImage& picture, const std::string& name)
{
    const testsupport::PictureVerdict verdict = testsupport::compareOrUpdateReference(picture,
        {TSQ_INSERTION_REFERENCE_DIR, name, true}, std::filesystem::path(TSQ_INSERTION_DIFFERING_DIR) / name);
    EXPECT_TRUE(verdict.matches) << verdict.report;
}

// The dark line through the rectangle's left and right edges and its bottom
// edge, the light one a pixel right of and below it, the gradient beside
// them.
void expectGroupFrame(const QImage& picture, const graphics::GTRANSGROUPBOX& group)
{
    SCOPED_TRACE(group.NAMESYM());
    const QRgb shadow = rgbOf(win::GetSysColor(win::COLOR_BTNSHADOW));
    const QRgb light = rgbOf(win::GetSysColor(win::COLOR_BTNHIGHLIGHT));
    const win::RECT corner
        = controlRect(dynamic_cast<const insertion::DTACALCPOLY_QD&>(*group.OWNER()), group.controlId());
    const int left = corner.left;
    const int right = left + group.frameWidth();
    const int bottom = corner.top + group.frameHeight();
    const int midX = (left + right) / 2;
    const int midY = (corner.top + bottom) / 2;
    EXPECT_EQ(opaqueAt(picture, left, midY), shadow);
    EXPECT_EQ(opaqueAt(picture, left + 1, midY), light);
    EXPECT_EQ(opaqueAt(picture, right - 1, midY), shadow);
    EXPECT_EQ(opaqueAt(picture, right, midY), light);
    EXPECT_EQ(opaqueAt(picture, midX, bottom), shadow);
    EXPECT_EQ(opaqueAt(picture, midX, bottom + 1), light);
    expectGradient(picture, left - 1, midY);
    expectGradient(picture, left + 2, midY);
    expectGradient(picture, right + 1, midY);
    expectGradient(picture, midX, bottom - 1);
    expectGradient(picture, midX, bottom + 2);
}

int countOf(const QImage& picture, const win::RECT& area, QRgb colour)
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            count += opaqueAt(picture, x, y) == colour;
    }
    return count;
}

TEST(FormPicture, LooksLikeItsReference)
{
    insertiontest::GradientForm form;
    // As the data window shows it: the accuracies chosen, the focus on the
    // first button.
    form.OCCRADPOLYTYPGEN.setChecked(true);
    ASSERT_TRUE(insertiontest::showAndSettle(form));
    form.OCCBUTLESENNTV2.SETFOCUS();
    ASSERT_TRUE(testsupport::settlePainting(form.HANDLE()));
    const QImage picture = insertiontest::formPicture(form);
    ASSERT_EQ(picture.size(), QSize(774, 544));
    expectMatchesReference(picture, "dtacalcpoly_qd.png");

    // The margin right of the groups, from top to bottom.
    for (int y : {0, picture.height() / 2, picture.height() - 1})
        expectGradient(picture, picture.width() - 3, y);

    for (const graphics::GTRANSGROUPBOX* group :
        {&form.ODCGBOXGRUPPE1, &form.ODCGBOXGRUPPE2, &form.ODCGBOXGRUPPE3, &form.ODCGBOXGRUPPE4})
        expectGroupFrame(picture, *group);

    // The duration note's text is red, nothing else is, and the rows just
    // above and below it show the gradient.
    const QRgb red = qRgb(255, 0, 0);
    const win::RECT note = controlRect(form, 125);
    const int redInside = countOf(picture, note, red);
    EXPECT_GT(redInside, 200);
    EXPECT_EQ(countOf(picture, {0, 0, picture.width(), picture.height()}, red), redInside);
    for (int x = note.left; x < note.right; x += 3) {
        expectGradient(picture, x, note.top - 3);
        expectGradient(picture, x, note.bottom + 1);
    }

    // The "i": a circle filled with the face colour, the gradient in the
    // corners of its square, the letter in its middle.
    const win::RECT info = controlRect(form, 104);
    const QRgb face = rgbOf(win::GetSysColor(win::COLOR_BTNFACE));
    expectGradient(picture, info.left + 1, info.top + 1);
    expectGradient(picture, info.right - 2, info.top + 1);
    expectGradient(picture, info.left + 1, info.bottom - 2);
    expectGradient(picture, info.right - 2, info.bottom - 2);
    EXPECT_GT(countOf(picture, info, face), 200);
    const QRgb letter = qRgb(1, 0, 0); // the button text colour with its red raised
    const int midX = (info.left + info.right) / 2;
    const int letterPixels = countOf(picture, info, letter);
    EXPECT_GT(letterPixels, 20);
    EXPECT_EQ(countOf(picture, {midX - 7, info.top, midX + 7, info.bottom}, letter), letterPixels);

    // The panes are read-only edits in the face colour.
    for (int id : {113, 116, 120}) {
        const win::RECT pane = controlRect(form, id);
        EXPECT_EQ(opaqueAt(picture, (pane.left + pane.right) / 2, (pane.top + pane.bottom) / 2), face) << id;
    }
}

} // namespace
