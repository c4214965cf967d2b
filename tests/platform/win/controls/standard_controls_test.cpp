// The standard controls as classes: their registration, the colours their
// parent gives them through WM_CTLCOLOR*, what statics and group boxes
// paint, which of them let the mouse through, and finding them by id.
#include "controls_test_support.h"
#include "win/resources/icons.h"
#include "win/window/window_geometry.h"

#include <QWidget>
#include <cstring>

namespace {

using namespace controlstest;

TEST(StdControlClasses, AreRegisteredFromTheStartUnderAnyCase)
{
    for (const char* name : {"BUTTON", "button", "Static", "EDIT"}) {
        SCOPED_TRACE(name);
        WNDCLASSA info;
        ASSERT_TRUE(GetClassInfoA(nullptr, name, &info));
        EXPECT_TRUE(info.style & CS_PARENTDC);
        EXPECT_NE(info.lpfnWndProc, nullptr);
        EXPECT_FALSE(UnregisterClassA(name, nullptr));
    }
}

using ControlColors = ControlsTest;

TEST_F(ControlColors, EachControlAsksItsParentWithTheMessageWindowsUses)
{
    struct Case {
        const char* name;
        const char* className;
        DWORD style;
        UINT asked; // 0: none
    };
    const Case cases[] = {
        {"push button", "Button", BS_PUSHBUTTON, WM_CTLCOLORBTN},
        {"check box", "Button", BS_AUTOCHECKBOX, WM_CTLCOLORSTATIC},
        {"radio button", "Button", BS_AUTORADIOBUTTON, WM_CTLCOLORSTATIC},
        {"group box", "Button", BS_GROUPBOX, WM_CTLCOLORSTATIC},
        {"text", "Static", SS_LEFT, WM_CTLCOLORSTATIC},
        {"icon", "Static", SS_ICON, WM_CTLCOLORSTATIC},
        {"black rectangle", "Static", SS_BLACKRECT, 0},
        {"etched line", "Static", SS_ETCHEDHORZ, 0},
        {"owner-drawn button", "Button", BS_OWNERDRAW, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const HWND hwnd = control(each.className, "Text", each.style, {10, 10, 110, 40}, 7);
        settle();
        log.messages.clear();

        repaintNow(hwnd);

        std::vector<Recorded> asked;
        for (const Recorded& message : log.messages) {
            if (message.message >= WM_CTLCOLORMSGBOX && message.message <= WM_CTLCOLORSTATIC)
                asked.push_back(message);
        }
        if (each.asked == 0) {
            EXPECT_TRUE(asked.empty());
            continue;
        }
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].message, each.asked);
        EXPECT_EQ(asked[0].hwnd, parent);
        EXPECT_EQ(asked[0].lParam, reinterpret_cast<LPARAM>(hwnd));
        EXPECT_NE(asked[0].wParam, 0u);
        DestroyWindow(hwnd);
    }
}

// The parent's answer decides a static's background and its text's colour.
TEST_F(ControlColors, TheParentsBrushAndTextColourPaintTheStatic)
{
    static const HBRUSH red = CreateSolidBrush(kRed);
    struct Case {
        const char* name;
        std::function<std::optional<LRESULT>(HDC)> answer; // none: DefWindowProcA
        COLORREF background;
        COLORREF text;
    };
    const Case cases[] = {
        {"hollow brush, transparent text",
            [](HDC hdc) {
                SetBkMode(hdc, TRANSPARENT);
                SetTextColor(hdc, kBlue);
                return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
            },
            kParentColor, kBlue},
        {"red brush",
            [](HDC hdc) {
                SetBkColor(hdc, kRed);
                SetTextColor(hdc, kWhite);
                return reinterpret_cast<LRESULT>(red);
            },
            kRed, kWhite},
        {"the default", nullptr, sysColor(COLOR_BTNFACE), sysColor(COLOR_WINDOWTEXT)},
    };
    const RECT box{20, 30, 140, 50};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        log.handler = [&each](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_CTLCOLORSTATIC && each.answer)
                return each.answer(reinterpret_cast<HDC>(wParam));
            return std::nullopt;
        };
        const HWND hwnd = control("Static", "Hello", SS_LEFT, box);
        settle();

        const Census census = count(box, {each.background, each.text});
        EXPECT_EQ(census.other, 0);
        EXPECT_GT(countOf(box, each.text), 10);
        EXPECT_EQ(at(box.right - 1, box.bottom - 1), each.background);
        // Nothing outside the static changes.
        EXPECT_EQ(at(box.right, box.bottom), kParentColor);
        DestroyWindow(hwnd);
        log.handler = nullptr;
        InvalidateRect(parent, nullptr, TRUE);
        settle();
    }
}

