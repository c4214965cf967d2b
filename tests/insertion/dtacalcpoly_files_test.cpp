// The data window's file slots: reading the NTv2 input and the shapefile,
// choosing the output, and every way a choice is refused or fails, with the
// dialogs they open, the panes, the extents, the folders and the protocol.
#include "data_window_fixture.h"
#include "insertion/ntv2_library.h"
#include "ntv2_writer.h"
#include "win/dialogs/file_dialogs.h"
#include "win/window/window_state.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using insertiontest::DataWindowTest;
using insertiontest::kFrenchGrid;
namespace fs = std::filesystem;

// Builds the exact text the NTv2 pane should show: the library's overview header, one CRLF, then
// its sub-grid headers. A failed read fails the calling test through the EXPECT, but the joined
// text is still returned.
std::string libraryPaneOf(const std::string& path)
{
    const insertion::LibraryText overview = insertion::overviewHeader(path);
    const insertion::LibraryText subGrids = insertion::subGridHeaders(path);
    EXPECT_TRUE(overview.ok && subGrids.ok);
    return overview.text + "\r\n" + subGrids.text;
}

TEST_F(DataWindowTest, ReadingTheNtv2InputFillsItsSlotPaneExtentsFolderAndProtocol)
{
    insertion::DTACALCPOLY& window = makeDataWindow();
    // A fresh, empty folder stands as the NTv2 folder, so the dialog must open there, and the
    // global must later be replaced by the chosen file's folder.
    const std::string grids = folder("grids");
    frame::g_dirNTv2 = grids;
    choose(kFrenchGrid);
    window.BUTLESENNTV2();

    // The slot starts empty, so no replace question comes before the dialog and the open dialog is
    // the only modal call.
    ASSERT_EQ(script.calls().size(), 1u);
    const win::ModalCall& dialog = script.calls()[0];
    EXPECT_EQ(dialog.kind, "GetOpenFileNameA");
    EXPECT_EQ(dialog.caption, "Tessaric -- Open NTv2 file");
    EXPECT_EQ(dialog.details.at("filters"), "NTv2 files (*.gsb)|*.gsb|All files (*.*)|*.*");
    EXPECT_EQ(dialog.details.at("filter"), "1");
    EXPECT_EQ(dialog.details.at("folder"), grids);
    EXPECT_TRUE(dialog.flags & win::OFN_HIDEREADONLY);

    const std::string pane = libraryPaneOf(kFrenchGrid);
    EXPECT_EQ(window._CDATEINTV2(), kFrenchGrid);
    EXPECT_EQ(window.ODCSLEDATEINTV2.TEXTVALUE(), kFrenchGrid);
    EXPECT_EQ(window.ODCMLEDATANTV2.TEXTVALUE(), pane);
    // After the reading, the NTv2 folder is the chosen file's folder with its trailing slash, not
    // the folder the dialog opened in.
    EXPECT_EQ(frame::g_dirNTv2, "/usr/share/proj/");
    // The front row is checked as the extent of the whole file, and at least one more row must
    // follow it. The bounds are loose limits around the coverage given for kFrenchGrid.
    ASSERT_GE(frame::g_boxNTv2.size(), 2u);
    const frame::ExtentRow& all = frame::g_boxNTv2.front();
    EXPECT_LT(all.west, -5);
    EXPECT_GT(all.east, 9);
    EXPECT_LT(all.south, 42);
    EXPECT_GT(all.north, 51);
    // Each block in the protocol ends with two CRLFs: the chosen path, then the same pane text the
    // window shows.
    EXPECT_EQ(protocol(), "File chosen: " + kFrenchGrid + "\r\n\r\n" + pane + "\r\n\r\n");
    EXPECT_FALSE(errorBoxShown());
    // The busy flag must be false again once the action returns.
    EXPECT_FALSE(frame::g_busy);
}

