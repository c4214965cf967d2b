// The colour dialog: a scripted choice and a cancel, what the call logs, a
// bad record, and Qt's dialog as it is set up and answers.
#include "win/dialogs/colour_dialog.h"
#include "win/dialogs/colour_dialog_widget.h"
#include "win/test/modal_script.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using namespace win;
using win::test::ModalScript;

constexpr DWORD kFlags = CC_RGBINIT | CC_FULLOPEN | CC_ANYCOLOR;
constexpr COLORREF kStart = RGB(220, 250, 235);

struct Request {
    std::array<COLORREF, kCustomColourCount> custom{};
    CHOOSECOLORA record;

    explicit Request(DWORD flags = kFlags)
    {
        custom.fill(RGB(255, 255, 255));
        custom[0] = RGB(1, 2, 3);
        record.lStructSize = sizeof(CHOOSECOLORA);
        record.rgbResult = kStart;
        record.lpCustColors = custom.data();
        record.Flags = flags;
    }
};

TEST(ColourDialog, AChoiceIsLoggedAndComesBackInTheRecord)
{
    ModalScript script;
    script.chooseColour(RGB(153, 204, 153));
    Request request;
    const auto customBefore = request.custom;

    ASSERT_EQ(ChooseColorA(&request.record), TRUE);

    EXPECT_EQ(request.record.rgbResult, RGB(153, 204, 153));
    EXPECT_EQ(CommDlgExtendedError(), 0U);
    EXPECT_EQ(request.custom, customBefore) << "a script changes no custom colour";
    ASSERT_EQ(script.calls().size(), 1U);
    const ModalCall& call = script.calls().front();
    EXPECT_EQ(call.kind, "ChooseColorA");
    EXPECT_EQ(call.caption, "Color");
    EXPECT_EQ(call.flags, kFlags);
    EXPECT_EQ(call.details.at("colour"), "#dcfaeb");
    EXPECT_EQ(call.details.at("custom colours").substr(0, 16), "#010203,#ffffff,");
    EXPECT_EQ(call.details.at("custom colours").size(), 16U * 8 - 1);
}

TEST(ColourDialog, ACancelChangesNothing)
{
    ModalScript script;
    script.answer(0);
    Request request;
    const auto customBefore = request.custom;

    EXPECT_EQ(ChooseColorA(&request.record), FALSE);

    EXPECT_EQ(request.record.rgbResult, kStart);
    EXPECT_EQ(request.custom, customBefore);
    EXPECT_EQ(CommDlgExtendedError(), 0U);
    EXPECT_EQ(script.calls().size(), 1U);
}

TEST(ColourDialog, WithoutRgbInitItStartsAtBlackAndCustomColoursMayBeMissing)
{
    ModalScript script;
    script.answer(0);
    Request request(CC_FULLOPEN);
    request.record.lpCustColors = nullptr;

    EXPECT_EQ(ChooseColorA(&request.record), FALSE);

    ASSERT_EQ(script.calls().size(), 1U);
    EXPECT_EQ(script.calls().front().details.at("colour"), "#000000");
    EXPECT_EQ(script.calls().front().details.at("custom colours"), "");
}

TEST(ColourDialog, ABadRecordFailsWithoutADialog)
{
    ModalScript script;
    Request request;
    request.record.lStructSize = sizeof(CHOOSECOLORA) - 1;
    EXPECT_EQ(ChooseColorA(&request.record), FALSE);
    EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);
    EXPECT_EQ(ChooseColorA(nullptr), FALSE);
    EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);
    EXPECT_TRUE(script.calls().empty());

    // The next call that runs clears the code.
    script.answer(0);
    request.record.lStructSize = sizeof(CHOOSECOLORA);
    EXPECT_EQ(ChooseColorA(&request.record), FALSE);
    EXPECT_EQ(CommDlgExtendedError(), 0U);
}

TEST(ColourDialog, ColourTextsReadBackAndRefuseOtherForms)
{
    EXPECT_EQ(detail::colourText(RGB(0, 128, 255)), "#0080ff");
    EXPECT_EQ(detail::colourOfText("#0080ff"), RGB(0, 128, 255));
    EXPECT_EQ(detail::colourOfText("#0080FF"), RGB(0, 128, 255));
    for (const char* other : {"", "0080ff", "#0080f", "#0080fff", "# 080ff", "#+080ff", "#0x80ff", "red"})
        EXPECT_EQ(detail::colourOfText(other), std::nullopt) << other;
}

TEST(ColourDialogDeathTest, AScriptedAnswerMustNameAColour)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            ModalScript script;
            script.answer(TRUE, "green");
            Request request;
            ChooseColorA(&request.record);
        },
        "ChooseColorA.*names no colour");
}

// Qt's dialog itself, as it runs where a user answers.
TEST(ColourDialog, QtsDialogStartsAtTheColourWithTheCustomColoursAndAnswers)
{
    detail::CustomColours custom{};
    custom.fill(RGB(255, 255, 255));
    custom[3] = RGB(10, 20, 30);
    detail::ColourDialogWidget dialog(kStart, custom, nullptr);

    EXPECT_EQ(dialog.windowTitle().toStdString(), "Color");
    EXPECT_TRUE(dialog.testOption(QColorDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog.currentColor(), QColor(220, 250, 235));
    EXPECT_EQ(detail::ColourDialogWidget::customColours(), custom);

    QDialog& asDialog = dialog;
    asDialog.reject();
    EXPECT_EQ(dialog.answer().result, 0) << "cancelled";

    dialog.setCurrentColor(QColor(1, 2, 3));
    asDialog.accept();
    EXPECT_EQ(dialog.answer().result, TRUE);
    EXPECT_EQ(dialog.answer().text, "#010203");
}

} // namespace
