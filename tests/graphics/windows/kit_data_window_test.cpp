// The transparent data and dialog windows: the colour answers of their window
// procedure, the redraw requests of check boxes and radio buttons, the
// restored box of an enabled or disabled control, their own answers to
// window messages, the sliders told their size, and the picture showing
// through a fixed text.
#include "graphics/context/kit_functions.h"
#include "graphics/windows/gdatawindow.h"
#include "gui/windows/control.h"
#include "gui/windows/slider.h"
#include "kit_canvas.h"
#include "kit_window_support.h"
#include "win/controls/standard_controls.h"
#include "win/system/system_colors.h"

#include <gtest/gtest.h>

// The kinds of window the typed tests run on stay in the unnamed namespace:
// the tests' names carry them.
namespace {

// How a test reaches the window that holds the controls.
struct DataWindowKind {
    using Window = kittest::TestWindow<graphics::GDATAWINDOW>;
    // Builds a data window from the shared form template; "W" is the name that prefixes its
    // entries in the log.
    static std::unique_ptr<Window> make(kittest::Log& log, const gui::DialogTemplate& form)
    {
        return std::make_unique<Window>(log, "W", nullptr, gui::RESOURCEID(form));
    }
    // The controls of a data window sit on its form surface, so colour requests and pixel reads go
    // to that child's handle and not to the outer window.
    static win::HWND holder(const Window& window) { return window.FORMWINDOW()->HANDLE(); }
};

// The dialog window holds its controls itself, so its own handle is the holder.
struct DialogKind {
    using Window = kittest::TestWindow<graphics::GDIALOGWINDOW>;
    static std::unique_ptr<Window> make(kittest::Log& log, const gui::DialogTemplate& form)
    {
        return std::make_unique<Window>(log, "W", nullptr, gui::RESOURCEID(form), false);
    }
    static win::HWND holder(const Window& window) { return window.HANDLE(); }
};

} // namespace

namespace kit_data_window_test {

using namespace kittest;
using graphics::GDATAWINDOW;
using graphics::GDIALOGWINDOW;
using testsupport::kBlack;
using testsupport::kRed;

// 300 x 195 pixels.
gui::DialogTemplate formTemplate()
{
    gui::DialogTemplate form;
    form.caption = "Form";
    form.cx = 200;
    form.cy = 120;
    return form;
}

// A slider that counts the WM_SIZE it gets.
class SizeCountingSlider : public gui::HORIZONTALSLIDER {
public:
    using HORIZONTALSLIDER::HORIZONTALSLIDER;
    // Counts only a WM_SIZE whose two parameters are both zero, which is a size message carrying
    // width and height zero. Every message, counted or not, still goes on to the slider, so its
    // behaviour is unchanged.
    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        if (event.MESSAGE() == win::WM_SIZE && event.WPARAM() == 0 && event.LPARAM() == 0)
            ++sizes;
        return HORIZONTALSLIDER::DISPATCH(event);
    }
    // Starts at zero when the slider is built; the slider test compares it before and after each
    // PAINTNEW.
    int sizes = 0;
};

