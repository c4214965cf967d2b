// The library's toolbar: buttons held before a window takes it and handed to
// its control then, states that reach the control, the canvas below it, and
// a click that runs the owner's method by its menu label.
#include "gui/drawing/bitmap.h"
#include "gui/windows/app_window.h"
#include "gui/windows/menu.h"
#include "gui/windows/toolbar.h"
#include "qt_mouse.h"
#include "win/controls/toolbar.h"
#include "win/gdi/objects/qt_images.h"
#include "win/window.h"
#include "win/window/qt_bridge.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace toolbar_test {

// Command ids shared by the menu items and the toolbar buttons. kPrint has no menu item.
constexpr int kOpen = 24502;
constexpr int kView = 24503;
constexpr int kPrint = 24505;

// A window whose File menu has two items whose first field names a registered method. The counters
// record how often each method ran.
class CommandWindow : public gui::TOPAPPWINDOW {
public:
    CommandWindow()
    {
        registerMethod("OEFFNEN", [this] { ++opened; });
        registerMethod("ANSICHT", [this] { ++viewed; });
        auto bar = std::make_shared<gui::MENU>();
        auto popup = std::make_shared<gui::MENU>();
        popup->APPENDITEM(kOpen, {"OEFFNEN", "Öffnen", "", ""});
        popup->APPENDITEM(kView, {"ANSICHT", "Ansicht", "", ""});
        bar->APPENDITEM(popup, "Datei");
        setMenu(bar);
        setSize({400, 300});
    }
    int opened = 0;
    int viewed = 0;
};

// Four 16 x 16 images: red, green, blue, yellow, each a full square.
std::shared_ptr<gui::BITMAP> fourImages()
{
    // A 64 x 16 strip. Image i covers x from 16 * i to 16 * i + 15, and every pixel of it gets
    // colour i.
    QImage strip(64, 16, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};
    for (int i = 0; i < 4; ++i) {
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x)
                strip.setPixel(i * 16 + x, y, colours[i]);
        }
    }
    return std::make_shared<gui::BITMAP>(win::bitmapFromImage(strip));
}

// Open (standard image), a separator, View (the bitmap's third image), and
// Print (an image number the bitmap does not have).
std::unique_ptr<gui::TOOLBAR> sampleToolbar(std::shared_ptr<gui::BITMAP> bitmap)
{
    auto toolbar = std::make_unique<gui::TOOLBAR>();
    // Sets the button size to match the 16 x 16 images.
    toolbar->setButtonSize({16, 16});
    toolbar->APPENDITEM(win::STD_FILEOPEN, kOpen);
    toolbar->APPENDSEPARATOR();
    toolbar->APPENDITEM(133, kView, bitmap, 3);
    toolbar->APPENDITEM(134, kPrint, bitmap, 5);
    return toolbar;
}

// widgetOf maps the control's handle to its Qt widget. qobject_cast gives null if that widget is
// not a QToolBar.
QToolBar* toolsOf(const gui::TOOLBAR& toolbar)
{
    return qobject_cast<QToolBar*>(win::widgetOf(toolbar.HANDLE()));
}

// Twenty rounds of processEvents, so events that a click posts are handled before the test checks
// their effect.
void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void click(QWidget* tool)
{
    testsupport::clickMiddle(tool);
    settle();
}

