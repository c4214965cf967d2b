// The colours dialog: what it shows when it opens, the colour chooser behind
// the colour fields (a cancel or the same colour changes nothing), the
// slider at the end of a slide, the style cycle, the default settings, and
// what accepting applies: the settings, the colour text, and the new colours
// for the data window and the views registered with an id of at most 2.
// Its background is painted with the colours being edited.
#include "click_button.h"
#include "dialog_places.h"
#include "dialogs/dlgfarben.h"
#include "frame/main_window.h"
#include "frame/settings_forms.h"
#include "frame/shell_services.h"
#include "gui/windows/app_window.h"
#include "pump_until.h"
#include "settle_painting.h"
#include "shipped_languages.h"
#include "stand_in_data_window.h"
#include "win/controls/standard_controls.h"
#include "win/controls/trackbar.h"
#include "win/system/system_metrics.h"
#include "win/test/modal_script.h"
#include "win/window.h"
#include "win/window/qt_bridge.h"
#include "win/window/win_widget.h"
#include "win/window/window_geometry.h"

#include <QImage>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using dialogs::DLGFARBEN;
using Log = std::vector<std::string>;

// The data window as far as the colours concern it.
class ColouredMainWindow : public gui::CHILDAPPWINDOW, public testsupport::StandInDataWindow {
public:
    ColouredMainWindow(Log& log, gui::WINDOW& owner)
        : CHILDAPPWINDOW(&owner)
        , m_log(log)
    {
        frame::g_mainWin = this;
    }
    ~ColouredMainWindow() override { frame::g_mainWin = nullptr; }
    gui::WINDOW& window() override { return *this; }
    gui::WINDOW& iconButton() override { return *this; }
    void FARBENNEU() override { m_log.push_back("main"); }

private:
    Log& m_log;
};

class ColouredView : public gui::TOPAPPWINDOW, public frame::FollowsColours {
public:
    ColouredView(Log& log, std::string name)
        : m_log(log)
        , m_name(std::move(name))
    { }
    void FARBENNEU() override { m_log.push_back(m_name); }

private:
    Log& m_log;
    std::string m_name;
};

constexpr const char* kDefaultColourText = "220250235255225225240225255153204153222240222";

class ColoursDialog : public testsupport::ShippedLanguagesTest {
protected:
    void SetUp() override
    {
        ShippedLanguagesTest::SetUp();
        frame::g_defaultColors = frame::defaultWindowColours();
        useColours(frame::g_defaultColors);
        frame::g_gradient = 15;
        frame::g_gradDir = 7;
        owner = std::make_unique<gui::TOPAPPWINDOW>();
        win::MoveWindow(owner->HANDLE(), 100, 80, 700, 500, win::TRUE);
    }
    void TearDown() override
    {
        frame::g_openWindows.reset();
        views.clear();
        main.reset();
        owner.reset();
        ShippedLanguagesTest::TearDown();
    }

    static void useColours(const std::vector<frame::WindowColour>& colours)
    {
        frame::g_colors = colours;
        frame::g_brushes.clear();
        for (const frame::WindowColour& each : colours)
            frame::g_brushes.push_back(std::make_shared<gui::BRUSH>(each.colour));
    }
    // The data window and three views, registered with ids 1, 2 and 3, and
    // one with id 1 that takes no colours.
    void openWindows()
    {
        main = std::make_unique<ColouredMainWindow>(log, *owner);
        frame::g_openWindows.emplace();
        int id = 0;
        for (const char* name : {"FLAECHEN", "POLYGUELT", "THIRD"}) {
            views.push_back(std::make_unique<ColouredView>(log, name));
            frame::g_openWindows->push_back(
                {gui::WindowGuard<gui::WINDOW>(*views.back()), name, ++id, "", 0});
        }
        plain = std::make_unique<gui::TOPAPPWINDOW>();
        frame::g_openWindows->push_back({gui::WindowGuard<gui::WINDOW>(*plain), "PLAIN", 1, "", 0});
    }
    // The slider's notification of `code` at `position`.
    static void slide(DLGFARBEN& dialog, win::WORD code, int position)
    {
        dialog.ODCGRADIENTSLIDER.setThumbPosition(position);
        win::SendMessageA(dialog.HANDLE(), win::WM_HSCROLL, win::MAKEWPARAM(code, 0),
            reinterpret_cast<win::LPARAM>(dialog.ODCGRADIENTSLIDER.HANDLE()));
    }
    static void showAndSettle(DLGFARBEN& dialog)
    {
        win::ShowWindow(dialog.HANDLE(), win::SW_SHOWNORMAL);
        ASSERT_TRUE(testsupport::settlePainting(dialog.HANDLE()));
    }
    static QRgb backgroundPixel(const DLGFARBEN& dialog)
    {
        // Between the outer two frames, at the left edge's middle.
        const QImage shown = dynamic_cast<win::WinWidget*>(win::widgetOf(dialog.HANDLE()))->surface().copy();
        return shown.pixel(9, shown.height() / 2);
    }