// A shown window painted red, with one control of each kind the window
// procedure tells apart, side by side (boxes y-up, 40 x 20).
template<typename Kind> struct Form {
    // The form member is declared before window, so it is built before Kind::make reads it here.
    // The window is declared before the controls, so each control gets a live parent and is
    // destroyed before it. The window is shown and painted only once every control exists, so each
    // test starts from a red picture under all six boxes.
    explicit Form(Log& log)
        : window(Kind::make(log, form))
        , text(*window, 11, gui::POINT{10, 10}, gui::DIMENSION{40, 20}, "Text")
        , check(*window, 12, gui::POINT{60, 10}, gui::DIMENSION{40, 20}, "Check")
        , radio(*window, 13, gui::POINT{110, 10}, gui::DIMENSION{40, 20}, "Radio")
        , edit(*window, 14, gui::POINT{160, 10}, gui::DIMENSION{40, 20})
        , icon(*window, 15, gui::POINT{210, 10}, gui::DIMENSION{40, 20})
        , slider(*window, 16, gui::POINT{10, 40}, gui::DIMENSION{100, 24})
    {
        // A read-only edit asks its parent with WM_CTLCOLORSTATIC like a static control, which is
        // why the colour tests expect the class answer for it.
        edit.setReadOnly(true);
        // The picture is plain red, so a red pixel inside a box came from the picture and a black
        // one from the test's own fill.
        window->paint = solid(kRed);
        window->SHOW(win::SW_SHOW);
        // This first PAINTNEW already sends the slider one size message, which the slider test
        // expects as its starting count of at least one.
        window->PAINTNEW();
    }
    win::HWND holder() const { return Kind::holder(*window); }
    // The colour of the holder's pixel in the middle of a y-up box.
    win::COLORREF middleOf(const gui::WINDOW& control) const
    {
        // boxOf gives a y-up box while surfacePixel takes y-down rows, so the row is flipped
        // against the client height. With a 195-pixel client and a box at bottom 160, height 20,
        // the middle row is 195 - 160 - 10 = 25.
        const gui::BOUNDINGBOX box = graphics::boxOf(control);
        win::RECT client;
        win::GetClientRect(holder(), &client);
        return surfacePixel(
            holder(), box.left() + box.size.width / 2, client.bottom - box.bottom() - box.size.height / 2);
    }

    gui::DialogTemplate form = formTemplate();
    std::unique_ptr<typename Kind::Window> window;
    gui::FIXEDTEXT text;
    gui::CHECKBOX check;
    gui::RADIOBUTTON radio;
    gui::SINGLELINEEDIT edit;
    gui::FIXEDICON icon;
    SizeCountingSlider slider;
};

// Each test gets a fresh log and form, built when the fixture is constructed.
template<typename Kind> class TransparentWindowTest : public ::testing::Test {
protected:
    Log log;
    Form<Kind> f{log};
};
using Kinds = ::testing::Types<DataWindowKind, DialogKind>;
// Each typed test runs once with the data window and once with the dialog window.
TYPED_TEST_SUITE(TransparentWindowTest, Kinds);

// A device context for a colour request, and what the class answers it.
struct Request {
    // Each request gets its own memory device context, deleted when the Request leaves scope. The
    // test reads back the background mode and colour that the handler set on it.
    win::HDC hdc = win::CreateCompatibleDC(nullptr);
    ~Request() { win::DeleteDC(hdc); }
};

// For the text, and for a check box or radio button without focus, the window must answer the
// hollow brush, switch the context to transparent mode and copy the red picture into the control's
// box. A focused check box or radio button gets the same answer but no copy.
TYPED_TEST(TransparentWindowTest, StaticControlsGetTheHollowBrushOverTheirBoxOfThePicture)
{
    auto& f = this->f;
    ASSERT_NE(f.text.HANDLE(), nullptr);
    // The stock null brush, cast to the form a WM_CTLCOLORSTATIC answer takes, is what each case
    // must get back.
    const auto hollow = reinterpret_cast<win::LRESULT>(win::GetStockObject(win::NULL_BRUSH));
    const win::HWND focusTaker = f.edit.HANDLE();
    struct Case {
        const char* name;
        gui::WINDOW* control;
        std::function<void()> setUp;
        // Whether the red picture is expected inside the control's box after the request.
        bool copied;
    };
    const Case cases[] = {
        {"text", &f.text, [] {}, true},
        {"check box", &f.check, [] {}, true},
        {"radio button", &f.radio, [] {}, true},
        {"focused check box", &f.check, [&] { ASSERT_TRUE(focus(f.check.HANDLE())); }, false},
        {"focused radio button", &f.radio, [&] { ASSERT_TRUE(focus(f.radio.HANDLE())); }, false},
    };
    for (const Case& c : cases) {
        // Focus goes back to the edit on every pass, so a control focused in an earlier case does
        // not carry its focus into the next one.
        ASSERT_TRUE(focus(focusTaker));
        c.setUp();
        // The surface is filled black after setUp, so any red found in the box afterwards comes
        // from the handling of this one request.
        fillSurface(f.holder(), kBlack);
        Request request;
        const win::LRESULT answer = win::SendMessageA(f.holder(), win::WM_CTLCOLORSTATIC,
            reinterpret_cast<win::WPARAM>(request.hdc), reinterpret_cast<win::LPARAM>(c.control->HANDLE()));
        EXPECT_EQ(answer, hollow) << c.name;
        EXPECT_EQ(win::GetBkMode(request.hdc), win::TRANSPARENT) << c.name;
        EXPECT_EQ(f.middleOf(*c.control), c.copied ? kRed : kBlack) << c.name;
        // Nothing beside the box.
        EXPECT_EQ(f.middleOf(f.icon), kBlack) << c.name;
    }
}

