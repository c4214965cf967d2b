// The toolbar control: its buttons and their states as the messages leave
// them and as its Qt tool bar shows them, the images cut from a bitmap, its
// place at the top of its parent, and what a click tells the parent.
#include "control_places.h"
#include "controls_test_support.h"
#include "qt_mouse.h"
#include "win/controls/toolbar.h"
#include "win/gdi/objects/qt_images.h"
#include "win/message/message_loop.h"
#include "win/window/window_geometry.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>

namespace {

using namespace controlstest;

// Command ids of the three real buttons; the separator has id 0.
constexpr int kOpen = 101;
constexpr int kSecond = 102;
constexpr int kThird = 103;

// Three 16 x 16 images side by side: red, green and blue.
HBITMAP threeImages()
{
    // Only the centre pixel of each 16-pixel image carries its colour and the rest is white, so a
    // check at (8, 8) tells which image was cut and (0, 0) shows the background.
    QImage strip(48, 16, QImage::Format_RGB32);
    strip.fill(Qt::white);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    for (int i = 0; i < 3; ++i)
        strip.setPixel(i * 16 + 8, 8, colours[i]);
    return bitmapFromImage(strip);
}

// Only the four fields a test sets are filled in; the default style is a plain button.
TBBUTTON button(int image, int id, BYTE state, BYTE style = TBSTYLE_BUTTON)
{
    TBBUTTON made;
    made.iBitmap = image;
    made.idCommand = id;
    made.fsState = state;
    made.fsStyle = style;
    return made;
}

class Toolbar : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        bar = control(TOOLBARCLASSNAMEA, "", TBSTYLE_FLAT, {5, 40, 50, 60}, 9);
        ASSERT_NE(bar, nullptr);
        // The image size is set before any bitmap is added, and the cutting in addFourButtons and
        // the 23 by 22 button size both depend on it.
        SendMessageA(bar, TB_SETBITMAPSIZE, 0, MAKELPARAM(16, 16));
    }
    void TearDown() override
    {
        // strip is set only by addFourButtons, so tests that never add buttons have nothing to
        // delete.
        if (strip)
            DeleteObject(strip);
    }

    // Standard images first (0 to 14), then the three of the strip (15 to 17);
    // the buttons: open, a separator, a check button on green (checked), a
    // greyed one on blue.
    void addFourButtons()
    {
        TBADDBITMAP standard{HINST_COMMCTRL, IDB_STD_SMALL_COLOR};
        ASSERT_EQ(SendMessageA(bar, TB_ADDBITMAP, 0, reinterpret_cast<LPARAM>(&standard)), 0);
        strip = threeImages();
        TBADDBITMAP own{nullptr, reinterpret_cast<UINT_PTR>(strip)};
        // TB_ADDBITMAP answers the index of the first image it adds, so the strip's images start
        // right after the standard ones.
        ASSERT_EQ(SendMessageA(bar, TB_ADDBITMAP, 3, reinterpret_cast<LPARAM>(&own)), kStandardImageCount);
        const TBBUTTON buttons[] = {
            button(STD_FILEOPEN, kOpen, TBSTATE_ENABLED),
            button(0, 0, 0, TBSTYLE_SEP),
            button(kStandardImageCount + 1, kSecond, TBSTATE_ENABLED | TBSTATE_CHECKED, TBSTYLE_CHECK),
            button(kStandardImageCount + 2, kThird, 0),
        };
        // The third button's state has no TBSTATE_ENABLED bit, which is what greys it.
        ASSERT_TRUE(SendMessageA(bar, TB_ADDBUTTONSA, 4, reinterpret_cast<LPARAM>(buttons)));
    }

    QToolBar* tools() const { return qobject_cast<QToolBar*>(widgetOf(bar)); }
    // The tool bar holds one action per button in button order, the separator included, so toolbar
    // indices and action indices match.
    QAction* actionAt(int index) const { return tools()->actions().at(index); }
    QToolButton* toolAt(int index) const
    {
        // Separators have no QToolButton, so this cast gives null for index 1.
        return qobject_cast<QToolButton*>(tools()->widgetForAction(actionAt(index)));
    }
    LRESULT send(UINT message, WPARAM wParam, LPARAM lParam = 0) const
    {
        return SendMessageA(bar, message, wParam, lParam);
    }

    RECT placeOfBar() const { return testsupport::windowPlace(bar); }

    void click(QToolButton* tool)
    {
        testsupport::clickMiddle(tool);
        settle();
    }

    HWND bar = nullptr;
    HBITMAP strip = nullptr;
};

