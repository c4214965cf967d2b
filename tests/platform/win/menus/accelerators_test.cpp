// Accelerator tables and the key path: a key that matches is translated before
// the window with the keyboard hears of it, once.
#include "win/menus/accelerators.h"
#include "win/menus/menus.h"
#include "win/window/key_codes.h"
#include "win/window/qt_bridge.h"
#include "window_test_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace wintest;

constexpr WORD kExit = 201;
constexpr WORD kContents = 202;
constexpr WORD kIndex = 203;
constexpr WORD kGreyed = 204;

const ACCEL kEntries[] = {
    {FVIRTKEY | FCONTROL, 'B', kExit},
    {FVIRTKEY, static_cast<WORD>(VK_F1), kContents},
    {FVIRTKEY | FCONTROL, static_cast<WORD>(VK_F1), kIndex},
    {FVIRTKEY | FCONTROL, 'G', kGreyed},
};

void press(HWND hwnd, int key, Qt::KeyboardModifiers modifiers, const QString& text = {})
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widgetOf(hwnd), &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widgetOf(hwnd), &up);
}

// A shell-like window: a menu with the four commands (the last greyed), the
// table attached, and a child that has the keyboard.
struct AcceleratedWindow {
    Windows windows;
    MessageLog topLog;
    MessageLog childLog;
    HWND top = windows.top(topLog);
    HWND child = windows.child(childLog, top);
    HACCEL table = CreateAcceleratorTableA(kEntries, 4);

    AcceleratedWindow()
    {
        const HMENU bar = CreateMenu();
        const HMENU popup = CreatePopupMenu();
        AppendMenuA(popup, MF_STRING, kExit, "E&xit\tCtrl+B");
        AppendMenuA(popup, MF_STRING, kContents, "&Contents\tF1");
        AppendMenuA(popup, MF_STRING, kIndex, "&Index\tCtrl+F1");
        AppendMenuA(popup, MF_STRING | MF_GRAYED, kGreyed, "&Greyed\tCtrl+G");
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "&Menu");
        SetMenu(top, bar);
        EXPECT_TRUE(SetWindowAccelerators(top, table));
        ShowWindow(top, SW_SHOW);
        topLog.messages.clear();
    }
    ~AcceleratedWindow() { DestroyAcceleratorTable(table); }

    // WM_COMMAND from menus and accelerators (a control's has its window in lParam).
    std::vector<Recorded> commands() const
    {
        std::vector<Recorded> found = topLog.of(WM_COMMAND);
        std::erase_if(found, [](const Recorded& each) { return each.lParam != 0; });
        return found;
    }
};

TEST(Accelerators, TablesKeepTheirEntries)
{
    const HACCEL table = CreateAcceleratorTableA(kEntries, 4);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(CopyAcceleratorTableA(table, nullptr, 0), 4);
    ACCEL copied[2];
    EXPECT_EQ(CopyAcceleratorTableA(table, copied, 2), 2);
    EXPECT_EQ(copied[1].key, VK_F1);
    EXPECT_EQ(copied[1].cmd, kContents);
    EXPECT_TRUE(DestroyAcceleratorTable(table));
    EXPECT_FALSE(DestroyAcceleratorTable(table));
    EXPECT_EQ(CopyAcceleratorTableA(table, nullptr, 0), 0);
    EXPECT_EQ(CreateAcceleratorTableA(kEntries, 0), nullptr);
}

TEST(Accelerators, OnlyTopLevelWindowsTakeATable)
{
    AcceleratedWindow window;
    EXPECT_EQ(GetWindowAccelerators(window.top), window.table);
    EXPECT_FALSE(SetWindowAccelerators(window.child, window.table));
    EXPECT_FALSE(SetWindowAccelerators(window.top, reinterpret_cast<HACCEL>(0x1234)));
    EXPECT_TRUE(SetWindowAccelerators(window.top, nullptr));
    EXPECT_EQ(GetWindowAccelerators(window.top), nullptr);
}