TEST(Toolbar, ButtonsMadeBeforeTheWindowReachItsControl)
{
    CommandWindow window;
    EXPECT_EQ(window.TOOLBAR(), nullptr);
    auto toolbar = sampleToolbar(fourImages());
    // States set while the toolbar has no control yet are kept and applied when a window takes it.
    toolbar->DISABLEITEM(kPrint);
    toolbar->PRESSITEM(kView);
    EXPECT_EQ(toolbar->HANDLE(), nullptr);
    window.setToolbar(std::move(toolbar));

    gui::TOOLBAR* shown = window.TOOLBAR();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->HANDLE(), nullptr);
    EXPECT_EQ(shown->OWNER(), &window);
    const win::HWND bar = shown->HANDLE();
    EXPECT_EQ(win::GetParent(bar), window.HANDLE());
    // Four buttons, because the separator is a button of its own.
    ASSERT_EQ(win::SendMessageA(bar, win::TB_BUTTONCOUNT, 0, 0), 4);
    // The separator takes index 1, which puts View at index 2.
    EXPECT_EQ(win::SendMessageA(bar, win::TB_COMMANDTOINDEX, kView, 0), 2);
    EXPECT_EQ(
        win::SendMessageA(bar, win::TB_GETSTATE, kView, 0), win::TBSTATE_ENABLED | win::TBSTATE_PRESSED);
    // State 0: the earlier DISABLEITEM cleared TBSTATE_ENABLED, and nothing is pressed.
    EXPECT_EQ(win::SendMessageA(bar, win::TB_GETSTATE, kPrint, 0), 0);
    win::TBBUTTON separator;
    win::SendMessageA(bar, win::TB_GETBUTTON, 1, reinterpret_cast<win::LPARAM>(&separator));
    EXPECT_EQ(separator.fsStyle, win::TBSTYLE_SEP);

    // The standard images come first, the bitmap's after them: image 3 is
    // the blue one; a number the bitmap lacks shows nothing.
    const QList<QAction*> actions = toolsOf(*shown)->actions();
    ASSERT_EQ(actions.size(), 4);
    const QImage view = actions[2]->icon().pixmap(16, 16).toImage();
    ASSERT_FALSE(view.isNull());
    // Compares the centre pixel without its alpha byte, by masking both sides to 24 bits.
    EXPECT_EQ(view.pixel(8, 8) & 0xFFFFFFu, qRgb(0, 0, 255) & 0xFFFFFFu);
    EXPECT_TRUE(actions[3]->icon().isNull());
    EXPECT_FALSE(actions[0]->icon().isNull());
}

TEST(Toolbar, StatesAfterwardsReachTheControl)
{
    CommandWindow window;
    window.setToolbar(sampleToolbar(fourImages()));
    gui::TOOLBAR& toolbar = *window.TOOLBAR();
    const win::HWND bar = toolbar.HANDLE();

    struct Step {
        const char* name;
        void (gui::TOOLBAR::*operation)(int);
        win::UINT question;
        win::LRESULT answer;
    };
    // Each step changes kOpen and then asks the control. Every pair undoes its first half, so the
    // table must run in order, and it leaves kOpen enabled.
    const Step steps[] = {
        {"pressed", &gui::TOOLBAR::PRESSITEM, win::TB_ISBUTTONPRESSED, win::TRUE},
        {"released", &gui::TOOLBAR::UNPRESSITEM, win::TB_ISBUTTONPRESSED, win::FALSE},
        {"checked", &gui::TOOLBAR::CHECKITEM, win::TB_ISBUTTONCHECKED, win::TRUE},
        {"unchecked", &gui::TOOLBAR::UNCHECKITEM, win::TB_ISBUTTONCHECKED, win::FALSE},
        {"greyed", &gui::TOOLBAR::DISABLEITEM, win::TB_ISBUTTONENABLED, win::FALSE},
        {"enabled", &gui::TOOLBAR::ENABLEITEM, win::TB_ISBUTTONENABLED, win::TRUE},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        (toolbar.*step.operation)(kOpen);
        EXPECT_EQ(win::SendMessageA(bar, step.question, kOpen, 0), step.answer);
    }
    toolbar.PRESSITEM(kView);
    EXPECT_TRUE(toolbar.ISPRESSED(kView));
    // A pressed button shows as a checked Qt action.
    EXPECT_TRUE(toolsOf(toolbar)->actions()[2]->isChecked()) << "shown down";
    EXPECT_FALSE(toolbar.ISPRESSED(999));
    // An unknown id reads as not pressed, and pressing it must not fail.
    toolbar.PRESSITEM(999);
}

