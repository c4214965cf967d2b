// The menu's toolbar: built from the rows that carry images, with separators
// where popups begin, own button numbers for bitmap images, the item
// operations reaching the buttons, a click running the row's command, and
// the picture of a window with it.
#include "gui/windows/app_window.h"
#include "reference_picture.h"
#include "shell/menuextra.h"
#include "win/controls/toolbar.h"
#include "win/paint/window_capture.h"
#include "win/resources/module_resources.h"
#include "win/system/system_colors.h"
#include "win/window.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_geometry.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QToolBar>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using frame::MENUEXTRA;
using rt::Array;
using rt::Usual;

// Tests how a menu built from a row table also builds a toolbar of buttons, and checks that
// toolbar through its own accessors, toolbar messages and the Qt toolbar underneath. Each test
// builds the menu on a fresh CommandWindow through the fixture's build. Rows with an image become
// buttons, and a nonzero third value in a header row arms a separator before the next button. Own
// images are cut from a bitmap resource that addImagesOnce registers in SetUp. The last test
// compares a capture of the whole window against a stored reference picture.
constexpr const char* kBitmapName = "tbMenuImages";

// The menu's own images, 16 x 16 each: 1 red in a frame of button grey,
// 2 green.
void addImagesOnce()
{
    // SetUp runs before every test, so the resource is made only the first time and later calls
    // find it and return.
    if (win::FindResourceA(nullptr, kBitmapName, win::RT_BITMAP))
        return;
    // In the XPM header, the picture is 32 pixels wide and 16 high, with 3 colours of one
    // character each, so it holds two 16 x 16 images side by side. The vector is static so the
    // strings behind the pointers collected below outlive this function.
    static std::vector<std::string> lines = {"32 16 3 1", "g c #C0C0C0", "r c #FF0000", "b c #00FF00"};
    for (int y = 0; y < 16; ++y) {
        std::string row;
        for (int x = 0; x < 16; ++x)
            row += (x == 0 || y == 0 || x == 15 || y == 15) ? 'g' : 'r';
        // The right half of every row is 'b', the whole second image.
        row += std::string(16, 'b');
        lines.push_back(row);
    }
    static std::vector<const char*> xpm;
    for (const std::string& line : lines)
        xpm.push_back(line.c_str());
    // xpm.data() hands the rows over in header, colours, pixels order.
    ASSERT_TRUE(win::AddBitmapResourceFromXpm(kBitmapName, xpm.data(), 24));
}

// A row {key, command} with an image (nothing: none) and a check mark.
rt::Usual item(const char* key, const char* command, const Usual& image = {}, bool checked = false)
{
    // Index 3 holds the check mark and index 8 the image. A negative image picks an own image from
    // the bitmap, so -2 is image 2. Indexes 5 to 7 hold the accelerator key, its flags and its
    // text, as menuextra_test fills them.
    return Array::of({key, command, Usual(), checked, false, Usual(), Usual(), Usual(), image});
}

// Row ids are 24500 + the row's number.
rt::ArrayRef imageTable()
{
    // The {-1} row is a separator and takes id 24503, so every row counts towards the numbering.
    return Array::of({
        Array::of({"M1", "DATEI", 0}), // 24501
        item("M1_1", "OEFFNEN", win::STD_FILEOPEN), // 24502: standard image
        Array::of({-1}), item("M1_2", "SPEICHERN", -2, true), // 24504: own image 2, checked
        item("M1_3", "OHNEBILD"), // 24505: no button
        Array::of({"M2", "ANSICHT", 1}), // 24506: a separator is armed
        item("M2_1", "FLAECHEN", -1), // 24507: own image 1
        item("M2_2", "DRUCKEN", win::STD_PRINT), // 24508
        Array::of({"M3", "HILFE", 2}), // 24509: armed
        item("M3_1", "NICHTS"), // 24510
        Array::of({"M4", "EXTRA", 3}), // 24511: armed still
        item("M4_1", "INDEX", win::STD_HELP), // 24512
    });
}

// Registers one command per name and records each command that runs in ran, in order, so a test
// can see which rows' commands a click reached.
class CommandWindow : public gui::TOPAPPWINDOW {
public:
    CommandWindow()
    {
        for (const char* name : {"OEFFNEN", "SPEICHERN", "FLAECHEN", "DRUCKEN", "INDEX"})
            registerMethod(name, [this, name] { ran.emplace_back(name); });
        setSize({360, 200});
    }
    std::vector<std::string> ran;
};