// Each case here must not go transparent. The window answers what DefWindowProcA answers, the
// context stays opaque and the box keeps the black fill.
TYPED_TEST(TransparentWindowTest, OtherRequestsKeepTheClassAnswerOrGetTheBackground)
{
    auto& f = this->f;
    auto& window = *f.window;
    const auto ask = [&](gui::WINDOW& control, win::HDC hdc) {
        return win::SendMessageA(f.holder(), win::WM_CTLCOLORSTATIC, reinterpret_cast<win::WPARAM>(hdc),
            reinterpret_cast<win::LPARAM>(control.HANDLE()));
    };
    // Sends the same request straight to DefWindowProcA with a separate context, so it yields the
    // class answer without touching the context under test.
    const auto classAnswer = [&](gui::WINDOW& control) {
        Request request;
        return win::DefWindowProcA(f.holder(), win::WM_CTLCOLORSTATIC,
            reinterpret_cast<win::WPARAM>(request.hdc), reinterpret_cast<win::LPARAM>(control.HANDLE()));
    };
    struct Case {
        const char* name;
        gui::WINDOW* control;
        std::function<void()> setUp;
    };
    const Case cases[] = {
        {"read-only edit", &f.edit, [] {}},
        {"image without background colour", &f.icon, [&] { window._LBACKGROUNDCOLOR = false; }},
        {"slider without background colour", &f.slider, [&] { window._LBACKGROUNDCOLOR = false; }},
        {"text, not transparent", &f.text, [&] { window._LTRANSPARENT = false; }},
        {"hidden text", &f.text, [&] { f.text.HIDE(); }},
    };
    for (const Case& c : cases) {
        // The flags are reset and the text shown again on every pass, because earlier setUps clear
        // the flags or hide the text.
        window._LTRANSPARENT = true;
        window._LBACKGROUNDCOLOR = true;
        f.text.SHOW(win::SW_SHOW);
        c.setUp();
        fillSurface(f.holder(), kBlack);
        Request request;
        EXPECT_EQ(ask(*c.control, request.hdc), classAnswer(*c.control)) << c.name;
        EXPECT_EQ(win::GetBkMode(request.hdc), win::OPAQUE) << c.name;
        EXPECT_EQ(f.middleOf(*c.control), kBlack) << c.name;
    }

    // An image or a slider with the background colour: the window's brush
    // and colour.
    window._LBACKGROUNDCOLOR = true;
    // With the background colour on, an image or a slider is answered with the window's background
    // brush, and the context gets the graphics background colour.
    for (gui::WINDOW* control : {static_cast<gui::WINDOW*>(&f.icon), static_cast<gui::WINDOW*>(&f.slider)}) {
        Request request;
        EXPECT_EQ(ask(*control, request.hdc), reinterpret_cast<win::LRESULT>(window.BACKGROUND()->HANDLE()));
        EXPECT_EQ(win::GetBkColor(request.hdc), window._OGRAPHICS->colours._NBACKGRCOLOR);
    }
    // The brush the window hands out has the same colour that it sets on the context.
    EXPECT_EQ(window.BACKGROUND()->colour(), gui::COLOR(window._OGRAPHICS->colours._NBACKGRCOLOR));
}

