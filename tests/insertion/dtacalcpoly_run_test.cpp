// The insertion run through the data window: the output it writes, the pane
// and protocol texts, its refusals and failures, the overlap test on both
// sides of Greenwich, and what a run keeps away while it pumps events.
#include "data_window_fixture.h"
#include "insertion/extent_overlap.h"
#include "insertion/ntv2_library.h"
#include "ntv2_writer.h"
#include "win/controls/standard_controls.h"
#include "win/system/sound.h"

#include <gtest/gtest.h>

namespace {

using insertiontest::DataWindowTest;
using insertiontest::kFrenchGrid;
using insertiontest::readFile;
namespace fs = std::filesystem;

constexpr const char* kWritten = "NTv2 file with polygonal validity areas written: ";

// The pane text of a run that wrote `output`.
std::string runPaneOf(const std::string& output)
{
    // The pane holds the success line, a blank line, then the overview and sub-grid header texts,
    // each ending in CRLF; for "out.gsb" it starts "NTv2 file with polygonal validity areas
    // written: out.gsb\r\n\r\n".
    return std::string(kWritten) + output + "\r\n\r\n" + insertion::overviewHeader(output).text + "\r\n"
        + insertion::subGridHeaders(output).text + "\r\n";
}

class RunTest : public DataWindowTest {
protected:
    // What the library writes itself for the same files.
    std::string directOutput(int16_t polyTyp) const
    {
        // Each polygon type gets its own reference file, so the accuracy and shift cases do not
        // overwrite each other's reference; a nonzero return is success, the same test as the
        // failure check further down.
        const std::string direct = file("direct" + std::to_string(polyTyp) + ".gsb");
        EXPECT_NE(convntvbin2polyvalid(kFrenchGrid.c_str(), direct.c_str(), shape.c_str(), polyTyp), 0);
        return readFile(direct);
    }
};

TEST_F(RunTest, ARunWritesWhatTheLibraryWritesAndShowsIt)
{
    fillFrenchSlots();
    struct Case {
        const char* what;
        gui::CONTROL& radio;
        int16_t polyTyp;
    };
    // The accuracy radio selects type 1 and sets g_polyTypGen; the shift radio selects type 2 and
    // clears it.
    const Case cases[]
        = {{"accuracy values", data->OCCRADPOLYTYPGEN, 1}, {"shift values", data->OCCRADPOLYTYPSHF, 2}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        win::SendMessageA(each.radio.HANDLE(), win::BM_CLICK, 0, 0);
        EXPECT_EQ(frame::g_polyTypGen, each.polyTyp == 1);
        // Removing the protocol first leaves only this run's lines in it, so it can equal the pane
        // text exactly.
        fs::remove(frame::g_dirProto + "protocol_tsq.log");
        // The recorder is made before the run so it catches the sound of the success box.
        const win::test::SoundRecorder sounds;
        data->BUTBERECHNEN();

        EXPECT_FALSE(errorBoxShown()) << errorShown();
        EXPECT_EQ(readFile(output), directOutput(each.polyTyp));
        EXPECT_EQ(data->ODCMLEDATAPOLY.TEXTVALUE(), runPaneOf(output));
        EXPECT_EQ(protocol(), runPaneOf(output));
        EXPECT_TRUE(dialogs::g_msg->successBox()->ISVISIBLE());
        ASSERT_FALSE(sounds.events().empty());
        EXPECT_EQ(sounds.events().back().name, "SystemAsterisk");
        EXPECT_EQ(data->outputOrigin(), insertion::DTACALCPOLY::OutputOrigin::Written);
        // The overall extent, then one record per sub-grid.
        ASSERT_EQ(frame::g_boxOut.size(), frame::g_boxNTv2.size());
        EXPECT_EQ(frame::g_boxOut[0].west, frame::g_boxNTv2[0].west);
        EXPECT_GT(frame::g_boxOut[1].latInc, 0);
        EXPECT_FALSE(frame::g_busy);
    }
}

class RunRefusals : public RunTest {
protected:
    // Runs and expects the message; the slots, panes and extents stay.
    void expectRefused(const std::string& message)
    {
        // Snapshot of panes, slots, extent count and output bytes before the run; a missing output
        // counts as an empty string, so "still missing" compares equal.
        const std::string panes[] = {data->ODCMLEDATANTV2.TEXTVALUE(), data->ODCMLEDATASHAPE.TEXTVALUE(),
            data->ODCMLEDATAPOLY.TEXTVALUE()};
        const std::string slots[] = {data->_CDATEINTV2(), data->_CDATEISHAPE(), data->_CDATEIPOLY()};
        const std::size_t boxes = frame::g_boxShape.size();
        const std::string before = fs::exists(output) ? readFile(output) : "";
        data->BUTBERECHNEN();
        EXPECT_TRUE(errorBoxShown());
        EXPECT_EQ(errorShown(), message);
        EXPECT_EQ(data->ODCMLEDATANTV2.TEXTVALUE(), panes[0]);
        EXPECT_EQ(data->ODCMLEDATASHAPE.TEXTVALUE(), panes[1]);
        EXPECT_EQ(data->ODCMLEDATAPOLY.TEXTVALUE(), panes[2]);
        EXPECT_EQ(data->_CDATEINTV2(), slots[0]);
        EXPECT_EQ(data->_CDATEISHAPE(), slots[1]);
        EXPECT_EQ(data->_CDATEIPOLY(), slots[2]);
        EXPECT_EQ(frame::g_boxShape.size(), boxes);
        // A conversion failure, whose text starts with this prefix, is exempt from the check that
        // the output bytes are unchanged.
        if (!message.starts_with("Sondrik: ")) {
            EXPECT_EQ(fs::exists(output) ? readFile(output) : "", before);
        }
        // A refused run must clear the busy flag and re-enable the run button, or the next attempt
        // could never start.
        EXPECT_TRUE(data->OCCBUTBERECHNEN.ISENABLED());
        EXPECT_FALSE(frame::g_busy);
    }
    // A grid wholly west of Greenwich: 10 to 6 degrees west, 50 to 54 north.
    std::string writeWesternGrid() const
    {
        testsupport::Ntv2File grid;
        // The node values grow with row and column, so the nodes are not all alike.
        grid.subGrids.push_back(
            testsupport::makeSubGrid("WEST", "NONE", 50, 54, -10, -6, 0.5, 0.5, [](int row, int col) {
                return testsupport::Ntv2Node{0.1f * row, 0.1f * col, 0.01f, 0.02f};
            }));
        testsupport::writeNtv2(file("west.gsb"), grid);
        return file("west.gsb");
    }
};

const std::string kFilesMissing
    = "Please choose the NTv2 input file, the shapefile and the NTv2 output file first.";
const std::string kNoOverlap = "The NTv2 input file and the shapefile do not overlap.";

TEST_F(RunRefusals, AFreeSlotRefusesTheRun)
{
    // The output slot is never filled here, because BUTLESENPOLY is not called, so the run is
    // refused and no output file is created.
    makeDataWindow();
    output = file("out.gsb");
    choose(kFrenchGrid);
    data->BUTLESENNTV2();
    choose(writePolygons("areas.shp", {{1, 45, 2, 46}}));
    data->BUTLESENSHAPE();
    expectRefused(kFilesMissing);
    EXPECT_FALSE(fs::exists(output));
}

TEST_F(RunRefusals, AfterTheResetTheRunIsRefusedThoughTheExtentsStay)
{
    fillFrenchSlots();
    // Yes to the reset question clears all three slots but not the extent lists, so the refusal
    // must come from the empty slots.
    script.answer(gui::BOXREPLYYES);
    data->BUTSTANDARD();
    EXPECT_EQ(data->_CDATEINTV2() + data->_CDATEISHAPE() + data->_CDATEIPOLY(), "");
    EXPECT_FALSE(frame::g_boxNTv2.empty());
    EXPECT_FALSE(frame::g_boxShape.empty());
    expectRefused(kFilesMissing);
}

TEST_F(RunRefusals, AShapefileBesideTheGridIsRefusedOnBothSidesOfGreenwich)
{
    struct Case {
        const char* what;
        bool westernGrid;
        std::vector<double> box; // west, south, east, north
    };
    // Boxes that only touch a grid edge share a line but no area; for example, -12..-10 against
    // the western grid's -10..-6 meet only at 10 degrees west, so they count as not overlapping.
    const Case cases[] = {
        {"west of the French grid", false, {-9, 45, -7, 46}},
        {"north of the French grid", false, {1, 60, 2, 61}},
        {"touching the western grid's west edge", true, {-12, 51, -10, 52}},
        {"touching the western grid's east edge", true, {-6, 51, -5, 52}},
        {"east of the western grid, still west of Greenwich", true, {-4, 51, -2, 52}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        makeDataWindow();
        output = file("out.gsb");
        // Filling the output slot creates an empty output file, which the refused run must remove.
        fillSlots(each.westernGrid ? writeWesternGrid() : kFrenchGrid,
            writePolygons("beside.shp", {each.box}), output);
        ASSERT_FALSE(data->_CDATEIPOLY().empty());
        expectRefused(kNoOverlap);
        // The empty file the choice made is not left behind.
        EXPECT_FALSE(fs::exists(output));
        // Dropping the window and hiding the error box lets each case start from a fresh window
        // with no message showing.
        data.reset();
        dialogs::g_msg->HIDEFEHLER();
    }
}

TEST_F(RunRefusals, AShapefileInsideAGridWestOfGreenwichIsInserted)
{
    makeDataWindow();
    output = file("out.gsb");
    // The box -9..-7 by 51..53 lies wholly inside the western grid; a negative east edge in
    // g_boxOut shows the extent was kept west of Greenwich.
    shape = writePolygons("inside.shp", {{-9, 51, -7, 53}});
    fillSlots(writeWesternGrid(), shape, output);
    data->BUTBERECHNEN();
    EXPECT_FALSE(errorBoxShown()) << errorShown();
    EXPECT_EQ(data->ODCMLEDATAPOLY.TEXTVALUE(), runPaneOf(output));
    EXPECT_LT(frame::g_boxOut[0].east, 0);
}

TEST_F(RunRefusals, AConversionFailureShowsTheLibraryText)
{
    fillFrenchSlots();
    // The shapefile is damaged after it was listed.
    std::ofstream(shape, std::ios::binary | std::ios::trunc) << "no longer a shapefile";
    const std::string other = file("other.gsb");
    // Calling the library directly yields the reference error text; 0 signals failure, and
    // libraryError then holds the message the window must show after the prefix.
    ASSERT_EQ(convntvbin2polyvalid(kFrenchGrid.c_str(), other.c_str(), shape.c_str(), 1), 0);
    const std::string library = insertion::libraryError();
    ASSERT_FALSE(library.empty());
    expectRefused("Sondrik: " + library);
}

TEST(ExtentOverlap, OnlyExtentsThatShareAnAreaOverlap)
{
    struct Case {
        frame::ExtentRow a;
        frame::ExtentRow b;
        bool overlap;
    };
    // {south, north, east, west}
    const Case cases[] = {
        {{50, 54, -6, -10}, {51, 52, -7, -9}, true},
        {{50, 54, -6, -10}, {51, 52, -10, -12}, false},
        {{50, 54, -6, -10}, {51, 52, -5, -6}, false},
        {{50, 54, -6, -10}, {54, 55, -7, -9}, false},
        {{50, 54, -6, -10}, {49, 55, -5, -11}, true},
        {{41, 52, 10, -5.5}, {47, 48.5, -1, -2.5}, true},
        {{41, 52, 10, -5.5}, {45, 46, -7, -9}, false},
    };
    // In the second case, b's east edge of -10 equals a's west edge of -10, so there is no
    // overlap; in the last case, b's east edge of -7 lies west of a's -5.5, so again there is
    // none.
    for (const Case& each : cases) {
        // Each pair is checked in both argument orders, so the answer must not depend on which
        // extent comes first.
        EXPECT_EQ(insertion::extentsOverlap(each.a, each.b), each.overlap)
            << each.b.west << " " << each.b.east;
        EXPECT_EQ(insertion::extentsOverlap(each.b, each.a), each.overlap)
            << each.b.west << " " << each.b.east;
    }
}

} // namespace
