// The demo data window, rendered headlessly and compared with its reference
// pictures: the gradient shows under the transparent group box, texts and
// radio buttons, and a change of the selection leaves no trace of the old
// check mark.
#include "demo/demo_render.h"
#include "kit_canvas.h"

#include <gtest/gtest.h>

namespace {

TEST(DemoDataWindow, LooksLikeItsReference)
{
    kitdemo::DemoForm form;
    ASSERT_TRUE(kitdemo::showAndSettle(form));
    testsupport::expectMatchesReference(
        kitdemo::surfacePicture(form), "demo_data_window.png", testsupport::PictureText::shown);
}

TEST(DemoDataWindow, AChangedSelectionRepaintsOverTheGradient)
{
    kitdemo::DemoForm form;
    ASSERT_TRUE(kitdemo::showAndSettle(form));
    form.selectShifts();
    ASSERT_TRUE(kitdemo::settlePainting(form.HANDLE()));
    testsupport::expectMatchesReference(
        kitdemo::surfacePicture(form), "demo_data_window_shifts.png", testsupport::PictureText::shown);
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
