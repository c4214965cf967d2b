// The program's start from the build tree, headless: it prepares the user's
// folder, shows the shell, runs the message loop and quits cleanly when the
// shell is closed and the user confirms the question before the end.
#include "frame/getpfade.h"
#include "frame/globals.h"
#include "shell/app.h"
#include "temp_dir.h"
#include "win/dialogs/message_box.h"
#include "win/message/sleep.h"
#include "win/message/timers.h"
#include "win/test/modal_script.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_state.h"

#include <QApplication>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Closes the shell as a user would, once the start-up pause is over.
void closeProgramWindow(win::HWND, win::UINT, win::UINT_PTR timer, win::DWORD)
{
    const QString caption = QString::fromStdString(frame::g_title + " " + frame::g_version);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The shell is disabled during its start-up pause.
        if (window->isVisible() && win::IsWindowEnabled(win::handleContaining(window))
            && window->windowTitle() == caption) {
            win::KillTimer(nullptr, timer);
            // The window shows the program's own icon.
            EXPECT_FALSE(window->windowIcon().isNull());
            window->close();
            return;
        }
    }
}

TEST(App, StartsFromTheBuildTreeShowsTheShellAndQuitsWhenItCloses)
{
    // The test program lives in bin/ beside the program, with ProgData/ and UserData/.
    ASSERT_TRUE(fs::exists(frame::programDirectory() + "ProgData/tessaric_e.chm"));
    ASSERT_TRUE(fs::exists(frame::programDirectory() + "UserData/tessaric_example.gsb"));

    testsupport::TempDir home;
    const char* oldAppData = std::getenv("APPDATA");
    const std::string saved = oldAppData ? oldAppData : "";
    setenv("APPDATA", home.path().c_str(), 1);
    frame::resetGlobals();

    // The pause does not wait for real time.
    const win::test::FakeClock clock;
    win::test::ModalScript boxes;
    boxes.answer(win::IDYES);
    ASSERT_NE(win::SetTimer(nullptr, 0, 20, closeProgramWindow), 0u);
    frame::App app;
    EXPECT_EQ(app.Run(), 0);
    // The greeting's long pause, then only the question before the end.
    EXPECT_EQ(clock.now(), 4000u);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].caption, frame::g_title);
    EXPECT_TRUE(fs::exists(home.path() / "tessaric" / "tessaric.ini"));
    EXPECT_TRUE(fs::exists(home.path() / "tessaric" / "UserData" / "tessaric_example.shx"));

    if (oldAppData)
        setenv("APPDATA", saved.c_str(), 1);
    else
        unsetenv("APPDATA");
}

} // namespace
