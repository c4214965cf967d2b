// The library's list box in a dialog from a template: rows of texts and
// values, the selected item by number, and the user's choices reaching the
// owner's DISPATCH (a double click as WM_COMMAND with 2 in the high word).
#include "gui/controls/list_box.h"
#include "gui/windows/form_window.h"
#include "pump_until.h"
#include "win/controls/standard_controls.h"
#include "win/window.h"
#include "win/window/qt_bridge.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <memory>

namespace {

using gui::DialogItem;

const gui::DialogTemplate& chooseForm()
{
    static const gui::DialogTemplate form{"dlgList_qd", "", 0x80C800C4, 202, 128, "MS Shell Dlg", 8,
        {
            DialogItem{"BUTTON", "Abbrechen", 101, 69, 113, 64, 15, win::BS_PUSHBUTTON | win::WS_TABSTOP, 0,
                "oCCChooseAbbrechen"},
            DialogItem{"BUTTON", "Übernehmen", 102, 138, 113, 64, 15, win::BS_DEFPUSHBUTTON | win::WS_TABSTOP,
                0, "oCCChooseWeiter"},
            DialogItem{"LISTBOX", "", 103, 0, 0, 202, 110, 0x50A11101, 0x200, "oDCComChoose"},
        }};
    return form;
}

// Accepts the selected row by its button or by a double click.
class ChooseDialog : public gui::DIALOGWINDOW {
public:
    ChooseDialog()
        : DIALOGWINDOW(nullptr, gui::RESOURCEID(chooseForm()), false)
    {
        // The registered method records the list's current value each time it is called.
        registerMethod("CHOOSEWEITER", [this] { accepted.push_back(list->VALUE()); });
        // Both controls are bound to items of the template by their IDs 102 and 103.
        accept = std::make_unique<gui::PUSHBUTTON>(*this, gui::RESOURCEID(102));
        list = std::make_unique<gui::LISTBOX>(*this, gui::RESOURCEID(103));
        // Each pair is a row's displayed text and its value.
        list->FILLUSING({{"English", "eng"}, {"Deutsch", "ger"}, {"Français", "fra"}});
    }

    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        // The base class handles the message first; the notification is recorded afterwards.
        const win::LRESULT result = DIALOGWINDOW::DISPATCH(event);
        // Only commands from the list count, matched by the list's window handle in lParam.
        if (event.MESSAGE() == win::WM_COMMAND
            && event.LPARAM() == reinterpret_cast<win::LPARAM>(list->HANDLE())) {
            told.push_back(win::HIWORD(event.WPARAM()));
            // A double click accepts the current row, just as the accept method does.
            if (win::HIWORD(event.WPARAM()) == 2)
                callMethod("CHOOSEWEITER");
        }
        return result;
    }

    std::unique_ptr<gui::PUSHBUTTON> accept;
    std::unique_ptr<gui::LISTBOX> list;
    std::vector<rt::Usual> accepted;
    std::vector<win::WORD> told;
};

void sendMouse(QListWidget& list, QEvent::Type type, int row)
{
    const QPoint where = list.visualItemRect(list.item(row)).center();
    // On release no button is still held; on press and double click the left one is.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(where), list.viewport()->mapToGlobal(QPointF(where)), Qt::LeftButton,
        held, Qt::NoModifier);
    // Sending to the viewport reaches the widget the way real mouse input would.
    QApplication::sendEvent(list.viewport(), &event);
}

void pressKey(int key)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    // Only the key press is sent, to whatever widget has the focus, so focus must be set first.
    QApplication::sendEvent(QApplication::focusWidget(), &down);
}