TEST_F(Toolbar, MessagesKeepButtonsAndTheirStates)
{
    addFourButtons();
    struct Step {
        const char* name;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT result;
    };
    // The steps run in order and each builds on the state the earlier ones left, so reordering
    // them changes the results.
    const Step steps[] = {
        {"count", TB_BUTTONCOUNT, 0, 0, 4},
        {"index of an id", TB_COMMANDTOINDEX, kSecond, 0, 2},
        {"index of no id", TB_COMMANDTOINDEX, 999, 0, -1},
        {"checked at first", TB_ISBUTTONCHECKED, kSecond, 0, TRUE},
        {"greyed at first", TB_ISBUTTONENABLED, kThird, 0, FALSE},
        {"check", TB_CHECKBUTTON, kOpen, TRUE, TRUE},
        {"checked", TB_ISBUTTONCHECKED, kOpen, 0, TRUE},
        {"press", TB_PRESSBUTTON, kThird, TRUE, TRUE},
        {"pressed", TB_ISBUTTONPRESSED, kThird, 0, TRUE},
        {"pressing keeps the grey", TB_GETSTATE, kThird, 0, TBSTATE_PRESSED},
        {"enable", TB_ENABLEBUTTON, kThird, TRUE, TRUE},
        {"both bits", TB_GETSTATE, kThird, 0, TBSTATE_PRESSED | TBSTATE_ENABLED},
        {"release", TB_PRESSBUTTON, kThird, FALSE, TRUE},
        {"uncheck", TB_CHECKBUTTON, kSecond, FALSE, TRUE},
        {"unchecked", TB_ISBUTTONCHECKED, kSecond, 0, FALSE},
        {"disable", TB_ENABLEBUTTON, kOpen, FALSE, TRUE},
        {"no such button to check", TB_CHECKBUTTON, 999, TRUE, FALSE},
        {"no such button's state", TB_GETSTATE, 999, 0, -1},
        {"no such button asked", TB_ISBUTTONCHECKED, 999, 0, -1},
        {"delete past the end", TB_DELETEBUTTON, 4, 0, FALSE},
        {"size of 16 x 16 images", TB_GETBUTTONSIZE, 0, 0, MAKELONG(23, 22)},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(send(step.message, step.wParam, step.lParam), step.result);
    }

    // Qt shows what the table holds.
    ASSERT_EQ(tools()->actions().size(), 4);
    // The open button was checked and then disabled by the steps, and Qt shows both.
    EXPECT_TRUE(actionAt(0)->isChecked());
    EXPECT_FALSE(actionAt(0)->isEnabled());
    EXPECT_TRUE(actionAt(1)->isSeparator());
    EXPECT_FALSE(actionAt(2)->isChecked());
    EXPECT_TRUE(actionAt(3)->isEnabled());
    // A pressed button shows as checked in Qt, so releasing kThird clears it.
    EXPECT_FALSE(actionAt(3)->isChecked()) << "released";

    TBBUTTON got;
    ASSERT_TRUE(send(TB_GETBUTTON, 2, reinterpret_cast<LPARAM>(&got)));
    EXPECT_EQ(got.idCommand, kSecond);
    EXPECT_EQ(got.iBitmap, kStandardImageCount + 1);
    EXPECT_EQ(got.fsStyle, TBSTYLE_CHECK);
    EXPECT_FALSE(send(TB_GETBUTTON, 9, reinterpret_cast<LPARAM>(&got)));

    const TBBUTTON first = button(STD_HELP, 104, TBSTATE_ENABLED);
    ASSERT_TRUE(send(TB_INSERTBUTTONA, 0, reinterpret_cast<LPARAM>(&first)));
    EXPECT_EQ(send(TB_COMMANDTOINDEX, 104), 0);
    // Inserting at 0 shifts every other button up by one, so kThird moves from 3 to 4; deleting
    // the new button restores the old indices.
    EXPECT_EQ(send(TB_COMMANDTOINDEX, kThird), 4);
    ASSERT_TRUE(send(TB_DELETEBUTTON, 0));
    EXPECT_EQ(send(TB_COMMANDTOINDEX, kOpen), 0);
    EXPECT_EQ(tools()->actions().size(), 4);
}

