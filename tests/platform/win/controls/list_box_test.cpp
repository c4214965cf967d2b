// The list box: its messages (a table over one list), what the user's
// choices tell the parent and what the program's do not, the scroll bar,
// the font and the parent's colours.
#include "controls_test_support.h"
#include "win/gdi/objects/qt_images.h"
#include "win/gdi/text/fonts.h"
#include "win/window/key_codes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <functional>

namespace {

using namespace controlstest;

LPARAM text(const char* value)
{
    return reinterpret_cast<LPARAM>(value);
}

std::string itemText(HWND list, WPARAM index)
{
    std::string buffer(64, '\0');
    const LRESULT length = SendMessageA(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(buffer.data()));
    return length < 0 ? "<error>" : buffer.substr(0, static_cast<std::size_t>(length));
}

using ListBox = ControlsTest;

TEST_F(ListBox, MessagesKeepTextsValuesAndTheSelection)
{
    const HWND list = control("ListBox", "", WS_BORDER | LBS_NOTIFY, {10, 10, 150, 120}, 5);
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), LB_ERR);

    struct Step {
        const char* name;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT result;
    };
    const WPARAM none = static_cast<WPARAM>(-1);
    const Step steps[] = {
        {"add", LB_ADDSTRING, 0, text("Beta"), 0},
        {"add another", LB_ADDSTRING, 0, text("alpha"), 1},
        {"insert at the start", LB_INSERTSTRING, 0, text("Gamma"), 0},
        {"insert past the end", LB_INSERTSTRING, 5, text("Nowhere"), LB_ERR},
        {"insert at the end", LB_INSERTSTRING, none, text("Français"), 3},
        {"count", LB_GETCOUNT, 0, 0, 4},
        {"length", LB_GETTEXTLEN, 1, 0, 4},
        {"length in bytes", LB_GETTEXTLEN, 3, 0, 9},
        {"length past the end", LB_GETTEXTLEN, 4, 0, LB_ERR},
        {"value", LB_SETITEMDATA, 2, 77, TRUE},
        {"value read back", LB_GETITEMDATA, 2, 0, 77},
        {"value never set", LB_GETITEMDATA, 0, 0, 0},
        {"value past the end", LB_SETITEMDATA, 9, 1, LB_ERR},
        {"found without regard to case", LB_FINDSTRINGEXACT, none, text("ALPHA"), 2},
        {"found round the end", LB_FINDSTRINGEXACT, 2, text("alpha"), 2},
        {"a part is not found", LB_FINDSTRINGEXACT, none, text("alp"), LB_ERR},
        {"select", LB_SETCURSEL, 1, 0, 1},
        {"selected", LB_GETCURSEL, 0, 0, 1},
        {"select past the end", LB_SETCURSEL, 9, 0, LB_ERR},
        {"still selected", LB_GETCURSEL, 0, 0, 1},
        {"delete", LB_DELETESTRING, 0, 0, 3},
        {"the selection moved with its item", LB_GETCURSEL, 0, 0, 0},
        {"delete past the end", LB_DELETESTRING, 7, 0, LB_ERR},
        {"no selection", LB_SETCURSEL, none, 0, LB_ERR},
        {"none selected", LB_GETCURSEL, 0, 0, LB_ERR},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(SendMessageA(list, step.message, step.wParam, step.lParam), step.result);
    }
    EXPECT_EQ(itemText(list, 0), "Beta");
    EXPECT_EQ(itemText(list, 1), "alpha");
    EXPECT_EQ(itemText(list, 2), "Français");
    EXPECT_EQ(itemText(list, 3), "<error>");
    EXPECT_TRUE(notifications().empty()) << "the program's own changes tell nobody";

    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 0);
}

class ListBoxInput : public ControlsTest {
protected:
    HWND filled(DWORD style)
    {
        const HWND list = control("ListBox", "", WS_BORDER | WS_TABSTOP | style, {10, 10, 150, 120}, 5);
        for (const char* each : {"English", "Deutsch", "Français"})
            SendMessageA(list, LB_ADDSTRING, 0, text(each));
        SendMessageA(list, LB_SETCURSEL, 0, 0);
        settle();
        log.messages.clear();
        return list;
    }

