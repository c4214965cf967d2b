#include "win/dialogs/message_box.h"
#include "win/dialogs/modal.h"
#include "win/test/modal_script.h"
#include "window_test_support.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace wintest;
using win::test::ModalScript;

TEST(MessageBox, FlagsGiveButtonsDefaultAndIcon)
{
    struct Case {
        UINT flags;
        const char* buttons;
        const char* defaultButton;
        const char* icon;
        int answer;
    };
    const Case cases[] = {
        {MB_OK, "OK", "OK", "none", IDOK}, {MB_OKCANCEL | MB_ICONHAND, "OK,Cancel", "OK", "error", IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, "Abort,Retry,Ignore", "Ignore", "none", IDRETRY},
        {MB_YESNOCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2, "Yes,No,Cancel", "No", "warning", IDNO},
        {0x24, "Yes,No", "Yes", "question", IDYES}, // the shell's closing question
        {MB_RETRYCANCEL | MB_ICONASTERISK, "Retry,Cancel", "Retry", "information", IDRETRY},
        {MB_CANCELTRYCONTINUE | MB_DEFBUTTON3, "Cancel,Try Again,Continue", "Continue", "none", IDTRYAGAIN},
        {MB_OK | MB_HELP | MB_DEFBUTTON2, "OK,Help", "Help", "none", IDOK},
        {MB_YESNO | MB_DEFBUTTON4, "Yes,No", "Yes", "none", IDNO}, // no fourth button: the first
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.buttons);
        ModalScript script;
        script.answer(each.answer);

        EXPECT_EQ(MessageBoxA(nullptr, "Text", "Caption", each.flags), each.answer);

        ASSERT_EQ(script.calls().size(), 1U);
        const win::ModalCall& call = script.calls().front();
        EXPECT_EQ(call.kind, "MessageBoxA");
        EXPECT_EQ(call.flags, each.flags);
        EXPECT_EQ(call.details.at("buttons"), each.buttons);
        EXPECT_EQ(call.details.at("default"), each.defaultButton);
        EXPECT_EQ(call.details.at("icon"), each.icon);
    }
}

TEST(MessageBox, ScriptAnswersInOrderAndLogsEveryCall)
{
    Windows windows;
    MessageLog log;
    const HWND owner = windows.top(log);
    ModalScript script;
    script.answer(IDNO).answer(IDOK);

    EXPECT_EQ(MessageBoxA(owner, "Weiter?", "Frage", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(MessageBoxA(nullptr, "Fertig", nullptr, MB_OK), IDOK);

    EXPECT_EQ(script.remaining(), 0U);
    ASSERT_EQ(script.calls().size(), 2U);
    EXPECT_EQ(script.calls()[0].caption, "Frage");
    EXPECT_EQ(script.calls()[0].text, "Weiter?");
    EXPECT_EQ(script.calls()[0].flags, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(script.calls()[1].caption, "Error"); // Windows' caption for none
    EXPECT_EQ(script.calls()[1].text, "Fertig");
}

TEST(MessageBox, TheInnermostScriptAnswers)
{
    ModalScript outer;
    outer.answer(IDCANCEL);
    {
        ModalScript inner;
        inner.answer(IDOK);
        EXPECT_EQ(MessageBoxA(nullptr, "inner", "", MB_OKCANCEL), IDOK);
        EXPECT_EQ(inner.calls().size(), 1U);
    }
    EXPECT_EQ(MessageBoxA(nullptr, "outer", "", MB_OKCANCEL), IDCANCEL);
    ASSERT_EQ(outer.calls().size(), 1U);
    EXPECT_EQ(outer.calls().front().text, "outer");
}

TEST(MessageBox, AMessageBoxFromAnotherThreadIsAnsweredOnTheGuiThread)
{
    ModalScript script;
    script.answer(IDOK);
    std::atomic<int> result = 0;

    std::thread watcher(
        [&] { result = MessageBoxA(nullptr, "SetCommMask failed!", "CommWatchProc Error", MB_OK); });
    const bool answered = pumpUntil([&] { return result.load() != 0; });
    watcher.join();

    ASSERT_TRUE(answered);
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(script.calls().size(), 1U);
    EXPECT_EQ(script.calls().front().caption, "CommWatchProc Error");
}

TEST(MessageBox, AGenericModalCallIsLoggedWithItsDetails)
{
    ModalScript script;
    script.answer(TRUE, "/tmp/chosen.gsb");
    win::ModalCall call;
    call.kind = "GetOpenFileNameA";
    call.caption = "Open";
    call.details = {{"filters", "NTv2 (*.gsb)"}, {"initialFile", "Tessaric.gsb"}};

    const win::ModalAnswer answer = win::runModal(call, [] { return win::ModalAnswer{}; });

    EXPECT_EQ(answer.result, TRUE);
    EXPECT_EQ(answer.text, "/tmp/chosen.gsb");
    EXPECT_EQ(script.calls().front().details.at("initialFile"), "Tessaric.gsb");
}

using MessageBoxDeathTest = ::testing::Test;

// The tests' main makes an unscripted call fail the test at once.
TEST_F(MessageBoxDeathTest, AnUnscriptedModalCallFailsTheTestAtOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        MessageBoxA(nullptr, "Weiter?", "Frage", MB_YESNO), "MessageBoxA.*Frage.*Weiter\\?.*ModalScript");
    EXPECT_DEATH(
        {
            ModalScript script;
            script.answer(IDYES);
            MessageBoxA(nullptr, "first", "One", MB_YESNO);
            MessageBoxA(nullptr, "second", "Two", MB_YESNO);
        },
        "MessageBoxA.*Two.*second");
}

TEST_F(MessageBoxDeathTest, AScriptedAnswerMustBeAButtonOfTheBox)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            ModalScript script;
            script.answer(IDCANCEL);
            MessageBoxA(nullptr, "Weiter?", "Frage", MB_YESNO);
        },
        "answer 2 is none of its buttons \\(Yes,No\\)");
}

// The program has no such policy: a box that nobody can answer gives its
// cancel answer, else its default button, says so on stderr, and the
// program goes on.
TEST_F(MessageBoxDeathTest, AnUnansweredBoxGivesItsCancelOrDefaultAnswerAndTheProgramGoesOn)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        UINT flags;
        int answer;
    };
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDCANCEL},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.flags);
        EXPECT_EXIT(
            {
                win::setUnansweredModalPolicy(nullptr);
                std::exit(MessageBoxA(nullptr, "Weiter?", "Frage", each.flags));
            },
            ::testing::ExitedWithCode(each.answer), "MessageBoxA.*Frage.*Weiter\\?.*gets no answer");
    }
}

} // namespace
