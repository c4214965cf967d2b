/*
 * Tests cursors and mouse routing in a Win32 layer drawn with Qt widgets. System cursors from
 * LoadCursorA become Qt shapes, and SetCursor and GetCursor keep a current cursor. XPM cursors
 * keep their picture and hot spot, class cursors come back through WM_SETCURSOR, and windows
 * answering HTTRANSPARENT pass clicks to the window below. Mouse input starts as Qt events sent
 * straight to the widget behind an HWND. Each test watches the messages through the MessageLog and
 * can answer them by setting its handler, so a handler must be set before the mouse events it
 * should see.
 */
#include "win/resources/cursors.h"
#include "win/resources/system_icons.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_cursor.h"
#include "win/window/window_geometry.h"
#include "window_test_support.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace cursors_test {

using namespace wintest;

// Buttons count as held only for a press, so a release or a move carries none; sendEvent delivers
// the event at once.
void sendMouse(HWND hwnd, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton)
{
    QWidget* widget = widgetOf(hwnd);
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, at, widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void click(HWND hwnd, QPoint at)
{
    sendMouse(hwnd, QEvent::MouseButtonPress, at, Qt::LeftButton);
    sendMouse(hwnd, QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

// A procedure that sets the cursor while it handles mouse moves.
std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> settingOnMove(HCURSOR cursor)
{
    // The handler gives no result, so it leaves the message unanswered.
    return [cursor](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_MOUSEMOVE)
            SetCursor(cursor);
        return std::nullopt;
    };
}

WORD numberOf(LPCSTR name)
{
    // The IDC_ names are resource numbers carried in the pointer, so the low word is that number.
    return static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
}

TEST(Cursors, SystemCursorsAreSharedAndShowAsQtShapes)
{
    const LPCSTR cursors[] = {IDC_ARROW, IDC_IBEAM, IDC_WAIT, IDC_CROSS, IDC_UPARROW, IDC_SIZENWSE,
        IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENS, IDC_SIZEALL, IDC_NO, IDC_HAND, IDC_APPSTARTING, IDC_HELP};
    // The diagonals are the pair most easily swapped.
    EXPECT_EQ(detail::systemCursorShape(numberOf(IDC_SIZENWSE)), Qt::SizeFDiagCursor);
    EXPECT_EQ(detail::systemCursorShape(numberOf(IDC_SIZENESW)), Qt::SizeBDiagCursor);
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND child = windows.child(log, top);
    for (const LPCSTR name : cursors) {
        // The trace shows the cursor's number, since the name is not a string.
        SCOPED_TRACE(reinterpret_cast<uintptr_t>(name));
        const std::optional<Qt::CursorShape> shape = detail::systemCursorShape(numberOf(name));
        ASSERT_TRUE(shape.has_value());
        const HCURSOR cursor = LoadCursorA(nullptr, name);
        ASSERT_NE(cursor, nullptr);
        // Shared: the same handle every time, and destroying it keeps it.
        EXPECT_EQ(LoadCursorA(nullptr, name), cursor);
        // Destroying a shared cursor succeeds but leaves it usable, as the following SetCursor on
        // each move shows.
        EXPECT_TRUE(DestroyCursor(cursor));
        log.handler = settingOnMove(cursor);

        sendMouse(child, QEvent::MouseMove, QPoint(3, 4));

        EXPECT_EQ(widgetOf(child)->cursor().shape(), *shape);
        EXPECT_EQ(GetCursor(), cursor);
    }
    EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(1)), nullptr);
    EXPECT_EQ(LoadCursorA(reinterpret_cast<HINSTANCE>(1), IDC_ARROW), nullptr);
    EXPECT_EQ(LoadCursorA(nullptr, "arrow"), nullptr);
}

TEST(Cursors, SetCursorReturnsThePreviousOneAndRefusesStaleHandles)
{
    const HCURSOR before = GetCursor();
    // Some cursor is current before the test starts, and the last line puts it back.
    ASSERT_NE(before, nullptr);
    const HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
    const HCURSOR cross = LoadCursorA(nullptr, IDC_CROSS);
    static const char* const dot[] = {"1 1 1 1", "x c #000000", "x"};
    const HCURSOR gone = CreateCursorFromXpm(dot, 0, 0);
    // The second destroy fails, so gone is now a stale handle.
    ASSERT_TRUE(DestroyCursor(gone));
    EXPECT_FALSE(DestroyCursor(gone));

    EXPECT_EQ(SetCursor(wait), before);
    EXPECT_EQ(SetCursor(cross), wait);
    // A stale handle is refused with null and leaves the current cursor as it was.
    EXPECT_EQ(SetCursor(gone), nullptr);
    EXPECT_EQ(GetCursor(), cross);
    EXPECT_EQ(SetCursor(nullptr), cross);
    EXPECT_EQ(GetCursor(), nullptr);
    EXPECT_EQ(SetCursor(before), nullptr);
}