TEST(Accelerators, AMatchSendsItsCommandOnceAndSwallowsTheKey)
{
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        std::vector<WPARAM> commands; // at the top-level window
        bool passesOn; // the child hears WM_KEYDOWN
    };
    const Case cases[] = {
        {"Ctrl+B", Qt::Key_B, Qt::ControlModifier, QString(QChar(2)), {MAKEWPARAM(kExit, 1)}, false},
        {"F1", Qt::Key_F1, Qt::NoModifier, {}, {MAKEWPARAM(kContents, 1)}, false},
        {"Ctrl+F1", Qt::Key_F1, Qt::ControlModifier, {}, {MAKEWPARAM(kIndex, 1)}, false},
        {"a greyed item's key: nothing sent, still swallowed", Qt::Key_G, Qt::ControlModifier,
            QString(QChar(7)), {}, false},
        {"B alone matches nothing", Qt::Key_B, Qt::NoModifier, "b", {}, true},
        {"Ctrl+Shift+B: the modifiers must be the same", Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier,
            QString(QChar(2)), {}, true},
        {"Shift+F1", Qt::Key_F1, Qt::ShiftModifier, {}, {}, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        AcceleratedWindow window;
        press(window.child, each.key, each.modifiers, each.text);
        std::vector<WPARAM> sent;
        for (const Recorded& command : window.topLog.of(WM_COMMAND))
            sent.push_back(command.wParam);
        EXPECT_EQ(sent, each.commands);
        EXPECT_EQ(window.childLog.of(WM_KEYDOWN).size(), each.passesOn ? 1u : 0u);
        // The key up always goes on, as on Windows.
        EXPECT_EQ(window.childLog.of(WM_KEYUP).size(), 1u);
        if (!each.passesOn) {
            EXPECT_TRUE(window.childLog.of(WM_CHAR).empty());
        }
        // No second road to the same command.
        EXPECT_TRUE(window.topLog.of(WM_HELP).empty());
        EXPECT_TRUE(window.childLog.of(WM_HELP).empty());
    }
}

TEST(Accelerators, AKeyThatMatchesNothingReachesTheEditWithTheKeyboard)
{
    AcceleratedWindow window;
    const HWND edit = window.windows.keep(CreateWindowExA(
        0, "Edit", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, window.top, nullptr, nullptr, nullptr));
    SetFocus(edit);
    press(edit, Qt::Key_X, Qt::NoModifier, "x");
    press(edit, Qt::Key_B, Qt::ControlModifier, QString(QChar(2)));
    auto* line = qobject_cast<QLineEdit*>(widgetOf(edit));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "x");
    ASSERT_EQ(window.commands().size(), 1u);
    EXPECT_EQ(window.commands()[0].wParam, MAKEWPARAM(kExit, 1));
}

TEST(Accelerators, AKeyAtTheWindowWithoutAFocusIsTranslatedOnce)
{
    // Without a focus widget Qt gives keys to the Qt window: the frame that
    // holds the menu bar.
    AcceleratedWindow window;
    QWidget* frame = widgetOf(window.top)->window();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(frame, &down);
    ASSERT_EQ(window.commands().size(), 1u);
    EXPECT_EQ(window.commands()[0].wParam, MAKEWPARAM(kContents, 1));
    EXPECT_TRUE(window.topLog.of(WM_KEYDOWN).empty());
}

TEST(Accelerators, WithoutATableKeysPassOn)
{
    AcceleratedWindow window;
    DestroyAcceleratorTable(window.table);
    press(window.child, Qt::Key_F1, Qt::NoModifier);
    SetWindowAccelerators(window.top, nullptr);
    press(window.child, Qt::Key_B, Qt::ControlModifier, QString(QChar(2)));
    EXPECT_TRUE(window.commands().empty());
    EXPECT_EQ(window.childLog.of(WM_KEYDOWN).size(), 2u);
}

TEST(Accelerators, TranslateAcceleratorTakesKeyDownsOnly)
{
    AcceleratedWindow window;
    // The modifiers held are those of the last key: none.
    press(window.child, Qt::Key_F2, Qt::NoModifier);
    MSG message;
    message.hwnd = window.child;
    message.message = WM_KEYDOWN;
    message.wParam = VK_F1;
    EXPECT_EQ(TranslateAcceleratorA(window.top, window.table, &message), 1);
    ASSERT_EQ(window.commands().size(), 1u);
    EXPECT_EQ(window.commands()[0].wParam, MAKEWPARAM(kContents, 1));
    message.message = WM_CHAR;
    EXPECT_EQ(TranslateAcceleratorA(window.top, window.table, &message), 0);
    message.message = WM_KEYDOWN;
    message.wParam = 'X';
    EXPECT_EQ(TranslateAcceleratorA(window.top, window.table, &message), 0);
    EXPECT_EQ(window.commands().size(), 1u);
}

} // namespace
