// WM_SETICON and WM_GETICON: the icons a top-level window shows in its caption.
#include "win/resources/icons.h"
#include "win/window/qt_bridge.h"
#include "window_test_support.h"

#include <QIcon>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace wintest;

// A 16 x 16 icon of one colour.
const char* const kSmallXpm[] = {"16 16 1 1", "x c #FF0000", "xxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxx",
    "xxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxx",
    "xxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxx",
    "xxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxx"};

TEST(CaptionIcon, TheCaptionShowsTheIconsGivenAndGetIconAnswersWithThem)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HICON big = LoadIconA(nullptr, IDI_APPLICATION);
    const HICON small = CreateIconFromXpm(kSmallXpm);
    ASSERT_NE(small, nullptr);
    EXPECT_TRUE(widgetOf(top)->windowIcon().isNull());

    EXPECT_EQ(SendMessageA(top, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big)), 0);
    EXPECT_EQ(widgetOf(top)->windowIcon().availableSizes(), (QList<QSize>{{32, 32}}));
    // Without a small icon, the small one asked for is the big one.
    EXPECT_EQ(SendMessageA(top, WM_GETICON, ICON_SMALL, 0), 0);
    EXPECT_EQ(SendMessageA(top, WM_GETICON, ICON_SMALL2, 0), reinterpret_cast<LRESULT>(big));

    SendMessageA(top, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    EXPECT_EQ(widgetOf(top)->windowIcon().availableSizes().size(), 2);
    EXPECT_EQ(SendMessageA(top, WM_GETICON, ICON_BIG, 0), reinterpret_cast<LRESULT>(big));
    EXPECT_EQ(SendMessageA(top, WM_GETICON, ICON_SMALL2, 0), reinterpret_cast<LRESULT>(small));

    // Taking both away: the class's icon again (this class has none).
    EXPECT_EQ(SendMessageA(top, WM_SETICON, ICON_BIG, 0), reinterpret_cast<LRESULT>(big));
    SendMessageA(top, WM_SETICON, ICON_SMALL, 0);
    EXPECT_TRUE(widgetOf(top)->windowIcon().isNull());
    DestroyIcon(small);
}

} // namespace
