// The small features of every window: caption icons, stacking, caption
// boxes and the close switched off while a shell is busy, a child's frame and
// place, class names, children, font and text measure, show states, and a
// note window without owner.
#include "gui/drawing/icon.h"
#include "gui/windows/app_window.h"
#include "gui/windows/control.h"
#include "gui/windows/form_window.h"
#include "gui/windows/menu.h"
#include "win/controls/standard_controls.h"
#include "win/gdi.h"
#include "win/resources/icons.h"
#include "win/system/system_metrics.h"
#include "win/window.h"
#include "win/window/qt_bridge.h"
#include "win/window/user_close.h"
#include "win/window/window_geometry.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace window_features_test {

void settle()
{
    for (int i = 0; i < 20; ++i)
        win::ProcessPendingEvents();
}

struct SystemIcon : gui::ICON {
    explicit SystemIcon(win::LPCSTR name) { setHandle(win::LoadIconA(nullptr, name)); }
};

win::LRESULT iconOf(const gui::WINDOW& window, win::WPARAM type)
{
    return win::SendMessageA(window.HANDLE(), win::WM_GETICON, type, 0);
}

TEST(WindowFeatures, IconAndIconSmAreTheCaptionsIconsWhileTheWindowKeepsThem)
{
    gui::TOPAPPWINDOW window;
    auto big = std::make_shared<SystemIcon>(win::IDI_APPLICATION);
    auto small = std::make_shared<SystemIcon>(win::IDI_ASTERISK);

    window.setIcon(big);
    window.setIconSm(small);

    EXPECT_EQ(window.ICON(), big);
    EXPECT_EQ(iconOf(window, win::ICON_BIG), reinterpret_cast<win::LRESULT>(big->handle()));
    EXPECT_EQ(iconOf(window, win::ICON_SMALL), reinterpret_cast<win::LRESULT>(small->handle()));
    EXPECT_FALSE(win::widgetOf(window.HANDLE())->windowIcon().isNull());
    window.setIcon(nullptr);
    EXPECT_EQ(iconOf(window, win::ICON_BIG), 0);
    EXPECT_EQ(big.use_count(), 1);
}

TEST(WindowFeatures, ToTopRaisesAndActivates)
{
    gui::TOPAPPWINDOW lower;
    gui::TOPAPPWINDOW upper;
    lower.SHOW();
    upper.SHOW();
    win::BringWindowToTop(upper.HANDLE());
    settle();
    ASSERT_EQ(win::GetWindow(win::GetDesktopWindow(), win::GW_CHILD), upper.HANDLE());

    lower.TOTOP();
    settle();

    EXPECT_EQ(win::GetWindow(win::GetDesktopWindow(), win::GW_CHILD), lower.HANDLE());
    EXPECT_EQ(QApplication::activeWindow(), win::widgetOf(lower.HANDLE()));
}

TEST(WindowFeatures, SwitchedOffBoxesLeaveTheCaptionWhenTheWindowIsFirstShown)
{
    gui::TOPAPPWINDOW window;
    window.ENABLEMAXBOX(false);
    window.ENABLEMINBOX(false);
    window.SHOW();
    const Qt::WindowFlags flags = win::widgetOf(window.HANDLE())->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(window.style() & (win::WS_MAXIMIZEBOX | win::WS_MINIMIZEBOX), 0U);

    // Later the box is the layer's state: the caption stays as it is.
    window.ENABLEMAXBOX(true);
    EXPECT_NE(window.style() & win::WS_MAXIMIZEBOX, 0U);
    EXPECT_EQ(win::widgetOf(window.HANDLE())->windowFlags(), flags);
}

// Counts the times a widget is hidden: a native window made anew hides first.
class HideCounter : public QObject {
public:
    explicit HideCounter(QWidget* widget) { widget->installEventFilter(this); }
    int hides = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        hides += event->type() == QEvent::Hide;
        return false;
    }
};

