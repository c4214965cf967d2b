// The kit's three picture loaders on files made by netpbm, libEMF and
// libUEMF: the platform's loader reads every format at its pixel size and
// metafiles at their own size, the bitmap loader BMP files only, the third
// nothing; damaged files give nothing.
#include "generated_files.h"
#include "picture_files.h"
#include "pictures/image_loaders.h"
#include "skip_or_fail.h"
#include "temp_dir.h"
#include "win/gdi.h"
#include "win/gdi/objects/qt_images.h"
#include "win/print/printer_dc.h"
#include "win/test/emf_builder.h"
#include "win/test/wmf_builder.h"

#include <QFile>
#include <QImage>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Six colours in blocks big enough that JPEG keeps them apart.
QImage blocks()
{
    // Six opaque colours in Qt's ARGB form (red, green, blue, white, black, yellow), one for each
    // 16-pixel block of the 48 x 32 picture.
    const QRgb colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFF000000, 0xFFFFFF00};
    QImage image(48, 32, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, colours[(x / 16) + 3 * (y / 16)]);
    return image;
}

// Whether every channel of every pixel lies within `tolerance`; with a
// tolerance, only the pixels away from the blocks' edges, where JPEG rings.
::testing::AssertionResult near(const QImage& actual, const QImage& expected, int tolerance)
{
    // Checking the sizes first means the pixel loops never read outside `actual`.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "sizes differ";
    // With tolerance 0 every coordinate counts; otherwise only offsets 4 to 11 inside each
    // 16-pixel block, half of each axis. For example, x = 20 gives 4 and is kept, while x = 15
    // gives 15 and is skipped.
    const auto inside = [tolerance](int v) { return tolerance == 0 || (v % 16 >= 4 && v % 16 < 12); };
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            // A pixel is compared only when both its column and its row pass, so with a tolerance
            // a quarter of the picture is checked.
            if (!inside(x) || !inside(y))
                continue;
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            // Alpha is left out and each channel may differ by at most `tolerance`. The first
            // pixel that differs more ends the check and is named in the message.
            if (std::abs(qRed(a) - qRed(e)) > tolerance || std::abs(qGreen(a) - qGreen(e)) > tolerance
                || std::abs(qBlue(a) - qBlue(e)) > tolerance)
                return ::testing::AssertionFailure()
                    << "pixel " << x << "," << y << " is " << std::hex << a << ", not " << e;
        }
    return ::testing::AssertionSuccess();
}

// Each test gets a fresh temporary folder holding the blocks as a PPM, plus a screen DC to load
// into.
class ImageLoaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ppmtowinicon is not required here, because the test that uses it checks for it itself.
        for (const char* tool : {"pnmtopng", "ppmtobmp", "pnmtojpeg", "ppmtogif"})
            if (!picturetest::toolPath(tool))
                TSQ_SKIP_OR_FAIL_WHEN_MISSING(tool << " (netpbm)");
        // The PPM written by Qt is the input of every netpbm conversion below.
        m_ppm = (m_folder.path() / "blocks.ppm").string();
        ASSERT_TRUE(blocks().save(QString::fromStdString(m_ppm), "PPM"));
        // The DC is released in TearDown only if it was obtained.
        m_screen = win::GetDC(nullptr);
    }
    void TearDown() override
    {
        if (m_screen)
            win::ReleaseDC(nullptr, m_screen);
    }

    // The picture converted by a netpbm tool, as a file of that name.
    std::string made(const QString& tool, const QStringList& arguments, const std::string& name)
    {
        // The PPM's path is appended last; the converted picture is what the tool wrote to
        // standard output.
        const picturetest::ToolRun run
            = picturetest::runTool(tool, QStringList(arguments) << QString::fromStdString(m_ppm));
        // EXPECT rather than ASSERT: the output is still written to the file, and the loader
        // checks then show what came of it.
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return written(name, run.out);
    }
    // Writes the bytes under `name` in the test's folder, replacing any earlier file of that name,
    // and returns the full path.
    std::string written(const std::string& name, const QByteArray& bytes)
    {
        const std::string path = (m_folder.path() / name).string();
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Each call runs the tool again and rewrites the same file, so calling png() twice yields one
    // file.
    std::string png() { return made("pnmtopng", {}, "blocks.png"); }
    // 24 bits per pixel keep the six colours exact, which the tolerance of 0 below relies on.
    std::string bmp() { return made("ppmtobmp", {"-bpp", "24"}, "blocks.bmp"); }
    std::string jpeg() { return made("pnmtojpeg", {"-quality=95"}, "blocks.jpg"); }
    std::string gif() { return made("ppmtogif", {}, "blocks.gif"); }
    std::string icon() { return made("ppmtowinicon", {}, "blocks.ico"); }

    testsupport::TempDir m_folder;
    std::string m_ppm;
    win::HDC m_screen = nullptr;
};

