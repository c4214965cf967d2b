// Menus: building and changing them, the bar in a window's strip, and the
// messages the window hears when the user opens, crosses and chooses.
#include "gdi_test_support.h"
#include "win/menus/menus.h"
#include "win/system/system_metrics.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_enabling.h"
#include "win/window/window_geometry.h"
#include "window_test_support.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

namespace menus_test {

using namespace wintest;

constexpr UINT kNone = 0xFFFFFFFF;
constexpr UINT kOpen = 101;
constexpr UINT kTicked = 102;
constexpr UINT kGrey = 103;
constexpr UINT kAbout = 201;

// A bar with two popups: "&File" {Open, separator, Ticked (checked), Grey
// (greyed)} and "&Help" {About}.
struct SampleMenu {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    HMENU help = CreatePopupMenu();

    SampleMenu()
    {
        AppendMenuA(file, MF_STRING, kOpen, "&Open\tCtrl+O");
        AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(file, MF_STRING | MF_CHECKED, kTicked, "Ticked");
        AppendMenuA(file, MF_STRING | MF_GRAYED, kGrey, "Grey");
        AppendMenuA(help, MF_STRING, kAbout, "&About");
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), "&Help");
    }
    ~SampleMenu() { DestroyMenu(bar); }
};

std::string textOf(HMENU menu, UINT item, UINT flags)
{
    char buffer[64];
    GetMenuStringA(menu, item, buffer, sizeof buffer, flags);
    return buffer;
}

QMenuBar* barOf(HWND hwnd)
{
    return widgetOf(hwnd)->window()->findChild<QMenuBar*>();
}

// The action of the bar's header `header`, and of item `item` of its popup.
QAction* headerAction(HWND hwnd, int header)
{
    return barOf(hwnd)->actions().at(header);
}
QAction* itemAction(HWND hwnd, int header, int item)
{
    return headerAction(hwnd, header)->menu()->actions().at(item);
}

void pumpPosted()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