TEST(WindowFeatures, ABusyPhaseSwitchesTheShellsCloseAndMinimiseBoxOffAsLayerState)
{
    struct Shell : gui::TOPAPPWINDOW {
        bool QUERYCLOSE(gui::EVENT&) override
        {
            ++closeAsks;
            return false;
        }
        int closeAsks = 0;
    };
    Shell shell;
    auto bar = std::make_shared<gui::MENU>();
    auto program = std::make_shared<gui::MENU>();
    program->APPENDITEM(24501, {"PROBEENDEN", "Exit", "", ""});
    bar->APPENDITEM(program, "Program");
    shell.setMenu(bar);
    shell.SHOW();
    settle();
    // The shell's Qt window is the frame that holds its menu bar.
    QWidget* outer = win::widgetOf(shell.HANDLE())->window();
    const Qt::WindowFlags flags = outer->windowFlags();
    const QWindow* native = outer->windowHandle();
    const HideCounter counter(outer);

    win::EnableSystemClose(shell.HANDLE(), win::FALSE);
    shell.ENABLEMINBOX(false);
    outer->close();
    outer->setWindowState(Qt::WindowMinimized);
    settle();
    EXPECT_EQ(shell.closeAsks, 0);
    EXPECT_FALSE(shell.ISICONIC());
    EXPECT_TRUE(shell.ISVISIBLE());

    win::EnableSystemClose(shell.HANDLE(), win::TRUE);
    shell.ENABLEMINBOX(true);
    outer->close();
    EXPECT_EQ(shell.closeAsks, 1);
    outer->setWindowState(Qt::WindowMinimized);
    settle();
    EXPECT_TRUE(shell.ISICONIC());

    // Neither the caption's flags nor the native window changed: no flicker.
    EXPECT_EQ(outer->windowFlags(), flags);
    EXPECT_EQ(outer->windowHandle(), native);
    EXPECT_EQ(counter.hides, 0);
}

TEST(WindowFeatures, AChildDataWindowLiesWhereItsTemplateSaysAndLosesItsBorderOnRequest)
{
    static const gui::DialogTemplate form = [] {
        gui::DialogTemplate made;
        made.name = "dlgFramed_qd";
        made.style = win::WS_CHILD | win::WS_BORDER;
        made.cx = 100;
        made.cy = 80;
        made.x = 20;
        made.y = 16;
        return made;
    }();
    gui::TOPAPPWINDOW owner;
    gui::DATAWINDOW data(&owner, gui::RESOURCEID(form));
    // 20 x 16 dialog units: 30 x 26 pixels from the canvas's top-left corner.
    win::RECT place;
    win::GetWindowRect(data.HANDLE(), &place);
    win::MapWindowPoints(nullptr, owner.HANDLE(), reinterpret_cast<win::POINT*>(&place), 2);
    EXPECT_EQ(place.left, 30);
    EXPECT_EQ(place.top, 26);
    EXPECT_EQ(place.right - place.left, 150);
    EXPECT_EQ(place.bottom - place.top, 130);
    EXPECT_NE(data.style() & win::WS_BORDER, 0U);

    data.ENABLEBORDER(false);
    EXPECT_EQ(data.style() & (win::WS_BORDER | win::WS_DLGFRAME | win::WS_THICKFRAME), 0U);
    EXPECT_EQ(data.CANVASAREA().size, (gui::DIMENSION{150, 130}));
    data.ENABLEBORDER(true);
    EXPECT_NE(data.style() & win::WS_BORDER, 0U);

    // A top-level window keeps the frame of its caption.
    const win::DWORD framed = owner.style();
    owner.ENABLEBORDER(false);
    EXPECT_EQ(owner.style(), framed);
}

TEST(WindowFeatures, EachClassGivesItsOwnClassName)
{
    struct WINSHELL : gui::TOPAPPWINDOW {
        std::string_view CLASSNAME() const override { return "WINSHELL"; }
    };
    const WINSHELL shell;
    const gui::WINDOW& asWindow = shell;
    EXPECT_EQ(asWindow.CLASSNAME(), "WINSHELL");
    EXPECT_EQ(gui::TOPAPPWINDOW().CLASSNAME(), "WINDOW");
}

