// The demo data window, rendered headlessly and compared with its reference
// pictures: the gradient shows under the transparent group box, texts and
// radio buttons, and a change of the selection leaves no trace of the old
// check mark. Beside each comparison, pixel facts that follow from the
// drawing rules, at places worked out from the controls' rectangles.
#include "control_places.h"
#include "demo/demo_render.h"
#include "kit_canvas.h"
#include "picture_facts.h"
#include "win/system/system_colors.h"

#include <gtest/gtest.h>

namespace {

using testsupport::rgbOf;

QRgb at(const QImage& picture, int x, int y)
{
    return testsupport::opaqueAt(picture, x, y);
}

// A control's client rectangle on the form surface.
win::RECT controlRect(const kitdemo::DemoForm& form, int id)
{
    return testsupport::controlRect(form.FORMWINDOW()->HANDLE(), id);
}

// The background: from the data window's light grey (192) to black.
void expectGradient(const QImage& picture, int x, int y)
{
    testsupport::expectGreyGradient(picture, x, y, 192);
}

// What both pictures show: the gradient, the etched frame of the transparent
// group box, the fixed text inside its rectangle only, the faces of the
// shaped buttons with the gradient around them.
void expectFormFacts(const QImage& picture, const kitdemo::DemoForm& form)
{
    for (int y : {0, picture.height() / 2, picture.height() - 1})
        expectGradient(picture, picture.width() - 3, y);

    const QRgb shadow = rgbOf(win::GetSysColor(win::COLOR_BTNSHADOW));
    const QRgb light = rgbOf(win::GetSysColor(win::COLOR_BTNHIGHLIGHT));
    // The group box's window is its rectangle's top-left pixel. The dark line
    // runs through the corners (0, middle), (width - 1, height) of that
    // rectangle, the light one a pixel below and right of it.
    const win::RECT corner = controlRect(form, 100);
    const win::RECT group{corner.left, corner.top, corner.left + form.group().frameWidth(),
        corner.top + form.group().frameHeight()};
    const int midX = (group.left + group.right) / 2;
    const int midY = (group.top + group.bottom) / 2;
    EXPECT_EQ(at(picture, group.left, midY), shadow);
    EXPECT_EQ(at(picture, group.left + 1, midY), light);
    EXPECT_EQ(at(picture, group.right - 1, midY), shadow);
    EXPECT_EQ(at(picture, group.right, midY), light);
    EXPECT_EQ(at(picture, midX, group.bottom), shadow);
    EXPECT_EQ(at(picture, midX, group.bottom + 1), light);
    expectGradient(picture, group.left - 1, midY);
    expectGradient(picture, group.left + 2, midY);
    expectGradient(picture, group.right + 1, midY);
    expectGradient(picture, group.right - 6, group.bottom - 6);

    // Black text pixels inside the fixed text's rectangle; the rows just
    // above and below it hold nothing but the gradient.
    const win::RECT text = controlRect(form, 103);
    int textPixels = 0;
    for (int y = text.top; y < text.bottom; ++y) {
        for (int x = text.left; x < text.right; ++x)
            textPixels += at(picture, x, y) == qRgb(0, 0, 0);
    }
    EXPECT_GT(textPixels, 100);
    for (int y : {text.top - 5, text.top - 1, text.bottom, text.bottom + 4}) {
        for (int x = 0; x < text.right; x += 3)
            expectGradient(picture, x, y);
    }

    const QRgb face = rgbOf(win::GetSysColor(win::COLOR_BTNFACE));
    const win::RECT circle = controlRect(form, 104);
    const int circleX = (circle.left + circle.right) / 2;
    const int circleY = (circle.top + circle.bottom) / 2;
    EXPECT_EQ(at(picture, circleX - 10, circleY), face);
    EXPECT_EQ(at(picture, circleX + 10, circleY), face);
    expectGradient(picture, circle.left + 1, circle.top + 1);
    expectGradient(picture, circle.right - 2, circle.bottom - 2);

    const win::RECT start = controlRect(form, 105);
    EXPECT_EQ(at(picture, start.left + 8, (start.top + start.bottom) / 2), face);
    expectGradient(picture, start.left, start.top);
}

// The dot in the middle of a radio button's 13-pixel mark, which sits at
// the left of the control, centred vertically: black when checked, the
// mark's white inside when not.
void expectRadioMark(const QImage& picture, const kitdemo::DemoForm& form, int id, bool checked)
{
    const win::RECT radio = controlRect(form, id);
    const int markTop = radio.top + (radio.bottom - radio.top - 13) / 2;
    EXPECT_EQ(at(picture, radio.left + 6, markTop + 6), checked ? qRgb(0, 0, 0) : qRgb(255, 255, 255))
        << "radio button " << id;
}

TEST(DemoDataWindow, LooksLikeItsReference)
{
    kitdemo::DemoForm form;
    ASSERT_TRUE(kitdemo::showAndSettle(form));
    const QImage picture = kitdemo::surfacePicture(form);
    testsupport::expectMatchesReference(picture, "demo_data_window.png", testsupport::PictureText::shown);
    expectFormFacts(picture, form);
    expectRadioMark(picture, form, 101, true);
    expectRadioMark(picture, form, 102, false);
}

TEST(DemoDataWindow, AChangedSelectionRepaintsOverTheGradient)
{
    kitdemo::DemoForm form;
    ASSERT_TRUE(kitdemo::showAndSettle(form));
    form.selectShifts();
    ASSERT_TRUE(testsupport::settlePainting(form.HANDLE()));
    const QImage picture = kitdemo::surfacePicture(form);
    testsupport::expectMatchesReference(
        picture, "demo_data_window_shifts.png", testsupport::PictureText::shown);
    expectFormFacts(picture, form);
    expectRadioMark(picture, form, 101, false);
    expectRadioMark(picture, form, 102, true);
}

TEST(DemoDataWindow, TheCircleButtonKeepsTheCentreOfItsTemplateRectangle)
{
    kitdemo::DemoForm form;
    // Template: 30 x 24 dialog units at (150, 16) = 45 x 39 pixels at (225, 26).
    const gui::BOUNDINGBOX area = form.info().WINDOWAREA();
    EXPECT_EQ(area.size, (gui::DIMENSION{39, 39}));
    EXPECT_EQ(area.origin.x, 225 + 3);
}

} // namespace
