// The metafile device: its file, frame, size and description as INIT makes
// them, a file that is there only once the device is destroyed, a failed
// file that records nothing, and the evidence of programs we did not
// write: printemf lists the records, emf2svg and rsvg-convert draw the file
// as the memory device draws the same picture.
#include "graphics/windows/genhmetafile.h"
#include "graphics/windows/gmemory.h"
#include "kit_canvas.h"
#include "picture_files.h"
#include "picture_mixes.h"
#include "rt/system.h"
#include "skip_or_fail.h"
#include "temp_dir.h"

#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using graphics::GENHMETAFILE;
using graphics::GRAPHICS;
using picturetest::dword;
using picturetest::fileBytes;
namespace fs = std::filesystem;

// Filled shapes and thick lines, so that the pictures have something to
// compare; the text only where no pixels are compared.
void paintSample(GRAPHICS& g, bool text)
{
    g.SETBACKGROUNDCOLOR(15).PAINTERASECANVAS();
    g.SETFILLCOLOR(12).SETLINECOLOR(9).SETLINEWIDTH(4);
    g.PAINTRECTANGLE(20, 20, 120, 60, 1);
    g.SETFILLCOLOR(10).PAINTELLIPSE(250, 80, 60, 40, 1);
    g.SETLINEWIDTH(6).PAINTLINEGROUP({{20, 150}, {150, 170}, {300, 150}});
    if (text)
        g.PAINTSTRING(30, 100, "Plotwerk");
}

struct SampleMetafile : GENHMETAFILE {
    explicit SampleMetafile(const Init& init, bool text = true)
        : GENHMETAFILE(init)
        , m_text(text)
    { }
    void PAINT() override { paintSample(*drawingContext(), m_text); }
    bool m_text;
};

struct SampleMemory : graphics::GMEMORY {
    using GMEMORY::GMEMORY;
    void PAINT() override { paintSample(*drawingContext(), false); }
};

// The header's fields of a written file.
struct Header {
    std::vector<int32_t> bounds;
    std::vector<int32_t> frame;
    std::string description; // UTF-16 read as Latin-1, NULs included
};

Header headerOf(const fs::path& file)
{
    const std::string bytes = fileBytes(file);
    Header header;
    if (bytes.size() < 108 || dword(bytes, 0) != 1)
        return header;
    for (size_t i = 0; i < 4; ++i) {
        header.bounds.push_back(static_cast<int32_t>(dword(bytes, 8 + 4 * i)));
        header.frame.push_back(static_cast<int32_t>(dword(bytes, 24 + 4 * i)));
    }
    const uint32_t count = dword(bytes, 60);
    const uint32_t offset = dword(bytes, 64);
    for (uint32_t i = 0; i < count; ++i)
        header.description += bytes.at(offset + 2 * i);
    return header;
}

int screenCaps(int index)
{
    const win::HDC screen = win::GetDC(nullptr);
    const int value = win::GetDeviceCaps(screen, index);
    win::ReleaseDC(nullptr, screen);
    return value;
}

TEST(MetafileDevice, TheDescriptionIsApplicationAndTitle)
{
    struct Case {
        std::string description;
        std::string expected;
    };
    using namespace std::string_literals;
    const Case cases[] = {
        {"Enhanced Meta File", "Plotwerk\0Enhanced Meta File\0\0"s},
        {"Grid;Validity", "Plotwerk / Grid\0Validity\0\0"s},
        // Split at the first semicolon; the second stays in the title.
        {"Grid;Validity;Areas", "Plotwerk / Grid\0Validity;Areas\0\0"s},
        {";Title", "Plotwerk / \0Title\0\0"s},
        {"", "Plotwerk\0\0\0"s},
    };
    for (const Case& each : cases)
        EXPECT_EQ(graphics::enhMetaFileDescription(each.description), each.expected) << each.description;
}

TEST(MetafileDevice, MillimetresBecomeScreenPixelsOrNinetySixDotsPerInch)
{
    struct Case {
        double millimetres;
        int pixels;
        int deviceMillimetres;
        int32_t expected;
    };
    const Case cases[] = {
        {100, 800, 212, 377},
        {50, 1000, 250, 200},
        // A screen that tells no size (offscreen, virtual displays).
        {100, 1920, 0, 378},
        {100, 0, 0, 378},
        {0, 800, 212, 0},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(
            graphics::screenPixelsOf(each.millimetres, each.pixels, each.deviceMillimetres), each.expected)
            << each.millimetres << " mm on " << each.pixels << " px over " << each.deviceMillimetres << " mm";
    }
}