    static void mouse(HWND list, QEvent::Type type, int row)
    {
        auto* widget = qobject_cast<QListWidget*>(widgetOf(list));
        const QPoint where = widget->visualItemRect(widget->item(row)).center();
        QWidget* viewport = widget->viewport();
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(where), viewport->mapToGlobal(QPointF(where)), Qt::LeftButton, held,
            Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }

    static void click(HWND list, int row)
    {
        mouse(list, QEvent::MouseButtonPress, row);
        mouse(list, QEvent::MouseButtonRelease, row);
    }

    static void doubleClick(HWND list, int row)
    {
        click(list, row);
        mouse(list, QEvent::MouseButtonDblClick, row);
        mouse(list, QEvent::MouseButtonRelease, row);
    }

    static void keyDown(HWND list)
    {
        SetFocus(list);
        ASSERT_TRUE(pumpUntil([list] { return GetFocus() == list; }));
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(widgetOf(list), &down);
    }
};

TEST_F(ListBoxInput, TheUsersChoicesTellTheParentWithLbsNotify)
{
    struct Case {
        const char* name;
        std::function<void(HWND)> act;
        LRESULT selected;
        std::vector<WORD> told; // with LBS_NOTIFY
    };
    const Case cases[] = {
        {"a click on another item", [](HWND list) { click(list, 2); }, 2, {LBN_SELCHANGE}},
        {"a click on the selected item", [](HWND list) { click(list, 0); }, 0, {}},
        {"a double click", [](HWND list) { doubleClick(list, 1); }, 1, {LBN_SELCHANGE, LBN_DBLCLK}},
        {"the down arrow", [](HWND list) { keyDown(list); }, 1, {LBN_SELCHANGE}},
    };
    for (const bool notify : {true, false}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(std::string(each.name) + (notify ? " with LBS_NOTIFY" : " without"));
            const HWND list = filled(notify ? LBS_NOTIFY : 0);

            each.act(list);

            EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), each.selected);
            std::vector<Notification> expected;
            if (notify) {
                for (const WORD code : each.told)
                    expected.push_back({5, code, list});
            }
            EXPECT_EQ(notifications(), expected);
            DestroyWindow(list);
        }
    }
}

TEST_F(ListBox, TheVerticalScrollBarShowsAsTheStyleSays)
{
    struct Case {
        const char* name;
        DWORD style;
        int items;
        bool shown;
    };
    const Case cases[] = {
        {"always with LBS_DISABLENOSCROLL", WS_VSCROLL | LBS_DISABLENOSCROLL, 2, true},
        {"not while everything fits", WS_VSCROLL, 2, false},
        {"when the items do not fit", WS_VSCROLL, 40, true},
        {"never without WS_VSCROLL", 0, 40, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const HWND list = control("ListBox", "", each.style, {10, 10, 150, 120});
        for (int i = 0; i < each.items; ++i)
            SendMessageA(list, LB_ADDSTRING, 0, text("item"));
        settle();
        EXPECT_EQ(qobject_cast<QListWidget*>(widgetOf(list))->verticalScrollBar()->isVisible(), each.shown);
        DestroyWindow(list);
    }
}

TEST_F(ListBox, TakesTheFontAndTheParentsColours)
{
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    log.handler = [red](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_CTLCOLORLISTBOX)
            return std::nullopt;
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 255));
        return reinterpret_cast<LRESULT>(red);
    };
    const HWND list = control("ListBox", "", 0, {10, 10, 150, 120});
    SendMessageA(list, LB_ADDSTRING, 0, text("Deutsch"));
    const HFONT font = CreateFontA(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Liberation Sans");
    SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    settle();

    auto* widget = qobject_cast<QListWidget*>(widgetOf(list));
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0)), font);
    EXPECT_EQ(widget->font(), qFontOf(font));
    EXPECT_EQ(widget->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(widget->palette().color(QPalette::Text), QColor(0, 0, 255));
    const QImage picture = widget->grab().toImage();
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() - 5), QColor(255, 0, 0))
        << "below the item the base shows";

    DestroyWindow(list);
    DeleteObject(font);
    DeleteObject(red);
}

} // namespace