TEST(Cursors, WithoutAMouseMessageTheWindowUnderTheMouseShowsIt)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND child = windows.child(log, top, 0, {20, 20, 80, 60});
    // Puts the mouse inside the child, at its 10, 10, so a SetCursor with no message in progress
    // reaches the widget there.
    QCursor::setPos(widgetOf(child)->mapToGlobal(QPoint(10, 10)));

    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    EXPECT_EQ(widgetOf(child)->cursor().shape(), Qt::WaitCursor);
    SetCursor(nullptr);
    // A null cursor shows as a blank one.
    EXPECT_EQ(widgetOf(child)->cursor().shape(), Qt::BlankCursor);
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_EQ(widgetOf(child)->cursor().shape(), Qt::ArrowCursor);
}

TEST(Cursors, XpmCursorsKeepTheirPictureAndHotSpot)
{
    static const char* const cross[] = {
        "5 5 2 1",
        "  c None",
        "x c #000000",
        "  x  ",
        "  x  ",
        "xxxxx",
        "  x  ",
        "  x  ",
    };
    // x 5 lies outside a picture five wide, whose columns run 0 to 4, and -1 is negative; both hot
    // spots are refused.
    EXPECT_EQ(CreateCursorFromXpm(cross, 5, 2), nullptr);
    EXPECT_EQ(CreateCursorFromXpm(cross, 2, -1), nullptr);
    const HCURSOR cursor = CreateCursorFromXpm(cross, 2, 3);
    ASSERT_NE(cursor, nullptr);
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    log.handler = settingOnMove(cursor);

    sendMouse(top, QEvent::MouseMove, QPoint(3, 4));

    const QCursor shown = widgetOf(top)->cursor();
    EXPECT_EQ(shown.shape(), Qt::BitmapCursor);
    EXPECT_EQ(shown.hotSpot(), QPoint(2, 3));
    EXPECT_EQ(shown.pixmap().size(), QSize(5, 5));
    // Another cursor is made current before destroying this one.
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_TRUE(DestroyCursor(cursor));
}

// What DefWindowProcA does with WM_SETCURSOR: the class cursor, unless the
// parent decides.
TEST(Cursors, TheClassCursorComesBackWithEveryMove)
{
    constexpr const char* kHandClass = "TsqCursorHandClass";
    WNDCLASSA wndClass;
    wndClass.lpfnWndProc = &recordingProc;
    wndClass.cbWndExtra = kExtraBytes;
    wndClass.hCursor = LoadCursorA(nullptr, IDC_HAND);
    wndClass.lpszClassName = kHandClass;
    RegisterClassA(&wndClass);
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    // This child uses the hand class; plain below uses the usual test class with no class cursor.
    const HWND hand = windows.child(log, top, 1, {0, 0, 50, 50}, WS_VISIBLE, kHandClass);
    // A class without a cursor keeps what the procedure set, as a kit button
    // that sets its cursor in WM_NCHITTEST needs.
    const HWND plain = windows.child(log, top, 2, {50, 0, 100, 50});
    // The cross is set during hit testing for every window, so only a class cursor can replace it.
    log.handler = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_NCHITTEST)
            SetCursor(LoadCursorA(nullptr, IDC_CROSS));
        return std::nullopt;
    };

    sendMouse(hand, QEvent::MouseMove, QPoint(5, 5));
    sendMouse(plain, QEvent::MouseMove, QPoint(5, 5));
    EXPECT_EQ(widgetOf(hand)->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(widgetOf(plain)->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(GetClassLongA(hand, GCL_HCURSOR), reinterpret_cast<UINT_PTR>(LoadCursorA(nullptr, IDC_HAND)));

    // The next move shows the new class cursor, so the class cursor is read at each move, not at
    // creation.
    SetClassLongA(hand, GCL_HCURSOR, reinterpret_cast<LONG_PTR>(LoadCursorA(nullptr, IDC_IBEAM)));
    sendMouse(hand, QEvent::MouseMove, QPoint(6, 5));
    EXPECT_EQ(widgetOf(hand)->cursor().shape(), Qt::IBeamCursor);

    // A parent that answers WM_SETCURSOR decides for its children.
    log.handler = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (hwnd == top && message == WM_SETCURSOR) {
            SetCursor(LoadCursorA(nullptr, IDC_WAIT));
            // TRUE ends the WM_SETCURSOR handling, so the hand class cursor doesn't replace the
            // wait cursor.
            return TRUE;
        }
        return std::nullopt;
    };
    sendMouse(hand, QEvent::MouseMove, QPoint(7, 5));
    EXPECT_EQ(widgetOf(hand)->cursor().shape(), Qt::WaitCursor);
    // The class outlives the test.
    SetClassLongA(hand, GCL_HCURSOR, reinterpret_cast<LONG_PTR>(LoadCursorA(nullptr, IDC_HAND)));
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}

