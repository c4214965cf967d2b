// The keys of the library's dialogs from a template: Return, Escape and the
// close box end a dialog through its buttons or with 0, Tab walks its
// controls, the arrows check the radio buttons; a data window's form is a
// dialog too and hands its controls' notifications to the data window.
#include "gui/windows/control.h"
#include "gui/windows/form_window.h"
#include "pump_until.h"
#include "win/controls/standard_controls.h"
#include "win/dialogs/message_box.h"
#include "win/window.h"
#include "win/window/qt_bridge.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using gui::DialogItem;

const gui::DialogTemplate& keysForm()
{
    static const gui::DialogTemplate form{"dlgKeys_qd", "Keys", 0, 200, 120, "MS Shell Dlg", 8,
        {
            DialogItem{"BUTTON", "OK", win::IDOK, 10, 90, 50, 14, win::BS_DEFPUSHBUTTON | win::WS_TABSTOP, 0,
                "oCCPushOk"},
            DialogItem{"BUTTON", "Cancel", 101, 70, 90, 50, 14, win::BS_PUSHBUTTON | win::WS_TABSTOP, 0,
                "oCCPushCancel"},
            DialogItem{"EDIT", "", 102, 10, 10, 90, 12, win::WS_TABSTOP | win::WS_BORDER, 0},
            DialogItem{"BUTTON", "Off", 103, 130, 90, 50, 14,
                win::BS_PUSHBUTTON | win::WS_TABSTOP | win::WS_DISABLED, 0},
            DialogItem{"BUTTON", "One", 104, 10, 30, 60, 12,
                win::BS_AUTORADIOBUTTON | win::WS_GROUP | win::WS_TABSTOP, 0},
            DialogItem{"BUTTON", "Two", 105, 10, 44, 60, 12, win::BS_AUTORADIOBUTTON, 0},
        }};
    return form;
}

class KeysDialog : public gui::DIALOGWINDOW {
public:
    KeysDialog()
        : DIALOGWINDOW(nullptr, gui::RESOURCEID(keysForm()), false)
    {
        registerMethod("PUSHOK", [this] { ENDDIALOG(1); });
        registerMethod("PUSHCANCEL", [this] { ENDDIALOG(2); });
        ok = std::make_unique<gui::PUSHBUTTON>(*this, gui::RESOURCEID(win::IDOK));
        cancel = std::make_unique<gui::PUSHBUTTON>(*this, gui::RESOURCEID(101));
        edit = std::make_unique<gui::SINGLELINEEDIT>(*this, gui::RESOURCEID(102));
        one = std::make_unique<gui::RADIOBUTTON>(*this, gui::RESOURCEID(104));
        two = std::make_unique<gui::RADIOBUTTON>(*this, gui::RESOURCEID(105));
        one->setChecked(true);
    }

    std::unique_ptr<gui::PUSHBUTTON> ok;
    std::unique_ptr<gui::PUSHBUTTON> cancel;
    std::unique_ptr<gui::SINGLELINEEDIT> edit;
    std::unique_ptr<gui::RADIOBUTTON> one;
    std::unique_ptr<gui::RADIOBUTTON> two;
};

void focus(win::HWND hwnd)
{
    win::SetFocus(hwnd);
    ASSERT_TRUE(testsupport::pumpUntil([hwnd] { return win::GetFocus() == hwnd; }));
}

// Pressed where Qt delivers it: at the focus widget.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &down);
}