class MenuToolbar : public testing::Test {
protected:
    void SetUp() override { addImagesOnce(); }

    // Keeps the table in the fixture, so it lives as long as the test. The third argument is the
    // language number and the sixth is the bitmap name the own images come from.
    std::shared_ptr<MENUEXTRA> build(rt::ArrayRef rows, const Usual& bitmapName = kBitmapName)
    {
        table = std::move(rows);
        return MENUEXTRA::create(window, table, 0, Usual(), Usual(), bitmapName, 2);
    }
    // Reaches the QToolBar that backs the toolbar's window handle, for checks the toolbar messages
    // cannot make.
    QToolBar* tools() const { return qobject_cast<QToolBar*>(win::widgetOf(window.TOOLBAR()->HANDLE())); }
    // Sends a toolbar message with id as wParam and 0 as lParam, and returns the toolbar's answer.
    win::LRESULT ask(win::UINT message, int id) const
    {
        return win::SendMessageA(window.TOOLBAR()->HANDLE(), message, static_cast<win::WPARAM>(id), 0);
    }

    CommandWindow window;
    rt::ArrayRef table;
};

TEST_F(MenuToolbar, ButtonsFollowTheRowsWithSeparatorsWherePopupsBegin)
{
    const auto menu = build(imageTable());
    const gui::TOOLBAR* toolbar = window.TOOLBAR();
    ASSERT_NE(toolbar, nullptr);
    ASSERT_NE(dynamic_cast<const frame::MENEXTBR*>(toolbar), nullptr);
    // The toolbar uses the menu's images at their own 16 x 16, and TB_GETBUTTONSIZE reports the
    // button around such an image as 23 x 22.
    EXPECT_EQ(toolbar->BUTTONSTYLE(), 1);
    EXPECT_TRUE(toolbar->BANDS());
    EXPECT_EQ(toolbar->BUTTONSIZE(), (gui::DIMENSION{16, 16}));
    EXPECT_EQ(ask(win::TB_GETBUTTONSIZE, 0), win::MAKELONG(23, 22));

    struct Expected {
        bool separator;
        int buttonNumber;
        int id;
        bool ownImage;
        int imageNumber;
    };
    // Own images get button numbers from 133 onward in button order, so SPEICHERN, the first, gets
    // 133 even though it shows image 2, and FLAECHEN gets 134. Separators come before FLAECHEN and
    // before INDEX only. M1 is not armed, and M3's armed separator waits for a button that only
    // M4's INDEX brings, so there is one separator for both.
    const Expected expected[] = {
        {false, win::STD_FILEOPEN, 24502, false, 0},
        {false, 133, 24504, true, 2},
        {true, 0, 0, false, 0},
        {false, 134, 24507, true, 1},
        {false, win::STD_PRINT, 24508, false, 0},
        {true, 0, 0, false, 0},
        {false, win::STD_HELP, 24512, false, 0},
    };
    const std::vector<gui::TOOLBARITEM>& items = toolbar->ITEMS();
    ASSERT_EQ(items.size(), std::size(expected));
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].separator, expected[i].separator);
        if (expected[i].separator)
            continue;
        EXPECT_EQ(items[i].buttonNumber, expected[i].buttonNumber);
        EXPECT_EQ(items[i].menuItemId, expected[i].id);
        EXPECT_EQ(items[i].bitmap != nullptr, expected[i].ownImage);
        if (expected[i].ownImage) {
            EXPECT_EQ(items[i].imageNumber, expected[i].imageNumber);
        }
    }
    EXPECT_EQ(ask(win::TB_BUTTONCOUNT, 0), 7);
    // Separators take toolbar indexes, so INDEX, the fifth button, sits at index 6.
    EXPECT_EQ(ask(win::TB_COMMANDTOINDEX, 24512), 6);
    EXPECT_TRUE(ask(win::TB_ISBUTTONPRESSED, 24504)) << "its row is checked";

    // The bitmap's images, the greys of a button picture in the face colour.
    const QList<QAction*> actions = tools()->actions();
    // Action 3 is FLAECHEN, own image 1, and action 1 is SPEICHERN, own image 2. The masks drop
    // alpha before comparing with plain RGB.
    const QImage first = actions[3]->icon().pixmap(16, 16).toImage();
    const QImage second = actions[1]->icon().pixmap(16, 16).toImage();
    const win::COLORREF face = win::GetSysColor(win::COLOR_3DFACE);
    EXPECT_EQ(first.pixel(8, 8) & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(first.pixel(0, 0) & 0xFFFFFFu,
        qRgb(win::GetRValue(face), win::GetGValue(face), win::GetBValue(face)) & 0xFFFFFFu);
    EXPECT_EQ(second.pixel(8, 8) & 0xFFFFFFu, 0x00FF00u);
}

