// The composition root forgets a window in every part of the layer, whichever
// way the window dies.
#include "gdi_test_support.h"
#include "win/message/timers.h"
#include "win/paint/update_queue.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_props.h"
#include "window_test_support.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace gditest;
using namespace wintest;

// Timer procedures have no context of their own.
HWND g_timedWindow = nullptr;
int g_timedWindowTicks = 0;
int g_witnessTicks = 0;

void countTimedWindow(HWND hwnd, UINT, UINT_PTR, DWORD)
{
    if (hwnd == g_timedWindow)
        ++g_timedWindowTicks;
}

void countWitness(HWND, UINT, UINT_PTR, DWORD)
{
    ++g_witnessTicks;
}

enum class Death { DestroyWindow, DeleteWidget, DeleteQtParent };

void kill(Death death, HWND parent, HWND victim)
{
    switch (death) {
    case Death::DestroyWindow:
        DestroyWindow(victim);
        break;
    case Death::DeleteWidget:
        delete widgetOf(victim);
        break;
    case Death::DeleteQtParent:
        delete widgetOf(parent);
        break;
    }
}

TEST(LayerState, AWindowLeavesNothingBehindWhicheverWayItDies)
{
    struct Case {
        const char* name;
        Death death;
    };
    const Case cases[] = {
        {"DestroyWindow", Death::DestroyWindow},
        {"its widget deleted", Death::DeleteWidget},
        {"its Qt parent deleted", Death::DeleteQtParent},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Windows windows;
        MessageLog log;
        const HWND parent = windows.top(log);
        const HWND victim = windows.child(log, parent, 1, {0, 0, 40, 30}, WS_VISIBLE, kOwnDcClassName);
        ASSERT_NE(victim, nullptr);
        g_timedWindow = victim;
        ASSERT_NE(SetTimer(victim, 7, 1, &countTimedWindow), 0U);
        const HDC own = GetDC(victim);
        ReleaseDC(victim, own);
        int value = 0;
        SetPropA(victim, "TsqValue", &value);
        InvalidateRect(victim, nullptr, FALSE);
        ASSERT_EQ(WindowFromDC(own), victim);
        ASSERT_FALSE(detail::updateQueue().region(victim).isEmpty());

        kill(each.death, parent, victim);

        ASSERT_FALSE(IsWindow(victim));
        EXPECT_EQ(WindowFromDC(own), nullptr);
        EXPECT_EQ(SetBkColor(own, kRed), CLR_INVALID);
        EXPECT_EQ(GetPropA(victim, "TsqValue"), nullptr);
        EXPECT_TRUE(detail::updateQueue().region(victim).isEmpty());
        // A window-less timer of the same period goes on ticking; the window's never again.
        g_timedWindowTicks = 0;
        g_witnessTicks = 0;
        const UINT_PTR witness = SetTimer(nullptr, 0, 1, &countWitness);
        EXPECT_TRUE(pumpUntil([] { return g_witnessTicks >= 5; }));
        KillTimer(nullptr, witness);
        EXPECT_EQ(g_timedWindowTicks, 0);
        EXPECT_FALSE(KillTimer(victim, 7));
    }
    g_timedWindow = nullptr;
}

} // namespace