TEST_F(ControlColors, DefWindowProcAnswersWithTheSystemColours)
{
    struct Case {
        UINT message;
        int text;
        int background;
    };
    for (const Case& each : {Case{WM_CTLCOLORSTATIC, COLOR_WINDOWTEXT, COLOR_BTNFACE},
             Case{WM_CTLCOLORBTN, COLOR_BTNTEXT, COLOR_BTNFACE},
             Case{WM_CTLCOLOREDIT, COLOR_WINDOWTEXT, COLOR_WINDOW},
             Case{WM_CTLCOLORDLG, COLOR_WINDOWTEXT, COLOR_BTNFACE}}) {
        SCOPED_TRACE(each.message);
        const HDC hdc = GetDC(parent);
        SetTextColor(hdc, kRed);
        SetBkColor(hdc, kRed);

        const LRESULT brush = DefWindowProcA(parent, each.message, reinterpret_cast<WPARAM>(hdc), 0);

        EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), GetSysColorBrush(each.background));
        EXPECT_EQ(GetTextColor(hdc), sysColor(each.text));
        EXPECT_EQ(GetBkColor(hdc), sysColor(each.background));
        ReleaseDC(parent, hdc);
    }
}

// Windows paints push buttons in the system colours whatever brush the parent gives.
TEST_F(ControlColors, APushButtonKeepsTheSystemFace)
{
    static const HBRUSH red = CreateSolidBrush(kRed);
    log.handler = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_CTLCOLORBTN)
            return reinterpret_cast<LRESULT>(red);
        return std::nullopt;
    };
    control("Button", "", BS_PUSHBUTTON, {10, 10, 90, 40});
    settle();

    EXPECT_EQ(at(50, 25), sysColor(COLOR_BTNFACE));
    EXPECT_EQ(countOf({10, 10, 90, 40}, kRed), 0);
}

TEST_F(ControlColors, DisabledControlsWriteInGrey)
{
    struct Case {
        const char* name;
        const char* className;
        DWORD style;
    };
    const Case cases[] = {
        {"static", "Static", SS_LEFT},
        {"check box", "Button", BS_AUTOCHECKBOX},
        {"push button", "Button", BS_PUSHBUTTON},
        {"group box", "Button", BS_GROUPBOX},
    };
    const RECT box{10, 10, 150, 40};
    for (const Case& each : cases) {
        for (const bool enabled : {true, false}) {
            SCOPED_TRACE(std::string(each.name) + (enabled ? " enabled" : " disabled"));
            const HWND hwnd
                = control(each.className, "Written", each.style | (enabled ? 0 : WS_DISABLED), box);
            settle();

            const int black = countOf(box, sysColor(COLOR_WINDOWTEXT));
            const int grey = countOf(box, sysColor(COLOR_GRAYTEXT));
            if (enabled) {
                EXPECT_GT(black, 10);
            } else {
                EXPECT_GT(grey, 10);
                EXPECT_EQ(black, 0);
            }
            DestroyWindow(hwnd);
            InvalidateRect(parent, nullptr, TRUE);
            settle();
        }
    }
}

using StaticControl = ControlsTest;

TEST_F(StaticControl, AlignsItsTextAsItsStyleSays)
{
    const RECT box{10, 10, 210, 30};
    int lefts[3] = {};
    int index = 0;
    for (const DWORD style : {SS_LEFT, SS_CENTER, SS_RIGHT}) {
        const HWND hwnd = control("Static", "Word", style, box);
        settle();
        RECT inked{box.right, box.bottom, box.left, box.top};
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                if (at(x, y) == sysColor(COLOR_WINDOWTEXT)) {
                    inked.left = std::min<LONG>(inked.left, x);
                    inked.right = std::max<LONG>(inked.right, x + 1);
                }
            }
        }
        lefts[index++] = inked.left - box.left;
        const int rightGap = box.right - inked.right;
        if (style == SS_RIGHT) {
            EXPECT_LT(rightGap, 3);
        }
        if (style == SS_CENTER) {
            EXPECT_LE(std::abs((inked.left - box.left) - rightGap), 3);
        }
        DestroyWindow(hwnd);
    }
    EXPECT_LT(lefts[0], 3);
    EXPECT_LT(lefts[0], lefts[1]);
    EXPECT_LT(lefts[1], lefts[2]);
}

