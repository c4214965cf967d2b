// The program's start from the build tree, headless: it prepares the user's
// folder, shows its window, runs the message loop and quits cleanly when the
// window is closed.
#include "frame/app.h"
#include "frame/getpfade.h"
#include "frame/globals.h"
#include "temp_dir.h"
#include "win/message/timers.h"
#include "win/test/modal_script.h"

#include <QApplication>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Closes the program's window as a user would, once the loop runs.
void closeProgramWindow(win::HWND, win::UINT, win::UINT_PTR timer, win::DWORD)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == QString::fromStdString(frame::g_title)) {
            win::KillTimer(nullptr, timer);
            // The window shows the program's own icon.
            EXPECT_FALSE(window->windowIcon().isNull());
            window->close();
            return;
        }
    }
}

TEST(App, StartsFromTheBuildTreeReachesItsLoopAndQuitsWhenItsWindowCloses)
{
    // The test program lives in bin/ beside the program, with ProgData/ and UserData/.
    ASSERT_TRUE(fs::exists(frame::programDirectory() + "ProgData/tessaric_e.chm"));
    ASSERT_TRUE(fs::exists(frame::programDirectory() + "UserData/tessaric_example.gsb"));

    testsupport::TempDir home;
    const char* oldAppData = std::getenv("APPDATA");
    const std::string saved = oldAppData ? oldAppData : "";
    setenv("APPDATA", home.path().c_str(), 1);
    frame::resetGlobals();

    win::test::ModalScript noBoxes;
    ASSERT_NE(win::SetTimer(nullptr, 0, 20, closeProgramWindow), 0u);
    frame::App app;
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(noBoxes.calls().empty());
    EXPECT_TRUE(fs::exists(home.path() / "tessaric" / "tessaric.ini"));
    EXPECT_TRUE(fs::exists(home.path() / "tessaric" / "UserData" / "tessaric_example.shx"));

    if (oldAppData)
        setenv("APPDATA", saved.c_str(), 1);
    else
        unsetenv("APPDATA");
}

} // namespace
