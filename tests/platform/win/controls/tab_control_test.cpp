// The tab control: its tabs and selection through messages, the display
// area it gives for a window rectangle and back, and the notifications of a
// user's click on a tab.
#include "controls_test_support.h"
#include "win/controls/tab_control.h"
#include "win/core/notify_header.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <string>
#include <vector>

namespace {

using namespace controlstest;

// The control's id, which every notification checked below must carry both in its header and in
// wParam.
constexpr int kId = 7;

class TabControl : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        tabs = control(WC_TABCONTROLA, "", 0, {4, 6, 204, 156}, kId);
        ASSERT_NE(tabs, nullptr);
    }

    // The text is copied into a string because pszText is a non-const pointer.
    LRESULT insert(int index, const char* text, LPARAM value)
    {
        std::string caption(text);
        TCITEMA item;
        item.mask = TCIF_TEXT | TCIF_PARAM;
        item.pszText = caption.data();
        item.lParam = value;
        return SendMessageA(
            tabs, TCM_INSERTITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    }
    // Returns "(none)" when TCM_GETITEMA fails, so a missing tab can be compared as a plain
    // string.
    std::string textAt(int index, LPARAM* value = nullptr) const
    {
        char buffer[64] = "#";
        TCITEMA item;
        item.mask = TCIF_TEXT | TCIF_PARAM;
        item.pszText = buffer;
        item.cchTextMax = sizeof buffer;
        if (!SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)))
            return "(none)";
        if (value)
            *value = item.lParam;
        return buffer;
    }
    int current() const { return static_cast<int>(SendMessageA(tabs, TCM_GETCURSEL, 0, 0)); }
    // FALSE turns a window rectangle into its display area and TRUE does the reverse; the
    // rectangle is passed by value and returned changed.
    RECT adjust(RECT rect, BOOL toWindow) const
    {
        SendMessageA(tabs, TCM_ADJUSTRECT, static_cast<WPARAM>(toWindow), reinterpret_cast<LPARAM>(&rect));
        return rect;
    }

    // A left click in the middle of tab `index`, as the user makes it.
    void click(int index) const
    {
        RECT rect{};
        // The tab's rectangle is used directly as a point in the Qt tab strip, so the click lands
        // at the centre of that tab.
        ASSERT_TRUE(
            SendMessageA(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect)));
        // A parent may destroy the control on the press.
        const QPointer<QTabBar> strip = widgetOf(tabs)->findChild<QTabBar*>();
        // The QPointer becomes null if the strip is destroyed, which the loop checks before
        // sending the release.
        ASSERT_NE(strip, nullptr);
        const QPointF where((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            if (!strip)
                return;
            // The press reports the left button held and the release reports no button held, as a
            // real click does.
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent event(type, where, strip->mapToGlobal(where), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(strip, &event);
        }
    }

    // Each WM_NOTIFY the parent got: its code, and the selection then.
    struct Told {
        UINT code = 0;
        // The selection is read inside the handler, so TCN_SELCHANGING shows the old tab and
        // TCN_SELCHANGE the new one.
        int selected = -1;
        bool operator==(const Told&) const = default;
    };
    // A nonzero answer to TCN_SELCHANGING vetoes the change; other notifications are answered 0,
    // and other messages get an empty optional.
    void recordNotifications(LRESULT answerToChanging = 0)
    {
        log.handler = [this, answerToChanging](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
            if (message != WM_NOTIFY)
                return std::optional<LRESULT>();
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            EXPECT_EQ(header->hwndFrom, tabs);
            EXPECT_EQ(header->idFrom, static_cast<UINT_PTR>(kId));
            EXPECT_EQ(wParam, static_cast<WPARAM>(kId));
            told.push_back({header->code, current()});
            return std::optional<LRESULT>(header->code == TCN_SELCHANGING ? answerToChanging : 0);
        };
    }

    HWND tabs = nullptr;
    std::vector<Told> told;
};