TEST_F(DataWindowTest, ReadingTheShapefileListsItsFiguresAndKeepsTheirBoxes)
{
    insertion::DTACALCPOLY& window = makeDataWindow();
    testsupport::Shapefile shapes;
    shapes.shapeType = testsupport::shape::Polygon;
    // Three records: a polygon, a Null record and a polygon of two rings, the second ring lying
    // inside the first.
    shapes.records = {
        {testsupport::shape::Polygon, {insertiontest::ringAround(2, 46, 3, 47)}},
        {testsupport::shape::Null, {}},
        {testsupport::shape::Polygon,
            {insertiontest::ringAround(-1.5, 47.125, -0.25, 48.5),
                insertiontest::ringAround(-1, 47.5, -0.5, 48)}},
    };
    const std::string path = file("figures.shp");
    testsupport::writeShapefile(path, shapes);
    choose(path);
    window.BUTLESENSHAPE();

    ASSERT_EQ(script.calls().size(), 1u);
    EXPECT_EQ(script.calls()[0].caption, "Tessaric -- Open shapefile");
    EXPECT_EQ(script.calls()[0].details.at("filters"), "Shapefiles (*.shp)|*.shp|All files (*.*)|*.*");

    // The file's box joins the figure boxes: south 46 and east 3 come from figure 1, north 48.5
    // and west -1.5 from figure 3. Figure 3 counts two parts, but its box is the outer ring's,
    // since the inner ring lies within it. Record 2 gets one line, not a box.
    const std::string listing = "Shapefile: figures.shp\r\n"
                                "Number of records:  3\r\n"
                                "Bounding box of the file:\r\n"
                                "  South:  46.0\r\n  North:  48.5\r\n  East:  3.0\r\n  West:  -1.5\r\n"
                                "\r\n"
                                "Figure:  1\r\n"
                                "Shape type: Polygon\r\n"
                                "Record number:  1\r\n"
                                "Number of parts:  1\r\n"
                                "Bounding box of the figure:\r\n"
                                "  South:  46.0\r\n  North:  47.0\r\n  East:  3.0\r\n  West:  2.0\r\n"
                                "\r\n"
                                "Figure:  2\r\n"
                                "Not a polygon; this figure is not used."
                                "\r\n"
                                "Figure:  3\r\n"
                                "Shape type: Polygon\r\n"
                                "Record number:  3\r\n"
                                "Number of parts:  2\r\n"
                                "Bounding box of the figure:\r\n"
                                "  South:  47.125\r\n  North:  48.5\r\n  East:  -0.25\r\n  West:  -1.5\r\n";
    EXPECT_EQ(window.ODCMLEDATASHAPE.TEXTVALUE(), listing);
    EXPECT_EQ(window._CDATEISHAPE(), path);
    EXPECT_EQ(window.ODCSLEDATEISHAPE.TEXTVALUE(), path);
    // The shapefile folder becomes the chosen file's folder with a trailing slash.
    EXPECT_EQ(frame::g_dirShape, fs::path(path).parent_path().string() + "/");
    // The rows follow the listing: the file's box first, then one per polygon. The Null record has
    // no row, so three records give three rows.
    const std::vector<frame::ExtentRow> boxes{
        {46, 48.5, 3, -1.5}, {46, 47, 3, 2}, {47.125, 48.5, -0.25, -1.5}};
    ASSERT_EQ(frame::g_boxShape.size(), boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(frame::g_boxShape[i].south, boxes[i].south) << i;
        EXPECT_EQ(frame::g_boxShape[i].north, boxes[i].north) << i;
        EXPECT_EQ(frame::g_boxShape[i].east, boxes[i].east) << i;
        EXPECT_EQ(frame::g_boxShape[i].west, boxes[i].west) << i;
    }
    EXPECT_EQ(protocol(), "File chosen: " + path + "\r\n\r\n" + listing + "\r\n\r\n");
}

// Figures with heights or measures are polygons too: listed and counted.
TEST_F(DataWindowTest, PolygonZAndPolygonMFiguresAreListedAndKeptAsPolygons)
{
    insertion::DTACALCPOLY& window = makeDataWindow();
    for (const int32_t type : {testsupport::shape::PolygonZ, testsupport::shape::PolygonM}) {
        SCOPED_TRACE(type);
        testsupport::Shapefile shapes;
        shapes.shapeType = type;
        shapes.records = {{type, {insertiontest::ringAround(1, 45, 2, 46)}},
            {type, {insertiontest::ringAround(3, 47, 4, 48)}}};
        const std::string path = file("heights" + std::to_string(type) + ".shp");
        testsupport::writeShapefile(path, shapes);
        // On the second pass the slot still holds the first file, so a replace question comes
        // first and is answered Yes before the file is chosen.
        if (!window._CDATEISHAPE().empty())
            script.answer(gui::BOXREPLYYES);
        choose(path);
        window.BUTLESENSHAPE();
        EXPECT_EQ(window._CDATEISHAPE(), path);
        // Three rows, the file's box and one for each of the two figures, on both passes: a second
        // reading replaces the first one's rows instead of adding to them.
        EXPECT_EQ(frame::g_boxShape.size(), 3u);
        const std::string pane = window.ODCMLEDATASHAPE.TEXTVALUE();
        // Figure 2 is named a Polygon, and no figure is marked as unused, for both the Z and the M
        // type.
        EXPECT_NE(pane.find("Figure:  2\r\nShape type: Polygon\r\n"), std::string::npos) << pane;
        EXPECT_EQ(pane.find("not used"), std::string::npos) << pane;
    }
}

