// The library's menu: items with hyperlabels, headers registered by position,
// the window's menu property, commands run by name and the selection hook.
#include "gui/windows/app_window.h"
#include "gui/windows/menu.h"
#include "win/menus/accelerators.h"
#include "win/window.h"
#include "win/window/key_codes.h"
#include "win/window/qt_bridge.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Command ids of the two popup items. kFileHeader is an id the test gives to the popup's header,
// which is reached by its position in the bar rather than by a command id.
constexpr int kOpen = 101;
constexpr int kClose = 102;
constexpr int kFileHeader = 500;

// A window with the methods the sample menu names, counting their calls and
// recording what MENUSELECT hears.
class CommandWindow : public gui::TOPAPPWINDOW {
public:
    // Registers methods named "OPEN" and "CLOSE", the same as the first field of the sample items'
    // hyperlabels. The tests expect a WM_COMMAND for an item to run the method of that name.
    CommandWindow()
    {
        registerMethod("OPEN", [this] { ++opened; });
        registerMethod("CLOSE", [this] { ++closed; });
    }
    // Appends every description it hears, empty ones included, so a test can compare the whole
    // sequence at once.
    void MENUSELECT(std::string_view description) override { selected.emplace_back(description); }

    int opened = 0;
    int closed = 0;
    std::vector<std::string> selected;
};

// A bar with one popup, "&File": Open, a separator, Close; the header
// registered by its position in the bar.
std::shared_ptr<gui::MENU> sampleMenu()
{
    auto bar = std::make_shared<gui::MENU>();
    auto file = std::make_shared<gui::MENU>();
    // Each hyperlabel gives, in order, the method name, the caption, and the description that
    // MENUSELECT hears. The fourth field is empty throughout these tests.
    file->APPENDITEM(kOpen, {"OPEN", "&Open", "Opens a file.", ""});
    file->APPENDSEPARATOR();
    file->APPENDITEM(kClose, {"CLOSE", "&Close", "Closes it.", ""});
    bar->APPENDITEM(file, "&File");
    // The header's hyperlabel is tied to the bar's handle and position 0, the place the "&File"
    // popup took when it was appended. This lets later calls that pass kFileHeader reach the
    // header.
    bar->REGISTERITEM(kFileHeader, {"FILE", "", "The file commands.", ""}, bar->HANDLE(), 0);
    return bar;
}

// GetMenuStringA writes the item's text into a 64-byte buffer. The flags choose whether item is a
// command id (MF_BYCOMMAND) or a position (MF_BYPOSITION).
std::string textOf(win::HMENU menu, win::UINT item, win::UINT flags)
{
    char buffer[64];
    win::GetMenuStringA(menu, item, buffer, sizeof buffer, flags);
    return buffer;
}

// lParam defaults to 0. For WM_COMMAND that marks a menu or accelerator source rather than a
// control.
void send(const gui::WINDOW& window, win::UINT message, win::WPARAM wParam, win::LPARAM lParam = 0)
{
    win::SendMessageA(window.HANDLE(), message, wParam, lParam);
}

TEST(Menu, ACommandRunsTheMethodNamedLikeItsLabel)
{
    CommandWindow window;
    window.setMenu(sampleMenu());
    // setMenu must attach the menu's own handle to the window, so GetMenu returns that same
    // handle.
    EXPECT_EQ(win::GetMenu(window.HANDLE()), window.menu()->HANDLE());

    send(window, win::WM_COMMAND, win::MAKEWPARAM(kOpen, 0));
    // A high word of 1 marks an accelerator source. The test expects it to run CLOSE just as a
    // menu pick does.
    send(window, win::WM_COMMAND, win::MAKEWPARAM(kClose, 1));
    EXPECT_EQ(window.opened, 1);
    EXPECT_EQ(window.closed, 1);
    // An id without a label, and a control's notification, run nothing.
    send(window, win::WM_COMMAND, win::MAKEWPARAM(999, 0));
    // A nonzero lParam marks a control's notification. OPEN must not run even though the id is
    // kOpen.
    send(window, win::WM_COMMAND, win::MAKEWPARAM(kOpen, 0), 0x1234);
    EXPECT_EQ(window.opened, 1);
}

TEST(Menu, ItemOperationsReachItemsByIdAndHeadersByPosition)
{
    CommandWindow window;
    window.setMenu(sampleMenu());
    gui::MENU& menu = *window.menu();
    const win::HMENU bar = menu.HANDLE();

    // CHECKITEM and DISABLEITEM take ids. For kFileHeader the library finds the header through the
    // bar position registered with it.
    menu.CHECKITEM(kOpen);
    menu.DISABLEITEM(kClose);
    menu.DISABLEITEM(kFileHeader);
    EXPECT_EQ(win::GetMenuState(bar, kOpen, win::MF_BYCOMMAND), win::MF_CHECKED);
    EXPECT_EQ(win::GetMenuState(bar, kClose, win::MF_BYCOMMAND), win::MF_GRAYED);
    // For a popup entry GetMenuState puts the submenu's item count in the high byte. Masking with
    // 0xFF keeps only the flags: MF_POPUP plus the grayed state.
    EXPECT_EQ(win::GetMenuState(bar, 0, win::MF_BYPOSITION) & 0xFF, win::MF_POPUP | win::MF_GRAYED);
    menu.UNCHECKITEM(kOpen);
    menu.ENABLEITEM(kClose);
    menu.ENABLEITEM(kFileHeader);
    EXPECT_EQ(win::GetMenuState(bar, kOpen, win::MF_BYCOMMAND), win::MF_UNCHECKED);
    EXPECT_EQ(win::GetMenuState(bar, kClose, win::MF_BYCOMMAND), win::MF_ENABLED);
    EXPECT_EQ(win::GetMenuState(bar, 0, win::MF_BYPOSITION) & 0xFF, win::MF_POPUP);
}