TEST(MetafileDevice, ASizeInMillimetresGivesTheFrameAndTheScreenPixels)
{
    testsupport::TempDir dir;
    const fs::path file = dir.path() / "sized.emf";
    {
        const auto device
            = GENHMETAFILE::make<SampleMetafile>(file.string(), 100, 50, std::string("Grid;Validity"), false);
        EXPECT_EQ(device->deviceType(), graphics::kMetafileDevice);
        EXPECT_EQ(device->canvasSize().width,
            graphics::screenPixelsOf(100, screenCaps(win::HORZRES), screenCaps(win::HORZSIZE)));
        EXPECT_EQ(device->canvasSize().height,
            graphics::screenPixelsOf(50, screenCaps(win::VERTRES), screenCaps(win::VERTSIZE)));
        device->PAINTNEW();
    }
    const Header header = headerOf(file);
    EXPECT_EQ(header.frame, (std::vector<int32_t>{0, 0, 10000, 5000}));
    EXPECT_EQ(header.description, std::string("Plotwerk / Grid\0Validity\0\0", 26));
}

TEST(MetafileDevice, WithoutBothSizesTheAreaIs500PixelsAndTheFrameWhatWasDrawn)
{
    testsupport::TempDir dir;
    const fs::path file = dir.path() / "unsized.emf";
    {
        const auto device = GENHMETAFILE::make<SampleMetafile>(file.string(), 100, 0, std::nullopt, false);
        EXPECT_EQ(device->CANVASAREA().origin.x, 0);
        EXPECT_EQ(device->CANVASAREA().origin.y, 0);
        EXPECT_EQ(device->CANVASAREA().size.width, 500);
        EXPECT_EQ(device->CANVASAREA().size.height, 500);
        device->PAINTNEW();
    }
    const Header header = headerOf(file);
    // The erased canvas covers the whole area.
    EXPECT_EQ(header.bounds, (std::vector<int32_t>{0, 0, 499, 499}));
    const double perPixel
        = 100.0 / graphics::screenPixelsOf(1000, screenCaps(win::HORZRES), screenCaps(win::HORZSIZE)) * 1000;
    ASSERT_EQ(header.frame.size(), 4u);
    EXPECT_NEAR(header.frame[2], 500 * perPixel, 0.01 * 500 * perPixel);
    EXPECT_EQ(header.description, std::string("Plotwerk\0Enhanced Meta File\0\0", 29));
}

TEST(MetafileDevice, AHugeSizeRecordsWithoutAPictureOfThatSize)
{
    // 20 metres square: far more pixels than any bitmap could hold, and none
    // is needed: the metafile records the figures.
    testsupport::TempDir dir;
    const fs::path file = dir.path() / "huge.emf";
    {
        const auto device
            = GENHMETAFILE::make<SampleMetafile>(file.string(), 20000, 20000, std::nullopt, false);
        EXPECT_GT(device->canvasSize().width, 50000);
        ASSERT_NE(device->metafileDC(), nullptr);
        device->PAINTNEW();
        device->DESTROY();
        EXPECT_TRUE(device->written());
    }
    const Header header = headerOf(file);
    EXPECT_EQ(header.frame, (std::vector<int32_t>{0, 0, 2000000, 2000000}));
}

TEST(MetafileDevice, NoArgumentsRecordIntoPlotwerkEmfInTheProgramFolder)
{
    const fs::path file = rt::WorkDir() + "plotwerk.emf";
    ASSERT_FALSE(rt::WorkDir().empty());
    // A file of an earlier run is kept aside and put back.
    const bool existed = fs::exists(file);
    const std::string before = existed ? fileBytes(file) : std::string();
    {
        const auto device = GENHMETAFILE::make();
        EXPECT_EQ(device->file(), file.string());
        EXPECT_EQ(device->canvasSize().width, 500);
        EXPECT_EQ(device->canvasSize().height, 500);
        device->drawingContext()->SETFILLCOLOR(12).PAINTRECTANGLE(10, 10, 100, 50, 1);
    }
    const Header header = headerOf(file);
    EXPECT_EQ(header.description, std::string("Plotwerk\0Enhanced Meta File\0\0", 29));
    ASSERT_EQ(header.frame.size(), 4u);
    EXPECT_NE(header.frame, (std::vector<int32_t>{0, 0, 0, 0}));
    if (existed)
        std::ofstream(file, std::ios::binary) << before;
    else
        fs::remove(file);
}