TEST(Menus, ItemsAnswerByCommandAndByPosition)
{
    const SampleMenu menu;
    EXPECT_EQ(GetMenuItemCount(menu.bar), 2);
    EXPECT_EQ(GetMenuItemCount(menu.file), 4);
    EXPECT_EQ(GetSubMenu(menu.bar, 1), menu.help);
    EXPECT_EQ(GetSubMenu(menu.file, 0), nullptr);

    struct Case {
        const char* what;
        HMENU menu;
        UINT item;
        UINT flags;
        UINT state;
        const char* text;
    };
    const Case cases[] = {
        {"by command", menu.bar, kOpen, MF_BYCOMMAND, MF_STRING, "&Open\tCtrl+O"},
        {"by command, checked", menu.bar, kTicked, MF_BYCOMMAND, MF_CHECKED, "Ticked"},
        {"by command, greyed", menu.file, kGrey, MF_BYCOMMAND, MF_GRAYED, "Grey"},
        {"by position", menu.file, 2, MF_BYPOSITION, MF_CHECKED, "Ticked"},
        {"separator", menu.file, 1, MF_BYPOSITION, MF_SEPARATOR, ""},
        {"popup: item count in the high byte", menu.bar, 0, MF_BYPOSITION, (4u << 8) | MF_POPUP, "&File"},
        {"no such command", menu.bar, 999, MF_BYCOMMAND, kNone, ""},
        {"no such position", menu.file, 4, MF_BYPOSITION, kNone, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(GetMenuState(each.menu, each.item, each.flags), each.state);
        if (each.state != kNone) {
            EXPECT_EQ(textOf(each.menu, each.item, each.flags), each.text);
        }
    }
    EXPECT_EQ(GetMenuItemID(menu.file, 0), kOpen);
    EXPECT_EQ(GetMenuItemID(menu.file, 1), 0u);
    EXPECT_EQ(GetMenuItemID(menu.bar, 0), kNone);
    EXPECT_EQ(GetMenuItemID(menu.file, 9), kNone);
}

TEST(Menus, CheckingEnablingAndModifyingReturnWhatWasBefore)
{
    const SampleMenu menu;
    EXPECT_EQ(CheckMenuItem(menu.bar, kOpen, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(CheckMenuItem(menu.bar, kOpen, MF_BYCOMMAND | MF_CHECKED), MF_CHECKED);
    EXPECT_EQ(CheckMenuItem(menu.file, 2, MF_BYPOSITION | MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(GetMenuState(menu.file, kTicked, MF_BYCOMMAND), MF_UNCHECKED);
    EXPECT_EQ(CheckMenuItem(menu.bar, 999, MF_CHECKED), kNone);

    EXPECT_EQ(EnableMenuItem(menu.bar, kGrey, MF_BYCOMMAND | MF_ENABLED), static_cast<BOOL>(MF_GRAYED));
    EXPECT_EQ(EnableMenuItem(menu.bar, 1, MF_BYPOSITION | MF_GRAYED), static_cast<BOOL>(MF_ENABLED));
    EXPECT_EQ(GetMenuState(menu.bar, 1, MF_BYPOSITION), (1u << 8) | MF_POPUP | MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(menu.bar, 999, MF_GRAYED), -1);

    // A modified item takes the flags it is given, its state included.
    EXPECT_TRUE(ModifyMenuA(menu.bar, kOpen, MF_BYCOMMAND | MF_STRING | MF_GRAYED, kOpen, "&Load"));
    EXPECT_EQ(GetMenuState(menu.file, 0, MF_BYPOSITION), MF_GRAYED);
    EXPECT_EQ(textOf(menu.file, kOpen, MF_BYCOMMAND), "&Load");
    EXPECT_TRUE(
        ModifyMenuA(menu.bar, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(menu.file), "&Data"));
    EXPECT_EQ(textOf(menu.bar, 0, MF_BYPOSITION), "&Data");
    EXPECT_EQ(GetSubMenu(menu.bar, 0), menu.file);
    EXPECT_FALSE(ModifyMenuA(menu.bar, 999, MF_BYCOMMAND, 1, "x"));
}

TEST(Menus, DestroyingAMenuDestroysItsPopupsAndNeverReusesTheirHandles)
{
    const HMENU bar = CreateMenu();
    const HMENU popup = CreatePopupMenu();
    AppendMenuA(popup, MF_STRING, 1, "One");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "Menu");
    EXPECT_FALSE(AppendMenuA(bar, MF_POPUP, 0x1234, "No such popup"));
    EXPECT_TRUE(DestroyMenu(bar));
    EXPECT_EQ(GetMenuItemCount(bar), -1);
    EXPECT_EQ(GetMenuItemCount(popup), -1);
    EXPECT_FALSE(DestroyMenu(popup));
    const HMENU next = CreateMenu();
    EXPECT_NE(next, bar);
    EXPECT_NE(next, popup);
    DestroyMenu(next);
}

TEST(Menus, TheBarShowsTheItemsAsActionsWithoutShortcuts)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    const SampleMenu menu;
    ASSERT_TRUE(SetMenu(top, menu.bar));
    EXPECT_EQ(GetMenu(top), menu.bar);
    QMenuBar* bar = barOf(top);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isNativeMenuBar());
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(headerAction(top, 0)->text(), "&File");
    const QList<QAction*> items = headerAction(top, 0)->menu()->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0]->text(), "&Open\tCtrl+O");
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_TRUE(items[2]->isChecked());
    EXPECT_FALSE(items[3]->isEnabled());
    for (const QAction* each : items)
        EXPECT_TRUE(each->shortcut().isEmpty());

    // Changes show at once.
    CheckMenuItem(menu.bar, kTicked, MF_UNCHECKED);
    EnableMenuItem(menu.bar, kGrey, MF_ENABLED);
    ModifyMenuA(menu.bar, kOpen, MF_STRING, kOpen, "&Load");
    EnableMenuItem(menu.bar, 1, MF_BYPOSITION | MF_GRAYED);
    EXPECT_FALSE(items[2]->isChecked());
    EXPECT_TRUE(items[3]->isEnabled());
    EXPECT_EQ(items[0]->text(), "&Load");
    EXPECT_FALSE(headerAction(top, 1)->isEnabled());
    AppendMenuA(menu.help, MF_STRING, 202, "&Index");
    EXPECT_EQ(itemAction(top, 1, 1)->text(), "&Index");
}

