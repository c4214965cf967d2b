// Buttons: their check state, clicks by mouse, key and BM_CLICK reaching the
// parent as BN_CLICKED, radio groups, owner drawing and what they paint,
// icons and bitmaps on push buttons among it.
#include "controls_test_support.h"
#include "win/gdi/objects/bitmaps.h"
#include "win/resources/bitmap_loading.h"
#include "win/resources/icons.h"
#include "win/window/key_codes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace {

using namespace controlstest;

void sendMouse(HWND hwnd, QEvent::Type type, QPoint where)
{
    QWidget* widget = widgetOf(hwnd);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(
        type, QPointF(where), widget->mapToGlobal(QPointF(where)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void sendKey(HWND hwnd, QEvent::Type type, int key)
{
    QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QApplication::sendEvent(widgetOf(hwnd), &event);
}

WPARAM checkOf(HWND hwnd)
{
    return static_cast<WPARAM>(SendMessageA(hwnd, BM_GETCHECK, 0, 0));
}

using ButtonState = ControlsTest;

TEST_F(ButtonState, BmSetCheckKeepsWhatTheTypeCanShow)
{
    struct Case {
        const char* name;
        DWORD style;
        WPARAM set;
        WPARAM got;
    };
    const Case cases[] = {
        {"check box checked", BS_CHECKBOX, BST_CHECKED, BST_CHECKED},
        {"check box indeterminate", BS_AUTOCHECKBOX, BST_INDETERMINATE, BST_CHECKED},
        {"three states", BS_3STATE, BST_INDETERMINATE, BST_INDETERMINATE},
        {"automatic three states", BS_AUTO3STATE, BST_INDETERMINATE, BST_INDETERMINATE},
        {"radio button", BS_RADIOBUTTON, BST_CHECKED, BST_CHECKED},
        {"unchecked again", BS_AUTORADIOBUTTON, BST_UNCHECKED, BST_UNCHECKED},
        {"push button", BS_PUSHBUTTON, BST_CHECKED, BST_UNCHECKED},
        {"group box", BS_GROUPBOX, BST_CHECKED, BST_UNCHECKED},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const HWND hwnd = control("Button", "x", each.style, {0, 0, 80, 20});

        SendMessageA(hwnd, BM_SETCHECK, each.set, 0);

        EXPECT_EQ(checkOf(hwnd), each.got);
        EXPECT_EQ(static_cast<WPARAM>(SendMessageA(hwnd, BM_GETSTATE, 0, 0)) & 3, each.got);
        DestroyWindow(hwnd);
    }
}

TEST_F(ButtonState, OnlyTheCheckedRadioButtonIsATabStop)
{
    const HWND radio = control("Button", "x", BS_AUTORADIOBUTTON, {0, 0, 80, 20});

    SendMessageA(radio, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_TRUE(GetWindowLongA(radio, GWL_STYLE) & WS_TABSTOP);
    EXPECT_EQ(widgetOf(radio)->focusPolicy(), Qt::StrongFocus);

    SendMessageA(radio, BM_SETCHECK, BST_UNCHECKED, 0);
    EXPECT_FALSE(GetWindowLongA(radio, GWL_STYLE) & WS_TABSTOP);
    EXPECT_EQ(widgetOf(radio)->focusPolicy(), Qt::ClickFocus);
}

TEST_F(ButtonState, WhoTakesTheFocus)
{
    struct Case {
        const char* name;
        const char* className;
        DWORD style;
        Qt::FocusPolicy policy;
    };
    const Case cases[] = {
        {"button with a tab stop", "Button", BS_PUSHBUTTON | WS_TABSTOP, Qt::StrongFocus},
        {"button without", "Button", BS_AUTOCHECKBOX, Qt::ClickFocus},
        {"group box", "Button", BS_GROUPBOX | WS_TABSTOP, Qt::NoFocus},
        {"static", "Static", SS_LEFT | WS_TABSTOP, Qt::NoFocus},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const HWND hwnd = control(each.className, "x", each.style, {0, 0, 80, 20});
        EXPECT_EQ(widgetOf(hwnd)->focusPolicy(), each.policy);
        DestroyWindow(hwnd);
    }
}

using ButtonClick = ControlsTest;

TEST_F(ButtonClick, AMouseClickTellsTheParentAfterTheCheckBoxToggled)
{
    const HWND box = control("Button", "Box", BS_AUTOCHECKBOX, {10, 10, 110, 30}, 42);
    std::vector<WPARAM> checkWhenTold;
    log.handler = [&checkWhenTold](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_COMMAND)
            checkWhenTold.push_back(checkOf(reinterpret_cast<HWND>(lParam)));
        return std::nullopt;
    };

    sendMouse(box, QEvent::MouseButtonPress, {5, 5});
    EXPECT_TRUE(SendMessageA(box, BM_GETSTATE, 0, 0) & BST_PUSHED);
    EXPECT_TRUE(notifications().empty());
    sendMouse(box, QEvent::MouseButtonRelease, {6, 5});

    EXPECT_EQ(notifications(), (std::vector<Notification>{{42, BN_CLICKED, box}}));
    EXPECT_EQ(checkWhenTold, (std::vector<WPARAM>{BST_CHECKED}));
    EXPECT_FALSE(SendMessageA(box, BM_GETSTATE, 0, 0) & BST_PUSHED);
    EXPECT_TRUE(pumpUntil([&] { return GetFocus() == box; }));
}

TEST_F(ButtonClick, ReleasingOutsideIsNoClick)
{
    const HWND button = control("Button", "Push", BS_PUSHBUTTON, {10, 10, 110, 30}, 7);

    sendMouse(button, QEvent::MouseButtonPress, {5, 5});
    sendMouse(button, QEvent::MouseMove, {150, 5});
    EXPECT_FALSE(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED);
    sendMouse(button, QEvent::MouseMove, {50, 5});
    EXPECT_TRUE(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED);
    sendMouse(button, QEvent::MouseMove, {-3, 5});
    sendMouse(button, QEvent::MouseButtonRelease, {-3, 5});

    EXPECT_TRUE(notifications().empty());
    EXPECT_FALSE(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED);
}

TEST_F(ButtonClick, TheSpaceKeyAndBmClickClickToo)
{
    const HWND button = control("Button", "Push", BS_PUSHBUTTON | WS_TABSTOP, {10, 10, 110, 30}, 8);

    sendKey(button, QEvent::KeyPress, Qt::Key_Space);
    EXPECT_TRUE(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED);
    EXPECT_TRUE(notifications().empty());
    sendKey(button, QEvent::KeyRelease, Qt::Key_Space);
    SendMessageA(button, BM_CLICK, 0, 0);

    EXPECT_EQ(notifications(), (std::vector<Notification>{{8, BN_CLICKED, button}, {8, BN_CLICKED, button}}));
}

TEST_F(ButtonClick, AThreeStateBoxGoesRound)
{
    const HWND box = control("Button", "Box", BS_AUTO3STATE, {10, 10, 110, 30});
    std::vector<WPARAM> seen;
    for (int i = 0; i < 4; ++i) {
        SendMessageA(box, BM_CLICK, 0, 0);
        seen.push_back(checkOf(box));
    }
    EXPECT_EQ(seen, (std::vector<WPARAM>{BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED, BST_CHECKED}));
}

// The group runs from a WS_GROUP sibling to the next; only automatic radio
// buttons in it are unchecked.
TEST_F(ButtonClick, AnAutomaticRadioButtonUnchecksTheOthersOfItsGroup)
{
    const HWND a = control("Button", "A", BS_AUTORADIOBUTTON | WS_GROUP, {10, 10, 100, 30}, 1);
    const HWND b = control("Button", "B", BS_AUTORADIOBUTTON, {10, 30, 100, 50}, 2);
    const HWND manual = control("Button", "M", BS_RADIOBUTTON, {10, 50, 100, 70}, 3);
    const HWND c = control("Button", "C", BS_AUTORADIOBUTTON, {10, 70, 100, 90}, 4);
    const HWND other = control("Button", "D", BS_AUTORADIOBUTTON | WS_GROUP, {10, 90, 100, 110}, 5);
    SendMessageA(a, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(manual, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(other, BM_SETCHECK, BST_CHECKED, 0);

    SendMessageA(c, BM_CLICK, 0, 0);

    EXPECT_EQ(checkOf(a), BST_UNCHECKED);
    EXPECT_EQ(checkOf(b), BST_UNCHECKED);
    EXPECT_EQ(checkOf(manual), BST_CHECKED);
    EXPECT_EQ(checkOf(c), BST_CHECKED);
    EXPECT_EQ(checkOf(other), BST_CHECKED);

    SendMessageA(b, BM_CLICK, 0, 0);
    EXPECT_EQ(checkOf(b), BST_CHECKED);
    EXPECT_EQ(checkOf(c), BST_UNCHECKED);
    EXPECT_EQ(notifications(), (std::vector<Notification>{{4, BN_CLICKED, c}, {2, BN_CLICKED, b}}));
}

TEST_F(ButtonClick, AManualCheckBoxOnlyTellsTheParent)
{
    const HWND box = control("Button", "Box", BS_CHECKBOX, {10, 10, 110, 30}, 9);
    SendMessageA(box, BM_CLICK, 0, 0);
    EXPECT_EQ(checkOf(box), BST_UNCHECKED);
    EXPECT_EQ(notifications(), (std::vector<Notification>{{9, BN_CLICKED, box}}));
}

using OwnerDrawnButton = ControlsTest;

TEST_F(OwnerDrawnButton, AsksItsParentToDrawWithItsStateOnTheParentsSurface)
{
    std::vector<DRAWITEMSTRUCT> asked;
    log.handler = [&asked](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message != WM_DRAWITEM)
            return std::nullopt;
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        asked.push_back(*item);
        const HBRUSH red = CreateSolidBrush(kRed);
        FillRect(item->hDC, &item->rcItem, red);
        DeleteObject(red);
        return TRUE;
    };
    const HWND button = control("Button", "", BS_OWNERDRAW, {30, 40, 90, 60}, 12);
    settle();

    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].CtlType, ODT_BUTTON);
    EXPECT_EQ(asked[0].CtlID, 12u);
    EXPECT_EQ(asked[0].itemAction, ODA_DRAWENTIRE);
    EXPECT_EQ(asked[0].itemState, 0u);
    EXPECT_EQ(asked[0].hwndItem, button);
    EXPECT_EQ(asked[0].rcItem, (RECT{0, 0, 60, 20}));
    EXPECT_EQ(log.of(WM_DRAWITEM).front().wParam, 12u);
    EXPECT_EQ(at(30, 40), kRed);
    EXPECT_EQ(at(89, 59), kRed);
    EXPECT_EQ(at(90, 59), kParentColor);

    SendMessageA(button, BM_SETSTATE, TRUE, 0);
    EnableWindow(button, FALSE);
    settle();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].itemState, ODS_SELECTED | ODS_DISABLED);
}

