#include "win/system/system_metrics.h"
#include "win/window.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

using namespace win;

TEST(SystemMetrics, ScreenSizesComeFromTheOverride)
{
    const test::ScreenOverride screen(1024, 768);

    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    EXPECT_EQ(GetSystemMetrics(SM_CXFULLSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN), 768 - GetSystemMetrics(SM_CYCAPTION));
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 1);
    EXPECT_EQ(GetSystemMetrics(SM_CXVIRTUALSCREEN), 1024);
}

TEST(SystemMetrics, TwoMonitorsAndAWorkAreaNestAndRestore)
{
    const test::ScreenOverride outer(800, 600);
    {
        test::ScreenLayout layout;
        layout.primary = {0, 0, 1280, 1024};
        layout.workArea = {0, 0, 1280, 984};
        layout.virtualScreen = {-1920, 0, 1280, 1080};
        layout.monitors = 2;
        const test::ScreenOverride inner(layout);

        EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
        EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN), 984 - GetSystemMetrics(SM_CYCAPTION));
        EXPECT_EQ(GetSystemMetrics(SM_XVIRTUALSCREEN), -1920);
        EXPECT_EQ(GetSystemMetrics(SM_CXVIRTUALSCREEN), 3200);
        EXPECT_EQ(GetSystemMetrics(SM_CYVIRTUALSCREEN), 1080);
        EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
    }
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 1);
}

TEST(SystemMetrics, WithoutOverrideThePrimaryScreenCounts)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), screen.width());
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), screen.height());
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), static_cast<int>(QGuiApplication::screens().size()));
}

TEST(SystemMetrics, FixedValuesAndUnknownIndexes)
{
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
    EXPECT_EQ(GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CXSIZEFRAME));
    EXPECT_EQ(GetSystemMetrics(-1), 0);
    EXPECT_EQ(GetSystemMetrics(9999), 0);
}

TEST(SystemMetrics, AdjustWindowRectAddsCaptionMenuAndFrames)
{
    struct Case {
        const char* name;
        DWORD style;
        BOOL menu;
        DWORD exStyle;
        RECT expected;
    };
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    const int menu = GetSystemMetrics(SM_CYMENU);
    const int sizing = GetSystemMetrics(SM_CXSIZEFRAME);
    const int fixed = GetSystemMetrics(SM_CXFIXEDFRAME);
    const int edge = GetSystemMetrics(SM_CXEDGE);
    const Case cases[] = {
        {"overlapped", WS_OVERLAPPEDWINDOW, FALSE, 0,
            {-sizing, -sizing - caption, 100 + sizing, 50 + sizing}},
        {"with menu", WS_OVERLAPPEDWINDOW, TRUE, 0,
            {-sizing, -sizing - caption - menu, 100 + sizing, 50 + sizing}},
        {"dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU, FALSE, WS_EX_DLGMODALFRAME,
            {-fixed, -fixed - caption, 100 + fixed, 50 + fixed}},
        {"bordered child with client edge", WS_CHILD | WS_BORDER, FALSE, WS_EX_CLIENTEDGE,
            {-1 - edge, -1 - edge, 101 + edge, 51 + edge}},
        {"bare pop-up", WS_POPUP, FALSE, 0, {0, 0, 100, 50}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        RECT rect{0, 0, 100, 50};
        EXPECT_TRUE(AdjustWindowRectEx(&rect, each.style, each.menu, each.exStyle));
        EXPECT_EQ(rect.left, each.expected.left);
        EXPECT_EQ(rect.top, each.expected.top);
        EXPECT_EQ(rect.right, each.expected.right);
        EXPECT_EQ(rect.bottom, each.expected.bottom);
    }
}

} // namespace