// Each PAINTNEW on the shown window sends a visible slider exactly one zero-size message; once the
// slider is hidden, its count stays put.
TYPED_TEST(TransparentWindowTest, PaintNewTellsAVisibleSliderItsSize)
{
    auto& f = this->f;
    const int before = f.slider.sizes;
    EXPECT_GE(before, 1) << "the form's PAINTNEW";
    f.window->PAINTNEW();
    EXPECT_EQ(f.slider.sizes, before + 1);
    f.slider.HIDE();
    f.window->PAINTNEW();
    EXPECT_EQ(f.slider.sizes, before + 1) << "a hidden slider is left alone";
}

// Enabling or disabling a static-style control on a transparent window copies the red picture back
// into its box and leaves the control invalid. A non-transparent window or an edit keeps the black
// fill.
TYPED_TEST(TransparentWindowTest, EnablingOrDisablingRestoresTheBoxOfStaticControls)
{
    auto& f = this->f;
    struct Case {
        const char* name;
        gui::TEXTCONTROL* control;
        bool enable;
        bool transparent;
        bool restored;
    };
    const Case cases[] = {
        {"text disabled", &f.text, false, true, true},
        {"text enabled", &f.text, true, true, true},
        {"check box enabled again", &f.check, true, true, true},
        {"radio button disabled", &f.radio, false, true, true},
        {"text, not transparent", &f.text, false, false, false},
        {"edit", &f.edit, false, true, false},
    };
    for (const Case& c : cases) {
        f.window->_LTRANSPARENT = c.transparent;
        fillSurface(f.holder(), kBlack);
        // Clears any pending paint first, so an invalid control afterwards can only come from the
        // enable or disable call.
        win::ValidateRect(c.control->HANDLE(), nullptr);
        if (c.enable)
            c.control->ENABLE();
        else
            c.control->DISABLE();
        EXPECT_EQ(f.middleOf(*c.control), c.restored ? kRed : kBlack) << c.name;
        if (c.restored) {
            EXPECT_TRUE(isInvalid(c.control->HANDLE())) << c.name;
        }
    }
}

// Records what the window sees of a redraw request: the check state at that
// moment and whether the window's handling invalidated the control.
template<typename Kit> class RequestRecorder : public TestWindow<Kit> {
public:
    using TestWindow<Kit>::TestWindow;
    // One record per redraw request: the control named in LPARAM, its check state on arrival, and
    // whether it was invalid after the window's handling.
    struct Seen {
        win::HWND control;
        bool checkedBefore;
        bool invalidated;
    };
    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        // Only WM_USER carrying the redraw code in WPARAM is recorded; every other message passes
        // straight through.
        if (event.MESSAGE() != win::WM_USER || event.WPARAM() != graphics::GWM_REDRAWCONTROL_CODE)
            return TestWindow<Kit>::DISPATCH(event);
        const auto control = reinterpret_cast<win::HWND>(event.LPARAM());
        // The control is validated before the base handling, so the invalidated flag reports only
        // what the window itself did.
        win::ValidateRect(control, nullptr);
        // The check state is read before the base runs, so the record shows whether the request
        // comes before or after the state change.
        const bool checked = win::SendMessageA(control, win::BM_GETCHECK, 0, 0) == win::BST_CHECKED;
        const win::LRESULT result = TestWindow<Kit>::DISPATCH(event);
        seen.push_back({control, checked, isInvalid(control)});
        return result;
    }
    std::vector<Seen> seen;
};