TEST(DialogKeys, ReturnEscapeAndTheCloseBoxEndTheDialog)
{
    struct Case {
        const char* name;
        std::function<void(KeysDialog&)> act;
        int result;
    };
    const Case cases[] = {
        {"Return in the edit presses the default button",
            [](KeysDialog& dialog) {
                focus(dialog.edit->HANDLE());
                press(Qt::Key_Return);
            },
            1},
        {"Return on another push button presses that one",
            [](KeysDialog& dialog) {
                focus(dialog.cancel->HANDLE());
                press(Qt::Key_Return);
            },
            2},
        {"Escape ends it with 0",
            [](KeysDialog& dialog) {
                focus(dialog.edit->HANDLE());
                press(Qt::Key_Escape);
            },
            0},
        {"the close box ends it with 0", [](KeysDialog& dialog) { win::widgetOf(dialog.HANDLE())->close(); },
            0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        KeysDialog dialog;
        dialog.ENDDIALOG(7);
        dialog.SHOW();
        ASSERT_TRUE(dialog.ISVISIBLE());

        each.act(dialog);

        EXPECT_EQ(dialog.RESULT(), each.result);
        EXPECT_FALSE(dialog.ISVISIBLE());
    }
}

TEST(DialogKeys, TabWalksTheControlsAndTheArrowsCheckTheRadioButtons)
{
    KeysDialog dialog;
    dialog.SHOW();
    focus(dialog.ok->HANDLE());
    // The disabled button is passed over; the group's tab stop is its checked button.
    for (const gui::CONTROL* expected :
        {static_cast<gui::CONTROL*>(dialog.cancel.get()), static_cast<gui::CONTROL*>(dialog.edit.get()),
            static_cast<gui::CONTROL*>(dialog.one.get()), static_cast<gui::CONTROL*>(dialog.ok.get())}) {
        press(Qt::Key_Tab);
        EXPECT_EQ(win::GetFocus(), expected->HANDLE());
    }
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(win::GetFocus(), dialog.one->HANDLE());

    press(Qt::Key_Down);
    EXPECT_EQ(win::GetFocus(), dialog.two->HANDLE());
    EXPECT_TRUE(dialog.two->PRESSED());
    EXPECT_FALSE(dialog.one->PRESSED());
    EXPECT_TRUE(dialog.ISVISIBLE());
}

TEST(DialogKeys, EscapeIsTheClickOfAControlWithTheIdCancel)
{
    static const gui::DialogTemplate form{"dlgCancel_qd", "Cancel", 0, 120, 40, "MS Shell Dlg", 8,
        {DialogItem{"BUTTON", "Cancel", win::IDCANCEL, 10, 10, 50, 14, win::BS_PUSHBUTTON | win::WS_TABSTOP,
            0, "oCCPushCancel"}}};
    class CancelDialog : public gui::DIALOGWINDOW {
    public:
        CancelDialog()
            : DIALOGWINDOW(nullptr, gui::RESOURCEID(form), false)
        {
            registerMethod("PUSHCANCEL", [this] { ENDDIALOG(2); });
            cancel = std::make_unique<gui::PUSHBUTTON>(*this, gui::RESOURCEID(win::IDCANCEL));
        }
        std::unique_ptr<gui::PUSHBUTTON> cancel;
    };
    CancelDialog dialog;
    dialog.SHOW();
    focus(dialog.cancel->HANDLE());

    press(Qt::Key_Escape);

    EXPECT_EQ(dialog.RESULT(), 2);
    EXPECT_FALSE(dialog.ISVISIBLE());
}

// A data window that keeps the notifications of its form's controls.
class KeysForm : public gui::DATAWINDOW {
public:
    KeysForm()
        : DATAWINDOW(nullptr, gui::RESOURCEID(keysForm()))
    {
        registerMethod("PUSHOK", [this] { ++okPresses; });
        ok = std::make_unique<gui::PUSHBUTTON>(*this, gui::RESOURCEID(win::IDOK));
        edit = std::make_unique<gui::SINGLELINEEDIT>(*this, gui::RESOURCEID(102));
        VIEWFORM();
    }

    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        if (event.MESSAGE() == win::WM_COMMAND)
            commands.push_back(event.WPARAM());
        return DATAWINDOW::DISPATCH(event);
    }

    int okPresses = 0;
    std::vector<win::WPARAM> commands;
    std::unique_ptr<gui::PUSHBUTTON> ok;
    std::unique_ptr<gui::SINGLELINEEDIT> edit;
};

TEST(DialogKeys, ADataWindowsFormIsADialogThatTellsTheDataWindow)
{
    KeysForm form;
    form.SHOW();
    focus(form.edit->HANDLE());

    form.edit->setTextValue("x");
    press(Qt::Key_Return);

    EXPECT_EQ(form.okPresses, 1);
    EXPECT_NE(std::find(form.commands.begin(), form.commands.end(), win::MAKEWPARAM(102, win::EN_CHANGE)),
        form.commands.end())
        << "the edit's notification reached the data window";
    press(Qt::Key_Tab);
    EXPECT_EQ(win::GetFocus(), win::GetDlgItem(form.FORMWINDOW()->HANDLE(), 104))
        << "past the disabled button";
}

} // namespace