using ButtonPicture = ControlsTest;

TEST_F(ButtonPicture, ACheckBoxShowsItsMarkInASunkenWhiteBox)
{
    const HWND box = control("Button", "Box", BS_AUTOCHECKBOX, {10, 10, 110, 29});
    settle();
    // 19 pixels high: the 13-pixel box starts 3 rows down.
    const int x = 10;
    const int y = 13;
    const COLORREF window = sysColor(COLOR_WINDOW);
    EXPECT_EQ(at(x, y), sysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(at(x + 1, y + 1), sysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(at(x + 12, y + 12), sysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(at(x + 11, y + 11), sysColor(COLOR_3DLIGHT));
    EXPECT_EQ(countOf({x + 2, y + 2, x + 11, y + 11}, window), 81);

    SendMessageA(box, BM_SETCHECK, BST_CHECKED, 0);
    settle();
    EXPECT_EQ(countOf({x + 2, y + 2, x + 11, y + 11}, sysColor(COLOR_WINDOWTEXT)), 21);
    EXPECT_EQ(at(x + 5, y + 8), sysColor(COLOR_WINDOWTEXT)); // the bottom of the vee

    SendMessageA(box, BM_SETSTATE, TRUE, 0);
    settle();
    EXPECT_EQ(at(x + 2, y + 2), sysColor(COLOR_BTNFACE));
}

TEST_F(ButtonPicture, ARadioButtonShowsItsDotWhenChecked)
{
    const HWND radio = control("Button", "Radio", BS_AUTORADIOBUTTON, {10, 10, 110, 29});
    settle();
    const RECT dot{10 + 4, 13 + 4, 10 + 8, 13 + 8};
    EXPECT_EQ(countOf(dot, sysColor(COLOR_WINDOWTEXT)), 0);
    SendMessageA(radio, BM_SETCHECK, BST_CHECKED, 0);
    settle();
    EXPECT_EQ(countOf(dot, sysColor(COLOR_WINDOWTEXT)), 12);
}

TEST_F(ButtonPicture, APushButtonIsRaisedSunkenWhenPushedAndFramedWhenDefault)
{
    struct Case {
        const char* name;
        DWORD style;
        bool pushed;
        COLORREF corner;
        COLORREF inside; // at (1, 1)
    };
    const Case cases[] = {
        {"plain", BS_PUSHBUTTON, false, sysColor(COLOR_BTNHIGHLIGHT), sysColor(COLOR_3DLIGHT)},
        {"pushed", BS_PUSHBUTTON, true, sysColor(COLOR_BTNSHADOW), sysColor(COLOR_3DDKSHADOW)},
        {"default", BS_DEFPUSHBUTTON, false, sysColor(COLOR_WINDOWFRAME), sysColor(COLOR_BTNHIGHLIGHT)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const HWND button = control("Button", "", each.style, {10, 10, 90, 40});
        if (each.pushed)
            SendMessageA(button, BM_SETSTATE, TRUE, 0);
        settle();
        EXPECT_EQ(at(10, 10), each.corner);
        EXPECT_EQ(at(11, 11), each.inside);
        EXPECT_EQ(at(50, 25), sysColor(COLOR_BTNFACE));
        DestroyWindow(button);
    }
}

TEST_F(ButtonPicture, TheFocusFrameComesAndGoes)
{
    const HWND button = control("Button", "", BS_PUSHBUTTON | WS_TABSTOP, {10, 10, 90, 40});
    const RECT frameRow{13, 13, 87, 14};
    SetFocus(parent);
    ASSERT_TRUE(pumpUntil([&] { return GetFocus() == parent; }));
    settle();
    EXPECT_EQ(countOf(frameRow, sysColor(COLOR_BTNFACE)), 74);

    SetFocus(button);
    ASSERT_TRUE(pumpUntil([&] { return GetFocus() == button; }));
    settle();
    EXPECT_TRUE(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_FOCUS);
    // Every other pixel of the dotted frame.
    EXPECT_EQ(countOf(frameRow, sysColor(COLOR_BTNFACE)), 37);

    SetFocus(parent);
    ASSERT_TRUE(pumpUntil([&] { return GetFocus() == parent; }));
    settle();
    EXPECT_FALSE(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_FOCUS);
    EXPECT_EQ(countOf(frameRow, sysColor(COLOR_BTNFACE)), 74);
}

TEST_F(ButtonPicture, AnIconButtonShowsItsIconInTheMiddleOfItsFaceInsteadOfItsCaption)
{
    // 8 x 6 red pixels, the top-left one transparent.
    static const char* const kIcon[] = {"8 6 2 1", ". c None", "r c #FF0000", ".rrrrrrr", "rrrrrrrr",
        "rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr"};
    const HICON icon = CreateIconFromXpm(kIcon);
    ASSERT_NE(icon, nullptr);
    // 80 x 30 with a face from (12, 12) to (88, 38): the icon's corner lies
    // at (12 + (76 - 8) / 2, 12 + (26 - 6) / 2).
    const HWND button = control("Button", "Go", BS_PUSHBUTTON | BS_ICON, {10, 10, 90, 40});
    EXPECT_EQ(SendMessageA(button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon)), 0);
    EXPECT_EQ(SendMessageA(button, BM_GETIMAGE, IMAGE_ICON, 0), reinterpret_cast<LRESULT>(icon));
    EXPECT_EQ(SendMessageA(button, BM_GETIMAGE, IMAGE_BITMAP, 0), 0);
    settle();

    const RECT face{12, 12, 88, 38};
    struct Case {
        const char* name;
        bool pushed;
        int x; // the icon's top-left corner
        int y;
    };
    for (const Case& each : {Case{"at rest", false, 46, 22}, Case{"pushed", true, 47, 23}}) {
        SCOPED_TRACE(each.name);
        SendMessageA(button, BM_SETSTATE, each.pushed ? TRUE : FALSE, 0);
        settle();
        EXPECT_EQ(countOf(face, kRed), 47);
        EXPECT_EQ(countOf({each.x, each.y, each.x + 8, each.y + 6}, kRed), 47);
        // The transparent pixel shows the face; so does everything around.
        EXPECT_EQ(at(each.x, each.y), sysColor(COLOR_BTNFACE));
        EXPECT_EQ(at(each.x - 1, each.y + 3), sysColor(COLOR_BTNFACE));
        EXPECT_EQ(at(each.x + 8, each.y + 5), sysColor(COLOR_BTNFACE));
        // No caption beside it.
        EXPECT_EQ(countOf(face, sysColor(COLOR_BTNTEXT)), 0);
    }

    // Another type of image is no image; the icon stays.
    EXPECT_EQ(SendMessageA(button, BM_SETIMAGE, IMAGE_CURSOR, 1), 0);
    EXPECT_EQ(SendMessageA(button, BM_SETIMAGE, IMAGE_ICON, 0), reinterpret_cast<LRESULT>(icon));
    DestroyWindow(button);
    DestroyIcon(icon);
}

// A bitmap of `width` x `height` pixels: blue, with a green first column.
HBITMAP stripedBitmap(int width, int height)
{
    std::vector<uint32_t> bits(static_cast<size_t>(width * height), 0x0000FF);
    for (int y = 0; y < height; ++y)
        bits[static_cast<size_t>(y * width)] = 0x00FF00;
    return CreateBitmap(width, height, 1, 32, bits.data());
}

TEST_F(ButtonPicture, ABitmapButtonShowsItsBitmapOpaqueInTheMiddleCutToTheFace)
{
    constexpr COLORREF kBlue = RGB(0, 0, 255);
    constexpr COLORREF kGreen = RGB(0, 255, 0);
    struct Case {
        const char* name;
        int width;
        int height;
        RECT blue; // what shows of the bitmap, its first column green
        int greenColumn; // -1: cut off
    };
    // 80 x 30 with a face from (12, 12) to (88, 38).
    const Case cases[] = {
        {"small, centred", 10, 6, {45, 22, 55, 28}, 45},
        {"wider than the face", 100, 6, {12, 22, 88, 28}, -1},
        {"taller than the face", 10, 40, {45, 12, 55, 38}, 45},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const HBITMAP bitmap = stripedBitmap(each.width, each.height);
        const HWND button = control("Button", "Go", BS_PUSHBUTTON | BS_BITMAP, {10, 10, 90, 40});
        EXPECT_EQ(SendMessageA(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)), 0);
        EXPECT_EQ(SendMessageA(button, BM_GETIMAGE, IMAGE_BITMAP, 0), reinterpret_cast<LRESULT>(bitmap));
        EXPECT_EQ(SendMessageA(button, BM_GETIMAGE, IMAGE_ICON, 0), 0);
        settle();
        const RECT& b = each.blue;
        const int area = (b.right - b.left) * (b.bottom - b.top);
        const int green = each.greenColumn < 0 ? 0 : b.bottom - b.top;
        EXPECT_EQ(countOf(b, kBlue) + countOf(b, kGreen), area);
        EXPECT_EQ(countOf({10, 10, 90, 40}, kBlue) + countOf({10, 10, 90, 40}, kGreen), area) << "edges kept";
        EXPECT_EQ(countOf({10, 10, 90, 40}, kGreen), green);
        if (each.greenColumn >= 0) {
            EXPECT_EQ(at(each.greenColumn, b.top), kGreen);
        }
        EXPECT_EQ(countOf({12, 12, 88, 38}, sysColor(COLOR_BTNTEXT)), 0) << "no caption";
        DestroyWindow(button);
        DeleteObject(bitmap);
    }
}

TEST_F(ButtonPicture, TheButtonKeepsOneImageAndShowsItWhenTheStyleAsksForItsType)
{
    static const char* const kIcon[] = {"2 2 1 1", "r c #FF0000", "rr", "rr"};
    const HICON icon = CreateIconFromXpm(kIcon);
    const HBITMAP bitmap = stripedBitmap(4, 4);
    const RECT face{12, 12, 88, 38};
    const HWND button = control("Button", "Go", BS_PUSHBUTTON | BS_ICON, {10, 10, 90, 40});
    SendMessageA(button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
    EXPECT_EQ(SendMessageA(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)),
        reinterpret_cast<LRESULT>(icon));
    EXPECT_EQ(SendMessageA(button, BM_GETIMAGE, IMAGE_ICON, 0), 0) << "the icon went";
    settle();
    // BS_ICON with a bitmap: the caption.
    EXPECT_EQ(countOf(face, RGB(0, 0, 255)), 0);
    EXPECT_GT(countOf(face, sysColor(COLOR_BTNTEXT)), 10);

    SendMessageA(button, BM_SETSTYLE, BS_PUSHBUTTON | BS_BITMAP, TRUE);
    settle();
    EXPECT_EQ(countOf(face, RGB(0, 0, 255)), 12);
    EXPECT_EQ(countOf(face, sysColor(COLOR_BTNTEXT)), 0);

    EXPECT_EQ(SendMessageA(button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon)),
        reinterpret_cast<LRESULT>(bitmap));
    EXPECT_EQ(SendMessageA(button, BM_GETIMAGE, IMAGE_BITMAP, 0), 0);
    settle();
    EXPECT_EQ(countOf(face, RGB(0, 0, 255)), 0);
    EXPECT_GT(countOf(face, sysColor(COLOR_BTNTEXT)), 10) << "BS_BITMAP with an icon: the caption";
    DestroyWindow(button);
    DestroyIcon(icon);
    DeleteObject(bitmap);
}

TEST_F(ButtonPicture, AnIconShowsOnlyOnAButtonWithBsIcon)
{
    static const char* const kIcon[] = {"2 2 1 1", "r c #FF0000", "rr", "rr"};
    const HICON icon = CreateIconFromXpm(kIcon);
    const HWND button = control("Button", "Go", BS_PUSHBUTTON, {10, 10, 90, 40});
    SendMessageA(button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
    settle();
    const RECT face{12, 12, 88, 38};
    EXPECT_EQ(countOf(face, kRed), 0);
    EXPECT_GT(countOf(face, sysColor(COLOR_BTNTEXT)), 10);

    SendMessageA(button, BM_SETSTYLE, BS_PUSHBUTTON | BS_ICON, TRUE);
    settle();
    EXPECT_EQ(countOf(face, kRed), 4);
    EXPECT_EQ(countOf(face, sysColor(COLOR_BTNTEXT)), 0);
    DestroyWindow(button);
    DestroyIcon(icon);
}

} // namespace