TEST(TransparentDataWindow, SettingACheckMarkAsksTheWindowToRedrawTheControl)
{
    Log log;
    const gui::DialogTemplate form = formTemplate();
    RequestRecorder<GDATAWINDOW> window(log, "W", nullptr, gui::RESOURCEID(form));
    gui::CHECKBOX check(window, 1, gui::POINT{10, 10}, gui::DIMENSION{60, 20}, "Check");
    gui::RADIOBUTTON radio(window, 2, gui::POINT{10, 40}, gui::DIMENSION{60, 20}, "Radio");
    gui::SINGLELINEEDIT edit(window, 3, gui::POINT{10, 70}, gui::DIMENSION{60, 20});

    // On a hidden window nothing is asked; the state changes all the same.
    check.setChecked(true);
    EXPECT_TRUE(window.seen.empty());
    EXPECT_TRUE(check.CHECKED());

    window.SHOW(win::SW_SHOW);
    // Focus is put on the edit so the check box is unfocused; the radio case below shows that a
    // focused control is treated differently.
    ASSERT_TRUE(focus(edit.HANDLE()));
    check.setChecked(false);
    ASSERT_EQ(window.seen.size(), 1u);
    EXPECT_EQ(window.seen[0].control, check.HANDLE());
    EXPECT_TRUE(window.seen[0].checkedBefore); // asked before the change
    EXPECT_TRUE(window.seen[0].invalidated);
    EXPECT_FALSE(check.CHECKED());

    // A focused radio button is asked for, and not redrawn by the window.
    ASSERT_TRUE(focus(radio.HANDLE()));
    // The radio button holds the focus here, so the request is recorded but the window leaves the
    // control valid.
    radio.setChecked(true);
    ASSERT_EQ(window.seen.size(), 2u);
    EXPECT_EQ(window.seen[1].control, radio.HANDLE());
    EXPECT_FALSE(window.seen[1].invalidated);
    EXPECT_TRUE(radio.PRESSED());

    // A hidden control asks nothing.
    check.HIDE();
    // Hiding the check box stops the request: the count stays at two.
    check.setChecked(true);
    EXPECT_EQ(window.seen.size(), 2u);
}

using AnsweringKitDialog
    = graphics::KitWindow<AnsweringWindow<gui::DIALOGWINDOW, win::WM_PAINT>, graphics::TransparentWindowCore>;

// Each row gives a message, its WPARAM and the runtime version, then the expected answer and
// whether the window is left invalid. kBaseAnswer marks rows answered by the base window.
// WM_SIZING is answered by the base under versions 20 and 26 and with 0 from 27 upward.
TEST(TransparentWindowDispatch, AnswersAndRepaintsByMessage)
{
    const gui::DialogTemplate form = formTemplate();
    AnsweringKitDialog window(nullptr, gui::RESOURCEID(form), false);
    window.SHOW(win::SW_SHOW);
    struct Case {
        win::UINT message;
        win::WPARAM wParam;
        win::WORD version;
        win::LRESULT answer;
        bool repaints;
    };
    const Case cases[] = {
        {win::WM_SIZING, 8, 20, kBaseAnswer, false},
        {win::WM_SIZING, 8, 26, kBaseAnswer, false},
        {win::WM_SIZING, 8, 27, 0, false},
        {win::WM_SIZING, 8, 28, 0, false},
        {win::WM_EXITSIZEMOVE, 0, 28, kBaseAnswer, true},
        {win::WM_EXITSIZEMOVE, 0, 28, kBaseAnswer, true}, // without sizing too
        {win::WM_NCACTIVATE, 0, 28, kBaseAnswer, false},
        {win::WM_NCACTIVATE, 1, 28, kBaseAnswer, true},
        {win::WM_SYSCOMMAND, 0xF030, 28, kBaseAnswer, true},
        {win::WM_SYSCOMMAND, 0xF020, 28, kBaseAnswer, false},
        {win::WM_ERASEBKGND, 0, 28, 1, false},
        {win::WM_PAINT, 0, 28, 1, false},
        {win::WM_TIMER, graphics::GTIMER_ID, 28, kBaseAnswer, false},
    };
    for (const Case& c : cases) {
        // The version object lives for one pass only, so each row runs under its own version.
        const RuntimeVersion version(c.version);
        // The window is validated before every send, so isInvalid reflects this message alone.
        win::ValidateRect(window.HANDLE(), nullptr);
        EXPECT_EQ(win::SendMessageA(window.HANDLE(), c.message, c.wParam, 0), c.answer)
            << c.message << " " << c.wParam << " " << c.version;
        EXPECT_EQ(isInvalid(window.HANDLE()), c.repaints) << c.message << " " << c.wParam;
    }
}