    Log log;
    std::unique_ptr<gui::TOPAPPWINDOW> owner;
    std::unique_ptr<ColouredMainWindow> main;
    std::vector<std::unique_ptr<ColouredView>> views;
    std::unique_ptr<gui::TOPAPPWINDOW> plain;
};

TEST(BackgroundStyle, TheStyleButtonCyclesRadialAndLinearStyles)
{
    std::vector<int> passed;
    int style = 7;
    for (int press = 0; press < 8; ++press)
        passed.push_back(style = dialogs::nextBackgroundStyle(style));
    EXPECT_EQ(passed, (std::vector<int>{0, 4, 2, 5, 1, 6, 3, 7}));
    for (const int outside : {-1, 8, 100})
        EXPECT_EQ(dialogs::nextBackgroundStyle(outside), outside);
}

TEST_F(ColoursDialog, OpensWithTheSettingsItsTextsAndNothingChanged)
{
    frame::g_gradient = 30; // a setting is read without a range check
    frame::g_gradDir = 4;
    for (const char* language : {"eng", "ger"}) {
        SCOPED_TRACE(language);
        frame::g_language = language;
        const frame::NumberedTexts texts = frame::GETSPRACHFILETEXT("DLGFARBEN");
        const DLGFARBEN dialog(*owner);
        EXPECT_EQ(dialog.CAPTION(), texts.text(1));
        for (int number = 1; number <= 5; ++number) {
            gui::SINGLELINEEDIT& field = const_cast<DLGFARBEN&>(dialog).colourField(number);
            EXPECT_EQ(field.BACKGROUND(), frame::g_brushes[static_cast<size_t>(number - 1)].get());
            EXPECT_EQ(field.TEXTVALUE(), texts.text(number + 1));
        }
        EXPECT_EQ(dialog.ODCGRADIENTSLIDER.RANGE(), (gui::RANGE{0, 20}));
        EXPECT_EQ(dialog.ODCGRADIENTSLIDER.BLOCKSIZE(), 1);
        EXPECT_EQ(dialog.ODCGRADIENTSLIDER.THUMBPOSITION(), 20);
        EXPECT_EQ(dialog.workingGradient(), 30);
        EXPECT_EQ(dialog.workingStyle(), 4);
        EXPECT_FALSE(dialog.changed());
    }

    DLGFARBEN dialog(*owner);
    testsupport::expectCentredOverOwner(dialog, *owner, win::GetSystemMetrics(win::SM_CYCAPTION));
    EXPECT_TRUE(testsupport::focusReachesWhenShown(*owner, dialog, dialog.OCCFARBWEITER));
}

TEST_F(ColoursDialog, AcceptingWithoutAChangeAppliesNothing)
{
    openWindows();
    DLGFARBEN dialog(*owner);
    win::ShowWindow(dialog.HANDLE(), win::SW_SHOWNORMAL);
    testsupport::clickButton(dialog.OCCFARBWEITER);
    EXPECT_FALSE(dialog.ISVISIBLE());
    EXPECT_EQ(frame::g_colorString, "");
    EXPECT_TRUE(log.empty());
}