TEST_F(DataWindowTest, ChoosingTheOutputMakesAMissingFileAndAsksBeforeReplacingIt)
{
    insertion::DTACALCPOLY& window = makeDataWindow();
    frame::g_dirPoly = folder("out");
    const std::string output = file("out/result.gsb");
    // A row is loaded in advance, so the test can see that choosing a new output clears the output
    // extents.
    frame::g_boxOut = {{1, 2, 3, 4, 5, 6}};
    choose(output);
    window.BUTERZEUGENPOLY();

    ASSERT_EQ(script.calls().size(), 1u);
    const win::ModalCall& dialog = script.calls()[0];
    EXPECT_EQ(dialog.kind, "GetSaveFileNameA");
    EXPECT_EQ(dialog.caption, "Tessaric -- Choose NTv2 output file");
    // The name offered is the title set in SetUp followed by ".gsb".
    EXPECT_EQ(dialog.details.at("file"), "Tessaric.gsb");
    EXPECT_TRUE(dialog.flags & win::OFN_OVERWRITEPROMPT);
    // A chosen output that does not exist yet is created at once, with a size of zero.
    EXPECT_TRUE(fs::is_regular_file(output));
    EXPECT_EQ(fs::file_size(output), 0u);
    EXPECT_EQ(window._CDATEIPOLY(), output);
    EXPECT_EQ(window.ODCMLEDATAPOLY.TEXTVALUE(), "File chosen: " + output + "\r\n\r\n");
    EXPECT_EQ(protocol(), "File chosen: " + output + "\r\n\r\n");
    // A new output has no sub-grids yet.
    EXPECT_TRUE(frame::g_boxOut.empty());

    // A No keeps the slot and opens no dialog.
    script.answer(gui::BOXREPLYNO);
    // With the slot filled, the button asks first; a No returns before any dialog, so only the
    // question is added to the calls, making two.
    window.BUTERZEUGENPOLY();
    ASSERT_EQ(script.calls().size(), 2u);
    EXPECT_EQ(script.calls()[1].kind, "MessageBoxA");
    EXPECT_EQ(script.calls()[1].text, "An NTv2 file is already loaded here. Do you want to replace it?");
    EXPECT_EQ(window._CDATEIPOLY(), output);

    // A cancelled dialog keeps it as well.
    script.answer(gui::BOXREPLYYES).answer(0);
    // Yes to the question, then 0 from the dialog, which counts as a cancelled dialog.
    window.BUTERZEUGENPOLY();
    EXPECT_EQ(window._CDATEIPOLY(), output);
    EXPECT_FALSE(errorBoxShown());
}

// Each refusal or failure: its message, the slot emptied, its extents gone.
struct Failure {
    const char* what;
    // Chooses both the button the case presses and the slot, pane and extents that must be empty
    // afterwards.
    insertion::DTACALCPOLY::Slot slot;
    // Makes the file (in the test's folder) and returns the path to choose.
    std::function<std::string(DataWindowTest&)> prepare;
    // The error text, given the path.
    std::function<std::string(const std::string&)> message;
};