// A click inside the transparent box and the window that should get it.
struct PassedClick {
    const char* name;
    QPoint at; // in the transparent window
    bool toSibling; // else to the parent
};

// A group box lies above the controls inside it and answers HTTRANSPARENT,
// so that they get the mouse.
TEST(Cursors, ATransparentWindowPassesTheMouseToTheWindowBelow)
{
    // Box 15, 15 is top's 25, 25, inside below, which spans 20 to 60 by 20 to 40; box 70, 15 is
    // top's 80, 25, to the right of below.
    const PassedClick clicks[] = {
        {"over the sibling below", QPoint(15, 15), true},
        {"over the parent only", QPoint(70, 15), false},
    };
    for (const PassedClick& each : clicks) {
        SCOPED_TRACE(each.name);
        Windows windows;
        MessageLog log;
        const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        // New children go below the ones before.
        const HWND box = windows.child(log, top, 1, {10, 10, 110, 60});
        const HWND below = windows.child(log, top, 2, {20, 20, 60, 40});
        log.handler = [box](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (hwnd == box && message == WM_NCHITTEST)
                return HTTRANSPARENT;
            return std::nullopt;
        };
        const HWND target = each.toSibling ? below : top;
        POINT expected{each.at.x(), each.at.y()};
        // The point the target should see, in its own client coordinates.
        MapWindowPoints(box, target, &expected, 1);
        // Drops the messages from creating the windows, so only those of the click and move are
        // checked.
        log.messages.clear();

        click(box, each.at);
        sendMouse(box, QEvent::MouseMove, each.at);

        // x in the low word, y in the high word.
        const auto at = MAKELPARAM(static_cast<WORD>(expected.x), static_cast<WORD>(expected.y));
        EXPECT_EQ(log.sequence({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE}),
            (std::vector<std::pair<HWND, UINT>>{
                {target, WM_LBUTTONDOWN}, {target, WM_LBUTTONUP}, {target, WM_MOUSEMOVE}}));
        for (const Recorded& message : log.of(WM_LBUTTONDOWN))
            EXPECT_EQ(message.lParam, at);
        // WM_SETCURSOR names the window under the mouse, which must be the target and not the box.
        for (const Recorded& message : log.of(WM_SETCURSOR))
            EXPECT_EQ(message.wParam, reinterpret_cast<WPARAM>(target));
        // The box was asked once for the press and once for the move.
        std::vector<HWND> asked;
        for (const Recorded& message : log.of(WM_NCHITTEST))
            asked.push_back(message.hwnd);
        // The target is asked right after the box each time; the release brings no hit test, so
        // three events give four entries.
        const std::vector<HWND> expectedAsked{box, target, box, target};
        EXPECT_EQ(asked, expectedAsked);
    }
}

TEST(Cursors, AQtControlBelowATransparentWindowGetsTheClick)
{
    WNDCLASSA wndClass;
    wndClass.lpfnWndProc = &DefWindowProcA;
    wndClass.lpszClassName = "TsqCursorPushButton";
    // Windows of this class are shown by a QPushButton.
    registerWidgetClass(wndClass, [](const CREATESTRUCTA&) { return std::make_unique<QPushButton>("OK"); });
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND box = windows.child(log, top, 1, {10, 10, 110, 60});
    // The button spans 20 to 80 by 20 to 45 in top, below the box that was made first.
    const HWND button = windows.keep(CreateWindowExA(0, "TsqCursorPushButton", "", WS_CHILD | WS_VISIBLE, 20,
        20, 60, 25, top, reinterpret_cast<HMENU>(2), nullptr, nullptr));
    ASSERT_NE(button, nullptr);
    log.handler = [box](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        return hwnd == box && message == WM_NCHITTEST ? std::optional<LRESULT>(HTTRANSPARENT) : std::nullopt;
    };
    int clicked = 0;
    QObject::connect(static_cast<QPushButton*>(widgetOf(button)), &QPushButton::clicked, [&] { ++clicked; });

    // Box 30, 20 is top's 40, 30, which lies on the button.
    click(box, QPoint(30, 20));

    EXPECT_EQ(clicked, 1);
    // The press reached the button as a Qt click, and no window in the log recorded a
    // WM_LBUTTONDOWN.
    EXPECT_TRUE(log.of(WM_LBUTTONDOWN).empty());
}

} // namespace cursors_test
