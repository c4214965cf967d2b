// The dialog manager: Return, Escape and the close box, Tab and Shift+Tab,
// the arrow keys in a radio group, the default frame that follows the focus,
// and the dialog functions by id.
#include "controls_test_support.h"
#include "win/dialogs/dialog_buttons.h"
#include "win/dialogs/dialog_manager.h"
#include "win/dialogs/message_box.h"
#include "win/window/dialog_navigation.h"
#include "win/window/key_codes.h"
#include "win/window/window_geometry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QWidget>

namespace {

using namespace controlstest;

constexpr const char* kDialogClass = "TsqManagedDialog";

// Records like the tests' windows, then leaves the rest to DefDlgProcA.
LRESULT dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(hwnd, kLogOffset, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    if (MessageLog* log = logOf(hwnd))
        log->messages.push_back({hwnd, message, wParam, lParam});
    return DefDlgProcA(hwnd, message, wParam, lParam);
}

// Ids of the dialog's controls, made in this order.
enum : int {
    kOther = 3,
    kDisabled = 4,
    kEdit = 10,
    kRadioA = 20,
    kRadioB = 21,
    kRadioHidden = 22,
    kRadioC = 23,
    kCheck = 30,
};

// A dialog with OK (the default), another push button, an edit, a disabled
// button, a radio group of four (the third hidden), a check box and Cancel.
class DialogKeys : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        WNDCLASSA wndClass;
        wndClass.lpfnWndProc = &dialogProc;
        wndClass.cbWndExtra = kExtraBytes;
        wndClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        wndClass.lpszClassName = kDialogClass;
        RegisterClassA(&wndClass);
        dialog = windows.keep(
            CreateWindowExA(0, kDialogClass, "Dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 10,
                20, 320, 240, nullptr, nullptr, nullptr, &log));
        ASSERT_NE(dialog, nullptr);
        // The controls go into the dialog.
        parent = dialog;
        ok = control("Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, {10, 10, 90, 35}, IDOK);
        other = control("Button", "Other", BS_PUSHBUTTON | WS_TABSTOP, {100, 10, 180, 35}, kOther);
        edit = control("Edit", "text", WS_TABSTOP | WS_BORDER, {10, 45, 180, 65}, kEdit);
        disabled = control(
            "Button", "Off", BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, {190, 10, 270, 35}, kDisabled);
        radioA
            = control("Button", "A", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, {10, 75, 90, 90}, kRadioA);
        radioB = control("Button", "B", BS_AUTORADIOBUTTON, {10, 95, 90, 110}, kRadioB);
        radioHidden = control("Button", "H", BS_AUTORADIOBUTTON, {10, 115, 90, 130}, kRadioHidden);
        ShowWindow(radioHidden, SW_HIDE);
        radioC = control("Button", "C", BS_AUTORADIOBUTTON, {10, 135, 90, 150}, kRadioC);
        check
            = control("Button", "Check", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, {100, 75, 200, 90}, kCheck);
        cancel = control(
            "Button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, {190, 170, 270, 195}, IDCANCEL);
        CheckRadioButton(dialog, kRadioA, kRadioC, kRadioA);
        ASSERT_TRUE(EnableDialogManager(dialog, TRUE));
        focus(edit);
        log.messages.clear();
    }

    void focus(HWND hwnd)
    {
        SetFocus(hwnd);
        ASSERT_TRUE(pumpUntil([&] { return GetFocus() == hwnd; }));
    }

    // A key pressed and let go where Qt delivers it: at the focus widget.
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &down);
        if (QWidget* now = QApplication::focusWidget()) {
            QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
            QApplication::sendEvent(now, &up);
        }
    }

    // The dialog's WM_COMMAND messages with BN_CLICKED (IDOK and IDCANCEL
    // included), not the edit's notifications.
    std::vector<Notification> commands() const
    {
        std::vector<Notification> found;
        for (const Recorded& each : log.of(WM_COMMAND)) {
            if (each.hwnd == dialog && HIWORD(each.wParam) == BN_CLICKED)
                found.push_back(
                    {LOWORD(each.wParam), HIWORD(each.wParam), reinterpret_cast<HWND>(each.lParam)});
        }
        return found;
    }

    bool isDefault(HWND button) const
    {
        return (GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    }

    HWND dialog = nullptr;
    HWND ok = nullptr;
    HWND other = nullptr;
    HWND edit = nullptr;
    HWND disabled = nullptr;
    HWND radioA = nullptr;
    HWND radioB = nullptr;
    HWND radioHidden = nullptr;
    HWND radioC = nullptr;
    HWND check = nullptr;
    HWND cancel = nullptr;
};

