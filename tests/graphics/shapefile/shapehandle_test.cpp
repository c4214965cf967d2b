// The shapefile registry of a drawing context and the context's shapefile
// methods: names in any letter case, a name keeping its first file, closing,
// the answers for names that are not registered, which methods make the
// registry, the files closed with the context, independent contexts, the
// views' open-paint-close sequence and the one-call painting.
#include "graphics/context/graphics.h"
#include "graphics/shapefile/shapehandle.h"
#include "graphics/windows/gmemory.h"
#include "kit_canvas.h"
#include "shapefile_writer.h"
#include "temp_dir.h"
#include "win/test/gdi_recorder.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using graphics::GMEMORY;
using graphics::GRAPHICS;
using graphics::ShapeBox;
using graphics::ShapeCoordinates;
using testsupport::Shapefile;
using testsupport::ShpPoint;
using testsupport::ShpRecord;
namespace shape = testsupport::shape;
namespace fs = std::filesystem;

namespace shapehandle_test {

// `records` squares of size 10 side by side, record numbers from 1.
Shapefile squares(int records)
{
    // Each record is a closed five-point ring starting and ending at (x, 0). Squares sit 20 apart,
    // so record 2 spans x 20 to 30; the box test further down checks exactly that.
    Shapefile file;
    file.shapeType = shape::Polygon;
    for (int i = 0; i < records; ++i) {
        const double x = 20.0 * i;
        file.records.push_back({shape::Polygon, {{{x, 0}, {x, 10}, {x + 10, 10}, {x + 10, 0}, {x, 0}}}});
    }
    return file;
}

// The temporary directory must stay declared before the three paths, because members are
// initialised in declaration order and the paths are built from dir.path(). The files are written
// in the constructor body, which runs after every member exists.
struct Files {
    Files()
    {
        // The record counts 3, 5 and 1 differ on purpose, so that recordCount shows which file a
        // name currently points to.
        testsupport::writeShapefile(three, squares(3));
        testsupport::writeShapefile(five, squares(5));
        testsupport::writeShapefile(one, squares(1));
    }
    testsupport::TempDir dir;
    const fs::path three = dir.path() / "three.shp";
    const fs::path five = dir.path() / "five.shp";
    const fs::path one = dir.path() / "one.shp";
};

// A 120 by 40 canvas with a drawing context g and a device whose memory DC the GDI recorder and
// pictureOf inspect.
struct Memory : testsupport::MemoryCanvas {
    Memory()
        : MemoryCanvas(120, 40)
    { }
};

// Returns the record count that GETSHAPEFILEBOX reports for a name. The starting value 99 shows up
// if the call leaves the count untouched, while an unregistered name is expected to give 0.
uint32_t recordCount(GRAPHICS& g, const std::string& name)
{
    uint32_t count = 99;
    std::optional<ShapeBox> box;
    g.GETSHAPEFILEBOX(name, count, box);
    return count;
}

// How many of the process's file descriptors are open on the file.
int openDescriptorsOn(const fs::path& file)
{
    int count = 0;
    // Each entry in /proc/self/fd is a symlink to whatever that descriptor has open, so this check
    // only works on Linux.
    for (const fs::directory_entry& fd : fs::directory_iterator("/proc/self/fd")) {
        // The non-throwing overload is used because a descriptor can close while the loop runs. On
        // error the result is an empty path, which never equals the file, so it is not counted.
        std::error_code error;
        if (fs::read_symlink(fd.path(), error) == file)
            ++count;
    }
    return count;
}

TEST(ShapeRegistry, NamesAreUpperCaseAndAnyLetterCaseFindsThem)
{
    Files files;
    Memory m;
    // The path is padded with blanks, and the file still opens with 3 records, so the registry
    // trims the path. The name itself is stored upper-cased.
    m.g.SETSHAPEFILEOBJECT("Flaechen", "  " + files.three.string() + "  ");
    ASSERT_TRUE(m.g._OSHAPEHANDLE);
    EXPECT_EQ(m.g._OSHAPEHANDLE->names(), std::vector<std::string>{"FLAECHEN"});
    for (const char* name : {"FLAECHEN", "flaechen", "fLaEcHeN"})
        EXPECT_EQ(recordCount(m.g, name), 3u) << name;
    // Lookups match the whole name only: neither a prefix nor a longer name finds FLAECHEN.
    EXPECT_EQ(recordCount(m.g, "FLAECHE"), 0u);
    EXPECT_EQ(recordCount(m.g, "FLAECHEN2"), 0u);
    // Closing also ignores letter case. The registry object survives with size 0 instead of
    // becoming null.
    m.g.SETSHAPEFILECLOSE("flaechen");
    EXPECT_EQ(recordCount(m.g, "FLAECHEN"), 0u);
    EXPECT_EQ(m.g._OSHAPEHANDLE->size(), 0u);
}

TEST(ShapeRegistry, ANameKeepsItsFirstFileUntilItIsClosed)
{
    Files files;
    Memory m;
    // The second open uses the same name in another case, so it is ignored. The name still gives 3
    // records, and only one entry exists.
    m.g.SETSHAPEFILEOBJECT("a", files.three.string()).SETSHAPEFILEOBJECT("A", files.five.string());
    EXPECT_EQ(recordCount(m.g, "a"), 3u);
    EXPECT_EQ(m.g._OSHAPEHANDLE->size(), 1u);
    // Once the name is closed it is free again, so the five-record file can take it.
    m.g.SETSHAPEFILECLOSE("a").SETSHAPEFILEOBJECT("A", files.five.string());
    EXPECT_EQ(recordCount(m.g, "a"), 5u);
}

TEST(ShapeRegistry, ClosingOneNameLeavesTheOthersInTheirOrder)
{
    Files files;
    Memory m;
    m.g.SETSHAPEFILEOBJECT("one", files.one.string())
        .SETSHAPEFILEOBJECT("three", files.three.string())
        .SETSHAPEFILEOBJECT("five", files.five.string());
    // Closing an unknown name changes nothing, and the names stay in registration order.
    m.g.SETSHAPEFILECLOSE("nobody");
    EXPECT_EQ(m.g._OSHAPEHANDLE->names(), (std::vector<std::string>{"ONE", "THREE", "FIVE"}));
    m.g.SETSHAPEFILECLOSE("one");
    EXPECT_EQ(m.g._OSHAPEHANDLE->names(), (std::vector<std::string>{"THREE", "FIVE"}));
    EXPECT_EQ(recordCount(m.g, "three"), 3u);
    EXPECT_EQ(recordCount(m.g, "five"), 5u);
    EXPECT_EQ(recordCount(m.g, "one"), 0u);
}

TEST(ShapeRegistry, FilesThatCannotBeReadLeaveTheNameUnregistered)
{
    Files files;
    const fs::path notShape = files.dir.path() / "text.shp";
    // A text file with a .shp extension stands for a file that exists but cannot be read as a
    // shapefile.
    std::ofstream(notShape) << "no shapefile";
    // The three failures checked are a missing file, unreadable content and a directory.
    for (const fs::path& path : {files.dir.path() / "missing.shp", notShape, files.dir.path()}) {
        Memory m;
        win::test::GdiRecorder recorder(m.device.GETMEMORYDC());
        // The views' sequence: nothing is drawn and nothing is reported.
        m.g.SETSHAPEFILEOBJECT("FLAECHEN", path.string())
            .SETSHAPESELECTBOX("FLAECHEN", 0, 0, 10, 10)
            .SETSHAPESELECTAREA("FLAECHEN", 0, 20, 120, 20)
            .PAINTSHAPEFIGURES("FLAECHEN")
            .SETSHAPEFILECLOSE("FLAECHEN");
        // The failed open still creates the registry, but it stays empty.
        EXPECT_EQ(m.g._OSHAPEHANDLE->size(), 0u) << path;
        EXPECT_TRUE(recorder.calls().empty()) << path;
        // A failed open must not leave a descriptor open on the path.
        EXPECT_EQ(openDescriptorsOn(path), 0) << path;
    }
}

TEST(ShapeRegistry, QueriesForAnUnregisteredNameAnswerNoAndLeaveTheOtherOutputs)
{
    Memory m;
    // The caller's box and count hold recognisable values, so the test can tell whether the query
    // overwrote them.
    const ShapeBox callersBox{{1, 2}, {3, 4}};
    std::optional<ShapeBox> box = callersBox;
    uint32_t count = 7;
    m.g.GETSHAPEFILEBOX("NOBODY", count, box);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(box, callersBox);

    using Query = std::function<void(int32_t & number, int32_t & type, std::optional<ShapeBox> & box,
        int32_t & parts, std::optional<ShapeCoordinates> & coordinates)>;
    const Query queries[] = {
        [&](int32_t& n, int32_t& t, std::optional<ShapeBox>& b, int32_t& p,
            std::optional<ShapeCoordinates>&) { m.g.GETSHAPEFIGBOXREC("NOBODY", 1, n, t, b, p); },
        [&](int32_t& n, int32_t& t, std::optional<ShapeBox>& b, int32_t& p,
            std::optional<ShapeCoordinates>&) { m.g.GETSHAPEFIGBOXID("NOBODY", 1, n, t, b, p); },
        [&](int32_t& n, int32_t& t, std::optional<ShapeBox>&, int32_t&, std::optional<ShapeCoordinates>& c) {
            m.g.GETSHAPEFIGCOORDREC("NOBODY", 1, n, t, c);
        },
        [&](int32_t& n, int32_t& t, std::optional<ShapeBox>&, int32_t&, std::optional<ShapeCoordinates>& c) {
            m.g.GETSHAPEFIGCOORDID("NOBODY", 1, n, t, c);
        },
    };
    for (const Query& query : queries) {
        // Sentinel values: for an unregistered name only type is set, to -1. number, parts, the
        // box and the coordinates must keep what the caller passed in.
        int32_t number = 11, type = 5, parts = 13;
        std::optional<ShapeBox> figureBox = callersBox;
        std::optional<ShapeCoordinates> coordinates = ShapeCoordinates(graphics::ShapePoint{8, 9});
        query(number, type, figureBox, parts, coordinates);
        EXPECT_EQ(type, -1);
        EXPECT_EQ(number, 11);
        EXPECT_EQ(parts, 13);
        EXPECT_EQ(figureBox, callersBox);
        EXPECT_TRUE(coordinates.has_value());
    }
}

TEST(ShapeRegistry, TheRequestsReachTheFileWithTheirArguments)
{
    Files files;
    Memory m;
    m.g.SETSHAPEFILEOBJECT("tessaric", files.three.string());
    int32_t number = 0, type = 0, parts = 0, position = 0;
    std::optional<ShapeBox> box;
    // Record 2 is the second square. Type 5 is the shapefile polygon type, and each square has a
    // single part.
    m.g.GETSHAPEFIGBOXREC("TESSARIC", 2, number, type, box, parts);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(type, 5);
    EXPECT_EQ(parts, 1);
    EXPECT_EQ(box, (ShapeBox{{20, 0}, {30, 10}}));
    // The records are numbered from 1 in file order, so the figure with number 3 is at position 3:
    // the third square, x 40 to 50.
    m.g.GETSHAPEFIGBOXID("TESSARIC", 3, position, type, box, parts);
    EXPECT_EQ(position, 3);
    EXPECT_EQ(box, (ShapeBox{{40, 0}, {50, 10}}));
    std::optional<ShapeCoordinates> coordinates;
    m.g.GETSHAPEFIGCOORDREC("TESSARIC", 1, number, type, coordinates);
    ASSERT_TRUE(coordinates);
    const auto& partsOfFirst = std::get<std::vector<graphics::ShapePart>>(*coordinates);
    ASSERT_EQ(partsOfFirst.size(), 1u);
    // The first square's ring is (0,0), (0,10), (10,10), …, so index 2 is (10,10).
    EXPECT_EQ(partsOfFirst[0].at(2), (graphics::ShapePoint{10, 10}));
    // There are only 3 records, so number 9 is not found and type becomes -1.
    m.g.GETSHAPEFIGCOORDID("TESSARIC", 9, position, type, coordinates);
    EXPECT_EQ(type, -1);

    // Settings reach the file; without an invert flag the list names the
    // records to draw.
    graphics::SHAPEFILE* file = m.g._OSHAPEHANDLE->file("tessaric");
    ASSERT_TRUE(file);
    m.g.SETSHAPESELECTBOX("tessaric", 1, 2, 3, 4).SETSHAPESELECTAREA("tessaric", 5, 6, 7, 8);
    // The invert flag is left out here, so the list names the records to draw, as
    // extractionInverted false confirms.
    m.g.SETSHAPEEXTRACTREC("tessaric", {2}).SETSHAPECOLORARRAY("tessaric", std::vector<int32_t>{42});
    EXPECT_EQ(file->viewBox, (ShapeBox{{1, 2}, {3, 4}}));
    EXPECT_EQ((std::array{file->targetX, file->targetY, file->targetWidth, file->targetHeight}),
        (std::array{5.0, 6.0, 7.0, 8.0}));
    EXPECT_TRUE(file->extractionOn);
    EXPECT_FALSE(file->extractionInverted);
    EXPECT_EQ(file->extractionList, std::vector<int32_t>{2});
    EXPECT_EQ(file->colourArray, std::vector<int32_t>{42});
    m.g.SETSHAPEUNSELECTBOX("tessaric").SETSHAPEUNSELECTAREA("tessaric").SETSHAPEUNEXTRACTREC("tessaric");
    // Each unselect call clears its own flag on the file.
    EXPECT_FALSE(file->viewBoxSet || file->areaSet || file->extractionOn);
}

TEST(ShapeRegistry, OnlyTheRequestsThatNeedTheRegistryMakeIt)
{
    struct Case {
        const char* name;
        std::function<void(GRAPHICS&)> call;
        bool makes;
    };
    uint32_t count = 0;
    int32_t n = 0, t = 0, p = 0;
    std::optional<ShapeBox> box;
    std::optional<ShapeCoordinates> coordinates;
    // The queries, the opening, the select calls and the colour calls create the registry on first
    // use. Closing, painting, unselecting and extraction on an absent registry leave it null.
    const Case cases[] = {
        {"close", [](GRAPHICS& g) { g.SETSHAPEFILECLOSE("X"); }, false},
        {"paint", [](GRAPHICS& g) { g.PAINTSHAPEFIGURES("X"); }, false},
        {"unselect box", [](GRAPHICS& g) { g.SETSHAPEUNSELECTBOX("X"); }, false},
        {"unselect area", [](GRAPHICS& g) { g.SETSHAPEUNSELECTAREA("X"); }, false},
        {"extract", [](GRAPHICS& g) { g.SETSHAPEEXTRACTREC("X", {1}, true); }, false},
        {"unextract", [](GRAPHICS& g) { g.SETSHAPEUNEXTRACTREC("X"); }, false},
        {"open", [](GRAPHICS& g) { g.SETSHAPEFILEOBJECT("X", "/nowhere.shp"); }, true},
        {"file box", [&](GRAPHICS& g) { g.GETSHAPEFILEBOX("X", count, box); }, true},
        {"figure box", [&](GRAPHICS& g) { g.GETSHAPEFIGBOXREC("X", 1, n, t, box, p); }, true},
        {"figure box by number", [&](GRAPHICS& g) { g.GETSHAPEFIGBOXID("X", 1, n, t, box, p); }, true},
        {"coordinates", [&](GRAPHICS& g) { g.GETSHAPEFIGCOORDREC("X", 1, n, t, coordinates); }, true},
        {"coordinates by number", [&](GRAPHICS& g) { g.GETSHAPEFIGCOORDID("X", 1, n, t, coordinates); },
            true},
        {"select box", [](GRAPHICS& g) { g.SETSHAPESELECTBOX("X", 0, 0, 1, 1); }, true},
        {"select area", [](GRAPHICS& g) { g.SETSHAPESELECTAREA("X", 0, 0, 1, 1); }, true},
        {"normal", [](GRAPHICS& g) { g.SETSHAPECOLORNORMAL("X"); }, true},
        {"outlines", [](GRAPHICS& g) { g.SETSHAPECOLORTRANS("X"); }, true},
        {"random", [](GRAPHICS& g) { g.SETSHAPECOLORRANDOM("X"); }, true},
        {"array", [](GRAPHICS& g) { g.SETSHAPECOLORARRAY("X", std::nullopt); }, true},
    };
    for (const Case& c : cases) {
        Memory m;
        c.call(m.g);
        // Every case uses a new context, so no registry is left over from an earlier case.
        EXPECT_EQ(m.g._OSHAPEHANDLE != nullptr, c.makes) << c.name;
    }
}

TEST(ShapeRegistry, DestroyingTheContextClosesEveryFile)
{
    Files files;
    Memory m;
    m.g.SETSHAPEFILEOBJECT("one", files.one.string()).SETSHAPEFILEOBJECT("three", files.three.string());
    // Exactly one descriptor per open file, which shows the file is held open while it is
    // registered.
    EXPECT_EQ(openDescriptorsOn(files.one), 1);
    EXPECT_EQ(openDescriptorsOn(files.three), 1);
    // DESTROY drops the registry and, with it, every descriptor on the registered files.
    m.g.DESTROY();
    EXPECT_FALSE(m.g._OSHAPEHANDLE);
    EXPECT_EQ(openDescriptorsOn(files.one), 0);
    EXPECT_EQ(openDescriptorsOn(files.three), 0);
}

TEST(ShapeRegistry, TheSameNameInTwoContextsNamesTwoFiles)
{
    Files files;
    Memory window, printer;
    window.g.SETSHAPEFILEOBJECT("POLYGUELT", files.three.string());
    // The printer context registers the same name, but a different file, in its own registry.
    printer.g.SETSHAPEFILEOBJECT("POLYGUELT", files.five.string());
    window.g.SETSHAPEFILECLOSE("POLYGUELT");
    EXPECT_EQ(recordCount(window.g, "POLYGUELT"), 0u);
    EXPECT_EQ(recordCount(printer.g, "POLYGUELT"), 5u);
    // Each file records the context that opened it.
    EXPECT_EQ(printer.g._OSHAPEHANDLE->file("POLYGUELT")->graphics(), &printer.g);
}

TEST(ShapeRegistry, EveryOpeningStartsFromTheFilesDefaultSettings)
{
    Files files;
    Memory m;
    // A fill colour set on the context beforehand does not make reopened files filled: the pixel
    // check below still finds white.
    m.g.SETFILLCOLOR(10);
    m.g.SETSHAPEFILEOBJECT("FLAECHEN", files.three.string())
        .SETSHAPECOLORNORMAL("FLAECHEN")
        .SETSHAPESELECTBOX("FLAECHEN", 0, 0, 5, 5)
        .SETSHAPEEXTRACTREC("FLAECHEN", {1}, false)
        .SETSHAPEFILECLOSE("FLAECHEN");
    win::test::GdiRecorder recorder(m.device.GETMEMORYDC());
    // The reopened file paints all 3 squares as outlines. The earlier normal colouring, view box
    // and extraction of record 1 are all gone.
    m.g.SETSHAPEFILEOBJECT("FLAECHEN", files.three.string()).PAINTSHAPEFIGURES("FLAECHEN");
    // All three, unfiltered, as outlines: the first square's inside, world
    // (5, 5), stays white.
    EXPECT_EQ(recorder.calls("Polygon").size(), 3u);
    const QImage picture = testsupport::pictureOf(m.device.GETMEMORYDC());
    // Pixel (12, 20) lies inside the first square, at world (5, 5) per the comment above, so it
    // stays white because nothing was filled.
    EXPECT_EQ(testsupport::kitPixel(picture, 12, 20), 0xFFFFFFu);
}

TEST(ShapeRegistry, PaintingInOneCallKeepsTheFileOpenAndTheMarkerKind)
{
    Files files;
    const fs::path points = files.dir.path() / "points.shp";
    Shapefile content;
    content.shapeType = shape::Point;
    // Two point records, at the world corners (0, 0) and (50, 20).
    content.records = {{shape::Point, {{{0, 0}}}}, {shape::Point, {{{50, 20}}}}};
    testsupport::writeShapefile(points, content);
    struct Case {
        int pointMode;
        size_t pixels;
    };
    // Point mode 1 draws one pixel per point (2 in total). Modes 2 and 3 draw five per point (10
    // in total).
    for (const Case c : {Case{1, 2}, Case{2, 10}, Case{3, 10}}) {
        Memory m;
        // The marker surface is set before painting, so the test can check that the one-call
        // painting leaves it at 4.
        m.g.SETMARKERSURFACE(4);
        win::test::GdiRecorder recorder(m.device.GETMEMORYDC());
        m.g.PAINTSHAPECANVAS(points.string(), false, c.pointMode);
        EXPECT_EQ(recorder.calls("SetPixelV").size(), c.pixels) << c.pointMode;
        EXPECT_EQ(m.g.attributes._NMARKERSURF, 4);
        // Registered under its path, whose letter case does not matter.
        const graphics::SHAPEFILE* file = m.g._OSHAPEHANDLE->file(points.string());
        ASSERT_TRUE(file);
        EXPECT_EQ(file->path(), points.string());
        // Without the random flag the file keeps its own colours and is not filled. Passing true,
        // as below, switches it to random colours.
        EXPECT_EQ(file->colourMode, graphics::ShapeColourMode::Own);
        EXPECT_EQ(file->fillFlag, 0);
    }
    Memory m;
    m.g.PAINTSHAPECANVAS(points.string(), true);
    EXPECT_EQ(m.g._OSHAPEHANDLE->file(points.string())->colourMode, graphics::ShapeColourMode::Random);
}

} // namespace shapehandle_test