TEST_F(Toolbar, ImagesAreCutFromTheBitmapInOrder)
{
    addFourButtons();
    // Each button shows its own image: the strip's second and third.
    const QImage green = actionAt(2)->icon().pixmap(16, 16).toImage();
    const QImage blue = actionAt(3)->icon().pixmap(16, 16).toImage();
    ASSERT_EQ(green.size(), QSize(16, 16));
    // The masks drop the alpha byte, so only the RGB values are compared.
    EXPECT_EQ(green.pixel(8, 8) & 0xFFFFFFu, qRgb(0, 255, 0) & 0xFFFFFFu);
    EXPECT_EQ(blue.pixel(8, 8) & 0xFFFFFFu, qRgb(0, 0, 255) & 0xFFFFFFu);
    EXPECT_EQ(green.pixel(0, 0) & 0xFFFFFFu, 0xFFFFFFu);

    // The standard images are drawn: the open folder has colour, not nothing.
    const QImage open = actionAt(0)->icon().pixmap(16, 16).toImage();
    int painted = 0;
    for (int y = 0; y < open.height(); ++y) {
        for (int x = 0; x < open.width(); ++x)
            painted += qAlpha(open.pixel(x, y)) > 0;
    }
    // More than 50 visible pixels out of 256 shows that a real image was drawn, not an empty one.
    EXPECT_GT(painted, 50);

    // A bitmap with fewer images than asked gives those it has; none, nothing.
    const HBITMAP narrow = bitmapFromImage(QImage(40, 16, QImage::Format_RGB32));
    TBADDBITMAP part{nullptr, reinterpret_cast<UINT_PTR>(narrow)};
    // A 40-pixel-wide bitmap holds two whole 16-pixel images, fewer than the five asked; it is
    // still taken, and the answer is the index after the standard images and the strip's three.
    EXPECT_EQ(send(TB_ADDBITMAP, 5, reinterpret_cast<LPARAM>(&part)), kStandardImageCount + 3);
    const HBITMAP tooNarrow = bitmapFromImage(QImage(10, 16, QImage::Format_RGB32));
    TBADDBITMAP none{nullptr, reinterpret_cast<UINT_PTR>(tooNarrow)};
    // A bitmap narrower than one image, or an unknown standard bitmap id, adds nothing and answers
    // -1.
    EXPECT_EQ(send(TB_ADDBITMAP, 1, reinterpret_cast<LPARAM>(&none)), -1);
    TBADDBITMAP unknown{HINST_COMMCTRL, 7};
    EXPECT_EQ(send(TB_ADDBITMAP, 1, reinterpret_cast<LPARAM>(&unknown)), -1);
    DeleteObject(narrow);
    DeleteObject(tooNarrow);
}

TEST_F(Toolbar, LiesAtTheTopOfItsParentAndFollowsItsWidth)
{
    addFourButtons();
    RECT client;
    GetClientRect(parent, &client);
    const RECT place = placeOfBar();
    EXPECT_EQ(place.left, 0);
    EXPECT_EQ(place.top, 0);
    EXPECT_EQ(place.right, client.right);
    EXPECT_EQ(place.bottom - place.top, 28) << "22-pixel buttons and 3 pixels above and below";

    SetWindowPos(parent, nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
    GetClientRect(parent, &client);
    // The new client size is passed in lParam, after the parent has been resized.
    SendMessageA(
        bar, WM_SIZE, 0, MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
    EXPECT_EQ(placeOfBar().right, client.right);

    // Buttons from left to right at the button size, the separator between.
    RECT open{};
    RECT second{};
    ASSERT_TRUE(send(TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&open)));
    ASSERT_TRUE(send(TB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&second)));
    EXPECT_EQ(open.right - open.left, 23);
    EXPECT_EQ(open.bottom - open.top, 22);
    // The separator's width lies between the open button and the check button, so the check button
    // starts past the open button's right edge.
    EXPECT_GT(second.left, open.right) << "the separator lies between";
    EXPECT_FALSE(send(TB_GETITEMRECT, 4, reinterpret_cast<LPARAM>(&open)));
}

TEST_F(Toolbar, AClickOnAnEnabledButtonPostsItsCommand)
{
    addFourButtons();
    // Pressing the open button before the click lets the test show that a click leaves a plain
    // button's state alone.
    send(TB_PRESSBUTTON, kOpen, TRUE);
    // Messages are cleared before each click, so notifications() reports only that click.
    log.messages.clear();
    click(toolAt(0));
    EXPECT_EQ(notifications(), (std::vector<Notification>{{kOpen, 0, bar}}));
    EXPECT_TRUE(send(TB_ISBUTTONPRESSED, kOpen)) << "a plain button keeps the state the program gave it";
    EXPECT_TRUE(actionAt(0)->isChecked());

    log.messages.clear();
    click(toolAt(2));
    EXPECT_EQ(notifications(), (std::vector<Notification>{{kSecond, 0, bar}}));
    // kSecond starts checked, so one click leaves it unchecked both in the table and in Qt.
    EXPECT_FALSE(send(TB_ISBUTTONCHECKED, kSecond)) << "a check button changes with each click";
    EXPECT_FALSE(actionAt(2)->isChecked());

    log.messages.clear();
    click(toolAt(3));
    EXPECT_TRUE(notifications().empty()) << "a greyed button tells nobody";
}

TEST_F(Toolbar, ACommandMayDestroyTheToolbar)
{
    addFourButtons();
    // The toolbar is destroyed inside its own command, while the click is still being handled.
    log.handler = [this](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_COMMAND)
            DestroyWindow(bar);
        return std::nullopt;
    };
    click(toolAt(0));
    // The handler is removed before the checks, so later messages do not reach a handler that
    // destroys the bar.
    log.handler = nullptr;
    EXPECT_EQ(notifications().size(), 1u);
    EXPECT_FALSE(IsWindow(bar));
}

} // namespace