TEST_F(DialogKeys, ReturnPressesTheDefaultButtonOrTheFocusedOne)
{
    press(Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(commands(), (std::vector<Notification>{{IDOK, BN_CLICKED, ok}}));
    EXPECT_EQ(widgetOf(edit)->property("text").toString(), "text") << "the edit never saw the key";

    focus(other);
    log.messages.clear();
    press(Qt::Key_Enter, Qt::KeypadModifier, "\r");
    EXPECT_EQ(commands(), (std::vector<Notification>{{kOther, BN_CLICKED, other}}));
}

TEST_F(DialogKeys, TheDefaultFrameFollowsTheFocusBetweenPushButtons)
{
    // The outermost pixel of a push button: the frame of the default one.
    const auto framed = [this](HWND button) {
        settle();
        RECT box;
        GetWindowRect(button, &box);
        POINT corner{box.left, box.top};
        ScreenToClient(dialog, &corner);
        return at(corner.x, corner.y) == sysColor(COLOR_WINDOWFRAME);
    };
    EXPECT_TRUE(isDefault(ok));
    EXPECT_TRUE(framed(ok));
    EXPECT_FALSE(framed(other));

    focus(other);
    EXPECT_FALSE(isDefault(ok));
    EXPECT_TRUE(isDefault(other));
    EXPECT_FALSE(framed(ok));
    EXPECT_TRUE(framed(other));
    EXPECT_EQ(SendMessageA(dialog, DM_GETDEFID, 0, 0), static_cast<LRESULT>(MAKELONG(IDOK, DC_HASDEFID)))
        << "the dialog's default id stays";

    focus(check);
    EXPECT_TRUE(isDefault(ok));
    EXPECT_FALSE(isDefault(other));
    EXPECT_TRUE(framed(ok));
    EXPECT_FALSE(framed(other));
}

TEST_F(DialogKeys, SetDefIdMovesTheDefaultAndReturnFollowsIt)
{
    EXPECT_TRUE(SendMessageA(dialog, DM_SETDEFID, kOther, 0));
    EXPECT_EQ(SendMessageA(dialog, DM_GETDEFID, 0, 0), static_cast<LRESULT>(MAKELONG(kOther, DC_HASDEFID)));
    EXPECT_TRUE(isDefault(other));
    EXPECT_FALSE(isDefault(ok));

    press(Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(commands(), (std::vector<Notification>{{kOther, BN_CLICKED, other}}));

    // A disabled default button takes no Return.
    EnableWindow(other, FALSE);
    log.messages.clear();
    press(Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_TRUE(commands().empty());
}

TEST_F(DialogKeys, WithoutADefaultIdReturnSendsIdOk)
{
    const HWND plain = windows.keep(CreateWindowExA(0, kDialogClass, "Plain",
        WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 20, 200, 100, nullptr, nullptr, nullptr, &log));
    const HWND field = windows.keep(CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 5, 5,
        100, 20, plain, reinterpret_cast<HMENU>(intptr_t{7}), nullptr, nullptr));
    EnableDialogManager(plain, TRUE);
    EXPECT_EQ(SendMessageA(plain, DM_GETDEFID, 0, 0), 0);
    focus(field);
    log.messages.clear();

    press(Qt::Key_Return, Qt::NoModifier, "\r");

    ASSERT_EQ(log.of(WM_COMMAND).size(), 1u);
    EXPECT_EQ(log.of(WM_COMMAND)[0].wParam, MAKEWPARAM(IDOK, BN_CLICKED));
    EXPECT_EQ(log.of(WM_COMMAND)[0].lParam, 0);
}

TEST_F(DialogKeys, EscapeAndTheCloseBoxSendIdCancel)
{
    press(Qt::Key_Escape);
    EXPECT_EQ(commands(), (std::vector<Notification>{{IDCANCEL, BN_CLICKED, cancel}}));

    log.messages.clear();
    widgetOf(dialog)->close();
    ASSERT_TRUE(pumpUntil([&] { return !commands().empty(); }));
    EXPECT_EQ(commands(), (std::vector<Notification>{{IDCANCEL, BN_CLICKED, cancel}}));
    EXPECT_TRUE(IsWindow(dialog)) << "the dialog's procedure decides what IDCANCEL does";
}

TEST_F(DialogKeys, TabWalksTheTabStopsInCreationOrderAndWraps)
{
    // The disabled button and the unchecked radio buttons are left out; the
    // checked radio button is the group's tab stop.
    const std::vector<HWND> forwards{radioA, check, cancel, ok, other, edit};
    for (HWND expected : forwards) {
        press(Qt::Key_Tab, Qt::NoModifier, "\t");
        EXPECT_EQ(GetFocus(), expected) << "forwards to id " << GetDlgCtrlID(expected);
    }
    const std::vector<HWND> backwards{other, ok, cancel, check, radioA, edit};
    for (HWND expected : backwards) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(GetFocus(), expected) << "backwards to id " << GetDlgCtrlID(expected);
    }
    EXPECT_TRUE(commands().empty());
}

TEST_F(DialogKeys, TabSelectsTheWholeTextOfAnEditItReaches)
{
    focus(other);
    press(Qt::Key_Tab, Qt::NoModifier, "\t");
    ASSERT_EQ(GetFocus(), edit);
    DWORD start = 99;
    DWORD end = 99;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 4u);
}

