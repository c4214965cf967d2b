// The kit's push buttons: the face each state draws, the shapes and the
// window region, the repaint paths on a kit window and on any other owner,
// the Return key, clicks, the caption font, the fill brush and the cursor.
#include "graphics/context/graphics.h"
#include "graphics/windows/gformpushbutton.h"
#include "graphics/windows/gtopappwindow.h"
#include "graphics/windows/gtranspushbutton.h"
#include "graphics/windows/kit_messages.h"
#include "gui/windows/app_window.h"
#include "gui/windows/form_window.h"
#include "kit_canvas.h"
#include "win/controls/standard_controls.h"
#include "win/gdi.h"
#include "win/resources/cursors.h"
#include "win/system/system_colors.h"
#include "win/test/gdi_recorder.h"
#include "win/window.h"
#include "win/window/key_codes.h"
#include "win/window/window_cursor.h"
#include "win/window/window_geometry.h"
#include "win/window/window_region.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace kit_buttons_test {

using graphics::GFORMPUSHBUTTON;
using graphics::GTRANSPUSHBUTTON;
using graphics::KitShapedButton;
using win::test::GdiCallRecord;

// Origin of every button these tests make. The owner-side checks in PaintClear and PaintRefresh
// count y from the bottom of the canvas: top row = canvas height − kAt.y − button height.
constexpr gui::POINT kAt{20, 30};
// Each face is painted over this colour, so a pixel still equal to it was left untouched by
// paintFace. The frame cases check for it inside the frame and between outlines.
constexpr win::COLORREF kPaper = 0x123456;

// Handles queued Qt events a fixed 20 times, so that paints and messages posted by SHOW or
// PAINTNEW have run before pixels are read. It does not wait for any particular event.
void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// An owner of the GUI library with the method the buttons run.
class PlainOwner : public gui::TOPAPPWINDOW {
public:
    // Sized to 300 x 200 without a repaint (the FALSE argument), so tests can invalidate and
    // validate it themselves.
    PlainOwner()
    {
        win::MoveWindow(HANDLE(), 0, 0, 300, 200, win::FALSE);
        // BUTBEENDEN is the default name makeButton gives its buttons, so clicks and Return on
        // those buttons reach this method.
        registerMethod("BUTBEENDEN", [this] {
            ++calls;
            // onCall is optional. ReturnSurvivesAMethodThatDestroysTheButton uses it to destroy
            // the button from inside the method.
            if (onCall)
                onCall();
        });
    }
    // Starts at 0 for each owner. Key and click tests build a fresh owner per case so their counts
    // don't add up.
    int calls = 0;
    std::function<void()> onCall;
};

// A kit window whose picture is only in its refresh bitmap: every row in a
// colour of its own, which changes with the seed.
class PictureWindow : public graphics::GTOPAPPWINDOW {
public:
    // Same 300 x 200 size as PlainOwner, so the button's place and size mean the same on both
    // owners.
    PictureWindow() { win::MoveWindow(HANDLE(), 0, 0, 300, 200, win::FALSE); }

    // Fills the refresh bitmap from two rows above to two rows below the canvas, one row per
    // brush. Red is y·7 + seed truncated to a byte, green is the seed and blue is 200. For seed
    // 90, row 3 gets RGB(111, 90, 200). Any row the transparent button copies therefore tells
    // which owner row it came from.
    void PAINT() override
    {
        // Drawing goes only into the refresh memory DC. Whatever reaches the window, the button
        // included, has to come from that bitmap.
        const win::HDC refresh = _OGRAPHICS->surfaces._PREFRESHMEMDC;
        const auto [w, h] = canvasSize();
        for (int y = -2; y < h + 2; ++y) {
            const win::HBRUSH brush
                = win::CreateSolidBrush(win::RGB(win::BYTE(y * 7 + seed), win::BYTE(seed), 200));
            const win::RECT row{0, y, w, y + 1};
            win::FillRect(refresh, &row, brush);
            win::DeleteObject(brush);
        }
    }
    // PaintRefresh changes this between repaints, so stale pixels from the previous picture can't
    // pass as the new ones.
    int seed = 0;
};

// Every button gets id 123 at kAt. The constructor takes text, then name, then shape code. An
// empty form keeps the default shape, which the frame cases show drawn as RoundRect.
template<class Button>
std::unique_ptr<Button> makeButton(gui::WINDOW& owner, gui::DIMENSION size, std::string_view text = {},
    const rt::Usual& form = {}, std::string_view name = "BUTBEENDEN")
{
    return std::make_unique<Button>(owner, 123, kAt, size, text, name, form);
}

// SendMessageA is synchronous: the button's handler, and anything it invalidates, has finished
// when this returns.
void send(const gui::WINDOW& window, win::UINT message, win::WPARAM wParam = 0, win::LPARAM lParam = 0)
{
    win::SendMessageA(window.HANDLE(), message, wParam, lParam);
}

// The calls of one face painted on the button's DC over paper, and the
// pixels it left, read from the same DC.
struct Face {
    // The recorded GDI calls in the order paintFace made them, only those made on the recorder's
    // DC while it lived.
    std::vector<GdiCallRecord> calls;
    // Looks up the pixel map copied in paintedFace. Coordinates outside −1..w and −1..h make
    // map::at throw.
    std::function<win::COLORREF(int, int)> pixel;
    // True when the DC's state as dcStateOf reports it is the same after paintFace as before.
    bool stateKept = false;

    // Returns the text form of each call whose name is listed, in call order. expectFrame compares
    // it with strings such as "RoundRect(0,0,80,20,10,10)".
    std::vector<std::string> texts(const std::vector<std::string>& names) const
    {
        std::vector<std::string> found;
        for (const GdiCallRecord& call : calls) {
            if (std::find(names.begin(), names.end(), call.name) != names.end())
                found.push_back(call.text());
        }
        return found;
    }
    // The rectangles of the DrawTextA calls that draw (not DT_CALCRECT).
    std::vector<std::vector<long long>> textBoxes() const
    {
        // args[5] is the format. Calls with DT_CALCRECT only measure, so they are skipped and only
        // the passes that draw are kept.
        std::vector<std::vector<long long>> boxes;
        for (const GdiCallRecord& call : calls) {
            if (call.name == "DrawTextA" && !(call.args[5] & win::DT_CALCRECT))
                boxes.push_back({call.args[1], call.args[2], call.args[3], call.args[4]});
        }
        return boxes;
    }
};