TEST(Menus, TheBarTakesItsStripFromTheClientArea)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    const RECT outer = windowRect(top);
    const RECT client = clientRect(top);
    const int strip = GetSystemMetrics(SM_CYMENU);
    const SampleMenu menu;
    POINT before{0, 0};
    ClientToScreen(top, &before);
    log.messages.clear();

    ASSERT_TRUE(SetMenu(top, menu.bar));
    EXPECT_EQ(windowRect(top), outer);
    EXPECT_EQ(clientRect(top), (RECT{0, 0, client.right, client.bottom - strip}));
    // The outer rectangle is the client's grown as AdjustWindowRectEx grows it.
    RECT grown{0, 0, client.right, client.bottom - strip};
    AdjustWindowRectEx(&grown, WS_OVERLAPPEDWINDOW, TRUE, 0);
    EXPECT_EQ(grown.right - grown.left, outer.right - outer.left);
    EXPECT_EQ(grown.bottom - grown.top, outer.bottom - outer.top);
    ASSERT_EQ(log.of(WM_SIZE).size(), 1u);
    EXPECT_EQ(log.of(WM_SIZE)[0].lParam, MAKELPARAM(static_cast<WORD>(client.right), client.bottom - strip));
    // The bar lies in the strip, the client area right below it.
    EXPECT_EQ(barOf(top)->geometry(), QRect(0, 0, client.right, strip));
    EXPECT_EQ(widgetOf(top)->pos(), QPoint(0, strip));
    POINT origin{0, 0};
    ClientToScreen(top, &origin);
    EXPECT_EQ(origin.y, before.y + strip);
    EXPECT_EQ(origin.x, before.x);

    // Sizing keeps it so, hidden or shown.
    SetWindowPos(top, nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(windowRect(top).right - windowRect(top).left, 400);
    RECT sized = clientRect(top);
    AdjustWindowRectEx(&sized, WS_OVERLAPPEDWINDOW, TRUE, 0);
    EXPECT_EQ(sized.bottom - sized.top, 300);
    ShowWindow(top, SW_SHOW);
    EXPECT_TRUE(IsWindowVisible(top));
    EXPECT_EQ(barOf(top)->width(), clientRect(top).right);

    // Taking the bar gives the strip back.
    EXPECT_TRUE(SetMenu(top, nullptr));
    EXPECT_EQ(GetMenu(top), nullptr);
    RECT bare = clientRect(top);
    AdjustWindowRectEx(&bare, WS_OVERLAPPEDWINDOW, FALSE, 0);
    EXPECT_EQ(bare.bottom - bare.top, 300);
    // SetMenu does not destroy the menu it replaces.
    EXPECT_EQ(GetMenuItemCount(menu.bar), 2);
}

TEST(Menus, AWindowMadeWithAMenuHasItsBarFromTheStart)
{
    Windows windows;
    MessageLog log;
    const HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_STRING, 7, "Seven");
    const HWND top = windows.keep(CreateWindowExA(
        0, kClassName, "", WS_OVERLAPPEDWINDOW, 10, 20, 300, 200, nullptr, bar, nullptr, &log));
    EXPECT_EQ(GetMenu(top), bar);
    EXPECT_EQ(windowRect(top), (RECT{10, 20, 310, 220}));
    RECT client = clientRect(top);
    AdjustWindowRectEx(&client, WS_OVERLAPPEDWINDOW, TRUE, 0);
    EXPECT_EQ(client.bottom - client.top, 200);
    // The first WM_SIZE, after WM_CREATE, tells the size with the bar.
    const std::vector<Recorded> sizes = log.of(WM_SIZE);
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(HIWORD(static_cast<uintptr_t>(sizes.front().lParam)), clientRect(top).bottom);
}

TEST(Menus, TheWindowKeepsItsStateInItsFrame)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW, nullptr, "Caption");
    const SampleMenu menu;
    SetMenu(top, menu.bar);
    QWidget* frame = widgetOf(top)->window();
    ASSERT_NE(frame, widgetOf(top));
    EXPECT_EQ(frame->windowTitle(), "Caption");
    SetWindowTextA(top, "Other");
    EXPECT_EQ(frame->windowTitle(), "Other");
    ShowWindow(top, SW_SHOW);
    EXPECT_TRUE(frame->isVisible());
    EnableWindow(top, FALSE);
    EXPECT_FALSE(IsWindowEnabled(top));
    // A disabled window's menu cannot be used either, but it is not greyed.
    EXPECT_TRUE(detail::refusesInput(*barOf(top)));
    EXPECT_TRUE(barOf(top)->isEnabled());
    EnableWindow(top, TRUE);
    ShowWindow(top, SW_HIDE);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(IsWindowVisible(top));
}