TEST_F(MenuToolbar, ItemOperationsReachTheButtons)
{
    const auto menu = build(imageTable());
    gui::TOOLBAR& toolbar = *window.TOOLBAR();

    // Checking twice and unchecking once leaves the button up, so checks are a state and not a
    // count.
    menu->CHECKITEM("M2_1");
    menu->CHECKITEM("M2_1");
    EXPECT_TRUE(toolbar.ISPRESSED(24507));
    EXPECT_TRUE(ask(win::TB_ISBUTTONPRESSED, 24507));
    menu->UNCHECKITEM("M2_1");
    EXPECT_FALSE(ask(win::TB_ISBUTTONPRESSED, 24507)) << "released after the one uncheck";
    // M1_2 starts checked from its table row, and unchecking it releases the button made pressed
    // at build time.
    menu->UNCHECKITEM("M1_2");
    EXPECT_FALSE(ask(win::TB_ISBUTTONPRESSED, 24504));

    menu->DISABLEITEM("M1_1");
    EXPECT_FALSE(ask(win::TB_ISBUTTONENABLED, 24502));
    // Action 0 is OEFFNEN's button, so disabling the item also disables the Qt action.
    EXPECT_FALSE(tools()->actions()[0]->isEnabled());
    menu->ENABLEITEM("M1_1");
    EXPECT_TRUE(ask(win::TB_ISBUTTONENABLED, 24502));

    // Every entry, and every button with it; each button again afterwards.
    menu->DISABLEITEM("M2_2");
    menu->DISABLEALLITEMS();
    for (const int id : {24502, 24504, 24507, 24508, 24512})
        EXPECT_FALSE(ask(win::TB_ISBUTTONENABLED, id)) << id;
    menu->ENABLEALLITEMS();
    for (const int id : {24502, 24504, 24507, 24508, 24512})
        EXPECT_TRUE(ask(win::TB_ISBUTTONENABLED, id)) << id;

    // A row without a button changes the menu alone.
    menu->CHECKITEM("M1_3");
    EXPECT_TRUE(menu->ISCHECKED("M1_3"));
    // M1_3 has no image, so the count stays at the 7 toolbar entries built from the table.
    EXPECT_EQ(ask(win::TB_BUTTONCOUNT, 0), 7);
}

