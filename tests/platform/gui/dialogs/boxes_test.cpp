// The plain boxes of the GUI class library: what each asks of the system and
// what it gives back.
#include "gui/dialogs/boxes.h"
#include "win/dialogs/message_box.h"
#include "win/system/sound.h"
#include "win/test/modal_script.h"

#include <gtest/gtest.h>

namespace {

// The script's answers are used in call order, one per Show: OK, OK, NO, YES. The third box, a
// TEXTBOX with no flags given, is still asked as a yes/no question box, as calls[2] shows.
TEST(Boxes, EachShowsItsIconAndButtonsAndReturnsTheReply)
{
    win::test::ModalScript script;
    script.answer(win::IDOK).answer(win::IDOK).answer(win::IDNO).answer(win::IDYES);

    EXPECT_EQ(gui::InfoBox(nullptr, "Tessaric", "Information").Show(), gui::BOXREPLYOK);
    EXPECT_EQ(gui::ErrorBox(nullptr, "Tessaric", "Error").Show(), gui::BOXREPLYOK);
    EXPECT_EQ(gui::TEXTBOX(nullptr, "Question", "Really?").Show(), gui::BOXREPLYNO);
    EXPECT_EQ(
        gui::TEXTBOX(nullptr, "Question", "Really?", gui::BUTTONYESNO | gui::BOXICONQUESTIONMARK).Show(),
        gui::BOXREPLYYES);

    // Asserting the count first keeps the indexing of calls[0] to calls[2] within the recorded
    // calls.
    ASSERT_EQ(script.calls().size(), 4u);
    const auto& calls = script.calls();
    EXPECT_EQ(calls[0].flags, win::MB_OK | win::MB_ICONINFORMATION);
    EXPECT_EQ(calls[0].caption, "Tessaric");
    EXPECT_EQ(calls[0].text, "Information");
    EXPECT_EQ(calls[1].flags, win::MB_OK | win::MB_ICONERROR);
    EXPECT_EQ(calls[2].flags, win::MB_YESNO | win::MB_ICONQUESTION);
    EXPECT_EQ(calls[2].details.at("buttons"), "Yes,No");
}

// Both boxes get the same flags and only BEEP differs. The single beep recorded carries
// MB_ICONQUESTION as its flags, and the script still sees both dialogs.
TEST(Boxes, ATextBoxBeepsAsItOpensWhenAskedTo)
{
    win::test::ModalScript script;
    script.answer(win::IDYES).answer(win::IDNO);
    win::test::SoundRecorder sounds;

    gui::TEXTBOX quiet(nullptr, "Language", "Switch?", 0x24);
    EXPECT_EQ(quiet.Show(), gui::BOXREPLYYES);
    EXPECT_TRUE(sounds.events().empty());

    gui::TEXTBOX loud(nullptr, "Language", "Switch?", 0x24);
    loud.BEEP = true;
    EXPECT_EQ(loud.Show(), gui::BOXREPLYNO);
    ASSERT_EQ(sounds.events().size(), 1u);
    EXPECT_EQ(sounds.events()[0].kind, win::SoundEvent::Kind::Beep);
    EXPECT_EQ(sounds.events()[0].flags, win::MB_ICONQUESTION);
    EXPECT_EQ(script.calls().size(), 2u);
}

} // namespace
