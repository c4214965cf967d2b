// Tooltips: a window's description shows when Qt asks for the tooltip, can
// be switched off without losing it, and the parent hears of each request
// first, switched on or off.
#include "controls_test_support.h"
#include "win/controls/tooltips.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace {

using namespace controlstest;

class ToolTips : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        QToolTip::hideText();
        button = control("Button", "Open", BS_PUSHBUTTON, {10, 10, 90, 40}, 7);
        log.handler = [this](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
            if (message == WM_NOTIFY) {
                heard.push_back(*reinterpret_cast<const NMHDR*>(lParam));
                shownWhenHeard = QToolTip::isVisible();
                if (destroyWhenHeard)
                    DestroyWindow(button);
            }
            return std::nullopt;
        };
    }
    void TearDown() override { QToolTip::hideText(); }

    // What Qt sends when the mouse has rested on the window; whether the
    // event was taken.
    bool askForToolTip(HWND hwnd)
    {
        QWidget* widget = widgetOf(hwnd);
        const QPoint inside(5, 5);
        QHelpEvent event(QEvent::ToolTip, inside, widget->mapToGlobal(inside));
        QCoreApplication::sendEvent(widget, &event);
        return event.isAccepted();
    }
    std::vector<WPARAM> notifyIds() const
    {
        std::vector<WPARAM> ids;
        for (const Recorded& each : log.of(WM_NOTIFY))
            ids.push_back(each.wParam);
        return ids;
    }

    HWND button = nullptr;
    std::vector<NMHDR> heard;
    bool shownWhenHeard = false;
    bool destroyWhenHeard = false;
};

TEST_F(ToolTips, TheParentHearsBeforeTheDescriptionShows)
{
    ASSERT_TRUE(SetToolTipTextA(button, "Opens a file"));

    askForToolTip(button);

    EXPECT_EQ(notifyIds(), std::vector<WPARAM>{7});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].hwndFrom, button);
    EXPECT_EQ(heard[0].idFrom, 7u);
    EXPECT_EQ(heard[0].code, TTN_SHOW);
    EXPECT_EQ(static_cast<int>(heard[0].code), -521);
    EXPECT_FALSE(shownWhenHeard);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Opens a file");
}

TEST_F(ToolTips, SwitchedOffTheyShowNothingButTheParentStillHears)
{
    SetToolTipTextA(button, "Opens a file");
    ASSERT_TRUE(EnableToolTipA(button, FALSE));

    EXPECT_TRUE(askForToolTip(button));
    EXPECT_EQ(notifyIds(), std::vector<WPARAM>{7});
    EXPECT_FALSE(QToolTip::isVisible());

    // Switched on again, the description kept shows.
    EnableToolTipA(button, TRUE);
    askForToolTip(button);
    EXPECT_EQ(notifyIds(), (std::vector<WPARAM>{7, 7}));
    EXPECT_EQ(QToolTip::text(), "Opens a file");
}

TEST_F(ToolTips, TheSwitchOutlivesANewDescription)
{
    EnableToolTipA(button, FALSE);
    SetToolTipTextA(button, "Opens a file");

    askForToolTip(button);

    EXPECT_EQ(notifyIds(), std::vector<WPARAM>{7});
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(ToolTips, AWindowWithoutDescriptionTellsNothing)
{
    askForToolTip(button);
    SetToolTipTextA(button, "Opens a file");
    SetToolTipTextA(button, "");
    askForToolTip(button);
    EnableToolTipA(button, FALSE);
    askForToolTip(button);

    EXPECT_TRUE(notifyIds().empty());
    EXPECT_FALSE(QToolTip::isVisible());
    EXPECT_FALSE(SetToolTipTextA(nullptr, "x"));
    EXPECT_FALSE(EnableToolTipA(nullptr, TRUE));
}

TEST_F(ToolTips, AParentMayDestroyTheWindowWhileItHears)
{
    SetToolTipTextA(button, "Opens a file");
    destroyWhenHeard = true;

    EXPECT_TRUE(askForToolTip(button));
    settle();

    EXPECT_FALSE(IsWindow(button));
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FALSE(QToolTip::isVisible());
}

} // namespace
