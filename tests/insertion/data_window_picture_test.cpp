// The shell as the program starts it: the data window filling its canvas
// above the status bar, against a reference picture that the program's run
// under Xvfb is compared with as well (tests/shell/shell_end_to_end.py).
#include "data_window_fixture.h"
#include "reference_picture.h"
#include "settle_painting.h"
#include "win/paint/window_capture.h"
#include "win/system/system_metrics.h"
#include "win/window/window_geometry.h"

#include <gtest/gtest.h>

namespace {

using insertiontest::DataWindowTest;

// The status bar's height: a menu bar's. Its clock changes; it is left out.
constexpr int kStatusBarHeight = 20;

TEST_F(DataWindowTest, TheShellShowsTheDataWindowAboveItsStatusBar)
{
    shell->SHOW();
    insertion::DTACALCPOLY& window = makeDataWindow();
    window.SHOW();
    ASSERT_TRUE(testsupport::settlePainting(shell->HANDLE()));
    const QImage whole = win::detail::captureClient(shell->HANDLE()).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(whole.isNull());
    const QImage canvas = whole.copy(0, 0, whole.width(), whole.height() - kStatusBarHeight);

    const std::string name = "shell_with_data_window.png";
    const testsupport::PictureVerdict verdict = testsupport::compareOrUpdateReference(canvas,
        {TSQ_INSERTION_REFERENCE_DIR, name, true}, std::filesystem::path(TSQ_INSERTION_DIFFERING_DIR) / name);
    EXPECT_TRUE(verdict.matches) << verdict.report;

    // The data window covers the canvas to the status bar, which shows below it.
    win::RECT own;
    win::GetWindowRect(window.HANDLE(), &own);
    win::RECT client;
    win::GetClientRect(shell->HANDLE(), &client);
    EXPECT_EQ(own.right - own.left, client.right - client.left);
    EXPECT_EQ(own.bottom - own.top, client.bottom - client.top - win::GetSystemMetrics(win::SM_CYMENU));
}

} // namespace
