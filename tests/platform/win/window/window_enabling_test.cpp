// A disabled top-level window as on Windows: its controls keep their looks in
// its pictures, while the user's clicks, keys and the focus no longer reach
// them; a control disabled itself greys.
#include "controls_test_support.h"
#include "win/controls/button.h"
#include "win/controls/edit_control.h"
#include "win/controls/list_box.h"
#include "win/controls/tooltips.h"
#include "win/menus/menus.h"
#include "win/paint/window_capture.h"
#include "win/window/window_enabling.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWidget>

namespace window_enabling_test {

using namespace controlstest;

void click(QWidget* widget, QPoint where)
{
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(
            type, QPointF(where), widget->mapToGlobal(QPointF(where)), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

void typeA(QWidget* widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(widget, &press);
}

std::string textOf(HWND hwnd)
{
    char text[64] = {};
    GetWindowTextA(hwnd, text, sizeof text);
    return text;
}

// How many pixels of `rect` differ between two pictures of the same size.
int differing(const QImage& one, const QImage& other, const QRect& rect)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += one.pixel(x, y) != other.pixel(x, y);
    }
    return count;
}

class DisabledWindow : public ControlsTest {
protected:
    static constexpr int kButtonId = 11;
    static constexpr int kEditId = 12;

    void SetUp() override
    {
        ControlsTest::SetUp();
        menu = CreateMenu();
        const HMENU popup = CreatePopupMenu();
        AppendMenuA(popup, MF_STRING, 1, "&Open");
        AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "&Program");
        ASSERT_TRUE(SetMenu(parent, menu));
        button = control("Button", "Push", BS_PUSHBUTTON, {10, 10, 90, 34}, kButtonId);
        label = control("Static", "A label", 0, {100, 10, 200, 30});
        edit = control("Edit", "text", WS_BORDER, {10, 50, 150, 72}, kEditId);
        lines = control("Edit", "one\r\ntwo", ES_MULTILINE | WS_BORDER, {10, 80, 150, 130});
        list = control("ListBox", "", WS_BORDER, {160, 50, 300, 130});
        SetToolTipTextA(label, "A tip");
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("An item"));
        settle();
    }

    // The whole window as the window pictures read it, its menu bar among it.
    QImage picture()
    {
        settle();
        return detail::captureWindow(parent);
    }
    QImage clientPicture()
    {
        settle();
        return detail::captureClient(parent);
    }
    // A control's rectangle in the client area's picture.
    QRect placeOf(HWND hwnd) const
    {
        RECT rect;
        GetWindowRect(hwnd, &rect);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
        return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    }
    int clicks() const
    {
        int count = 0;
        for (const Notification& each : notifications())
            count += each.id == kButtonId && each.code == BN_CLICKED;
        return count;
    }

    HMENU menu = nullptr;
    HWND button = nullptr;
    HWND label = nullptr;
    HWND edit = nullptr;
    HWND lines = nullptr;
    HWND list = nullptr;
};

TEST_F(DisabledWindow, ItsControlsAndMenuBarLookAsTheyDidInItsPicture)
{
    const QImage enabled = picture();

    EXPECT_FALSE(EnableWindow(parent, FALSE));

    const QImage disabled = picture();
    ASSERT_EQ(disabled.size(), enabled.size());
    EXPECT_EQ(differing(enabled, disabled, enabled.rect()), 0);
    EXPECT_FALSE(IsWindowEnabled(parent));
    EXPECT_EQ(GetWindowLongA(parent, GWL_STYLE) & WS_DISABLED, LONG_PTR{WS_DISABLED});
    // Each control keeps its own state, as on Windows.
    for (const HWND each : {button, label, edit, lines, list})
        EXPECT_TRUE(IsWindowEnabled(each));
}

TEST_F(DisabledWindow, AControlDisabledItselfStillGreys)
{
    for (const HWND each : {button, label, edit, lines, list}) {
        const QImage enabled = clientPicture();

        EnableWindow(each, FALSE);

        EXPECT_GT(differing(enabled, clientPicture(), placeOf(each)), 0) << textOf(each);
        EXPECT_FALSE(IsWindowEnabled(each));
        EnableWindow(each, TRUE);
    }
}

TEST_F(DisabledWindow, RefusesClicksKeysTheMenuAndTooltipsUntilEnabledAgain)
{
    QMenuBar* bar = widgetOf(parent)->window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QPoint header = bar->actionGeometry(bar->actions().at(0)).center();
    for (const BOOL enabled : {FALSE, TRUE}) {
        SCOPED_TRACE(enabled ? "enabled again" : "disabled");
        EnableWindow(parent, enabled);
        SetWindowTextA(edit, "");
        log.messages.clear();

        click(widgetOf(button), {20, 10});
        typeA(widgetOf(edit));
        click(bar, header);
        QHelpEvent hover(QEvent::ToolTip, QPoint(20, 10), widgetOf(label)->mapToGlobal(QPoint(20, 10)));
        QApplication::sendEvent(widgetOf(label), &hover);

        EXPECT_EQ(clicks(), enabled ? 1 : 0);
        EXPECT_EQ(textOf(edit), enabled ? "a" : "");
        EXPECT_EQ(log.of(WM_INITMENUPOPUP).size(), enabled ? 1U : 0U);
        EXPECT_EQ(log.of(WM_NOTIFY).size(), enabled ? 1U : 0U) << "the label's tooltip";
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
}

TEST_F(DisabledWindow, TakesTheFocusAndGivesItToNoControl)
{
    SetFocus(edit);
    ASSERT_EQ(GetFocus(), edit);

    EnableWindow(parent, FALSE);
    EXPECT_EQ(GetFocus(), nullptr);
    log.messages.clear();

    // Neither the program nor Qt, activating the window, gives it back.
    EXPECT_EQ(SetFocus(edit), nullptr);
    widgetOf(lines)->setFocus(Qt::ActiveWindowFocusReason);
    settle();
    EXPECT_EQ(GetFocus(), nullptr);
    for (const Notification& each : notifications())
        EXPECT_NE(each.code, EN_SETFOCUS);

    EnableWindow(parent, TRUE);
    EXPECT_EQ(SetFocus(edit), nullptr);
    EXPECT_EQ(GetFocus(), edit);
}

TEST_F(DisabledWindow, AWindowItOwnsTakesTheInput)
{
    // A modal dialog disables its owner and must stay usable.
    const HWND dialog = windows.keep(CreateWindowExA(0, kParentClass, "", WS_POPUP | WS_CAPTION | WS_VISIBLE,
        40, 40, 200, 100, parent, nullptr, nullptr, &log));
    const HWND ok = windows.keep(CreateWindowExA(0, "Button", "OK", WS_CHILD | WS_VISIBLE, 10, 10, 80, 24,
        dialog, reinterpret_cast<HMENU>(static_cast<intptr_t>(kButtonId)), nullptr, nullptr));
    EnableWindow(parent, FALSE);
    log.messages.clear();

    click(widgetOf(ok), {20, 10});
    click(widgetOf(button), {20, 10});

    const std::vector<Notification> got = notifications();
    ASSERT_EQ(got.size(), 1U);
    EXPECT_EQ(got[0].from, ok);
    EXPECT_TRUE(detail::refusesInput(*widgetOf(button)));
    EXPECT_FALSE(detail::refusesInput(*widgetOf(ok)));
}

} // namespace window_enabling_test