// WM_SIZING sets the sizing flag; WM_EXITSIZEMOVE then moves the form surface back to origin 0, 0,
// invalidates it and clears the flag.
TEST(TransparentDataWindow, EndOfSizeMovePutsTheFormBackAndRepaintsIt)
{
    Log log;
    const gui::DialogTemplate form = formTemplate();
    TestWindow<GDATAWINDOW> window(log, "W", nullptr, gui::RESOURCEID(form));
    window.SHOW(win::SW_SHOW);
    gui::FORMSURFACE& surface = *window.FORMWINDOW();
    surface.setOrigin({5, 7});
    win::ValidateRect(surface.HANDLE(), nullptr);
    win::RECT frame{};
    // WM_SIZING's LPARAM must point at a frame rectangle, so an empty one is passed.
    win::SendMessageA(window.HANDLE(), win::WM_SIZING, 8, reinterpret_cast<win::LPARAM>(&frame));
    EXPECT_TRUE(window._LSIZING);
    win::SendMessageA(window.HANDLE(), win::WM_EXITSIZEMOVE, 0, 0);
    EXPECT_EQ(surface.ORIGIN(), (gui::POINT{0, 0}));
    EXPECT_TRUE(isInvalid(surface.HANDLE()));
    EXPECT_FALSE(window._LSIZING);
}

// A freshly built dialog has all three flags set. SETTRANSPARENT on a hidden window changes the
// flags without invalidating it; once the window is shown, the call with default arguments sets
// both flags back and does invalidate.
TEST(TransparentDataWindow, SetTransparentRepaintsOnlyAVisibleWindow)
{
    Log log;
    const gui::DialogTemplate form = formTemplate();
    TestWindow<GDIALOGWINDOW> window(log, "W", nullptr, gui::RESOURCEID(form), false);
    EXPECT_TRUE(window._LTRANSPARENT);
    EXPECT_TRUE(window._LBACKGROUNDCOLOR);
    EXPECT_TRUE(window._LHASFOCUS);

    window.SETTRANSPARENT(false, false);
    EXPECT_FALSE(window._LTRANSPARENT);
    EXPECT_FALSE(window._LBACKGROUNDCOLOR);
    EXPECT_FALSE(isInvalid(window.HANDLE()));

    window.SHOW(win::SW_SHOW);
    win::ValidateRect(window.HANDLE(), nullptr);
    window.SETTRANSPARENT();
    EXPECT_TRUE(window._LTRANSPARENT);
    EXPECT_TRUE(window._LBACKGROUNDCOLOR);
    EXPECT_TRUE(isInvalid(window.HANDLE()));
}