const gui::DialogTemplate& formWithThreeControls()
{
    static const gui::DialogTemplate form{"dlgThree", "Three", 0, 200, 100, "MS Shell Dlg", 8,
        {
            gui::DialogItem{"STATIC", "first", 10, 5, 5, 50, 10, 0},
            gui::DialogItem{"STATIC", "second", 11, 5, 20, 50, 10, 0},
            gui::DialogItem{"BUTTON", "third", 12, 5, 35, 50, 14, win::BS_PUSHBUTTON},
        }};
    return form;
}

TEST(WindowFeatures, AllChildrenAreTheObjectsOfTheControlsInTheOrderTheyWereMade)
{
    const gui::RESOURCEID form(formWithThreeControls());
    for (const bool dataWindow : {false, true}) {
        SCOPED_TRACE(dataWindow ? "data window" : "dialog");
        std::unique_ptr<gui::WINDOW> window = dataWindow
            ? std::unique_ptr<gui::WINDOW>(std::make_unique<gui::DATAWINDOW>(nullptr, form))
            : std::make_unique<gui::DIALOGWINDOW>(nullptr, form, false);
        // Bound in another order than made; the second control has no object.
        gui::PUSHBUTTON third(*window, gui::RESOURCEID(12));
        gui::FIXEDTEXT first(*window, gui::RESOURCEID(10));
        gui::FIXEDTEXT made(*window, 20, gui::POINT{5, 5}, gui::DIMENSION{40, 10}, "made");

        const std::vector<gui::WINDOW*> expected = {&first, &third, &made};
        EXPECT_EQ(window->GETALLCHILDREN(), expected);
    }
}

TEST(WindowFeatures, TheWindowsFontGoesToEveryControlAndAControlsOwnOnlyToIt)
{
    gui::DIALOGWINDOW dialog(nullptr, gui::RESOURCEID(formWithThreeControls()), false);
    gui::FIXEDTEXT first(dialog, gui::RESOURCEID(10));
    gui::PUSHBUTTON third(dialog, gui::RESOURCEID(12));
    const win::HWND unbound = win::GetDlgItem(dialog.HANDLE(), 11);
    // A form window's font is its template's until another is assigned.
    EXPECT_EQ(dialog.FONT(), dialog.formFont());

    auto font = std::make_shared<gui::FONT>(gui::FONTANY, 12, "Arial");
    dialog.setFont(font);

    EXPECT_EQ(dialog.FONT(), font);
    EXPECT_EQ(first.FONT(), font);
    EXPECT_EQ(third.FONT(), font);
    EXPECT_EQ(
        win::SendMessageA(unbound, win::WM_GETFONT, 0, 0), reinterpret_cast<win::LRESULT>(font->HANDLE()));

    auto own = std::make_shared<gui::FONT>(gui::FONTANY, 8, "Arial");
    first.setFont(own);
    EXPECT_EQ(first.FONT(), own);
    EXPECT_EQ(third.FONT(), font);
    EXPECT_EQ(dialog.FONT(), font);
}

TEST(WindowFeatures, SizeTextMeasuresEveryLineInTheWindowsFont)
{
    gui::TOPAPPWINDOW window;
    auto font = std::make_shared<gui::FONT>(gui::FONTANY, 10, "Arial");
    window.setFont(font);
    // The oracle: the same font measured directly on a memory DC.
    const win::HDC dc = win::CreateCompatibleDC(nullptr);
    const win::HGDIOBJ before = win::SelectObject(dc, font->HANDLE());
    const auto extent = [&](std::string_view text) {
        win::SIZE size{};
        win::GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
        return size;
    };
    const win::LONG line = extent("").cy;
    ASSERT_GT(line, 0);

    struct Case {
        std::string_view text;
        win::LONG width;
        win::LONG lines;
    };
    const Case cases[] = {
        {"Wait!", extent("Wait!").cx, 1},
        {"", 0, 1},
        {"a wide line\r\nnarrow", extent("a wide line").cx, 2},
        {"x\nlonger line", extent("longer line").cx, 2},
        {"ends in a break\n", extent("ends in a break").cx, 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.text));
        EXPECT_EQ(window.SIZETEXT(each.text), (gui::DIMENSION{each.width, each.lines * line}));
    }
    EXPECT_GT(extent("Wait!").cx, 0);
    win::SelectObject(dc, before);
    win::DeleteDC(dc);

    // Without a font of its own, the default GUI font.
    gui::TOPAPPWINDOW plain;
    const gui::DIMENSION plainSize = plain.SIZETEXT("Wait!");
    EXPECT_GT(plainSize.width, 0);
    EXPECT_NE(plainSize, window.SIZETEXT("Wait!"));
}