TEST_F(TabControl, TabsKeepTextsAndValuesAndTheFirstIsSelected)
{
    EXPECT_EQ(current(), -1);
    EXPECT_EQ(insert(0, "One", 11), 0);
    EXPECT_EQ(current(), 0);
    // An index past the end appends, so "Three" lands at 1; "Two" inserted at 1 then pushes it to
    // 2.
    EXPECT_EQ(insert(5, "Three", 33), 1); // past the end: at the end
    EXPECT_EQ(insert(1, "Two", 22), 1);
    EXPECT_EQ(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 3);
    LPARAM value = 0;
    EXPECT_EQ(textAt(1, &value), "Two");
    EXPECT_EQ(value, 22);
    EXPECT_EQ(textAt(2, &value), "Three");
    EXPECT_EQ(value, 33);
    EXPECT_EQ(textAt(3), "(none)");

    // TCM_SETCURSEL answers the previous selection; an out-of-range index answers -1 and leaves
    // the selection at 2.
    EXPECT_EQ(SendMessageA(tabs, TCM_SETCURSEL, 2, 0), 0);
    EXPECT_EQ(SendMessageA(tabs, TCM_SETCURSEL, 9, 0), -1);
    EXPECT_EQ(current(), 2);
    EXPECT_TRUE(SendMessageA(tabs, TCM_DELETEITEM, 0, 0));
    EXPECT_FALSE(SendMessageA(tabs, TCM_DELETEITEM, 5, 0));
    EXPECT_EQ(textAt(0), "Two");
    // Deleting tab 0 moves the selected index down by one, so it still names "Three".
    EXPECT_EQ(current(), 1); // still "Three"
    EXPECT_TRUE(SendMessageA(tabs, TCM_DELETEALLITEMS, 0, 0));
    EXPECT_EQ(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 0);
    EXPECT_EQ(current(), -1);
    // The program's changes tell nobody.
    EXPECT_TRUE(log.of(WM_NOTIFY).empty());
}

TEST_F(TabControl, DisplayAreaLiesInsideStripAndFrameAndIsNeverNegative)
{
    // The display area's top lies below both the tab strip and the frame; the other three sides
    // lose two pixels each.
    constexpr int top = kTabStripHeight + kTabFrameWidth;
    struct Case {
        const char* name;
        RECT window;
        RECT display;
    };
    // With "roomy", {100,50,300,250} gives {102, 50 + top, 298, 248}. When a side would cross its
    // opposite, it is held at the opposite value: for "one pixel" the right would be 1 - 2 = -1,
    // so it stays at the left of 2.
    const Case cases[] = {
        {"roomy", {100, 50, 300, 250}, {102, 50 + top, 298, 248}},
        {"exactly strip and frame", {0, 0, 4, top + 2}, {2, top, 2, top}},
        {"lower than the strip", {10, 10, 200, 20}, {12, 10 + top, 198, 10 + top}},
        {"narrower than the frame", {10, 10, 12, 200}, {12, 10 + top, 12, 198}},
        {"one pixel", {0, 0, 1, 1}, {2, top, 2, top}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const RECT display = adjust(each.window, FALSE);
        EXPECT_EQ(display, each.display);
        EXPECT_GE(display.right - display.left, 0);
        EXPECT_GE(display.bottom - display.top, 0);
    }
    // A display area that has a size gives back its window rectangle.
    EXPECT_EQ(adjust(adjust({100, 50, 300, 250}, FALSE), TRUE), (RECT{100, 50, 300, 250}));
}

TEST_F(TabControl, ClickOnAnotherTabAsksThenSelectsThenTells)
{
    insert(0, "First page", 1);
    insert(1, "Second page", 2);
    recordNotifications();
    click(1);
    EXPECT_EQ(current(), 1);
    // The parent is asked first, while 0 is still selected, and told after the selection has moved
    // to 1.
    EXPECT_EQ(told, (std::vector<Told>{{TCN_SELCHANGING, 0}, {TCN_SELCHANGE, 1}}));

    told.clear();
    click(1); // the selected tab: nothing changes, nobody is told
    EXPECT_TRUE(told.empty());
    SendMessageA(tabs, TCM_SETCURSEL, 0, 0);
    // A selection made by the program sends no notification.
    EXPECT_TRUE(told.empty());
}

TEST_F(TabControl, AnswerToSelChangingKeepsTheSelection)
{
    insert(0, "First page", 1);
    insert(1, "Second page", 2);
    recordNotifications(TRUE);
    click(1);
    EXPECT_EQ(current(), 0);
    // Answering TRUE to the question stops the change, and no TCN_SELCHANGE follows.
    EXPECT_EQ(told, (std::vector<Told>{{TCN_SELCHANGING, 0}}));
}

TEST_F(TabControl, ParentThatDestroysTheControlOnSelChangingEndsTheClick)
{
    insert(0, "First page", 1);
    insert(1, "Second page", 2);
    log.handler = [this](HWND, UINT message, WPARAM, LPARAM lParam) {
        if (message == WM_NOTIFY)
            told.push_back({reinterpret_cast<const NMHDR*>(lParam)->code, -1});
        if (message == WM_NOTIFY && IsWindow(tabs))
            DestroyWindow(tabs);
        return std::optional<LRESULT>();
    };
    click(1);
    settle();
    EXPECT_FALSE(IsWindow(tabs));
    // Only the question arrives; once the control is destroyed, the click ends without
    // TCN_SELCHANGE.
    EXPECT_EQ(told, (std::vector<Told>{{TCN_SELCHANGING, -1}}));
}

} // namespace