// PAINTNEW on a hidden window still paints, logging only PAINTNEW and PAINT. Once the window is
// shown, every control is invalidated, down to the nested child inside the kit control.
TEST(TransparentDataWindow, FullRepaintPaintsAHiddenWindowAndInvalidatesEveryControl)
{
    Log log;
    const gui::DialogTemplate form = formTemplate();
    TestWindow<GDATAWINDOW> window(log, "W", nullptr, gui::RESOURCEID(form));
    FakeKitControl kit(window, log, "kit", {{10, 10}, {30, 30}});
    PlainChild inner(kit, log, "inner", {{2, 2}, {10, 10}});
    gui::FIXEDTEXT text(window, 1, gui::POINT{50, 10}, gui::DIMENSION{40, 20}, "Text");
    EXPECT_EQ(window._OGRAPHICS->colours._NBACKGRCOLOR, graphics::CHANGENUM2RGB(7));

    // The window is still hidden here, so this call shows the paint happening without a visible
    // window.
    window.PAINTNEW();

    // No GWM_REPAINT: every control repaints through its own paint message.
    EXPECT_EQ(log, (Log{"W:PAINTNEW", "W:PAINT"}));
    EXPECT_FALSE(window.FORMWINDOW()->SBCREATE);
    window.SHOW(win::SW_SHOW);
    // Every control is validated first, so the checks below see only what the second PAINTNEW did.
    for (win::HWND control : {kit.HANDLE(), inner.HANDLE(), text.HANDLE()})
        win::ValidateRect(control, nullptr);
    window.PAINTNEW();
    EXPECT_TRUE(isInvalid(kit.HANDLE()));
    EXPECT_TRUE(isInvalid(inner.HANDLE()));
    EXPECT_TRUE(isInvalid(text.HANDLE()));
}

// A fixed text on a gradient picture must show the picture in its box, not the button face, and
// must still draw its glyphs.
TEST(TransparentDataWindow, TheGradientShowsThroughAFixedText)
{
    Log log;
    const gui::DialogTemplate form = formTemplate();
    TestWindow<GDATAWINDOW> window(log, "W", nullptr, gui::RESOURCEID(form));
    window.paint = [](graphics::GRAPHICS& g) { g.PAINTGRADIENTCANVAS(10.0, 0); };
    // Near the top, where the gradient is still light.
    gui::FIXEDTEXT text(window, 1, gui::POINT{100, 160}, gui::DIMENSION{120, 20}, "Hi");
    const win::HWND surface = window.FORMWINDOW()->HANDLE();
    window.SHOW(win::SW_SHOW);
    ASSERT_TRUE(
        pumpUntil([&] { return window.paints() >= 1 && !isInvalid(surface) && !isInvalid(text.HANDLE()); }));

    // The text's box spans rows 15 to 34 and columns 100 to 219 of the surface.
    const win::COLORREF face = win::GetSysColor(win::COLOR_BTNFACE);
    int textPixels = 0;
    for (int y = 15; y < 35; ++y) {
        // Column 95 lies just left of the text box and column 218 inside it past the short
        // caption. Both must show the same picture colour, and that colour must differ from the
        // button face.
        const win::COLORREF picture = surfacePixel(surface, 95, y);
        EXPECT_NE(picture, face) << y;
        EXPECT_EQ(surfacePixel(surface, 218, y), picture) << y;
        // The first 30 columns of the box hold the caption; any pixel there that differs from the
        // picture counts as drawn text.
        for (int x = 100; x < 130; ++x)
            textPixels += surfacePixel(surface, x, y) != picture;
    }
    EXPECT_GT(textPixels, 0);
    // A gradient indeed: the rows differ.
    EXPECT_NE(surfacePixel(surface, 95, 15), surfacePixel(surface, 95, 180));
    // Uncovering part of it copies from the refresh bitmap, without painting.
    win::InvalidateRect(surface, nullptr, win::TRUE);
    ASSERT_TRUE(pumpUntil([&] { return !isInvalid(surface) && !isInvalid(text.HANDLE()); }));
    // The paint count staying at one shows that no second paint call produced the restored
    // picture.
    EXPECT_EQ(window.paints(), 1);
    EXPECT_EQ(surfacePixel(surface, 218, 20), surfacePixel(surface, 95, 20));
}

} // namespace kit_data_window_test