TEST(Menu, ANewLabelShowsItsCaptionAndKeepsTheItemsState)
{
    CommandWindow window;
    window.setMenu(sampleMenu());
    gui::MENU& menu = *window.menu();
    const win::HMENU bar = menu.HANDLE();
    menu.CHECKITEM(kOpen);
    menu.DISABLEITEM(kFileHeader);

    // Registering again for an id already labelled replaces its hyperlabel. The new caption
    // carries a tab and accelerator text, which the menu must show unchanged.
    menu.REGISTERITEM(kOpen, {"OPEN", "&Load\tCtrl+L", "Loads a file.", ""});
    menu.REGISTERITEM(kFileHeader, {"FILE", "&Data", "The data commands.", ""}, bar, 0);
    EXPECT_EQ(textOf(bar, kOpen, win::MF_BYCOMMAND), "&Load\tCtrl+L");
    EXPECT_EQ(textOf(bar, 0, win::MF_BYPOSITION), "&Data");
    // A new label must not reset the item's state: Open stays checked and the header stays grayed.
    EXPECT_EQ(win::GetMenuState(bar, kOpen, win::MF_BYCOMMAND), win::MF_CHECKED);
    EXPECT_EQ(win::GetMenuState(bar, 0, win::MF_BYPOSITION) & 0xFF, win::MF_POPUP | win::MF_GRAYED);
    EXPECT_EQ(menu.HYPERLABEL(kOpen)->DESCRIPTION, "Loads a file.");
    // The label replaced the one the popup registered: one label per id.
    send(window, win::WM_COMMAND, win::MAKEWPARAM(kOpen, 0));
    // The replacing label still names "OPEN", so the single command runs that method exactly once.
    EXPECT_EQ(window.opened, 1);
}

TEST(Menu, TheSelectionHookHearsTheDescription)
{
    CommandWindow window;
    window.setMenu(sampleMenu());
    const win::HMENU bar = window.menu()->HANDLE();
    const win::HMENU file = win::GetSubMenu(bar, 0);

    // Position 0 with MF_POPUP in the bar is the header, so the hook hears the header's
    // description.
    send(window, win::WM_MENUSELECT, win::MAKEWPARAM(0, win::MF_POPUP | win::MF_HILITE),
        reinterpret_cast<win::LPARAM>(bar));
    send(window, win::WM_MENUSELECT, win::MAKEWPARAM(kOpen, win::MF_HILITE),
        reinterpret_cast<win::LPARAM>(file));
    // A separator has no hyperlabel, so the hook hears an empty string.
    send(window, win::WM_MENUSELECT, win::MAKEWPARAM(0, win::MF_SEPARATOR | win::MF_HILITE),
        reinterpret_cast<win::LPARAM>(file));
    // Flags of 0xFFFF with a null menu signal that the menu closed. That too is heard as an empty
    // description.
    send(window, win::WM_MENUSELECT, win::MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ(window.selected, (std::vector<std::string>{"The file commands.", "Opens a file.", "", ""}));
}

TEST(Menu, TheMenusAcceleratorsRunTheCommandOnce)
{
    // A single F1 accelerator mapped to kOpen. The test owns the table and destroys it only after
    // the window has let it go.
    const win::ACCEL entries[] = {{win::FVIRTKEY, static_cast<win::WORD>(win::VK_F1), kOpen}};
    const win::HACCEL table = win::CreateAcceleratorTableA(entries, 1);
    CommandWindow window;
    auto menu = sampleMenu();
    // The accelerator is set on the menu before the menu goes on the window. setMenu then installs
    // the menu's table on the window.
    menu->setAccelerator(std::make_shared<gui::ACCELERATOR>(table));
    window.setMenu(menu);
    EXPECT_EQ(win::GetWindowAccelerators(window.HANDLE()), table);

    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // The key reaches the window's widget through Qt. The table turns it into one command for
    // kOpen, so opened is exactly 1, not 2.
    QApplication::sendEvent(win::widgetOf(window.HANDLE()), &press);
    EXPECT_EQ(window.opened, 1);

    // Clearing the menu also takes the accelerator table off the window.
    window.setMenu(nullptr);
    EXPECT_EQ(win::GetMenu(window.HANDLE()), nullptr);
    EXPECT_EQ(win::GetWindowAccelerators(window.HANDLE()), nullptr);
    win::DestroyAcceleratorTable(table);
}

TEST(Menu, DestroyingTakesThePopupsAlongAndIsSafeTwice)
{
    auto menu = sampleMenu();
    const win::HMENU file = win::GetSubMenu(menu->HANDLE(), 0);
    // DESTROY clears the handle and the labels, and destroys the popup with the bar. The popup
    // handle read earlier is no longer a menu, so GetMenuItemCount returns -1.
    menu->DESTROY();
    EXPECT_EQ(menu->HANDLE(), nullptr);
    EXPECT_EQ(win::GetMenuItemCount(file), -1);
    EXPECT_EQ(menu->HYPERLABEL(kOpen), nullptr);
    // The second call finds the handle already null. The test only requires that it returns.
    menu->DESTROY();
}

} // namespace