// Runs every failure case in turn inside one test, each on a freshly made window.
class FileFailures : public DataWindowTest {
public:
    // Runs one case on a window whose three slots are filled.
    void expectFailure(const Failure& each)
    {
        SCOPED_TRACE(each.what);
        insertion::DTACALCPOLY& window = makeDataWindow();
        const std::string shape = writePolygons("area.shp", {{1, 45, 2, 46}});
        // All three slots are filled first, so each failure is seen to empty a filled slot. This
        // also creates area.shp and the protocol file, which the taken-file cases choose.
        fillSlots(kFrenchGrid, shape, file("out.gsb"));
        ASSERT_FALSE(window._CDATEIPOLY().empty());
        // Prepare runs after the filling, so files made by the filling already exist when a case
        // picks its path.
        const std::string path = each.prepare(*this);
        // The filled slot makes the button ask before its dialog, so the Yes is queued ahead of
        // the file choice.
        script.answer(gui::BOXREPLYYES);
        choose(path);
        switch (each.slot) {
        case insertion::DTACALCPOLY::Slot::Ntv2:
            window.BUTLESENNTV2();
            EXPECT_EQ(window._CDATEINTV2(), "");
            EXPECT_EQ(window.ODCMLEDATANTV2.TEXTVALUE(), "");
            EXPECT_TRUE(frame::g_boxNTv2.empty());
            break;
        case insertion::DTACALCPOLY::Slot::Shape:
            window.BUTLESENSHAPE();
            EXPECT_EQ(window._CDATEISHAPE(), "");
            EXPECT_EQ(window.ODCSLEDATEISHAPE.TEXTVALUE(), "");
            EXPECT_EQ(window.ODCMLEDATASHAPE.TEXTVALUE(), "");
            EXPECT_TRUE(frame::g_boxShape.empty());
            break;
        case insertion::DTACALCPOLY::Slot::Output:
            window.BUTERZEUGENPOLY();
            EXPECT_EQ(window._CDATEIPOLY(), "");
            EXPECT_EQ(window.ODCMLEDATAPOLY.TEXTVALUE(), "");
            EXPECT_TRUE(frame::g_boxOut.empty());
            break;
        }
        EXPECT_TRUE(errorBoxShown());
        EXPECT_EQ(errorShown(), each.message(path));
        EXPECT_FALSE(frame::g_busy);
        // The window is dropped and the global error box hidden, so the next case starts with no
        // box shown and a new window.
        data.reset();
        dialogs::g_msg->HIDEFEHLER();
    }
};

// One text for every collision, whatever the path.
std::string takenText(const std::string&)
{
    return "This file is already used as another input or output file, or it is the protocol file. Please "
           "choose a different file.";
}

TEST_F(FileFailures, EachFailureShowsItsTextAndEmptiesTheSlot)
{
    using Slot = insertion::DTACALCPOLY::Slot;
    const auto unreadableShape
        = [](const std::string&) { return "The shapefile or one of its figures cannot be read."; };
    const Failure cases[] = {
        {"a damaged NTv2 file", Slot::Ntv2,
            [](DataWindowTest& t) {
                // The text starts with the name of the first NTv2 overview field but is no valid
                // file. The expected message takes the library's own error text, so the test does
                // not fix its wording.
                std::ofstream(t.file("damaged.gsb"), std::ios::binary) << "NUM_OREC not an NTv2 file at all";
                return t.file("damaged.gsb");
            },
            [](const std::string& path) {
                return "Cannot read the overview header of damaged.gsb: "
                    + insertion::overviewHeader(path).text;
            }},
        {"an NTv2 file whose sub-grid count is wrong", Slot::Ntv2,
            [](DataWindowTest& t) {
                testsupport::Ntv2File grid;
                grid.subGrids.push_back(testsupport::makeSubGrid(
                    "ONE", "NONE", 45, 46, 1, 2, 0.5, 0.5, [](int, int) { return testsupport::Ntv2Node{}; }));
                // The header claims three sub-grids while only one is written.
                grid.numFile = 3;
                testsupport::writeNtv2(t.file("short.gsb"), grid);
                return t.file("short.gsb");
            },
            [](const std::string& path) {
                const insertion::LibraryText overview = insertion::overviewHeader(path);
                const insertion::LibraryText subGrids = insertion::subGridHeaders(path);
                // The expected text follows the library. If it reads the overview, the path comes
                // first, then the sub-grid error; otherwise the overview error, as for a damaged
                // file.
                return overview.ok ? path + ":\r\n" + subGrids.text
                                   : "Cannot read the overview header of short.gsb: " + overview.text;
            }},
        {"a damaged shapefile", Slot::Shape,
            [](DataWindowTest& t) {
                std::ofstream(t.file("damaged.shp"), std::ios::binary) << "not a shapefile";
                return t.file("damaged.shp");
            },
            unreadableShape},
        {"a shapefile without records", Slot::Shape,
            [](DataWindowTest& t) {
                testsupport::Shapefile empty;
                empty.shapeType = testsupport::shape::Polygon;
                // A valid header with no records gets the same text as a file that is not a
                // shapefile.
                testsupport::writeShapefile(t.file("empty.shp"), empty);
                return t.file("empty.shp");
            },
            unreadableShape},
        {"the shapefile as NTv2 input", Slot::Ntv2, [](DataWindowTest& t) { return t.file("area.shp"); },
            takenText},
        {"the NTv2 input as output", Slot::Output, [](DataWindowTest&) { return kFrenchGrid; }, takenText},
        {"the protocol file as shapefile", Slot::Shape, [](DataWindowTest& t) { return t.protocolPath(); },
            takenText},
        {"the NTv2 input through a link as output", Slot::Output,
            [](DataWindowTest& t) {
                // A link to the grid must count as the grid itself, so comparing the path text
                // alone would not refuse it.
                fs::create_symlink(kFrenchGrid, t.file("link.gsb"));
                return t.file("link.gsb");
            },
            takenText},
        {"a write-protected output", Slot::Output,
            [](DataWindowTest& t) {
                std::ofstream(t.file("locked.gsb")) << "kept";
                // Readable by the owner only, so opening it for writing gives EACCES, which the
                // expected text puts after the path.
                fs::permissions(t.file("locked.gsb"), fs::perms::owner_read);
                return t.file("locked.gsb");
            },
            [](const std::string& path) { return path + ": " + std::strerror(EACCES); }},
        {"an output name longer than its folder takes", Slot::Output,
            [](DataWindowTest& t) { return t.file(std::string(300, 'x') + ".gsb"); },
            [](const std::string& path) { return path + ": " + std::strerror(ENAMETOOLONG); }},
    };
    for (const Failure& each : cases) {
        expectFailure(each);
    }
}

