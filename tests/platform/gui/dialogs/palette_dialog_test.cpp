// The library's colour chooser: a choice gives the colour, a cancel keeps
// the one it started at; both go the modal road.
#include "gui/dialogs/palette_dialog.h"
#include "gui/windows/app_window.h"
#include "win/test/modal_script.h"

#include <gtest/gtest.h>

namespace {

using win::test::ModalScript;

constexpr gui::COLOR kStart(153, 204, 153);

TEST(PaletteDialog, AChoiceGivesTheColourChosen)
{
    gui::TOPAPPWINDOW owner;
    ModalScript script;
    script.chooseColour(win::RGB(222, 240, 222));
    gui::PALETTEDIALOG dialog(&owner, kStart);

    EXPECT_TRUE(dialog.SHOW());

    EXPECT_EQ(dialog.COLOR(), gui::COLOR(222, 240, 222));
    ASSERT_EQ(script.calls().size(), 1U);
    const win::ModalCall& call = script.calls().front();
    EXPECT_EQ(call.kind, "ChooseColorA");
    EXPECT_EQ(call.flags, win::CC_RGBINIT | win::CC_FULLOPEN | win::CC_ANYCOLOR);
    EXPECT_EQ(call.details.at("colour"), "#99cc99") << "it starts at the colour given";
}

TEST(PaletteDialog, ACancelKeepsTheColourItStartedAt)
{
    ModalScript script;
    script.answer(0).chooseColour(win::RGB(1, 2, 3));
    gui::PALETTEDIALOG dialog(nullptr, kStart);

    EXPECT_FALSE(dialog.SHOW());
    EXPECT_EQ(dialog.COLOR(), kStart);

    // Shown again, it starts where it stands and takes the next choice.
    EXPECT_TRUE(dialog.SHOW());
    EXPECT_EQ(dialog.COLOR(), gui::COLOR(1, 2, 3));
    ASSERT_EQ(script.calls().size(), 2U);
    EXPECT_EQ(script.calls().back().details.at("colour"), "#99cc99");
}

} // namespace