TEST(MetafileDevice, TheFileIsCompleteOnlyAfterDestroy)
{
    testsupport::TempDir dir;
    const fs::path file = dir.path() / "late.emf";
    const fs::path older = dir.path() / "older.emf";
    std::ofstream(older) << "old";
    {
        const auto device = GENHMETAFILE::make<SampleMetafile>(file.string(), 100, 50);
        EXPECT_FALSE(fs::exists(file));
        const auto over = GENHMETAFILE::make<SampleMetafile>(older.string(), 100, 50);
        EXPECT_EQ(fileBytes(older), "old");
        device->AXIT();
        EXPECT_TRUE(device->written());
        EXPECT_EQ(device->metafileDC(), nullptr);
        EXPECT_EQ(device->drawingContext(), nullptr);
        EXPECT_EQ(headerOf(file).frame, (std::vector<int32_t>{0, 0, 10000, 5000}));
        const std::string whole = fileBytes(file);
        device->DESTROY();
        EXPECT_EQ(fileBytes(file), whole) << "a second DESTROY finds nothing to close";
        // `over` closes as it goes out of scope.
    }
    EXPECT_EQ(headerOf(older).frame, (std::vector<int32_t>{0, 0, 10000, 5000}));
}

TEST(MetafileDevice, AFileThatCannotBeCreatedRecordsNothingAndLeavesNoFile)
{
    testsupport::TempDir dir;
    struct Case {
        const char* name;
        fs::path file;
    };
    const Case cases[] = {
        {"a missing folder", dir.path() / "missing" / "a.emf"},
        {"a read-only folder", "/proc/tessaric-test.emf"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto device
            = GENHMETAFILE::make<SampleMetafile>(each.file.string(), 100, 50, std::nullopt, false);
        EXPECT_EQ(device->metafileDC(), nullptr);
        EXPECT_EQ(device->deviceType(), graphics::kMetafileDevice);
        ASSERT_NE(device->drawingContext(), nullptr);
        device->PAINTNEW();
        device->DESTROY();
        device->DESTROY();
        EXPECT_FALSE(device->written());
        EXPECT_FALSE(fs::exists(each.file));
    }
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

// printemf's listing: the record names (the lines "*NAME*") and the header's
// fields.
struct Listing {
    std::vector<std::string> records;
    std::string text;
};

Listing printemfListing(const QString& printemf, const fs::path& file)
{
    const picturetest::ToolRun run = picturetest::runTool(printemf, {QString::fromStdString(file.string())});
    Listing listing;
    listing.text = run.out.toStdString();
    static const QRegularExpression name(
        QStringLiteral("^\\*([A-Z0-9]+)\\*$"), QRegularExpression::MultilineOption);
    for (auto match = name.globalMatch(QString::fromUtf8(run.out)); match.hasNext();)
        listing.records.push_back(match.next().captured(1).toStdString());
    return listing;
}

TEST(MetafileDevice, PrintemfListsTheHeaderAndTheRecords)
{
    const std::optional<QString> printemf = picturetest::toolPath("printemf");
    if (!printemf)
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("printemf (Debian printemf)");
    testsupport::TempDir dir;
    const fs::path file = dir.path() / "listed.emf";
    {
        const auto device
            = GENHMETAFILE::make<SampleMetafile>(file.string(), 100, 50, std::string("Grid;Validity"));
    }
    const Listing listing = printemfListing(*printemf, file);
    ASSERT_FALSE(listing.records.empty()) << listing.text;
    EXPECT_EQ(listing.records.front(), "HEADER");
    EXPECT_EQ(listing.records.back(), "EOF");
    // printemf shows the frame as written, right and bottom included.
    EXPECT_NE(listing.text.find("rclFrame\t\t: (0, 0) - (10000, 5000)"), std::string::npos) << listing.text;
    EXPECT_NE(listing.text.find("\t\tPlotwerk / Grid\n\t\tValidity\n"), std::string::npos) << listing.text;
    for (const char* expected : {"CREATEPEN", "EXTCREATEPEN", "CREATEBRUSHINDIRECT", "SELECTOBJECT",
             "DELETEOBJECT", "RECTANGLE", "ELLIPSE", "POLYLINE16", "EXTCREATEFONTINDIRECTW", "EXTTEXTOUTW"}) {
        EXPECT_NE(std::find(listing.records.begin(), listing.records.end(), expected), listing.records.end())
            << expected;
    }
    // libEMF knows no blits and clip regions: it warns of them and lists the
    // rest. The rectangle comes before the ellipse before the lines, as
    // painted.
    const auto at = [&](const char* record) {
        return std::find(listing.records.begin(), listing.records.end(), record) - listing.records.begin();
    };
    EXPECT_LT(at("RECTANGLE"), at("ELLIPSE"));
    EXPECT_LT(at("ELLIPSE"), at("POLYLINE16"));
    EXPECT_NE(listing.text.find("Plotwerk\n"), std::string::npos) << "the text's string";
}

TEST(MetafileDevice, TheFileHoldsThePaintOfTheMakerUnlessItWasToldNotToPaint)
{
    const std::optional<QString> printemf = picturetest::toolPath("printemf");
    if (!printemf)
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("printemf (Debian printemf)");
    testsupport::TempDir dir;
    const fs::path painted = dir.path() / "painted.emf";
    const fs::path unpainted = dir.path() / "unpainted.emf";
    {
        const auto device = GENHMETAFILE::make<SampleMetafile>(painted.string(), 100, 50);
        const auto other
            = GENHMETAFILE::make<SampleMetafile>(unpainted.string(), 100, 50, std::nullopt, false);
    }
    const auto has = [](const Listing& listing, const char* record) {
        return std::find(listing.records.begin(), listing.records.end(), record) != listing.records.end();
    };
    const Listing listing = printemfListing(*printemf, painted);
    for (const char* record : {"HEADER", "RECTANGLE", "ELLIPSE", "POLYLINE16", "EXTTEXTOUTW", "EOF"})
        EXPECT_TRUE(has(listing, record)) << record << "\n" << listing.text;
    const Listing empty = printemfListing(*printemf, unpainted);
    EXPECT_TRUE(has(empty, "HEADER")) << empty.text;
    EXPECT_TRUE(has(empty, "EOF")) << empty.text;
    for (const char* record : {"RECTANGLE", "ELLIPSE", "POLYLINE16", "EXTTEXTOUTW"})
        EXPECT_FALSE(has(empty, record)) << record << "\n" << empty.text;
}

TEST(MetafileDevice, Emf2svgAndRsvgDrawTheFileAsTheMemoryDeviceDrawsThePicture)
{
    const std::optional<QString> emf2svg = picturetest::toolPath("emf2svg-conv");
    const std::optional<QString> rsvg = picturetest::toolPath("rsvg-convert");
    if (!emf2svg || !rsvg)
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("emf2svg-conv (Debian emf2svg) and rsvg-convert (librsvg2-bin)");
    testsupport::TempDir dir;
    const fs::path file = dir.path() / "compared.emf";
    gui::DIMENSION size{};
    {
        const auto device
            = GENHMETAFILE::make<SampleMetafile>(file.string(), 100, 50, std::nullopt, true, false);
        size = device->canvasSize();
    }
    const QString svg = QString::fromStdString((dir.path() / "compared.svg").string());
    const QString png = QString::fromStdString((dir.path() / "compared.png").string());
    ASSERT_EQ(
        picturetest::runTool(*emf2svg, {"-i", QString::fromStdString(file.string()), "-o", svg}).exitCode, 0);
    ASSERT_EQ(picturetest::runTool(*rsvg, {svg, "-o", png}).exitCode, 0);
    const QImage converted = QImage(png).convertToFormat(QImage::Format_RGB32);
    // emf2svg makes the picture as wide as the inclusive bounds' right minus
    // left: one pixel less than the erased canvas.
    ASSERT_EQ(converted.width(), size.width - 1);
    ASSERT_EQ(converted.height(), size.height - 1);
    const auto memory
        = graphics::GMEMORY::make<SampleMemory>(graphics::kNewMemoryBitmap, size.width, size.height);
    const QImage drawn
        = testsupport::pictureOf(memory->GETMEMORYDC()).copy(0, 0, size.width - 1, size.height - 1);
    // The SVG renderer smooths edges and puts outlines on pixel edges: a
    // pixel may differ, but it must be a mix of colours the other picture
    // has within one pixel. A few pixels at the ends of the thick lines,
    // whose caps the two draw a little apart, may not.
    const int pixels = converted.width() * converted.height();
    EXPECT_LT(testsupport::pixelsWithoutNeighbour(converted, drawn), pixels / 1000);
    EXPECT_LT(testsupport::pixelsWithoutNeighbour(drawn, converted), pixels / 1000);
    // The fills are where they were drawn: the rectangle's and the ellipse's
    // middles.
    const auto colourAt = [&](const QImage& picture, int x, int y) {
        return picture.pixel(x, size.height - 1 - y) & 0xFFFFFF;
    };
    EXPECT_EQ(colourAt(converted, 80, 50), colourAt(drawn, 80, 50));
    EXPECT_EQ(colourAt(converted, 250, 80), colourAt(drawn, 250, 80));
}

} // namespace