// Fills two pixels beyond each side with paper, then reads back a one-pixel ring around the
// button. Any paint outside the button's own rectangle would show there.
Face paintedFace(KitShapedButton& button)
{
    const win::HWND hwnd = button.HANDLE();
    const win::HDC hdc = win::GetDC(hwnd);
    const auto [w, h] = button.SIZE();
    const win::HBRUSH paper = win::CreateSolidBrush(kPaper);
    const win::RECT all{-2, -2, w + 2, h + 2};
    win::FillRect(hdc, &all, paper);
    win::DeleteObject(paper);

    Face face;
    // Taken after the paper fill and before recording, so only paintFace's own changes can make
    // stateKept false.
    const testsupport::DcState before = testsupport::dcStateOf(hdc);
    {
        win::test::GdiRecorder recorder(hdc);
        button.paintFace(hdc);
        face.calls = recorder.calls();
    }
    // The state is compared after the recorder's scope has closed, so the recorder's own teardown
    // is in place when the comparison runs.
    face.stateKept = testsupport::dcStateOf(hdc) == before;
    std::map<std::pair<int, int>, win::COLORREF> pixels;
    // Inclusive bounds: for an 80 x 20 button this reads 82 x 22 pixels, x from −1 to 80 and y
    // from −1 to 20.
    for (int y = -1; y <= h; ++y) {
        for (int x = -1; x <= w; ++x)
            pixels[{x, y}] = win::GetPixel(hdc, x, y);
    }
    // The lambda holds its own copy of the map, so the Face stays usable after the DC is released
    // below.
    face.pixel = [pixels](int x, int y) { return pixels.at({x, y}); };
    win::ReleaseDC(hwnd, hdc);
    return face;
}

win::COLORREF sys(int index)
{
    return win::GetSysColor(index);
}

// The form button's default fill: the system button face passed through graphics::raisedRed.
// FormBackground shows SETBACKCOLOR(nullopt) gives plain COLOR_BTNFACE instead.
win::COLORREF raisedFace()
{
    return graphics::raisedRed(sys(win::COLOR_BTNFACE)).ColorRef();
}

struct Pixel {
    int x;
    int y;
    win::COLORREF colour;
};

// One face check: form is the shape code given to the constructor, style bits are added with
// SETSTYLE, messages set the state, and outlines lists the expected RoundRect, Ellipse and
// Rectangle calls in order.
struct FrameCase {
    const char* name;
    rt::Usual form;
    win::DWORD style;
    std::vector<win::UINT> messages; // sent before painting
    std::vector<std::string> outlines;
    std::vector<Pixel> pixels;
};

// A press by the mouse also takes the focus; WM_KILLFOCUS leaves it pressed.
constexpr win::UINT kPress = win::WM_LBUTTONDOWN;
// Gives the button the focus; FrameCases expect the focus mark as an extra, innermost outline.
constexpr win::UINT kFocus = win::WM_SETFOCUS;
// Sent after kPress, so a pressed case ends pressed but without the focus and draws no focus mark.
constexpr win::UINT kBlur = win::WM_KILLFOCUS;

// Only the press carries MK_LBUTTON. Every message gets the point (5, 5), which lies inside each
// button size used here.
void sendAll(const gui::WINDOW& button, const std::vector<win::UINT>& messages)
{
    for (const win::UINT message : messages)
        send(button, message, message == kPress ? win::MK_LBUTTON : 0, win::MAKELPARAM(5, 5));
}

// The three outline calls the frame can make. expectFrame matches all of them, so the expected
// lists must name each one drawn, in order.
const std::vector<std::string> kOutlineCalls = {"RoundRect", "Ellipse", "Rectangle"};

// Paints the face of a button of the case's shape, style and state and
// checks its outlines, its pixels and the DC's state afterwards.
template<class Button> void expectFrame(const FrameCase& c, gui::DIMENSION size)
{
    // A fresh owner per case, so no button or focus is left over from an earlier case.
    PlainOwner owner;
    auto button = makeButton<Button>(owner, size, {}, c.form);
    // SETSTYLE with true adds the bits; a style of 0 leaves the button as constructed.
    button->SETSTYLE(c.style, true);
    sendAll(*button, c.messages);

    const Face face = paintedFace(*button);
    EXPECT_EQ(face.texts(kOutlineCalls), c.outlines);
    for (const Pixel& p : c.pixels)
        EXPECT_EQ(face.pixel(p.x, p.y), p.colour) << "at " << p.x << ", " << p.y;
    // Checked for every frame case: the face must leave the DC as it found it, whichever state it
    // drew.
    EXPECT_TRUE(face.stateKept);
}

class TransFrame : public testing::TestWithParam<FrameCase> { };

TEST_P(TransFrame, OutlinesAndColoursFollowTheState)
{
    // Transparent frames are checked on 80 x 20.
    expectFrame<GTRANSPUSHBUTTON>(GetParam(), {80, 20});
}

// Read when the program starts; the expected colours follow the system colours of the machine
// running the tests.
const win::COLORREF kLight = win::GetSysColor(win::COLOR_BTNHIGHLIGHT);
const win::COLORREF kDark = win::GetSysColor(win::COLOR_3DDKSHADOW);

