// The library's window objects: finding them by handle, y-up geometry,
// exposure areas, methods by name and the modal dialog road.
#include "gui/windows/app_window.h"
#include "gui/windows/form_window.h"
#include "win/paint/paint_cycle.h"
#include "win/system/system_metrics.h"
#include "win/test/modal_script.h"
#include "win/window.h"
#include "win/window/window_geometry.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <optional>

namespace window_test {

void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// A child window that remembers its exposures.
class RecordingWindow : public gui::CHILDAPPWINDOW {
public:
    explicit RecordingWindow(gui::WINDOW* owner)
        : CHILDAPPWINDOW(owner)
    { }
    void EXPOSE(gui::EXPOSEEVENT* event) override { exposed.push_back(event->EXPOSEDAREA()); }
    std::vector<gui::BOUNDINGBOX> exposed;
};

TEST(Window, TheObjectOfAHandleIsFoundUntilTheWindowGoes)
{
    gui::TOPAPPWINDOW window;
    const win::HWND hwnd = window.HANDLE();
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(gui::WINDOW::GetObjectByHandle(hwnd), &window);

    win::DestroyWindow(hwnd);
    EXPECT_EQ(window.HANDLE(), nullptr);
    EXPECT_EQ(gui::WINDOW::GetObjectByHandle(hwnd), nullptr);
    window.DESTROY(); // nothing left to do, and safe
}

TEST(Window, ChildGeometryIsYUpInTheOwnersCanvas)
{
    gui::TOPAPPWINDOW top;
    win::MoveWindow(top.HANDLE(), 0, 0, 400, 300, win::FALSE);
    const win::LONG canvasHeight = top.CANVASAREA().size.height;
    gui::CHILDAPPWINDOW child(&top);

    child.setSize({100, 50});
    child.setOrigin({20, 30});
    EXPECT_EQ(child.ORIGIN(), (gui::POINT{20, 30}));
    EXPECT_EQ(child.SIZE(), (gui::DIMENSION{100, 50}));
    win::RECT outer;
    win::GetWindowRect(child.HANDLE(), &outer);
    win::POINT topLeft{outer.left, outer.top};
    win::ScreenToClient(top.HANDLE(), &topLeft);
    EXPECT_EQ(topLeft.y, canvasHeight - 30 - 50) << "the lower edge lies 30 pixels above the canvas's";

    // A new size keeps the lower-left corner.
    child.setSize({60, 80});
    EXPECT_EQ(child.ORIGIN(), (gui::POINT{20, 30}));
    EXPECT_EQ(child.CANVASAREA(), (gui::BOUNDINGBOX{{0, 0}, {60, 80}}));
}

TEST(Window, TopLevelOriginCountsFromTheScreensLowerEdge)
{
    win::test::ScreenOverride screen(1000, 800);
    gui::TOPAPPWINDOW window;
    window.setSize({300, 200});
    window.setOrigin({50, 100});
    win::RECT outer;
    win::GetWindowRect(window.HANDLE(), &outer);
    EXPECT_EQ(outer.left, 50);
    EXPECT_EQ(outer.top, 800 - 100 - 200);
    EXPECT_EQ(window.ORIGIN(), (gui::POINT{50, 100}));
}

TEST(Window, AnOwnedTopLevelWindowCountsFromItsOwnersCanvas)
{
    win::test::ScreenOverride screen(1000, 800);
    gui::TOPAPPWINDOW owner;
    win::MoveWindow(owner.HANDLE(), 100, 50, 500, 400, win::FALSE);
    gui::TOPAPPWINDOW dialog(&owner);
    dialog.setSize({200, 100});
    dialog.setOrigin({30, 40});
    EXPECT_EQ(dialog.ORIGIN(), (gui::POINT{30, 40}));

    win::POINT canvasTopLeft{0, 0};
    win::ClientToScreen(owner.HANDLE(), &canvasTopLeft);
    const win::LONG canvasHeight = owner.CANVASAREA().size.height;
    win::RECT outer;
    win::GetWindowRect(dialog.HANDLE(), &outer);
    EXPECT_EQ(outer.left, canvasTopLeft.x + 30);
    EXPECT_EQ(outer.top, canvasTopLeft.y + canvasHeight - 40 - 100);
}

TEST(Window, AWindowGivenAnotherOwnerCountsFromItsCanvas)
{
    win::test::ScreenOverride screen(1000, 800);
    gui::TOPAPPWINDOW first;
    win::MoveWindow(first.HANDLE(), 100, 50, 500, 400, win::FALSE);
    gui::TOPAPPWINDOW second;
    win::MoveWindow(second.HANDLE(), 300, 200, 400, 300, win::FALSE);
    gui::TOPAPPWINDOW dialog(&first);
    dialog.setSize({200, 100});
    dialog.setOrigin({30, 40});

    win::SetWindowLongA(
        dialog.HANDLE(), win::GWL_HWNDPARENT, reinterpret_cast<win::LONG_PTR>(second.HANDLE()));
    dialog.setOrigin({10, 20});

    win::POINT canvasTopLeft{0, 0};
    win::ClientToScreen(second.HANDLE(), &canvasTopLeft);
    const win::LONG canvasHeight = second.CANVASAREA().size.height;
    win::RECT outer;
    win::GetWindowRect(dialog.HANDLE(), &outer);
    EXPECT_EQ(outer.left, canvasTopLeft.x + 10);
    EXPECT_EQ(outer.top, canvasTopLeft.y + canvasHeight - 20 - 100);
    EXPECT_EQ(dialog.ORIGIN(), (gui::POINT{10, 20}));

    // Without owner, the screen is the canvas.
    win::SetWindowLongA(dialog.HANDLE(), win::GWL_HWNDPARENT, 0);
    win::GetWindowRect(dialog.HANDLE(), &outer);
    EXPECT_EQ(dialog.ORIGIN(), (gui::POINT{outer.left, 800 - outer.bottom}));
}

TEST(Window, ExposedAreaIsGivenInYUpCanvasCoordinates)
{
    gui::TOPAPPWINDOW top;
    win::MoveWindow(top.HANDLE(), 0, 0, 400, 300, win::FALSE);
    top.SHOW();
    RecordingWindow child(&top);
    win::MoveWindow(child.HANDLE(), 0, 0, 100, 80, win::FALSE);
    child.SHOW();
    settle();
    child.exposed.clear();

    const win::RECT dirty{10, 10, 30, 20};
    win::InvalidateRect(child.HANDLE(), &dirty, win::FALSE);
    settle();
    ASSERT_EQ(child.exposed.size(), 1u);
    EXPECT_EQ(child.exposed[0], (gui::BOUNDINGBOX{{10, 60}, {20, 10}}));
}

TEST(Window, MethodsAreCalledByNameWithoutRegardToCase)
{
    struct Owner : gui::TOPAPPWINDOW {
        Owner()
        {
            registerMethod("BUTBEENDEN", [this] { ++calls; });
        }
        int calls = 0;
    } owner;

    EXPECT_TRUE(owner.hasMethod("ButBeenden"));
    EXPECT_FALSE(owner.hasMethod("BUTHILFE"));
    EXPECT_TRUE(owner.callMethod("butbeenden"));
    EXPECT_FALSE(owner.callMethod("BUTHILFE"));
    EXPECT_EQ(owner.calls, 1);
}

TEST(Window, SetStyleSwitchesBitsOnAndOff)
{
    gui::TOPAPPWINDOW window;
    window.SETSTYLE(win::WS_SYSMENU, false);
    EXPECT_EQ(window.style() & win::WS_SYSMENU, 0u);
    window.SETSTYLE(win::WS_SYSMENU, true);
    EXPECT_NE(window.style() & win::WS_SYSMENU, 0u);
}

TEST(DialogWindow, AModalDialogTakesItsResultFromTheModalRoad)
{
    const gui::DialogTemplate form{"dlgTest", "Test", 0, 100, 50, "MS Shell Dlg", 8, {}};
    win::test::ModalScript script;
    script.answer(7);
    gui::DIALOGWINDOW dialog(nullptr, gui::RESOURCEID(form), true);
    dialog.SHOW();
    EXPECT_EQ(dialog.RESULT(), 7);
    ASSERT_EQ(script.calls().size(), 1u);
    EXPECT_EQ(script.calls()[0].kind, "DIALOGWINDOW");
    EXPECT_EQ(script.calls()[0].caption, "Test");
    // The client area is the template's size in dialog units (6 x 13 base units).
    EXPECT_EQ(dialog.CANVASAREA().size, (gui::DIMENSION{150, 81}));
}

TEST(DialogWindow, AModelessDialogShowsAtOnceAndEndDialogHidesIt)
{
    const gui::DialogTemplate form{"dlgTest", "Test", 0, 100, 50, "MS Shell Dlg", 8, {}};
    gui::DIALOGWINDOW dialog(nullptr, gui::RESOURCEID(form), false);
    dialog.SHOW();
    EXPECT_TRUE(dialog.ISVISIBLE());
    dialog.ENDDIALOG(3);
    EXPECT_FALSE(dialog.ISVISIBLE());
    EXPECT_EQ(dialog.RESULT(), 3);
}

} // namespace window_test