TEST_F(ImageLoaders, ThePlatformLoaderReadsEachFormatAtItsPixelSize)
{
    struct Case {
        const char* name;
        std::string file;
        int tolerance;
    };
    // Only JPEG is lossy, hence its tolerance of 24 per channel, checked away from the block
    // edges.
    std::vector<Case> cases = {
        {"PNG", png(), 0},
        {"BMP", bmp(), 0},
        {"GIF", gif(), 0},
        {"JPEG", jpeg(), 24},
    };
    // Not every netpbm has it.
    if (picturetest::toolPath("ppmtowinicon"))
        cases.push_back({"ICO", icon(), 0});
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Starting at -1 shows that the loader itself writes the size.
        int width = -1;
        int height = -1;
        const win::HBITMAP bitmap = pictures::LOADIMAGEOLE(each.file, width, height, m_screen);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(width, 48);
        EXPECT_EQ(height, 32);
        EXPECT_TRUE(near(win::imageFromBitmap(bitmap), blocks(), each.tolerance));
        // The caller owns the returned bitmap and has to delete it.
        win::DeleteObject(bitmap);

        // Without a DC the loader makes no bitmap but still reports the picture's size.
        int sizeOnlyWidth = 0;
        int sizeOnlyHeight = 0;
        EXPECT_EQ(pictures::LOADIMAGEOLE(each.file, sizeOnlyWidth, sizeOnlyHeight, nullptr), nullptr)
            << "no DC: no bitmap";
        EXPECT_EQ(sizeOnlyWidth, 48) << "but the size";
        EXPECT_EQ(sizeOnlyHeight, 32);
    }
}

TEST_F(ImageLoaders, ThePlatformLoaderGivesThePictureAtTheResolutionOfAPrinter)
{
    const win::HDC printer = win::CreateDCA(nullptr, win::PDF_PRINTER_NAME, nullptr, nullptr);
    ASSERT_NE(printer, nullptr);
    // 48 x 32 pixels at 96 an inch are 300 x 200 at the printer's 600.
    int width = -1;
    int height = -1;
    const win::HBITMAP bitmap = pictures::LOADIMAGEOLE(bmp(), width, height, printer);
    // The printer DC is deleted before the bitmap is read, so the bitmap must not depend on that
    // DC.
    win::DeleteDC(printer);
    ASSERT_NE(bitmap, nullptr);
    // 48 * 600 / 96 = 300 and 32 * 600 / 96 = 200.
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 200);
    const QImage enlarged = win::imageFromBitmap(bitmap);
    win::DeleteObject(bitmap);
    ASSERT_EQ(enlarged.size(), QSize(300, 200));
    // Each picture pixel, read at the middle of the pixels it became.
    QImage sampled(48, 32, QImage::Format_RGB32);
    // Column x maps to (2x + 1) * 300 / 96, the centre of its run of about 6.25 pixels: x = 0
    // gives 3 and x = 47 gives 296; row 31 gives 63 * 200 / 64 = 196.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x)
            sampled.setPixel(x, y, enlarged.pixel((2 * x + 1) * 300 / 96, (2 * y + 1) * 200 / 64));
    // Tolerance 0 holds because only the centres are read, far from any blending at block edges.
    EXPECT_TRUE(near(sampled, blocks(), 0));
}

TEST_F(ImageLoaders, TheBitmapLoaderReadsBmpFilesOnlyAndTheThirdNothing)
{
    int width = -1;
    int height = -1;
    // This loader takes no DC and reports the size alongside the bitmap.
    const win::HBITMAP bitmap = pictures::LOADIMAGEAPI(bmp(), width, height);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(width, 48);
    EXPECT_EQ(height, 32);
    EXPECT_TRUE(near(win::imageFromBitmap(bitmap), blocks(), 0));
    win::DeleteObject(bitmap);

    // The .bmp entry is skipped inside the loop, since BMP is the one format this loader accepts.
    for (const std::string& file : {png(), jpeg(), gif(), bmp()}) {
        SCOPED_TRACE(file);
        if (file.ends_with(".bmp"))
            continue;
        // Resetting to -1 shows that a refusing loader writes zero sizes rather than leaving them
        // alone.
        width = height = -1;
        EXPECT_EQ(pictures::LOADIMAGEAPI(file, width, height), nullptr);
        EXPECT_EQ(width, 0);
        EXPECT_EQ(height, 0);
    }
    for (const std::string& file : {png(), bmp()}) {
        width = height = -1;
        // The third loader returns nothing and zero sizes even for BMP and with a DC.
        EXPECT_EQ(pictures::LOADIMAGEQD(file, width, height, m_screen), nullptr);
        EXPECT_EQ(width, 0);
        EXPECT_EQ(height, 0);
    }
}