TEST_F(ColoursDialog, AChosenColourIsAppliedToTheDataWindowAndTheViewsUpToId2)
{
    openWindows();
    const std::shared_ptr<gui::BRUSH> oldBrush = frame::g_brushes[1];
    DLGFARBEN dialog(*owner);
    showAndSettle(dialog);
    win::test::ModalScript script;
    script.chooseColour(win::RGB(10, 20, 30));

    dialog.ODCFARBFELD2.SETFOCUS();

    ASSERT_EQ(script.calls().size(), 1u);
    EXPECT_EQ(script.calls()[0].kind, "ChooseColorA");
    EXPECT_EQ(script.calls()[0].details.at("colour"), "#ffe1e1");
    EXPECT_NE(win::GetFocus(), dialog.ODCFARBFELD2.HANDLE()) << "the field gives the focus away";
    EXPECT_TRUE(dialog.changed());
    EXPECT_EQ(dialog.workingColours()[1].colour, gui::COLOR(10, 20, 30));
    ASSERT_NE(dialog.ODCFARBFELD2.BACKGROUND(), nullptr);
    EXPECT_EQ(dialog.ODCFARBFELD2.BACKGROUND()->colour(), gui::COLOR(10, 20, 30));
    EXPECT_EQ(frame::g_brushes[1], oldBrush) << "nothing outside the dialog changes before it is accepted";
    EXPECT_TRUE(log.empty());

    testsupport::clickButton(dialog.OCCFARBWEITER);

    EXPECT_EQ(frame::g_colors[1].colour, gui::COLOR(10, 20, 30));
    EXPECT_FALSE(frame::g_colors[1].isDefault);
    EXPECT_TRUE(frame::g_colors[0].isDefault);
    EXPECT_EQ(frame::g_brushes[1].get(), dialog.ODCFARBFELD2.BACKGROUND());
    EXPECT_EQ(frame::g_colorString, "220250235010020030240225255153204153222240222");
    EXPECT_EQ(frame::g_gradient, 15);
    EXPECT_EQ(frame::g_gradDir, 7);
    EXPECT_EQ(log, (Log{"main", "FLAECHEN", "POLYGUELT"}));
}

TEST_F(ColoursDialog, ACancelledChoiceOrTheSameColourChangesNothing)
{
    struct Case {
        const char* what;
        bool cancel;
    };
    for (const Case c : {Case{"cancelled", true}, Case{"the same colour", false}}) {
        SCOPED_TRACE(c.what);
        DLGFARBEN dialog(*owner);
        showAndSettle(dialog);
        const gui::BRUSH* brush = dialog.ODCFARBFELD4.BACKGROUND();
        win::test::ModalScript script;
        if (c.cancel)
            script.answer(0);
        else
            script.chooseColour(win::RGB(153, 204, 153));

        dialog.ODCFARBFELD4.SETFOCUS();

        EXPECT_EQ(script.calls().size(), 1u);
        EXPECT_FALSE(dialog.changed());
        EXPECT_EQ(dialog.ODCFARBFELD4.BACKGROUND(), brush);
        EXPECT_TRUE(dialog.workingColours()[3].isDefault);
        testsupport::clickButton(dialog.OCCFARBWEITER);
        EXPECT_EQ(frame::g_colorString, "");
    }
}

TEST_F(ColoursDialog, AFieldThatGainsTheFocusWhileTheDialogIsHiddenChoosesNothing)
{
    DLGFARBEN dialog(*owner);
    win::test::ModalScript script;
    dialog.ODCFARBFELD1.SETFOCUS();
    EXPECT_TRUE(script.calls().empty());
}

TEST_F(ColoursDialog, TheBackgroundShowsTheColourBeingEdited)
{
    frame::g_gradient = 0; // a plain background
    DLGFARBEN dialog(*owner);
    showAndSettle(dialog);
    EXPECT_EQ(backgroundPixel(dialog), qRgb(153, 204, 153));

    win::test::ModalScript script;
    script.chooseColour(win::RGB(200, 0, 0)).chooseColour(win::RGB(0, 0, 200));
    dialog.ODCFARBFELD4.SETFOCUS();
    ASSERT_TRUE(testsupport::settlePainting(dialog.HANDLE()));
    EXPECT_EQ(backgroundPixel(dialog), qRgb(200, 0, 0));

    // Colour 2 is not the background's.
    dialog.ODCFARBFELD2.SETFOCUS();
    ASSERT_TRUE(testsupport::settlePainting(dialog.HANDLE()));
    EXPECT_EQ(backgroundPixel(dialog), qRgb(200, 0, 0));
    EXPECT_EQ(frame::g_colors[3].colour, gui::COLOR(153, 204, 153));
}