TEST_F(StaticControl, WrapsAtWordsUnlessToldNotTo)
{
    const RECT box{10, 10, 60, 80};
    for (const DWORD style : {SS_LEFT, SS_LEFTNOWORDWRAP}) {
        SCOPED_TRACE(style);
        const HWND hwnd = control("Static", "one two three four", style, box);
        settle();
        // Rows with ink below the first line's.
        const int lower
            = countOf({box.left, box.top + 16, box.right, box.bottom}, sysColor(COLOR_WINDOWTEXT));
        if (style == SS_LEFT) {
            EXPECT_GT(lower, 10);
        } else {
            EXPECT_EQ(lower, 0);
        }
        DestroyWindow(hwnd);
        InvalidateRect(parent, nullptr, TRUE);
        settle();
    }
}

TEST_F(StaticControl, KeepsAnIconAndDrawsItAtItsCorner)
{
    static const char* const kIcon[] = {"2 2 1 1", "x c #FF0000", "xx", "xx"};
    const HICON icon = CreateIconFromXpm(kIcon);
    ASSERT_NE(icon, nullptr);
    const HWND hwnd = control("Static", "", SS_ICON, {30, 40, 70, 80});

    EXPECT_EQ(SendMessageA(hwnd, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0), 0);
    EXPECT_EQ(SendMessageA(hwnd, STM_GETICON, 0, 0), reinterpret_cast<LRESULT>(icon));
    settle();

    EXPECT_EQ(at(30, 40), kRed);
    EXPECT_EQ(at(31, 41), kRed);
    EXPECT_EQ(at(32, 42), sysColor(COLOR_BTNFACE));
    DestroyWindow(hwnd);
    DestroyIcon(icon);
}