TEST_F(DataWindowTest, AWriteProtectedOutputIsLeftAsItWas)
{
    insertion::DTACALCPOLY& window = makeDataWindow();
    const std::string locked = file("locked.gsb");
    std::ofstream(locked) << "kept";
    fs::permissions(locked, fs::perms::owner_read);
    choose(locked);
    window.BUTERZEUGENPOLY();
    EXPECT_EQ(window._CDATEIPOLY(), "");
    // The refused file keeps its content, so the refusal happens before anything truncates it.
    EXPECT_EQ(insertiontest::readFile(locked), "kept");
}

// A folder that takes no new file, for root too: the system's words come
// with the path they concern.
TEST_F(DataWindowTest, AnOutputFolderThatTakesNoFileIsNamedInTheError)
{
    if (!fs::is_directory("/proc/self"))
        GTEST_SKIP() << "no /proc";
    insertion::DTACALCPOLY& window = makeDataWindow();
    // No new regular file can be made directly in /proc, not even by root.
    const std::string output = "/proc/Tessaric.gsb";
    choose(output);
    window.BUTERZEUGENPOLY();
    EXPECT_EQ(window._CDATEIPOLY(), "");
    EXPECT_TRUE(errorShown().starts_with(output + ": ")) << errorShown();
    // At least one character of system text must follow the path and ": ".
    EXPECT_GT(errorShown().size(), output.size() + 2);
    EXPECT_FALSE(fs::exists(output));
}

TEST_F(DataWindowTest, TheChosenFileFolderIsKeptAndTheNextDialogOpensThere)
{
    insertion::DTACALCPOLY& window = makeDataWindow();
    const std::string shapes = folder("shapes");
    const std::string path = writePolygons("shapes/area.shp", {{1, 45, 2, 46}});
    choose(path);
    window.BUTLESENSHAPE();
    EXPECT_EQ(frame::g_dirShape, shapes);
    // Yes, then a cancelled dialog. The calls are dialog, question, dialog, and the third opens in
    // the folder the first choice kept.
    script.answer(gui::BOXREPLYYES).answer(0);
    window.BUTLESENSHAPE();
    ASSERT_EQ(script.calls().size(), 3u);
    EXPECT_EQ(script.calls()[2].details.at("folder"), shapes);
    // The cancel leaves the slot holding the earlier file.
    EXPECT_EQ(window._CDATEISHAPE(), path);
}

TEST_F(DataWindowTest, EveryActionEndsWithTheFocusOnItsOwnButton)
{
    // Shell and window are shown, so focus can be given; each button must hold the focus even
    // after its dialog has closed.
    shell->SHOW();
    insertion::DTACALCPOLY& window = makeDataWindow();
    window.SHOW();
    const std::string shape = writePolygons("area.shp", {{1, 45, 2, 46}});
    choose(kFrenchGrid);
    window.BUTLESENNTV2();
    EXPECT_EQ(win::GetFocus(), window.OCCBUTLESENNTV2.HANDLE());
    choose(shape);
    window.BUTLESENSHAPE();
    EXPECT_EQ(win::GetFocus(), window.OCCBUTLESENSHAPE.HANDLE());
    choose(file("out.gsb"));
    window.BUTERZEUGENPOLY();
    EXPECT_EQ(win::GetFocus(), window.OCCBUTERZEUGENPOLY.HANDLE());
}

} // namespace
