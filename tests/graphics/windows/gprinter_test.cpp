// The kit's printer device: its drawing area from percentages of the
// printable area, and kit objects printed through its drawing context into
// a PDF file, read back with poppler's tools.
#include "graphics/windows/gprinter.h"
#include "pdf_reader.h"
#include "skip_or_fail.h"
#include "temp_dir.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>

namespace {

using graphics::GPRINTER;
using graphics::GRAPHICS;

// A PDF printer whose printable area is 4800 x 6600 pixels (8 x 11 inches
// at 600 DPI), or 6600 x 4800 turned.
gui::PRINTINGDEVICE eightByEleven(const std::string& file, bool landscape = false)
{
    gui::PRINTINGDEVICE device("PDF,PDF," + file);
    device.PAPERWIDTH(2032);
    device.PAPERHEIGHT(2794);
    device.ORIENTATION(landscape ? win::DMORIENT_LANDSCAPE : win::DMORIENT_PORTRAIT);
    return device;
}

// A job of one page: a caption printed by the job, then its picture.
class PictureJob : public GPRINTER {
public:
    using Paint = std::function<void(GRAPHICS&)>;
    PictureJob(
        const gui::PRINTINGDEVICE& device, Percent x, Percent y, Percent width, Percent height, Paint paint)
        : GPRINTER("Picture", &device, x, y, width, height)
        , m_paint(std::move(paint))
    { }

    bool PRINTEREXPOSE(const gui::PRINTEREXPOSEEVENT& event) override
    {
        TEXTPRINT("Caption of the picture", {600, event.EXPOSEDAREA().size.height - 600});
        PAINTNEW();
        return false;
    }
    void PAINT() override
    {
        ++painted;
        m_paint(*_ODEVGRAPHICS);
    }
    GRAPHICS& graphics() { return *_ODEVGRAPHICS; }

