// Qt's events of window widgets become window messages.
#include "win/window/qt_bridge.h"
#include "window_test_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace wintest;

TEST(Windows, UserClosingATopLevelWindowSendsWmClose)
{
    struct Case {
        const char* name;
        DWORD style;
        bool procedureRefuses;
        bool closeSent;
        bool destroyed;
    };
    const Case cases[] = {
        {"default procedure destroys", WS_OVERLAPPEDWINDOW, false, true, true},
        {"procedure keeps it", WS_OVERLAPPEDWINDOW, true, true, false},
        {"no close box", WS_OVERLAPPEDWINDOW & ~WS_SYSMENU, false, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Windows windows;
        MessageLog log;
        log.handler = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            return message == WM_CLOSE && each.procedureRefuses ? std::optional<LRESULT>(0) : std::nullopt;
        };
        const HWND top = windows.top(log, each.style | WS_VISIBLE);
        const QPointer<QWidget> widget = widgetOf(top);

        widget->close();

        EXPECT_EQ(log.of(WM_CLOSE).size(), each.closeSent ? 1U : 0U);
        EXPECT_EQ(!IsWindow(top), each.destroyed);
        // A window destroyed inside Qt's close event loses its widget once Qt is done with the event.
        ProcessPendingEvents();
        EXPECT_EQ(widget.isNull(), each.destroyed);
        if (!each.destroyed) {
            EXPECT_TRUE(IsWindowVisible(top));
        }
    }
}
TEST(Windows, QtGeometryEventsBecomeSizeAndMoveMessages)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND child = windows.child(log, top);
    log.messages.clear();

    widgetOf(child)->resize(50, 30);
    widgetOf(child)->resize(50, 30);
    widgetOf(child)->move(8, 9);

    EXPECT_EQ(log.of(WM_SIZE), (std::vector<Recorded>{{child, WM_SIZE, SIZE_RESTORED, MAKELPARAM(50, 30)}}));
    EXPECT_EQ(log.of(WM_MOVE), (std::vector<Recorded>{{child, WM_MOVE, 0, MAKELPARAM(8, 9)}}));

    // Qt holds back the events of a hidden widget; the layer tells on request.
    ShowWindow(child, SW_HIDE);
    widgetOf(child)->resize(20, 10);
    EXPECT_EQ(log.of(WM_SIZE).size(), 1U);
    reportGeometry(child);
    reportGeometry(child);
    EXPECT_EQ(log.of(WM_SIZE).back(), (Recorded{child, WM_SIZE, SIZE_RESTORED, MAKELPARAM(20, 10)}));
    ShowWindow(child, SW_SHOW);
    EXPECT_EQ(log.of(WM_SIZE).size(), 2U);
}
TEST(Windows, MouseEventsBecomeButtonMessages)
{
    struct Case {
        const char* name;
        const char* className;
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::MouseButtons held;
        Qt::KeyboardModifiers modifiers;
        UINT message;
        WPARAM keys;
        // Presses are hit-tested; the rest of a click belongs to the pressed window.
        bool hitTested;
    };
    const Case cases[] = {
        {"left down with Shift", kClassName, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton,
            Qt::ShiftModifier, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, true},
        {"right up", kClassName, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, Qt::NoModifier,
            WM_RBUTTONUP, 0, false},
        {"double click without CS_DBLCLKS", kClassName, QEvent::MouseButtonDblClick, Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier, WM_LBUTTONDOWN, MK_LBUTTON, true},
        {"double click with CS_DBLCLKS", kDblClkClassName, QEvent::MouseButtonDblClick, Qt::LeftButton,
            Qt::LeftButton, Qt::ControlModifier, WM_LBUTTONDBLCLK, MK_LBUTTON | MK_CONTROL, true},
        {"move with the middle button", kClassName, QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton,
            Qt::NoModifier, WM_MOUSEMOVE, MK_MBUTTON, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Windows windows;
        MessageLog log;
        const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        const HWND child = windows.child(log, top, 0, {0, 0, 60, 60}, WS_VISIBLE, each.className);
        log.messages.clear();
        QWidget* widget = widgetOf(child);
        QMouseEvent event(each.type, QPointF(3, 4), widget->mapToGlobal(QPointF(3, 4)), each.button,
            each.held, each.modifiers);

        QApplication::sendEvent(widget, &event);

        std::vector<Recorded> expected;
        if (each.hitTested) {
            const QPoint global = widget->mapToGlobal(QPoint(3, 4));
            const auto onScreen = MAKELPARAM(static_cast<WORD>(global.x()), static_cast<WORD>(global.y()));
            // The parent has its say about the cursor first.
            const auto cursorQuery = MAKELPARAM(static_cast<WORD>(HTCLIENT), static_cast<WORD>(each.message));
            expected = {{child, WM_NCHITTEST, 0, onScreen},
                {child, WM_SETCURSOR, reinterpret_cast<WPARAM>(child), cursorQuery},
                {top, WM_SETCURSOR, reinterpret_cast<WPARAM>(child), cursorQuery}};
        }
        expected.push_back({child, each.message, each.keys, MAKELPARAM(3, 4)});
        EXPECT_EQ(log.messages, expected);
    }
}
TEST(Windows, KeysBecomeKeyAndCharacterMessages)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    log.messages.clear();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);

    QApplication::sendEvent(widgetOf(top), &press);
    QApplication::sendEvent(widgetOf(top), &release);
    QApplication::sendEvent(widgetOf(top), &left);

    const LPARAM up = 1 | LPARAM{1} << 30 | LPARAM{1} << 31;
    EXPECT_EQ(log.messages,
        (std::vector<Recorded>{{top, WM_KEYDOWN, 'A', 1}, {top, WM_CHAR, 'a', 1}, {top, WM_KEYUP, 'A', up},
            {top, WM_KEYDOWN, 0x25, 1}}));
}
// A subclass that filters characters, as edits of the program do.
LRESULT noXProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CHAR && wParam == 'x')
        return 0;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}
TEST(Windows, AQtControlHandlesWhatItsProcedureLeavesToTheDefault)
{
    Windows windows;
    WNDCLASSA wndClass;
    wndClass.lpfnWndProc = &DefWindowProcA;
    wndClass.lpszClassName = "TsqLineEdit";
    registerWidgetClass(wndClass, [](const CREATESTRUCTA&) { return std::make_unique<QLineEdit>(); });
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND edit = windows.keep(CreateWindowExA(
        0, "TsqLineEdit", "", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, top, nullptr, nullptr, nullptr));
    ASSERT_NE(edit, nullptr);
    auto* lineEdit = static_cast<QLineEdit*>(widgetOf(edit));
    SetWindowLongA(edit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&noXProc));

    for (const char* typed : {"a", "x", "b"}) {
        const int key = Qt::Key_A + (typed[0] - 'a');
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QApplication::sendEvent(lineEdit, &press);
    }

    EXPECT_EQ(lineEdit->text(), "ab");
}

} // namespace