TEST_F(MenuToolbar, AClickRunsTheRowsCommand)
{
    const auto menu = build(imageTable());
    window.SHOW();
    QToolBar* bar = tools();
    // Sends press and release at the middle of the action's tool widget, then processes events ten
    // times so the command the click triggers has run before the next check.
    const auto click = [bar](int index) {
        QWidget* tool = bar->widgetForAction(bar->actions()[index]);
        const QPointF middle(tool->width() / 2.0, tool->height() / 2.0);
        QMouseEvent press(
            QEvent::MouseButtonPress, middle, tool->mapToGlobal(middle), Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent release(
            QEvent::MouseButtonRelease, middle, tool->mapToGlobal(middle), Qt::LeftButton, {}, {});
        QApplication::sendEvent(tool, &press);
        QApplication::sendEvent(tool, &release);
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    };
    // Index 3 is FLAECHEN.
    click(3);
    menu->DISABLEITEM("M4_1");
    // INDEX at index 6 is clicked after its item was disabled, and nothing may run for it. Then
    // OEFFNEN at index 0 runs, so ran holds exactly the two enabled clicks in click order.
    click(6);
    click(0);
    EXPECT_EQ(window.ran, (std::vector<std::string>{"FLAECHEN", "OEFFNEN"}));
}

TEST_F(MenuToolbar, OnlyRowsThatKeepAnImageMakeAToolbar)
{
    {
        SCOPED_TRACE("no image at all");
        // Without an image no row makes a button, so no toolbar is created.
        const auto menu = build(Array::of({Array::of({"M1", "DATEI", 0}), item("M1_1", "OEFFNEN")}));
        EXPECT_EQ(window.TOOLBAR(), nullptr);
    }
    {
        SCOPED_TRACE("bitmap images without a bitmap name");
        const auto menu
            = build(Array::of({Array::of({"M1", "DATEI", 0}), item("M1_1", "OEFFNEN", -1)}), Usual());
        EXPECT_EQ(window.TOOLBAR(), nullptr);
    }
    {
        SCOPED_TRACE("a bitmap the program does not have");
        // Both rows keep images, so two buttons appear. Neither can find a picture, the own image
        // because the resource does not exist and 1e300 because no image carries that number.
        const auto menu = build(
            Array::of({Array::of({"M1", "DATEI", 0}), item("M1_1", "OEFFNEN", -1), item("M1_2", "X", 1e300)}),
            "tbNowhere");
        ASSERT_NE(window.TOOLBAR(), nullptr);
        EXPECT_EQ(ask(win::TB_BUTTONCOUNT, 0), 2) << "the buttons are there, without pictures";
        EXPECT_TRUE(tools()->actions()[0]->icon().isNull());
        EXPECT_TRUE(tools()->actions()[1]->icon().isNull()) << "a number no image has";
    }
}

TEST_F(MenuToolbar, AWindowWithTheToolbar)
{
    const auto menu = build(imageTable());
    auto texts = Array::make();
    // One text row for each of the twelve table rows, the separator included, with an empty
    // caption and description.
    for (const char* caption : {"&Datei", "Öffnen", "", "Speichern", "Ohne Bild", "&Ansicht", "Flächen",
             "Drucken", "&Hilfe", "Nichts", "E&xtra", "Index"})
        texts->push_back(Array::of({caption, ""}));
    menu->SPRACHEARRAY(texts);
    // A pressed and a greyed button are in the picture along with the rest.
    menu->CHECKITEM("M2_1");
    menu->DISABLEITEM("M2_2");
    window.setCaption("Toolbar");
    window.SHOW();
    // Lets show, layout and painting finish before capturing.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    const QImage picture = win::detail::captureWindow(window.HANDLE());
    ASSERT_FALSE(picture.isNull());

    // A mismatch writes the differing picture under the differing directory, and the report
    // explains it.
    const testsupport::PictureVerdict verdict
        = testsupport::compareOrUpdateReference(picture, {TSQ_SHELL_REFERENCE_DIR, "menu_toolbar.png", true},
            std::filesystem::path(TSQ_SHELL_DIFFERING_DIR) / "menu_toolbar.png");
    EXPECT_TRUE(verdict.matches) << verdict.report;

    // Facts, on the client area: the toolbar lies at its top, the pressed
    // red button shows its picture, and the canvas below the toolbar is the
    // window's own, in the class's face colour.
    const QImage client = win::detail::captureClient(window.HANDLE());
    win::RECT button;
    // TB_GETITEMRECT takes a toolbar index, so 3 is FLAECHEN behind the separator, and the rect is
    // in toolbar coordinates.
    ASSERT_TRUE(win::SendMessageA(
        window.TOOLBAR()->HANDLE(), win::TB_GETITEMRECT, 3, reinterpret_cast<win::LPARAM>(&button)));
    // A top above 0 and a bottom below 28 keep the button inside the client area's first 28 rows,
    // which the toolbar occupies.
    EXPECT_GT(button.top, 0);
    EXPECT_LT(button.bottom, 28);
    const QRgb middle = client.pixel((button.left + button.right) / 2, (button.top + button.bottom) / 2);
    EXPECT_EQ(middle & 0xFFFFFFu, 0xFF0000u) << "own image 1 on the fourth button";
    const win::COLORREF face = win::GetSysColor(win::COLOR_BTNFACE);
    const QRgb faceRgb = qRgb(win::GetRValue(face), win::GetGValue(face), win::GetBValue(face));
    // Row 28 is already below the toolbar, so it shows the window's own background in the button
    // face colour.
    EXPECT_EQ(client.pixel(2, 28) & 0xFFFFFFu, faceRgb & 0xFFFFFFu) << "the first row below the toolbar";
    ASSERT_TRUE(win::SendMessageA(
        window.TOOLBAR()->HANDLE(), win::TB_GETITEMRECT, 1, reinterpret_cast<win::LPARAM>(&button)));
    EXPECT_EQ(client.pixel((button.left + button.right) / 2, (button.top + button.bottom) / 2) & 0xFFFFFFu,
        0x00FF00u)
        << "own image 2 on the second button";
}

} // namespace