TEST_F(ImageLoaders, DamagedFilesGiveNothing)
{
    struct Case {
        const char* name;
        std::string file;
    };
    std::vector<Case> cases;
    for (const auto& [name, file] :
        {std::pair{"PNG", png()}, {"GIF", gif()}, {"JPEG", jpeg()}, {"BMP", bmp()}}) {
        QFile whole(QString::fromStdString(file));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        // Keeps the first third of the bytes: a 3000-byte file becomes a 1000-byte one.
        cases.push_back({name, written(std::string("cut-") + name, bytes.left(bytes.size() / 3))});
        // PNG and JPEG keep a whole picture before their last byte; a GIF
        // lacks its trailer, a BMP the last pixels.
        if (std::string_view(name) == "GIF" || std::string_view(name) == "BMP")
            cases.push_back({name, written(std::string("cut-end-") + name, bytes.left(bytes.size() - 1))});
    }
    // Of these formats only PNG guards its data with checksums: a changed
    // byte elsewhere may still be a picture.
    QFile pngFile(QString::fromStdString(png()));
    ASSERT_TRUE(pngFile.open(QIODevice::ReadOnly));
    QByteArray scrambled = pngFile.readAll();
    // The first 40 bytes stay unchanged; from there every seventh byte (40, 47, 54 and so on) is
    // XORed with 0x5A.
    for (qsizetype i = 40; i < scrambled.size(); i += 7)
        scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5A);
    cases.push_back({"scrambled PNG", written("scrambled.png", scrambled)});
    cases.push_back({"empty", written("empty.png", {})});
    // This path is never written, so the file does not exist.
    cases.push_back({"missing", (m_folder.path() / "none.png").string()});
    for (const Case& each : cases) {
        SCOPED_TRACE(each.file);
        int width = -1;
        int height = -1;
        const win::HBITMAP ole = pictures::LOADIMAGEOLE(each.file, width, height, m_screen);
        EXPECT_EQ(ole, nullptr);
        // Deleting a bitmap that was wrongly returned keeps one failing case from leaking into the
        // next.
        if (ole)
            win::DeleteObject(ole);
        // The API loader reuses the same size variables, so the zero checks below show that it
        // overwrote what the platform loader left there.
        const win::HBITMAP api = pictures::LOADIMAGEAPI(each.file, width, height);
        EXPECT_EQ(api, nullptr);
        EXPECT_EQ(width, 0);
        EXPECT_EQ(height, 0);
    }
}

} // namespace

namespace {

// Metafiles through the platform's loader: a bitmap at the DC's resolution
// with the picture played upright on white, the size without a DC, nothing
// from a damaged file.
class MetafileLoading : public ::testing::Test {
protected:
    // The screen DC lives exactly as long as the fixture and is released in the destructor.
    MetafileLoading() { m_screen = win::GetDC(nullptr); }
    ~MetafileLoading() override { win::ReleaseDC(nullptr, m_screen); }