TEST(Toolbar, LiesAboveTheCanvasItLeaves)
{
    CommandWindow window;
    window.setToolbar(sampleToolbar(fourImages()));
    const gui::TOOLBAR& toolbar = *window.TOOLBAR();
    const gui::BOUNDINGBOX canvas = window.CANVASAREA();
    EXPECT_EQ(toolbar.SIZE().width, canvas.size.width);
    // The toolbar is 28 pixels high with this button size, and as wide as the canvas.
    EXPECT_EQ(toolbar.SIZE().height, 28);
    // y-up: the toolbar's lower edge is the canvas height less its own.
    EXPECT_EQ(toolbar.ORIGIN().y, canvas.size.height - 28);
    // The toolbar's CLIENTAREA is the canvas below it: full width, 28 pixels lower.
    EXPECT_EQ(toolbar.CLIENTAREA(), (gui::BOUNDINGBOX{{0, 0}, {canvas.size.width, canvas.size.height - 28}}));

    window.setSize({500, 360});
    const gui::BOUNDINGBOX grown = window.CANVASAREA();
    EXPECT_EQ(toolbar.SIZE().width, grown.size.width) << "it follows the owner's width";
    EXPECT_EQ(toolbar.CLIENTAREA().size.height, grown.size.height - 28);
    EXPECT_EQ(toolbar.ORIGIN().y, grown.size.height - 28) << "still at the top";
}

TEST(Toolbar, AClickRunsTheMethodOfTheMenuItem)
{
    CommandWindow window;
    // Shown first, so the buttons have on-screen widgets that the mouse clicks can reach.
    window.SHOW();
    window.setToolbar(sampleToolbar(fourImages()));
    QToolBar* tools = toolsOf(*window.TOOLBAR());
    // Open's id matches the OEFFNEN menu item, so the click runs that method. View's id runs
    // ANSICHT.
    click(tools->widgetForAction(tools->actions()[0]));
    click(tools->widgetForAction(tools->actions()[2]));
    EXPECT_EQ(window.opened, 1);
    EXPECT_EQ(window.viewed, 1);
    // Print has no menu item: nothing runs, nothing breaks.
    window.TOOLBAR()->ENABLEITEM(kPrint);
    click(tools->widgetForAction(tools->actions()[3]));
    EXPECT_EQ(window.opened + window.viewed, 2);
}

TEST(Toolbar, ANewToolbarReplacesTheOldAndGoesWithTheWindow)
{
    CommandWindow window;
    window.setToolbar(sampleToolbar(fourImages()));
    const win::HWND first = window.TOOLBAR()->HANDLE();
    window.setToolbar(sampleToolbar(fourImages()));
    EXPECT_FALSE(win::IsWindow(first));
    const win::HWND second = window.TOOLBAR()->HANDLE();
    EXPECT_TRUE(win::IsWindow(second));
    // nullptr removes the toolbar and destroys its window.
    window.setToolbar(nullptr);
    EXPECT_FALSE(win::IsWindow(second));

    window.setToolbar(sampleToolbar(fourImages()));
    const win::HWND third = window.TOOLBAR()->HANDLE();
    window.DESTROY();
    EXPECT_FALSE(win::IsWindow(third));
}

TEST(Toolbar, FlatButtonsHaveNoFrameAtRest)
{
    CommandWindow window;
    auto made = sampleToolbar(fourImages());
    made->setFlat(true);
    window.setToolbar(std::move(made));
    gui::TOOLBAR& toolbar = *window.TOOLBAR();
    QToolBar* tools = toolsOf(toolbar);
    // Looks the button up again on every call, after each setFlat.
    const auto open = [&] { return qobject_cast<QToolButton*>(tools->widgetForAction(tools->actions()[0])); };
    EXPECT_TRUE(toolbar.style() & win::TBSTYLE_FLAT);
    // A flat toolbar gives its buttons autoRaise, which draws no frame until hovered.
    // setFlat(false) takes both back on the live control.
    EXPECT_TRUE(open()->autoRaise());
    toolbar.setFlat(false);
    EXPECT_FALSE(toolbar.style() & win::TBSTYLE_FLAT);
    EXPECT_FALSE(open()->autoRaise());
}

} // namespace toolbar_test
