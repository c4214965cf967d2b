// Opening and closing the views from outside: the Window-menu toggles, the
// data window's buttons and the end of a run; the register row, the menu's
// check mark and the placement kept in the settings.
#include "frame/funclib/settings_file.h"
#include "frame/settings_profile.h"
#include "views/dtaflaechen.h"
#include "views/result_views.h"
#include "views_fixture.h"

namespace {

using namespace viewtest;

class ResultViews : public ViewTest {
protected:
    void TearDown() override
    {
        // Whatever is still open closes, as the shell closes its views.
        for (std::size_t row = shell.WINCOUNT(); row >= 1; --row) {
            gui::WINDOW* view = nullptr;
            if (shell.WININDEX(row, &view, nullptr, nullptr, nullptr, nullptr))
                dynamic_cast<views::ResultView&>(*view).BUTBEENDEN();
        }
        testsupport::pumpUntil([] { return true; });
        ViewTest::TearDown();
    }
};

TEST_F(ResultViews, TheToggleOpensRegistersTicksAndPlacesThenClosesAndKeepsThePlace)
{
    views::toggleGridAreasView();
    gui::WINDOW* found = nullptr;
    ASSERT_TRUE(shell.WINGET("FLAECHEN", found));
    std::string name, stem;
    int id = 0, type = 0;
    ASSERT_TRUE(shell.WININDEX(1, nullptr, &name, &id, &stem, &type));
    EXPECT_EQ(name, "FLAECHEN");
    EXPECT_EQ(id, 1);
    EXPECT_EQ(stem, "pvx_Areas");
    EXPECT_EQ(type, 2);
    EXPECT_EQ(log, (Log{"check MENUE1_3_1"}));
    EXPECT_TRUE(found->ISVISIBLE());
    EXPECT_EQ(found->CAPTION(), "Grid areas");
    EXPECT_EQ(found->SIZE(), (gui::DIMENSION{500, 500})) << "no placement stored yet";

    found->setOrigin({120, 80});
    found->setSize({640, 480});
    views::toggleGridAreasView();
    EXPECT_EQ(shell.WINCOUNT(), 0u);
    EXPECT_EQ(log.back(), "uncheck MENUE1_3_1");
    EXPECT_EQ(
        frame::GETINISTRING("FlaechenFenster", "Ansicht", frame::settingsFile()), "00120000800064000480");

    views::DTAFLAECHEN again;
    EXPECT_EQ(again.ORIGIN(), (gui::POINT{120, 80}));
    EXPECT_EQ(again.SIZE(), (gui::DIMENSION{640, 480}));
}

TEST_F(ResultViews, TheButtonsOpenBothViewsAndNoSecondOne)
{
    views::showGridAreasView();
    views::showValidityView();
    ASSERT_EQ(shell.WINCOUNT(), 2u);
    std::string first, second;
    ASSERT_TRUE(shell.WININDEX(1, nullptr, &first, nullptr, nullptr, nullptr));
    ASSERT_TRUE(shell.WININDEX(2, nullptr, &second, nullptr, nullptr, nullptr));
    EXPECT_EQ(first, "FLAECHEN");
    EXPECT_EQ(second, "POLYGUELT");

    views::showValidityView();
    views::showGridAreasView();
    EXPECT_EQ(shell.WINCOUNT(), 2u);
    views::toggleValidityView();
    EXPECT_EQ(shell.WINCOUNT(), 1u);
    EXPECT_EQ(log.back(), "uncheck MENUE1_3_2");
}

} // namespace