TEST_F(StaticControl, NotifiesClicksOnlyWithSsNotify)
{
    const HWND quiet = control("Static", "a", SS_LEFT, {10, 10, 50, 30}, 3);
    const HWND notifying = control("Static", "b", SS_LEFT | SS_NOTIFY, {60, 10, 100, 30}, 4);

    SendMessageA(quiet, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    SendMessageA(notifying, WM_LBUTTONDOWN, MK_LBUTTON, 0);

    EXPECT_EQ(notifications(), (std::vector<Notification>{{4, STN_CLICKED, notifying}}));
}

using GroupBox = ControlsTest;

TEST_F(GroupBox, DrawsAnEtchedFrameWithAGapForItsCaption)
{
    log.handler = [](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_CTLCOLORSTATIC)
            return std::nullopt;
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
    };
    const RECT box{20, 20, 220, 120};
    const HWND hwnd = control("Button", "Group", BS_GROUPBOX, box);
    settle();
    const HDC hdc = GetDC(hwnd);
    SelectObject(hdc, reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics;
    GetTextMetricsA(hdc, &metrics);
    SIZE caption;
    GetTextExtentPoint32A(hdc, "Group", 5, &caption);
    ReleaseDC(hwnd, hdc);
    const int frameTop = box.top + metrics.tmHeight / 2;
    const COLORREF shadow = sysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = sysColor(COLOR_BTNHIGHLIGHT);

    // Shadow line, then highlight one pixel right and down: left, top, bottom.
    EXPECT_EQ(at(box.left, frameTop + 10), shadow);
    EXPECT_EQ(at(box.left + 1, frameTop + 10), highlight);
    EXPECT_EQ(at(box.left + 4, frameTop), shadow);
    EXPECT_EQ(at(box.left + 4, frameTop + 1), highlight);
    EXPECT_EQ(at(box.right - 20, frameTop), shadow);
    EXPECT_EQ(at(box.left + 40, box.bottom - 2), shadow);
    EXPECT_EQ(at(box.left + 40, box.bottom - 1), highlight);
    // Above the frame, inside it, and in the caption's gap: the parent.
    EXPECT_EQ(at(box.right - 20, frameTop - 2), kParentColor);
    EXPECT_EQ(at(box.left + 40, box.top + 40), kParentColor);
    const int captionMiddle = box.left + 8 + caption.cx / 2;
    for (const int row : {frameTop, frameTop + 1})
        EXPECT_NE(at(captionMiddle + 1, row), shadow);
    // The caption starts 8 pixels in.
    EXPECT_EQ(countOf({box.left, box.top, box.left + 8, frameTop}, sysColor(COLOR_WINDOWTEXT)), 0);
    EXPECT_GT(countOf({box.left + 8, box.top, box.left + 8 + caption.cx, box.top + metrics.tmHeight},
                  sysColor(COLOR_WINDOWTEXT)),
        10);
    DestroyWindow(hwnd);
}

using HitTesting = ControlsTest;

TEST_F(HitTesting, GroupBoxesAndQuietStaticsLetTheMouseThrough)
{
    struct Case {
        const char* name;
        const char* className;
        DWORD style;
        LRESULT hit;
    };
    const Case cases[] = {
        {"group box", "Button", BS_GROUPBOX, HTTRANSPARENT},
        {"static", "Static", SS_LEFT, HTTRANSPARENT},
        {"static with SS_NOTIFY", "Static", SS_LEFT | SS_NOTIFY, HTCLIENT},
        {"check box", "Button", BS_AUTOCHECKBOX, HTCLIENT},
        {"push button", "Button", BS_PUSHBUTTON, HTCLIENT},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const HWND hwnd = control(each.className, "x", each.style, {10, 10, 110, 60});

        EXPECT_EQ(SendMessageA(hwnd, WM_NCHITTEST, 0, 0), each.hit);
        POINT inside{50, 30};
        ClientToScreen(parent, &inside);
        EXPECT_EQ(WindowFromPoint(inside), each.hit == HTTRANSPARENT ? parent : hwnd);
        DestroyWindow(hwnd);
    }
}

TEST_F(HitTesting, AButtonInsideAGroupBoxGetsTheMouse)
{
    control("Button", "Group", BS_GROUPBOX | WS_GROUP, {10, 10, 200, 120});
    const HWND radio = control("Button", "Choice", BS_AUTORADIOBUTTON, {20, 30, 120, 50}, 5);

    POINT inside{30, 40};
    ClientToScreen(parent, &inside);
    EXPECT_EQ(WindowFromPoint(inside), radio);
}

TEST_F(ControlsTest, ChildrenAreFoundByTheirIds)
{
    const HWND first = control("Static", "a", SS_LEFT, {0, 0, 10, 10}, 101);
    const HWND second = control("Button", "b", BS_PUSHBUTTON, {0, 20, 10, 30}, 102);

    EXPECT_EQ(GetDlgCtrlID(first), 101);
    EXPECT_EQ(GetDlgCtrlID(second), 102);
    EXPECT_EQ(GetDlgCtrlID(parent), 0);
    EXPECT_EQ(GetDlgItem(parent, 102), second);
    EXPECT_EQ(GetDlgItem(parent, 103), nullptr);
    char name[16] = {};
    GetClassNameA(second, name, sizeof name);
    EXPECT_STREQ(name, "Button");
}

// What changes a control's picture makes it repaint; what does not, does not.
TEST_F(ControlsTest, ChangesThatShowInvalidateTheControl)
{
    struct Case {
        const char* name;
        DWORD style;
        std::function<void(HWND)> change;
        bool invalidates;
    };
    const HFONT font = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
    const Case cases[] = {
        {"text", BS_AUTOCHECKBOX, [](HWND h) { SetWindowTextA(h, "New"); }, true},
        {"font with redraw", BS_AUTOCHECKBOX,
            [font](HWND h) { SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE); }, true},
        {"font without redraw", BS_AUTOCHECKBOX,
            [font](HWND h) { SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE); }, false},
        {"disabling", BS_AUTOCHECKBOX, [](HWND h) { EnableWindow(h, FALSE); }, true},
        {"checking", BS_AUTOCHECKBOX, [](HWND h) { SendMessageA(h, BM_SETCHECK, BST_CHECKED, 0); }, true},
        {"unchecking what is unchecked", BS_AUTOCHECKBOX,
            [](HWND h) { SendMessageA(h, BM_SETCHECK, BST_UNCHECKED, 0); }, false},
        {"pushing", BS_PUSHBUTTON, [](HWND h) { SendMessageA(h, BM_SETSTATE, TRUE, 0); }, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const HWND hwnd = control("Button", "Old", each.style, {10, 10, 110, 40});
        settle();
        RECT update;
        ASSERT_FALSE(GetUpdateRect(hwnd, &update, FALSE));

        each.change(hwnd);

        EXPECT_EQ(GetUpdateRect(hwnd, &update, FALSE) != FALSE, each.invalidates);
        if (each.invalidates) {
            EXPECT_EQ(update, (RECT{0, 0, 100, 30}));
        }
        DestroyWindow(hwnd);
    }
}

TEST_F(ControlsTest, WmSetFontChangesTheFontAndWmGetFontGivesItBack)
{
    const HWND hwnd = control("Static", "x", SS_LEFT, {0, 0, 50, 20});
    EXPECT_EQ(
        reinterpret_cast<HGDIOBJ>(SendMessageA(hwnd, WM_GETFONT, 0, 0)), GetStockObject(DEFAULT_GUI_FONT));
    const HFONT font = CreateFontA(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");

    SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);

    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0)), font);
    DestroyWindow(hwnd);
    DeleteObject(font);
}

} // namespace