TEST_F(DialogKeys, ArrowsMoveWithinTheRadioGroupAndCheckWhatTheyReach)
{
    focus(radioA);
    struct Step {
        int key;
        HWND focused; // and checked
    };
    // The hidden button is passed over; the group's ends wrap round.
    const Step steps[] = {
        {Qt::Key_Down, radioB},
        {Qt::Key_Right, radioC},
        {Qt::Key_Down, radioA},
        {Qt::Key_Up, radioC},
        {Qt::Key_Left, radioB},
    };
    for (const Step& step : steps) {
        log.messages.clear();
        press(step.key);
        SCOPED_TRACE(GetDlgCtrlID(step.focused));
        EXPECT_EQ(GetFocus(), step.focused);
        for (HWND radio : {radioA, radioB, radioHidden, radioC})
            EXPECT_EQ(
                IsDlgButtonChecked(dialog, GetDlgCtrlID(radio)), radio == step.focused ? BST_CHECKED : 0u);
        EXPECT_EQ(commands(),
            (std::vector<Notification>{
                {static_cast<WORD>(GetDlgCtrlID(step.focused)), BN_CLICKED, step.focused}}));
    }
    EXPECT_TRUE(GetWindowLongA(radioB, GWL_STYLE) & WS_TABSTOP)
        << "the checked button is the group's tab stop";
}

TEST_F(DialogKeys, AControlThatWantsAKeyKeepsIt)
{
    // A single-line edit keeps its arrows.
    focus(edit);
    press(Qt::Key_Down);
    EXPECT_EQ(GetFocus(), edit);

    struct Case {
        const char* name;
        DWORD style;
        bool returnPressesDefault;
    };
    const Case cases[] = {
        {"multi-line edit", ES_MULTILINE, true},
        {"multi-line edit that wants Return", ES_MULTILINE | ES_WANTRETURN, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const HWND lines = control("Edit", "", WS_TABSTOP | each.style, {10, 160, 180, 200}, 40);
        focus(lines);
        log.messages.clear();

        press(Qt::Key_Return, Qt::NoModifier, "\r");
        const auto* editor = qobject_cast<QPlainTextEdit*>(widgetOf(lines));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(!commands().empty(), each.returnPressesDefault);
        EXPECT_EQ(editor->toPlainText(), each.returnPressesDefault ? "" : "\n");
        // Arrows stay in a multi-line edit, Tab leaves it.
        press(Qt::Key_Up);
        EXPECT_EQ(GetFocus(), lines);
        press(Qt::Key_Tab, Qt::NoModifier, "\t");
        EXPECT_EQ(GetFocus(), ok) << "the edit, made last, is the last tab stop";
        DestroyWindow(lines);
    }
}

TEST_F(DialogKeys, AWindowThatIsNoDialogGetsItsKeysItself)
{
    EnableDialogManager(dialog, FALSE);
    focus(other);
    log.messages.clear();

    press(Qt::Key_Return, Qt::NoModifier, "\r");
    press(Qt::Key_Escape);

    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(GetFocus(), other);
}

TEST_F(DialogKeys, ButtonsAreCheckedById)
{
    EXPECT_TRUE(CheckDlgButton(dialog, kCheck, BST_CHECKED));
    EXPECT_EQ(IsDlgButtonChecked(dialog, kCheck), BST_CHECKED);
    EXPECT_FALSE(CheckDlgButton(dialog, 999, BST_CHECKED));
    EXPECT_EQ(IsDlgButtonChecked(dialog, 999), 0u);

    EXPECT_TRUE(CheckRadioButton(dialog, kRadioA, kRadioC, kRadioC));
    EXPECT_EQ(IsDlgButtonChecked(dialog, kRadioA), 0u);
    EXPECT_EQ(IsDlgButtonChecked(dialog, kRadioC), BST_CHECKED);
    EXPECT_EQ(SendDlgItemMessageA(dialog, kRadioC, BM_GETCHECK, 0, 0), static_cast<LRESULT>(BST_CHECKED));
}

TEST_F(DialogKeys, NavigationFunctionsFindTheNextControl)
{
    struct Case {
        const char* name;
        HWND (*function)(HWND, HWND, BOOL);
        HWND from;
        BOOL previous;
        HWND expected;
    };
    const Case cases[] = {
        {"first tab stop", &GetNextDlgTabItem, nullptr, FALSE, ok},
        {"last tab stop", &GetNextDlgTabItem, nullptr, TRUE, cancel},
        {"after the edit", &GetNextDlgTabItem, edit, FALSE, radioA},
        {"round the end", &GetNextDlgTabItem, cancel, FALSE, ok},
        {"group: next", &GetNextDlgGroupItem, radioA, FALSE, radioB},
        {"group: past the hidden one", &GetNextDlgGroupItem, radioB, FALSE, radioC},
        {"group: round the end", &GetNextDlgGroupItem, radioC, FALSE, radioA},
        {"group: back round the start", &GetNextDlgGroupItem, radioA, TRUE, radioC},
        {"group of one", &GetNextDlgGroupItem, check, FALSE, check},
        {"group with a disabled control", &GetNextDlgGroupItem, other, FALSE, edit},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(each.function(dialog, each.from, each.previous), each.expected);
    }
}

} // namespace