    std::string written(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        const std::string path = (m_folder.path() / name).string();
        // The stream is a temporary and is closed at the end of the statement, so the file is
        // complete before its path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // The generator's drawings in the folder; nothing when it is missing.
    std::optional<std::filesystem::path> drawings(const std::string& generator)
    {
        // Both generators write into this same folder; the scene file names differ by extension.
        const std::filesystem::path folder = m_folder.path() / "drawings";
        std::filesystem::create_directories(folder);
        // A failed generator yields nullopt, which the test turns into a skip or a failure.
        if (!testsupport::runGenerator(generator, folder))
            return std::nullopt;
        return folder;
    }

    testsupport::TempDir m_folder;
    win::HDC m_screen = nullptr;
};

// 200 x 100 units at 100 per inch: red over the upper-left quarter, blue
// over the lower-right one.
std::vector<uint8_t> quartersWmf()
{
    // 200 x 100 units at 100 per inch make 2 x 1 inches, which is 192 x 96 at 96 pixels per inch,
    // as the first case expects.
    wintest::WmfBuilder file(200, 100, 100);
    // The red rectangle reaches one unit past the middle lines, so it meets the blue one, which
    // starts at (100, 50).
    file.pen(5, 0, 0).solidBrush(win::RGB(255, 0, 0)).select(0).select(1).rectangle(0, 0, 101, 51);
    file.solidBrush(win::RGB(0, 0, 255)).select(2).rectangle(100, 50, 201, 101);
    return file.bytes();
}

// The same quarters in a frame of 40 x 20 millimetres.
std::vector<uint8_t> quartersEmf()
{
    // A frame of 4000 x 2000 hundredths of a millimetre is 40 x 20 mm: 40 / 25.4 * 96 = 151.2
    // rounds to 151, and 20 mm gives 75.6, which rounds to 76.
    wintest::EmfBuilder file(40, 20);
    file.frame(0, 0, 4000, 2000).pen(1, 5, 0, 0).select(1).solidBrush(2, win::RGB(255, 0, 0)).select(2);
    file.rectangle(0, 0, 21, 11).solidBrush(3, win::RGB(0, 0, 255)).select(3).rectangle(20, 10, 41, 21);
    return file.bytes();
}

TEST_F(MetafileLoading, AMetafileBecomesABitmapOfItsSizeAtTheDcsResolution)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int width, height; // its size at 96 pixels per inch
    };
    const Case cases[] = {
        {"quarters.wmf", quartersWmf(), 192, 96},
        {"quarters.emf", quartersEmf(), 151, 76},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = written(c.name, c.bytes);
        int width = -1;
        int height = -1;
        const win::HBITMAP bitmap = pictures::LOADIMAGEOLE(file, width, height, m_screen);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        const QImage picture = win::imageFromBitmap(bitmap);
        ASSERT_EQ(picture.size(), QSize(c.width, c.height));
        // Upright, on white.
        EXPECT_EQ(picture.pixel(5, 5) & 0xFFFFFF, 0xFF0000u);
        EXPECT_EQ(picture.pixel(c.width - 6, c.height - 6) & 0xFFFFFF, 0x0000FFu);
        // The other two corners lie outside both rectangles and must be the white ground.
        EXPECT_EQ(picture.pixel(c.width - 6, 5) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(picture.pixel(5, c.height - 6) & 0xFFFFFF, 0xFFFFFFu);
        win::DeleteObject(bitmap);

        width = height = 0;
        // As with the raster formats, a null DC gives only the size.
        EXPECT_EQ(pictures::LOADIMAGEOLE(file, width, height, nullptr), nullptr) << "no DC: no bitmap";
        EXPECT_EQ(width, c.width) << "but the size";
        EXPECT_EQ(height, c.height);
    }
}

TEST_F(MetafileLoading, ADamagedMetafileGivesNothing)
{
    std::vector<uint8_t> wmf = quartersWmf();
    std::vector<uint8_t> emf = quartersEmf();
    std::vector<uint8_t> checksum = wmf;
    // Flipping one bit of byte 20 keeps the file's length, so only the changed content can make
    // the loader refuse it.
    checksum[20] ^= 1;
    // The WMF loses its last 6 bytes and the EMF its last 20.
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"cut.wmf", std::vector<uint8_t>(wmf.begin(), wmf.end() - 6)},
        {"cut.emf", std::vector<uint8_t>(emf.begin(), emf.end() - 20)},
        {"checksum.wmf", checksum},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        int width = -1;
        int height = -1;
        // A refused file must give no bitmap and zero sizes.
        EXPECT_EQ(pictures::LOADIMAGEOLE(written(name, bytes), width, height, m_screen), nullptr);
        EXPECT_EQ(width, 0);
        EXPECT_EQ(height, 0);
    }
}

TEST_F(MetafileLoading, MetafilesOfOtherProducersLoadUpright)
{
    const std::optional<std::filesystem::path> uemf = drawings(TSQ_LIBUEMF_DRAWINGS);
    const std::optional<std::filesystem::path> emf = drawings(TSQ_LIBEMF_DRAWINGS);
    if (!uemf || !emf)
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("libUEMF (libuemf-dev), libEMF (libemf-dev) and their drawings");
    // Both scenes are boxes of 200 units: a red square around (55, 145), a
    // blue circle around (145, 145), a light yellow ground.
    for (const std::filesystem::path& file : {*uemf / "scene.wmf", *emf / "scene.emf"}) {
        SCOPED_TRACE(file.filename().string());
        int width = 0;
        int height = 0;
        const win::HBITMAP bitmap = pictures::LOADIMAGEOLE(file.string(), width, height, m_screen);
        ASSERT_NE(bitmap, nullptr);
        const QImage picture = win::imageFromBitmap(bitmap);
        win::DeleteObject(bitmap);
        // Both scenes are square, so the bitmap's width and height must be equal.
        EXPECT_EQ(width, height);
        if (file.extension() == ".wmf") {
            // Only the WMF's size is fixed here; the EMF's width is used as it comes.
            EXPECT_EQ(width, 192) << "two inches at 96 pixels per inch";
        }
        const auto at
            = [&](int x, int y) { return picture.pixel(x * width / 200, y * height / 200) & 0xFFFFFF; };
        EXPECT_EQ(at(55, 145), 0xDC1E1Eu);
        EXPECT_EQ(at(145, 145), 0x1E3CDCu);
        EXPECT_EQ(at(190, 190), 0xFFFFE0u);
        // (100, 150) lies between the square and the circle, so it shows the ground.
        EXPECT_EQ(at(100, 150), 0xFFFFE0u);
    }
}

} // namespace