TEST(WindowFeatures, ShowStatesMapInOnePlaceAndNoneHides)
{
    struct Case {
        int state;
        gui::ShowCommand command;
    };
    const Case cases[] = {
        {gui::SHOWRESTORE, {win::SW_RESTORE, false}},
        {gui::SHOWNORMAL, {win::SW_SHOWNORMAL, false}},
        {gui::SHOWMINIMIZED, {win::SW_SHOWMINIMIZED, false}},
        {gui::SHOWCENTERED, {win::SW_SHOWNORMAL, true}},
        {win::SW_SHOW, {win::SW_SHOW, false}},
        {-1, {win::SW_SHOW, false}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(gui::showCommandOf(each.state), each.command) << each.state;

    gui::TOPAPPWINDOW window;
    window.SHOW(gui::SHOWMINIMIZED);
    EXPECT_TRUE(window.ISICONIC());
    window.SHOW(gui::SHOWRESTORE);
    EXPECT_FALSE(window.ISICONIC());
    EXPECT_TRUE(window.ISVISIBLE());
    window.HIDE();
    window.SHOW(gui::SHOWRESTORE);
    EXPECT_TRUE(window.ISVISIBLE());
}

TEST(WindowFeatures, ShowCenteredPutsTheWindowInTheMiddleOfItsCanvas)
{
    win::test::ScreenOverride screen(1000, 800);
    gui::TOPAPPWINDOW owner;
    win::MoveWindow(owner.HANDLE(), 100, 50, 500, 400, win::FALSE);
    gui::TOPAPPWINDOW alone;
    gui::TOPAPPWINDOW owned(&owner);
    alone.setSize({200, 100});
    owned.setSize({200, 100});

    alone.SHOW(gui::SHOWCENTERED);
    owned.SHOW(gui::SHOWCENTERED);

    EXPECT_EQ(alone.ORIGIN(), (gui::POINT{400, 350}));
    const gui::DIMENSION canvas = owner.CANVASAREA().size;
    EXPECT_EQ(owned.ORIGIN(), (gui::POINT{(canvas.width - 200) / 2, (canvas.height - 100) / 2}));
    EXPECT_TRUE(owned.ISVISIBLE());
}

TEST(WindowFeatures, ANoteWindowWithoutOwnerLiesOnTheScreenAndShowsWithoutTakingTheActivation)
{
    win::test::ScreenOverride screen(1000, 800);
    gui::TOPAPPWINDOW shell;
    shell.SHOW();
    win::SetFocus(shell.HANDLE());
    settle();
    ASSERT_EQ(QApplication::activeWindow(), win::widgetOf(shell.HANDLE()));

    gui::CHILDAPPWINDOW note(nullptr);
    note.ENABLEMAXBOX(false);
    note.ENABLEMINBOX(false);
    note.setSize({394, 120});
    // As the message object shows its boxes: at the top, placed, without activation.
    win::SetWindowPos(note.HANDLE(), win::HWND_TOP, 10, 10, 0, 0,
        win::SWP_NOSIZE | win::SWP_NOACTIVATE | win::SWP_SHOWWINDOW);
    settle();

    EXPECT_EQ(note.style() & win::WS_CHILD, 0U);
    EXPECT_TRUE(note.ISVISIBLE());
    EXPECT_EQ(QApplication::activeWindow(), win::widgetOf(shell.HANDLE()));
    // y-up from the screen's lower edge.
    EXPECT_EQ(note.ORIGIN(), (gui::POINT{10, 800 - 10 - 120}));
    const Qt::WindowFlags flags = win::widgetOf(note.HANDLE())->windowFlags();
    EXPECT_FALSE(flags & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

} // namespace window_features_test