TEST(ListBox, RowsGiveTextsAndValuesOfTheSelectedItem)
{
    ChooseDialog dialog;
    gui::LISTBOX& list = *dialog.list;
    EXPECT_EQ(list.ITEMCOUNT(), 3);
    // With nothing selected, the number is 0, the value nil and the text empty.
    EXPECT_EQ(list.CURRENTITEMNO(), 0);
    EXPECT_TRUE(list.VALUE().isNil());
    EXPECT_EQ(list.CURRENTITEM(), "");

    // Item numbers start at 1, so 2 is "Deutsch".
    list.setCurrentItemNo(2);
    EXPECT_EQ(list.CURRENTITEMNO(), 2);
    EXPECT_EQ(list.CURRENTITEM(), "Deutsch");
    EXPECT_EQ(list.VALUE(), rt::Usual("ger"));

    for (const int outside : {0, 4, -1}) {
        // Selecting 3 first shows that an out-of-range number clears the selection instead of
        // keeping the old one.
        list.setCurrentItemNo(3);
        list.setCurrentItemNo(outside);
        EXPECT_EQ(list.CURRENTITEMNO(), 0) << outside;
    }
    EXPECT_TRUE(dialog.told.empty()) << "the program's own choices tell nobody";

    // Filling again replaces the rows; values need not be strings.
    list.FILLUSING({{"Nederlands", 4}});
    list.setCurrentItemNo(1);
    EXPECT_EQ(list.ITEMCOUNT(), 1);
    EXPECT_EQ(list.VALUE(), rt::Usual(4));
}

TEST(ListBox, TheOwnerSeesTheUsersChoicesAndTheDoubleClick)
{
    ChooseDialog dialog;
    dialog.SHOW();
    auto& widget = *qobject_cast<QListWidget*>(win::widgetOf(dialog.list->HANDLE()));
    // A template list shows its vertical scroll bar at all times.
    EXPECT_EQ(widget.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // Row 1 of the Qt widget is the second item, "Deutsch". The click and double click yield one
    // selection change and then one double click.
    sendMouse(widget, QEvent::MouseButtonPress, 1);
    sendMouse(widget, QEvent::MouseButtonRelease, 1);
    sendMouse(widget, QEvent::MouseButtonDblClick, 1);
    sendMouse(widget, QEvent::MouseButtonRelease, 1);

    EXPECT_EQ(dialog.told, (std::vector<win::WORD>{win::LBN_SELCHANGE, win::LBN_DBLCLK}));
    EXPECT_EQ(dialog.accepted, (std::vector<rt::Usual>{rt::Usual("ger")}));
}

TEST(ListBox, InADialogTheListKeepsItsArrowsAndReturnPressesTheDefaultButton)
{
    ChooseDialog dialog;
    dialog.SHOW();
    dialog.list->setCurrentItemNo(1);
    win::SetFocus(dialog.list->HANDLE());
    // Focus moves asynchronously, so events are pumped until the list really has it.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return win::GetFocus() == dialog.list->HANDLE(); }));

    // Down moves the selection from item 1 to item 2 and keeps the focus in the list.
    pressKey(Qt::Key_Down);
    EXPECT_EQ(dialog.list->CURRENTITEMNO(), 2);
    EXPECT_EQ(win::GetFocus(), dialog.list->HANDLE());
    // Return reports no list notification of its own, but the accept method records the value of
    // the row just chosen.
    pressKey(Qt::Key_Return);

    EXPECT_EQ(dialog.told, (std::vector<win::WORD>{win::LBN_SELCHANGE}));
    EXPECT_EQ(dialog.accepted, (std::vector<rt::Usual>{rt::Usual("ger")}));
}

TEST(ListBox, MadeInCodeItNotifiesAndScrolls)
{
    ChooseDialog dialog;
    // A list made in code has no template style and takes its style bits from the constructor, as
    // checked next.
    gui::LISTBOX made(dialog, 200, gui::POINT{0, 0}, gui::DIMENSION{100, 60});
    const auto style = static_cast<win::DWORD>(win::GetWindowLongA(made.HANDLE(), win::GWL_STYLE));
    EXPECT_TRUE(style & win::LBS_NOTIFY);
    EXPECT_TRUE(style & win::WS_VSCROLL);
    EXPECT_TRUE(style & win::WS_TABSTOP);
}

} // namespace