TEST_F(ColoursDialog, TheSliderCountsWhenASlideEnds)
{
    frame::g_gradient = 0;
    DLGFARBEN dialog(*owner);
    showAndSettle(dialog);
    const QRgb plain = backgroundPixel(dialog);

    slide(dialog, win::TB_THUMBTRACK, 12);
    ASSERT_TRUE(testsupport::settlePainting(dialog.HANDLE()));
    EXPECT_EQ(dialog.workingGradient(), 0);
    EXPECT_FALSE(dialog.changed());
    EXPECT_EQ(backgroundPixel(dialog), plain) << "no repaint while the thumb is dragged";

    slide(dialog, win::TB_ENDTRACK, 12);
    ASSERT_TRUE(testsupport::settlePainting(dialog.HANDLE()));
    EXPECT_EQ(dialog.workingGradient(), 12);
    EXPECT_TRUE(dialog.changed());
    EXPECT_NE(backgroundPixel(dialog), plain);

    testsupport::clickButton(dialog.OCCFARBWEITER);
    EXPECT_EQ(frame::g_gradient, 12);
    EXPECT_EQ(frame::g_colorString, kDefaultColourText);
}

TEST_F(ColoursDialog, ASlideEndingWhereItBeganChangesNothing)
{
    DLGFARBEN dialog(*owner);
    slide(dialog, win::TB_THUMBTRACK, 3);
    slide(dialog, win::TB_ENDTRACK, 15);
    EXPECT_FALSE(dialog.changed());
}

TEST_F(ColoursDialog, TheStyleButtonChangesTheStyleAndCancelAppliesNothing)
{
    DLGFARBEN dialog(*owner);
    win::ShowWindow(dialog.HANDLE(), win::SW_SHOWNORMAL);
    testsupport::clickButton(dialog.OCCFARBRICHTUNG);
    testsupport::clickButton(dialog.OCCFARBRICHTUNG);
    EXPECT_EQ(dialog.workingStyle(), 4);
    EXPECT_TRUE(dialog.changed());
    testsupport::clickButton(dialog.OCCFARBABBRECHEN);
    EXPECT_FALSE(dialog.ISVISIBLE());
    EXPECT_EQ(frame::g_gradDir, 7);
    EXPECT_EQ(frame::g_colorString, "");
}

TEST_F(ColoursDialog, TheDefaultsReplaceWhatIsNotADefaultColourStrengthOrStyle)
{
    struct Case {
        const char* what;
        std::vector<frame::WindowColour> colours;
        int gradient;
        int style;
        bool changes;
    };
    const Case cases[] = {
        {"the defaults already", frame::defaultWindowColours(), 15, 7, false},
        {"colours read from the settings, equal to the defaults", *frame::coloursFromText(kDefaultColourText),
            15, 7, true},
        {"another strength", frame::defaultWindowColours(), 3, 7, true},
        {"another style", frame::defaultWindowColours(), 15, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useColours(c.colours);
        frame::g_gradient = c.gradient;
        frame::g_gradDir = c.style;
        frame::g_colorString = "";
        DLGFARBEN dialog(*owner);
        win::ShowWindow(dialog.HANDLE(), win::SW_SHOWNORMAL);

        testsupport::clickButton(dialog.OCCFARBSTANDARD);

        EXPECT_EQ(dialog.changed(), c.changes);
        EXPECT_EQ(dialog.ODCGRADIENTSLIDER.THUMBPOSITION(), 15);
        EXPECT_EQ(dialog.workingGradient(), 15);
        EXPECT_EQ(dialog.workingStyle(), 7);
        for (const frame::WindowColour& each : dialog.workingColours())
            EXPECT_TRUE(each.isDefault);
        testsupport::clickButton(dialog.OCCFARBWEITER);
        EXPECT_EQ(frame::g_colorString, c.changes ? kDefaultColourText : "");
        EXPECT_EQ(frame::g_gradient, 15);
        EXPECT_EQ(frame::g_gradDir, 7);
    }
}

} // namespace