    int painted = 0;

private:
    Paint m_paint;
};

TEST(GPrinter, TheDrawingAreaIsAPartOfThePrintableArea)
{
    using P = GPRINTER::Percent;
    struct Case {
        P x, y, width, height;
        bool landscape;
        gui::POINT origin;
        gui::DIMENSION size;
    };
    const std::nullopt_t none = std::nullopt;
    const Case cases[] = {
        {12.5, 20, 75, -1, false, {600, 1320}, {3600, 3600}},
        {-1, 20, 75, -1, false, {1320, 1320}, {3600, 3600}},
        {10, -5, 50, 50, false, {480, 480}, {2400, 3300}},
        {none, none, none, none, false, {0, 0}, {4800, 6600}},
        {0, 0, 0, -1, false, {0, 0}, {4800, 6600}},
        {10, 10, -1, 50, false, {480, 660}, {3300, 3300}},
        {10, 10, -1, -1, false, {480, 660}, {4800, 6600}},
        {-1, 0, 50, 50, false, {0, 0}, {2400, 3300}},
        {22, 10, 56, -1, true, {1452, 480}, {3696, 3696}},
    };
    testsupport::TempDir dir;
    for (const Case& each : cases) {
        SCOPED_TRACE(
            testing::Message() << "landscape " << each.landscape << ", expected x " << each.origin.x);
        const gui::PRINTINGDEVICE device = eightByEleven((dir.path() / "area.pdf").string(), each.landscape);
        PictureJob job(device, each.x, each.y, each.width, each.height, [](GRAPHICS&) {});
        ASSERT_TRUE(job.ISVALID());
        EXPECT_EQ(job.CANVASAREA().size,
            (each.landscape ? gui::DIMENSION{6600, 4800} : gui::DIMENSION{4800, 6600}));
        EXPECT_EQ(job.graphics().GETDEVICETYPE(), graphics::kPrinterDevice);
        EXPECT_EQ(job.graphics().area._OORIGIN, each.origin);
        EXPECT_EQ(job.graphics().area._ODIM, each.size);
    }
}

TEST(GPrinter, KitObjectsPrintIntoTheDrawingAreaAsVectorFigures)
{
    if (!testsupport::pdfToolsPresent())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("poppler-utils (pdftotext, pdfimages, pdftoppm)");
    testsupport::TempDir dir;
    const std::string file = (dir.path() / "picture.pdf").string();
    // The area: x 600, y 1320 from the bottom, 3600 x 3600, so device rows
    // 1680 to 5279 from the top.
    PictureJob job(eightByEleven(file), 12.5, 20, 75, -1, [](GRAPHICS& g) {
        g.SETBACKGROUNDCOLOR(15);
        g.PAINTFRAMECANVAS();
        g.SETFILLCOLOR(4);
        // Reaching beyond the area on every side: the clip cuts it.
        g.PAINTRECTANGLE(-500, 2000, 5000, 600, 1);
        g.SETFILLHATCH(130);
        g.SETFILLHATCHCOLOR(1);
        g.PAINTRECTANGLE(200, 200, 1000, 1000, 1);
        g.SETSTRINGFONT(std::string("Arial"), 20.0, 20.0);
        g.PAINTSTRING(200, 3000, "Printed by the kit");
    });
    ASSERT_TRUE(job.START());
    EXPECT_EQ(job.painted, 1);
    job.DESTROY();

    const std::string text = testsupport::pdfText(file);
    const size_t caption = text.find("Caption of the picture");
    const size_t string = text.find("Printed by the kit");
    ASSERT_NE(string, std::string::npos) << text;
    EXPECT_LT(caption, string);
    EXPECT_TRUE(testsupport::pdfImages(file).empty());

    const QImage page = testsupport::pdfPage(file, 600, 1, QRect(0, 1500, 4800, 3900));
    const auto at = [&](int x, int row) { return page.pixel(x, row - 1500) & 0xFFFFFF; };
    constexpr QRgb kDarkRed = 0xA00000;
    constexpr QRgb kWhite = 0xFFFFFF;
    // The frame's left and top edges; nothing outside it.
    EXPECT_EQ(at(600, 4000), 0u);
    EXPECT_EQ(at(2000, 1680), 0u);
    EXPECT_EQ(at(590, 4000), kWhite);
    // The filled rectangle spans the area's width and no further: rows
    // 5279 - 2600 to 5279 - 2000.
    EXPECT_EQ(at(700, 3000), kDarkRed);
    EXPECT_EQ(at(4100, 3000), kDarkRed);
    EXPECT_EQ(at(550, 3000), kWhite);
    EXPECT_EQ(at(4250, 3000), kWhite);
    EXPECT_EQ(at(2000, 2500), kWhite);
    // The transparent hatch leaves white paper between its lines.
    int hatch = 0;
    int paper = 0;
    for (int x = 900; x < 1700; ++x) {
        const QRgb pixel = at(x, 4700);
        hatch += pixel == 0x0000A0;
        paper += pixel == kWhite;
    }
    EXPECT_GT(hatch, 50);
    EXPECT_GT(paper, 400);
}

// The box of the pixels that are not white, in a part of a page.
QRect inkBox(const QImage& page)
{
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if ((page.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

TEST(GPrinter, APictureFilePrintsAtItsOwnSizeWhicheverWayItIsPainted)
{
    if (!testsupport::pdfToolsPresent())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("poppler-utils (pdftotext, pdfimages, pdftoppm)");
    testsupport::TempDir dir;
    // 100 x 50 pixels at 96 pixels an inch, red and blue.
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < 50; ++y)
        for (int x = 50; x < 100; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 255));
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(3780);
    const std::string bmp = (dir.path() / "picture.bmp").string();
    ASSERT_TRUE(picture.save(QString::fromStdString(bmp), "BMP"));
    const std::string file = (dir.path() / "pictures.pdf").string();
    // The area's lower edge is page row 5280 from the top: the bitmap ends
    // at row 3280, the rendered file at row 4780.
    PictureJob job(eightByEleven(file), 12.5, 20, 75, -1, [&](GRAPHICS& g) {
        g.SETWORLDSYSTEM(1, 1);
        g.SETWORLDORIGIN(0, 0);
        g.PAINTBMPORIGINAL(300, 2000, bmp);
        g.PAINTBMPDIRECT(300, 500, 0, 0, bmp);
    });
    ASSERT_TRUE(job.START());
    job.DESTROY();

    // One rendered pixel per printer pixel; below the caption.
    const QRect original = inkBox(testsupport::pdfPage(file, 600, 1, QRect(0, 1500, 4800, 2400)));
    const QRect direct = inkBox(testsupport::pdfPage(file, 600, 1, QRect(0, 3900, 4800, 2400)));
    // 100 / 96 and 50 / 96 inches, within a rendered pixel at each edge.
    EXPECT_NEAR(original.width(), 625, 2);
    EXPECT_NEAR(original.height(), 312.5, 2);
    EXPECT_NEAR(direct.width(), 625, 2);
    EXPECT_NEAR(direct.height(), 312.5, 2);
    EXPECT_NEAR(original.width(), direct.width(), 1);
    EXPECT_NEAR(original.height(), direct.height(), 1);
    EXPECT_EQ(original.left(), direct.left());
    // The page holds the bitmap at the printer's resolution and the file's
    // picture at its own; both are the same inches wide and high.
    const std::vector<testsupport::PdfImage> images = testsupport::pdfImages(file);
    ASSERT_EQ(images.size(), 2u);
    for (const testsupport::PdfImage& image : images) {
        SCOPED_TRACE(testing::Message() << image.width << " x " << image.height);
        ASSERT_GT(image.xPpi, 0);
        ASSERT_GT(image.yPpi, 0);
        EXPECT_NEAR(600.0 * image.width / image.xPpi, 625, 1);
        EXPECT_NEAR(600.0 * image.height / image.yPpi, 312.5, 1);
    }
}

TEST(GPrinter, ASmallDrawingAreaPaintsNothing)
{
    testsupport::TempDir dir;
    PictureJob job(eightByEleven((dir.path() / "small.pdf").string()), 10, 10, 0.2, 0.2, [](GRAPHICS&) {});
    job.PAINTNEW();
    EXPECT_EQ(job.painted, 0);
}

} // namespace