// Each outline one pixel further in has a corner two smaller: 10 at inset 0, 8 at inset 1, 4 at
// inset 3 (the flat focus mark) and 2 at inset 4 (the normal focus mark). Shape code 1 draws
// Ellipse and 5 draws Rectangle with the same insets. At rest, row 0 is light and row 1 dark;
// focus or a press swaps them.
INSTANTIATE_TEST_SUITE_P(Kit, TransFrame,
    testing::Values(
        FrameCase{"AtRest", {}, 0, {}, {"RoundRect(0,0,80,20,10,10)", "RoundRect(1,1,79,19,8,8)"},
            {{40, 0, kLight}, {40, 1, kDark}, {40, 19, kLight}, {40, 18, kDark}, {40, 10, kPaper}}},
        FrameCase{"FocusedSwapsAndMarks", {}, 0, {kFocus},
            {"RoundRect(0,0,80,20,10,10)", "RoundRect(1,1,79,19,8,8)", "RoundRect(4,4,76,16,2,2)"},
            {{40, 0, kDark}, {40, 1, kLight}, {40, 2, kPaper}}},
        FrameCase{"PressedWithoutFocusSwapsOnly", {}, 0, {kPress, kBlur},
            {"RoundRect(0,0,80,20,10,10)", "RoundRect(1,1,79,19,8,8)"}, {{40, 0, kDark}, {40, 1, kLight}}},
        FrameCase{"FlatHasTheOuterOutline", {}, win::BS_FLAT, {}, {"RoundRect(0,0,80,20,10,10)"},
            {{40, 0, kLight}, {40, 1, kPaper}}},
        FrameCase{"FlatFocusedIsDarkWithTheMarkFurtherOut", {}, win::BS_FLAT, {kFocus},
            {"RoundRect(0,0,80,20,10,10)", "RoundRect(3,3,77,17,4,4)"}, {{40, 0, kDark}}},
        FrameCase{"Ellipse", 1, 0, {}, {"Ellipse(0,0,80,20)", "Ellipse(1,1,79,19)"}, {{40, 0, kLight}}},
        FrameCase{"RectangleFocused", 5, 0, {kFocus},
            {"Rectangle(0,0,80,20)", "Rectangle(1,1,79,19)", "Rectangle(4,4,76,16)"},
            {{0, 10, kDark}, {1, 10, kLight}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Along row 4 from x 20 to 59, each pixel and its right neighbour differ in whether they are dark,
// so the mark alternates dark and not dark one pixel at a time.
TEST(KitButtonFace, TheFocusMarkIsDottedInTheDarkColour)
{
    PlainOwner owner;
    auto button = makeButton<GTRANSPUSHBUTTON>(owner, {80, 20});
    send(*button, kFocus);
    const Face face = paintedFace(*button);
    for (int x = 20; x < 60; x += 2)
        EXPECT_NE(face.pixel(x, 4) == kDark, face.pixel(x + 1, 4) == kDark) << "at " << x;
}

class FormFrame : public testing::TestWithParam<FrameCase> { };

TEST_P(FormFrame, FillAndBevelFollowTheState)
{
    // Form frames are checked on 240 x 40, the size of the caption layout's rounded cases.
    expectFrame<GFORMPUSHBUTTON>(GetParam(), {240, 40});
}

// The bevel colour the form button's bottom row (y 39) and right column (x 239) show at rest.
const win::COLORREF kShadow = win::GetSysColor(win::COLOR_BTNSHADOW);

// At rest, the fill RoundRect(−1,−1,239,39,12,12) comes first and the bevel outlines after it. The
// top and left edges read kLight and the bottom and right kShadow. When pressed, all four edges
// read kDark. With the focus, five RoundRects are drawn, ending with the mark at inset 4, corner
// 2.
INSTANTIATE_TEST_SUITE_P(Kit, FormFrame,
    testing::Values(FrameCase{"AtRest", {}, 0, {},
                        {"RoundRect(-1,-1,239,39,12,12)", "RoundRect(-2,-2,242,42,14,14)",
                            "RoundRect(-6,-6,242,42,22,22)"},
                        {{120, 20, raisedFace()}, {120, 0, kLight}, {0, 20, kLight}, {120, 39, kShadow},
                            {239, 20, kShadow}}},
        FrameCase{"Pressed", {}, 0, {kPress, kBlur},
            {"RoundRect(-1,-1,239,39,12,12)", "RoundRect(0,0,240,40,10,10)"},
            {{120, 20, raisedFace()}, {120, 0, kDark}, {0, 20, kDark}, {120, 39, kDark}, {239, 20, kDark}}},
        FrameCase{"Focused", {}, 0, {kFocus},
            {"RoundRect(-1,-1,239,39,12,12)", "RoundRect(0,0,240,40,10,10)", "RoundRect(-2,-2,240,40,14,14)",
                "RoundRect(0,0,240,40,10,10)", "RoundRect(4,4,236,36,2,2)"},
            {{120, 20, raisedFace()}, {120, 0, kDark}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The caption: where it lies at rest and pressed, and the colours of its
// passes.
struct CaptionCase {
    const char* name;
    bool shadow;
    bool enabled;
    std::vector<win::UINT> messages;
    // The colour each drawing pass uses.
    std::vector<win::COLORREF> colours; // SetTextColor before each drawing pass
    // Pass 0 is offset by this much; each later pass adds one more pixel.
    int shift; // of the first pass from the place at rest
};

class TransCaption : public testing::TestWithParam<CaptionCase> { };

// The first button's face gives the caption's place at rest. The second button's drawing passes
// must lie at that box shifted right and down by shift + pass index.
TEST_P(TransCaption, PassesAndPlace)
{
    const CaptionCase& c = GetParam();
    PlainOwner owner;
    auto still = makeButton<GTRANSPUSHBUTTON>(owner, {80, 20}, "OK");
    const std::vector<long long> atRest = paintedFace(*still).textBoxes().at(0);

    auto button = makeButton<GTRANSPUSHBUTTON>(owner, {80, 20}, "OK");
    // With the shadow on, the enabled case expects two passes, the inverse colour at offset 0 and
    // the text colour at offset 1. The disabled case expects one grey pass.
    button->SETSHADOW(c.shadow);
    if (!c.enabled)
        win::EnableWindow(button->HANDLE(), win::FALSE);
    sendAll(*button, c.messages);
    const Face face = paintedFace(*button);

    std::vector<win::COLORREF> colours;
    std::vector<std::vector<long long>> boxes;
    // Starts at 0: a pass drawn before any SetTextColor call is recorded as black.
    win::COLORREF current = 0;
    for (const GdiCallRecord& call : face.calls) {
        if (call.name == "SetTextColor")
            current = static_cast<win::COLORREF>(call.args[0]);
        if (call.name == "DrawTextA" && !(call.args[5] & win::DT_CALCRECT)) {
            colours.push_back(current);
            boxes.push_back({call.args[1], call.args[2], call.args[3], call.args[4]});
        }
    }
    EXPECT_EQ(colours, c.colours);
    // Stops before the loop below would index boxes beyond the number of passes drawn.
    ASSERT_EQ(boxes.size(), c.colours.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        const long long d = c.shift + static_cast<long long>(i);
        EXPECT_EQ(
            boxes[i], (std::vector<long long>{atRest[0] + d, atRest[1] + d, atRest[2] + d, atRest[3] + d}))
            << "pass " << i;
    }
    EXPECT_TRUE(face.stateKept);
}

// COLOR_BTNTEXT is black: the text colour is red 1.
INSTANTIATE_TEST_SUITE_P(Kit, TransCaption,
    testing::Values(CaptionCase{"AtRest", false, true, {}, {0x000001}, 0},
        CaptionCase{"PressedMovesRightAndDown", false, true, {kPress, kBlur}, {0x000001}, 1},
        CaptionCase{"ShadowFirstInTheInverseThenInTheColour", true, true, {}, {0xFFFFFE, 0x000001}, 0},
        CaptionCase{"DisabledIsOneGreyPass", true, false, {}, {sys(win::COLOR_GRAYTEXT)}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The margins of the caption (the measuring call) and the top of the text
// block, which is centred with the half pixel of an odd height rounded away.
struct MarginCase {
    const char* name;
    gui::DIMENSION size;
    rt::Usual form;
    win::DWORD style;
    // args[0] is the count.
    std::vector<long long> measured; // DrawTextA(count, left, top, right, bottom, format)
    // args[2] of the drawing call: the top of the text block's rectangle.
    long long top;
};

class CaptionLayout : public testing::TestWithParam<MarginCase> { };

// Expects exactly one measuring call and then one drawing call, both DrawTextA. The measuring
// call's arguments carry the margins.
TEST_P(CaptionLayout, MarginsAndPlace)
{
    const MarginCase& c = GetParam();
    PlainOwner owner;
    auto button = makeButton<GTRANSPUSHBUTTON>(owner, c.size, "OK", c.form);
    button->SETSTYLE(c.style, true);
    const Face face = paintedFace(*button);
    const std::vector<GdiCallRecord> texts = [&] {
        std::vector<GdiCallRecord> found;
        std::copy_if(face.calls.begin(), face.calls.end(), std::back_inserter(found),
            [](const GdiCallRecord& call) { return call.name == "DrawTextA"; });
        return found;
    }();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].args, c.measured);
    EXPECT_EQ(texts[1].args[2], c.top);
}

// The two formats differ only in bit 0x20, which the single-line cases add.
constexpr long long kSingle = 0x815 | 0x20 | 0x400;
constexpr long long kMulti = 0x815 | 0x400;

// On 80 x 20 the measured rectangle is 2, 2, 78, 18: two pixels on every side. At height 21 its
// bottom moves to 19 and the text top moves from 4 to 5. The rounded 240 x 40 button keeps 3
// pixels on the left and right, the capsule (code 6) 5, and the ellipse 13 on the left and right
// and 4 at the top.
INSTANTIATE_TEST_SUITE_P(Kit, CaptionLayout,
    testing::Values(MarginCase{"SingleLine", {80, 20}, {}, 0, {2, 2, 2, 78, 18, kSingle}, 4},
        MarginCase{"SingleLineOddHeight", {80, 21}, {}, 0, {2, 2, 2, 78, 19, kSingle}, 5},
        MarginCase{"RoundedMultiLine", {240, 40}, {}, win::BS_MULTILINE, {2, 3, 2, 237, 38, kMulti}, 14},
        MarginCase{"CapsuleMultiLine", {80, 20}, 6, win::BS_MULTILINE, {2, 5, 3, 75, 17, kMulti}, 4},
        MarginCase{"TallCapsuleMultiLine", {20, 40}, 6, win::BS_MULTILINE, {2, 2, 7, 18, 33, kMulti}, 14},
        MarginCase{"EllipseMultiLine", {80, 20}, 1, win::BS_MULTILINE, {2, 13, 4, 67, 16, kMulti}, 4},
        MarginCase{"RectangleMultiLine", {80, 20}, 5, win::BS_MULTILINE, {2, 2, 2, 78, 18, kMulti}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// A caption of only spaces and a tab draws no text. The face's only two SelectClipRgn calls are
// the ones the frame needs.
TEST(KitButtonFace, ABlankCaptionDrawsNoText)
{
    PlainOwner owner;
    auto button = makeButton<GTRANSPUSHBUTTON>(owner, {80, 20}, "  \t ");
    const Face face = paintedFace(*button);
    EXPECT_TRUE(face.texts({"DrawTextA"}).empty());
    EXPECT_EQ(face.texts({"SelectClipRgn"}).size(), 2u) << "the frame's clip only, set and taken away";
}

TEST(KitButtonFace, TheFormButtonDrawsWithItsFontAndOneColourPass)
{
    PlainOwner owner;
    auto button = makeButton<GFORMPUSHBUTTON>(owner, {240, 40}, "Start");
    auto font = std::make_shared<gui::FONT>(gui::FONTSWISS, 10, "Arial");
    button->setFont(font);
    const Face face = paintedFace(*button);
    // The recorder writes a handle as its integer value in decimal, so the expected text is built
    // the same way.
    const std::string selected = "SelectObject("
        + std::to_string(static_cast<long long>(reinterpret_cast<uintptr_t>(font->HANDLE()))) + ")";
    const std::vector<std::string> selections = face.texts({"SelectObject"});
    EXPECT_NE(std::find(selections.begin(), selections.end(), selected), selections.end()) << selected;
    // One drawing pass only: unlike the transparent button with its shadow, the form button draws
    // its caption once.
    EXPECT_EQ(face.textBoxes().size(), 1u);
}

// One SETFORM case: size and before build the button, code goes to SETFORM, and the rest are what
// form(), corner(), SIZE() and ORIGIN() must read afterwards.
struct FormCase {
    gui::DIMENSION size;
    rt::Usual before; // the shape the button was made with
    rt::Usual code;
    gui::DIMENSION newSize;
    // Offset of the origin from where it was before SETFORM.
    gui::POINT moved;
    uint16_t form;
    int32_t corner;
};

class SetForm : public testing::TestWithParam<FormCase> { };

TEST_P(SetForm, ShapeCornerAndPlace)
{
    const FormCase& c = GetParam();
    PlainOwner owner;
    auto button = makeButton<GTRANSPUSHBUTTON>(owner, c.size, {}, c.before);
    const gui::POINT origin = button->ORIGIN();
    button->SETFORM(c.code);
    EXPECT_EQ(button->form(), c.form);
    EXPECT_EQ(button->corner(), c.corner);
    EXPECT_EQ(button->SIZE(), c.newSize);
    EXPECT_EQ(button->ORIGIN(), (gui::POINT{origin.x + c.moved.x, origin.y + c.moved.y}));
}

// Code 2 turns 80 x 20 into a 20 x 20 circle moved 30 = (80 − 20) / 2 to the right, and 22 x 30
// into 22 x 22 moved 4 = (30 − 22) / 2 in y. Code 6 gives form 0 with the height, 20, as its
// corner. Codes 1 and 5 keep that corner. Code 3, an empty value, the string "2" and 2.5 all give
// form 0 with corner 10.
INSTANTIATE_TEST_SUITE_P(Kit, SetForm,
    testing::Values(FormCase{{80, 20}, {}, 2, {20, 20}, {30, 0}, 1, 10},
        FormCase{{22, 30}, {}, 2, {22, 22}, {0, 4}, 1, 10},
        FormCase{{30, 30}, {}, 2, {30, 30}, {0, 0}, 1, 10},
        FormCase{{80, 20}, {}, 6, {80, 20}, {0, 0}, 0, 20}, FormCase{{80, 20}, 6, 1, {80, 20}, {0, 0}, 1, 20},
        FormCase{{80, 20}, 6, 5, {80, 20}, {0, 0}, 5, 20}, FormCase{{80, 20}, 6, 3, {80, 20}, {0, 0}, 0, 10},
        FormCase{{80, 20}, 6, {}, {80, 20}, {0, 0}, 0, 10},
        FormCase{{80, 20}, 6, "2", {80, 20}, {0, 0}, 0, 10},
        FormCase{{80, 20}, 6, 2.5, {80, 20}, {0, 0}, 0, 10}));

struct RegionCase {
    rt::Usual code;
    std::function<win::HRGN()> expected;
};

// Each shape code is the constructor's. The round regions reach one pixel past the 80 x 20 box (21
// and 81), while the rectangle region is exactly 80 x 20. Code 0 uses corner 10 and code 6 uses
// corner 20.
TEST(SetForm, CutsTheWindowToTheShape)
{
    const std::vector<RegionCase> cases = {
        {2, [] { return win::CreateEllipticRgn(0, 0, 21, 21); }},
        {6, [] { return win::CreateRoundRectRgn(0, 0, 81, 21, 20, 20); }},
        {0, [] { return win::CreateRoundRectRgn(0, 0, 81, 21, 10, 10); }},
        {5, [] { return win::CreateRectRgn(0, 0, 80, 20); }},
    };
    PlainOwner owner;
    for (const RegionCase& c : cases) {
        auto button = makeButton<GFORMPUSHBUTTON>(owner, {80, 20}, {}, c.code);
        const win::HRGN region = win::CreateRectRgn(0, 0, 0, 0);
        const win::HRGN expected = c.expected();
        // GetWindowRgn gives ERROR when the window has no region at all.
        EXPECT_NE(win::GetWindowRgn(button->HANDLE(), region), win::ERROR);
        EXPECT_TRUE(win::EqualRgn(region, expected)) << "shape " << c.code.number();
        win::DeleteObject(region);
        win::DeleteObject(expected);
    }
}

// The button comes from a dialog template: 16 x 24 dialog units at 8, 8, id 104.
TEST(SetForm, TheCircleOfATemplateButtonKeepsTheTemplatesCentre)
{
    gui::DialogTemplate form{"dtaTest_qd", "", 0, 200, 100, "MS Shell Dlg", 8, {}};
    form.items.push_back({"BUTTON", "i", 104, 8, 8, 16, 24, 0, 0});
    gui::DATAWINDOW data(nullptr, gui::RESOURCEID(form));
    GFORMPUSHBUTTON info(data, gui::RESOURCEID(104));
    ASSERT_NE(info.HANDLE(), nullptr);
    const gui::BOUNDINGBOX before = info.WINDOWAREA();

    info.SETFORM(2);
    const gui::BOUNDINGBOX after = info.WINDOWAREA();
    // The circle takes the shorter side.
    const int side = std::min(before.size.width, before.size.height);
    EXPECT_EQ(after.size, (gui::DIMENSION{side, side}));
    // Twice the centres, to stay in whole numbers: equal up to the dropped half.
    EXPECT_EQ(2 * after.left() + side, 2 * before.left() + before.size.width);
    // The horizontal centre stays exact; the vertical one may move by the half pixel dropped from
    // an odd difference of sides.
    EXPECT_LE(std::abs(2 * after.bottom() + side - (2 * before.bottom() + before.size.height)), 1);
}

// What a repaint request invalidates: the button itself on a kit window;
// on any other owner the owner's area under the shape (PAINTCLEAR).
struct ClearCase {
    rt::Usual form;
    // Built from the button's box in the owner's client coordinates.
    std::function<win::HRGN(const win::RECT&)> ownerArea; // from the button's box in the owner
};

// On the owner, a round shape's area reaches 2 pixels beyond the button's box on the left and top
// and 1 beyond it on the right and bottom, with corner 11, and the ellipse reaches the same. The
// rectangle's area is the box itself.
TEST(PaintClear, TheOwnerRepaintsTheAreaUnderTheShape)
{
    const std::vector<ClearCase> cases = {
        {0,
            [](const win::RECT& r) {
                return win::CreateRoundRectRgn(r.left - 2, r.top - 2, r.right + 1, r.bottom + 1, 11, 11);
            }},
        {1,
            [](const win::RECT& r) {
                return win::CreateEllipticRgn(r.left - 2, r.top - 2, r.right + 1, r.bottom + 1);
            }},
        {5, [](const win::RECT& r) { return win::CreateRectRgn(r.left, r.top, r.right, r.bottom); }},
    };
    PlainOwner owner;
    const win::LONG canvasHeight = owner.CANVASAREA().size.height;
    // The button's box in the owner's client area. y counts down from the canvas height, so the
    // box's top is canvas height − 30 − 20 and its bottom is canvas height − 30.
    const win::RECT box{kAt.x, canvasHeight - kAt.y - 20, kAt.x + 80, canvasHeight - kAt.y};
    for (const ClearCase& c : cases) {
        auto button = makeButton<GTRANSPUSHBUTTON>(owner, {80, 20}, {}, c.form);
        // PlainOwner is no kit window, so the request has to take the owner path.
        EXPECT_FALSE(button->isKitOwner());
        // Both windows start with no update region, so anything found afterwards comes from the
        // request.
        win::ValidateRect(owner.HANDLE(), nullptr);
        win::ValidateRect(button->HANDLE(), nullptr);

        // The repaint request: the kit message with the repaint code as wParam.
        send(*button, graphics::GWM_REPAINT_MESSAGE, graphics::GWM_REPAINT_CODE);
        const win::HRGN dirty = win::CreateRectRgn(0, 0, 0, 0);
        const win::HRGN expected = c.ownerArea(box);
        win::GetUpdateRgn(owner.HANDLE(), dirty, win::FALSE);
        EXPECT_TRUE(win::EqualRgn(dirty, expected)) << "shape " << c.form.number();
        win::DeleteObject(dirty);
        win::DeleteObject(expected);
        // The owner has no WS_CLIPCHILDREN: its invalidation takes the button
        // along, which then paints its face over the owner's new background.
        win::RECT own;
        EXPECT_TRUE(win::GetUpdateRect(button->HANDLE(), &own, win::FALSE));
    }
}

struct RepaintCase {
    const char* name;
    bool kitOwner;
    bool form;
    win::WPARAM code;
    bool buttonInvalid;
    bool ownerInvalid;
};

class RepaintRequest : public testing::TestWithParam<RepaintCase> { };

TEST_P(RepaintRequest, InvalidatesTheButtonOrTheOwner)
{
    // Each case's flags say which of the two windows must have an update region after the request.
    const RepaintCase& c = GetParam();
    std::unique_ptr<gui::WINDOW> owner;
    if (c.kitOwner)
        owner = std::make_unique<PictureWindow>();
    else
        owner = std::make_unique<PlainOwner>();
    std::unique_ptr<KitShapedButton> button;
    if (c.form)
        button = makeButton<GFORMPUSHBUTTON>(*owner, {80, 20});
    else
        button = makeButton<GTRANSPUSHBUTTON>(*owner, {80, 20});
    win::ValidateRect(owner->HANDLE(), nullptr);
    win::ValidateRect(button->HANDLE(), nullptr);

    send(*button, graphics::GWM_REPAINT_MESSAGE, c.code);
    win::RECT dirty;
    EXPECT_EQ(win::GetUpdateRect(button->HANDLE(), &dirty, win::FALSE) != 0, c.buttonInvalid);
    EXPECT_EQ(win::GetUpdateRect(owner->HANDLE(), &dirty, win::FALSE) != 0, c.ownerInvalid);
}

// Only the transparent button on a plain owner invalidates the owner as well. A form button on a
// plain owner, and a transparent one on a kit window, invalidate only themselves. wParam 0x91
// invalidates neither window.
INSTANTIATE_TEST_SUITE_P(Kit, RepaintRequest,
    testing::Values(RepaintCase{"TransOnAKitWindow", true, false, 0x90, true, false},
        RepaintCase{"TransElsewhere", false, false, 0x90, true, true},
        RepaintCase{"FormAnywhere", false, true, 0x90, true, false},
        RepaintCase{"AnotherCodeIsNoRequest", true, false, 0x91, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Behaviour the twins share, run on both.
template<class Button> class KitButtons : public testing::Test { };
using ButtonTypes = testing::Types<GTRANSPUSHBUTTON, GFORMPUSHBUTTON>;
TYPED_TEST_SUITE(KitButtons, ButtonTypes);

TYPED_TEST(KitButtons, EraseBackgroundIsAnsweredWithoutTheLibrary)
{
    PlainOwner owner;
    auto button = makeButton<TypeParam>(owner, {80, 20});
    // A real DC for the message's wParam.
    const win::HDC hdc = win::GetDC(button->HANDLE());
    // Set to something other than the expected 1 beforehand, so the check below can tell the
    // message's answer from a leftover value.
    button->EventReturnValue = 7;
    EXPECT_EQ(
        win::SendMessageA(button->HANDLE(), win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(hdc), 0), 1);
    // The library starts every message it sees by clearing this value.
    EXPECT_EQ(button->EventReturnValue, 1);
    win::ReleaseDC(button->HANDLE(), hdc);
}

struct KeyCase {
    bool focused;
    win::WPARAM key;
    bool pressedAfterDown;
    int callsAfterUp;
};

TYPED_TEST(KitButtons, ReturnRunsTheOwnersMethodOnReleaseWithTheFocusOnly)
{
    // Return with the focus presses the button on key down and runs the method once on key up.
    // Without the focus, or with any other key, the button is never pressed and the method is
    // never run.
    const std::vector<KeyCase> cases = {
        {true, win::VK_RETURN, true, 1},
        {false, win::VK_RETURN, false, 0},
        {true, 'A', false, 0},
    };
    for (const KeyCase& c : cases) {
        // A fresh owner and button per case, so calls counts only this case's key.
        PlainOwner owner;
        auto button = makeButton<TypeParam>(owner, {80, 20});
        send(*button, c.focused ? win::WM_SETFOCUS : win::WM_KILLFOCUS);
        send(*button, win::WM_KEYDOWN, c.key);
        EXPECT_EQ(button->pressed(), c.pressedAfterDown) << "key " << c.key;
        EXPECT_EQ(owner.calls, 0);
        send(*button, win::WM_KEYUP, c.key);
        EXPECT_EQ(owner.calls, c.callsAfterUp) << "key " << c.key;
        EXPECT_FALSE(button->pressed());
    }
}

// The method destroys the button while the button is handling WM_KEYUP. The handle is saved first,
// so the key-up is sent by handle rather than through the destroyed object.
TYPED_TEST(KitButtons, ReturnSurvivesAMethodThatDestroysTheButton)
{
    PlainOwner owner;
    auto button = makeButton<TypeParam>(owner, {80, 20});
    owner.onCall = [&button] { button.reset(); };
    const win::HWND hwnd = button->HANDLE();
    send(*button, win::WM_SETFOCUS);
    win::SendMessageA(hwnd, win::WM_KEYDOWN, win::VK_RETURN, 0);
    win::SendMessageA(hwnd, win::WM_KEYUP, win::VK_RETURN, 0);
    EXPECT_EQ(owner.calls, 1);
    // The unique_ptr was reset inside the owner's method, during the key-up.
    EXPECT_EQ(button, nullptr);
}

// The button is named "ButBeenden" in mixed case; its label's NAMESYM reads "BUTBEENDEN", the
// method the owner registered. The caption "Ende" is kept apart from the name.
TYPED_TEST(KitButtons, AClickRunsTheMethodNamedLikeTheLabel)
{
    PlainOwner owner;
    auto button = makeButton<TypeParam>(owner, {80, 20}, "Ende", {}, "ButBeenden");
    ASSERT_NE(button->HYPERLABEL(), nullptr);
    EXPECT_EQ(button->HYPERLABEL()->NAMESYM, "BUTBEENDEN");
    EXPECT_EQ(button->CAPTION(), "Ende");
    // Down marks the button pressed; up at the same point inside it releases it and runs the
    // method once.
    send(*button, win::WM_LBUTTONDOWN, win::MK_LBUTTON, win::MAKELPARAM(5, 5));
    EXPECT_TRUE(button->pressed());
    send(*button, win::WM_LBUTTONUP, 0, win::MAKELPARAM(5, 5));
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(owner.calls, 1);
}

// The owner registers no BUTHILFE method, so no label is made, yet the caption is still set.
TYPED_TEST(KitButtons, ANameTheOwnerLacksMakesNoLabel)
{
    PlainOwner owner;
    auto button = makeButton<TypeParam>(owner, {80, 20}, "Hilfe", {}, "BUTHILFE");
    EXPECT_EQ(button->HYPERLABEL(), nullptr);
    EXPECT_EQ(button->CAPTION(), "Hilfe");
}

TYPED_TEST(KitButtons, TheHandIsTheButtonsOwnCursor)
{
    PlainOwner owner;
    auto button = makeButton<TypeParam>(owner, {80, 20});
    auto plain = std::make_unique<gui::PUSHBUTTON>(owner, 124, gui::POINT{150, 30}, gui::DIMENSION{60, 20});
    const win::HCURSOR arrow = win::LoadCursorA(nullptr, win::IDC_ARROW);
    // Kept so the class cursor can be put back at the end of the test, because it is changed
    // below.
    const auto classCursor = win::GetClassLongA(button->HANDLE(), win::GCL_HCURSOR);
    // The class cursor becomes the arrow, so the hand can only come from the button's own
    // handling. The plain button reads back this arrow set through the kit button's handle, so the
    // two share the class.
    win::SetClassLongA(button->HANDLE(), win::GCL_HCURSOR, reinterpret_cast<win::LONG_PTR>(arrow));

    ASSERT_NE(button->handCursor(), nullptr);
    send(*button, win::WM_NCHITTEST);
    EXPECT_EQ(win::GetCursor(), button->handCursor());
    EXPECT_EQ(win::GetClassLongA(plain->HANDLE(), win::GCL_HCURSOR), reinterpret_cast<uintptr_t>(arrow))
        << "the class keeps its cursor for every other button";
    // The hit-test code in the low word and the mouse message in the high word, as WM_SETCURSOR
    // passes them.
    const auto overClient = win::MAKELPARAM(win::HTCLIENT, win::WM_MOUSEMOVE);
    win::SetCursor(arrow);
    // TRUE means the button set the cursor itself; it is the hand again, though the arrow was set
    // just before.
    EXPECT_EQ(win::SendMessageA(button->HANDLE(), win::WM_SETCURSOR,
                  reinterpret_cast<win::WPARAM>(button->HANDLE()), overClient),
        win::TRUE);
    EXPECT_EQ(win::GetCursor(), button->handCursor());

    // Puts the class cursor back for every later test that uses this window class.
    win::SetClassLongA(button->HANDLE(), win::GCL_HCURSOR, static_cast<win::LONG_PTR>(classCursor));
}

TEST(TransCaptionFont, SetFontMakesANonAntialiasedCopyOfTheFont)
{
    PlainOwner owner;
    auto button = makeButton<GTRANSPUSHBUTTON>(owner, {80, 20}, "OK");
    // Before any setFont, the caption uses the stock GUI font.
    EXPECT_EQ(button->captionFont(), win::GetStockObject(win::DEFAULT_GUI_FONT));

    auto arial = std::make_shared<gui::FONT>(gui::FONTSWISS, 10, "Arial");
    arial->setBold(true);
    button->setFont(arial);
    const win::HFONT first = button->captionFont();
    win::LOGFONTA made;
    ASSERT_EQ(win::GetObjectA(first, sizeof made, &made), static_cast<int>(sizeof made));
    win::LOGFONTA wanted = arial->GETLOGFONTSTRUCT();
    wanted.lfQuality = win::NONANTIALIASED_QUALITY;
    // Compares the whole LOGFONTA, face name included: only the quality may differ from the source
    // font's.
    EXPECT_EQ(std::memcmp(&made, &wanted, sizeof made), 0);

    // A second font replaces the first, which is deleted.
    button->setFont(std::make_shared<gui::FONT>(gui::FONTSWISS, 12, "Arial"));
    EXPECT_NE(button->captionFont(), first);
    // GetObjectA answers 0 for a handle that is no longer a GDI object.
    EXPECT_EQ(win::GetObjectA(first, sizeof made, &made), 0);
}

TEST(FormBackground, SetBackColorAndAssignedBrushesReplaceTheFill)
{
    PlainOwner owner;
    auto button = makeButton<GFORMPUSHBUTTON>(owner, {80, 20});
    // The default fill is the raised face colour.
    EXPECT_EQ(button->BACKGROUND()->colour().ColorRef(), raisedFace());

    button->SETBACKCOLOR(gui::COLOR(255, 0, 0));
    EXPECT_EQ(button->BACKGROUND()->colour(), gui::COLOR(255, 0, 0));
    // Cleared so the check below shows that SETBACKCOLOR(nullopt) itself invalidated the button.
    win::ValidateRect(button->HANDLE(), nullptr);
    button->SETBACKCOLOR(std::nullopt);
    EXPECT_EQ(button->BACKGROUND()->colour().ColorRef(), sys(win::COLOR_BTNFACE)) << "without raising red";
    win::RECT dirty;
    EXPECT_TRUE(win::GetUpdateRect(button->HANDLE(), &dirty, win::FALSE)) << "repainted";

    gui::BRUSH* old = button->BACKGROUND();
    // The handle is kept apart from the BRUSH, so it can still be checked once the brush is gone.
    const win::HBRUSH oldHandle = old->HANDLE();
    auto green = std::make_shared<gui::BRUSH>(gui::COLOR(0, 255, 0));
    button->setBackground(green);
    EXPECT_EQ(button->BACKGROUND(), green.get());
    win::LOGBRUSH gone;
    EXPECT_EQ(win::GetObjectA(oldHandle, sizeof gone, &gone), 0) << "the previous brush is destroyed";

    // nullptr is ignored: the green brush stays and is the one the face fills with.
    button->setBackground(nullptr);
    EXPECT_EQ(button->BACKGROUND(), green.get());
    const Face face = paintedFace(*button);
    EXPECT_EQ(face.pixel(40, 10), gui::COLOR(0, 255, 0).ColorRef());
}

// The transparent button keeps a hollow brush whatever is assigned.
TEST(TransBackground, IsHollowAndIgnoresAnAssignment)
{
    PlainOwner owner;
    auto button = makeButton<GTRANSPUSHBUTTON>(owner, {80, 20});
    ASSERT_NE(button->BACKGROUND(), nullptr);
    EXPECT_TRUE(button->BACKGROUND()->isHollow());
    button->setBackground(std::make_shared<gui::BRUSH>(gui::COLOR(0, 255, 0)));
    EXPECT_TRUE(button->BACKGROUND()->isHollow());
}

// Row i of the button (downwards) shows the refresh context's logical row
// oy + H − 1 − i, the row it covers: the picture inside the button lines up
// with the picture around it.
TEST(PaintRefresh, TheButtonShowsTheOwnersRefreshRowsAfterEachFullRepaint)
{
    PictureWindow owner;
    auto button = makeButton<GTRANSPUSHBUTTON>(owner, {80, 20});
    // Only a kit owner gives the button a refresh bitmap to copy from.
    ASSERT_TRUE(button->isKitOwner());
    owner.SHOW();
    settle();
    // Without the focus mark, everything inside the frame is background.
    win::SetFocus(owner.HANDLE());
    ASSERT_FALSE(button->focused());
    const win::LONG canvasHeight = owner.CANVASAREA().size.height;
    // The button's top row in the owner's window, counted from the canvas bottom as in PaintClear.
    const int top = canvasHeight - kAt.y - 20;

    for (const int seed : {0, 90}) {
        owner.seed = seed;
        // A full repaint per seed; settle lets the button repaint after the owner.
        owner.PAINTNEW();
        settle();
        const win::HDC refresh = owner._OGRAPHICS->surfaces._PREFRESHMEMDC;
        const win::HDC surface = win::GetDC(owner.HANDLE());
        // Inside the inner outline and clear of its corners.
        for (int i = 2; i < 18; ++i) {
            // 8 and 71 keep clear of the rounded corners and 40 is the middle.
            for (const int x : {8, 40, 71}) {
                // Window row top + i shows refresh row kAt.y + 19 − i: i 2 reads refresh row 47
                // and i 17 reads row 32.
                EXPECT_EQ(win::GetPixel(surface, kAt.x + x, top + i),
                    win::GetPixel(refresh, kAt.x + x, kAt.y + 20 - 1 - i))
                    << "seed " << seed << ", row " << i << ", x " << x;
            }
        }
        win::ReleaseDC(owner.HANDLE(), surface);
    }
}

} // namespace kit_buttons_test