TEST(Menus, DestroyingTheWindowDestroysItsMenu)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    const HMENU bar = CreateMenu();
    const HMENU popup = CreatePopupMenu();
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "Menu");
    SetMenu(top, bar);
    DestroyWindow(top);
    EXPECT_EQ(GetMenuItemCount(bar), -1);
    EXPECT_EQ(GetMenuItemCount(popup), -1);
}

TEST(Menus, ChoosingAnItemPostsItsCommandOnce)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    const SampleMenu menu;
    SetMenu(top, menu.bar);
    log.messages.clear();

    itemAction(top, 0, 0)->trigger();
    EXPECT_TRUE(log.of(WM_COMMAND).empty()) << "posted, not sent";
    pumpPosted();
    ASSERT_EQ(log.of(WM_COMMAND).size(), 1u);
    EXPECT_EQ(log.of(WM_COMMAND)[0], (Recorded{top, WM_COMMAND, MAKEWPARAM(kOpen, 0), 0}));

    // A checked item stays checked: only the program changes it.
    itemAction(top, 0, 2)->trigger();
    pumpPosted();
    EXPECT_TRUE(itemAction(top, 0, 2)->isChecked());
    EXPECT_EQ(GetMenuState(menu.bar, kTicked, MF_BYCOMMAND), MF_CHECKED);
    // A greyed one sends nothing.
    itemAction(top, 0, 3)->trigger();
    pumpPosted();
    EXPECT_EQ(log.of(WM_COMMAND).size(), 2u);
}

TEST(Menus, OpeningCrossingAndClosingTheMenuTellTheWindow)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    const SampleMenu menu;
    SetMenu(top, menu.bar);
    ShowWindow(top, SW_SHOW);
    log.messages.clear();

    // The mouse passing over the bar alone tells nothing.
    headerAction(top, 1)->hover();
    EXPECT_TRUE(log.of(WM_MENUSELECT).empty());

    // Opening a popup: its header is selected, then the popup initialised.
    QMenu* file = headerAction(top, 0)->menu();
    barOf(top)->setActiveAction(headerAction(top, 0));
    ASSERT_TRUE(pumpUntil([&] { return file->isVisible(); }));
    itemAction(top, 0, 2)->hover();
    const std::vector<std::pair<HWND, UINT>> order = log.sequence({WM_INITMENUPOPUP, WM_MENUSELECT});
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0].second, static_cast<UINT>(WM_MENUSELECT));
    EXPECT_EQ(order[1].second, static_cast<UINT>(WM_INITMENUPOPUP));
    const std::vector<Recorded> selects = log.of(WM_MENUSELECT);
    EXPECT_EQ(selects[0].wParam, MAKEWPARAM(0, MF_POPUP | MF_HILITE));
    EXPECT_EQ(selects[0].lParam, reinterpret_cast<LPARAM>(menu.bar));
    EXPECT_EQ(log.of(WM_INITMENUPOPUP)[0].wParam, reinterpret_cast<WPARAM>(menu.file));
    EXPECT_EQ(log.of(WM_INITMENUPOPUP)[0].lParam, MAKELPARAM(0, 0));
    EXPECT_EQ(selects[1].wParam, MAKEWPARAM(kTicked, MF_CHECKED | MF_HILITE));
    EXPECT_EQ(selects[1].lParam, reinterpret_cast<LPARAM>(menu.file));

    // Closing it ends the loop.
    file->hide();
    ASSERT_TRUE(pumpUntil([&] { return log.of(WM_MENUSELECT).size() == 3; }));
    EXPECT_EQ(log.of(WM_MENUSELECT)[2].wParam, MAKEWPARAM(0, 0xFFFF));
    EXPECT_EQ(log.of(WM_MENUSELECT)[2].lParam, 0);
}

} // namespace menus_test
