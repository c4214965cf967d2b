// The memory device: where its picture comes from, its size, the frozen
// copies it hands out, its BMP file, and the devices it cannot make.
#include "graphics/windows/gmemory.h"
#include "gui/drawing/bitmap.h"
#include "kit_canvas.h"
#include "picture_files.h"
#include "skip_or_fail.h"
#include "temp_dir.h"
#include "win/gdi.h"
#include "win/gdi/objects/qt_images.h"
#include "win/resources/module_resources.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

using graphics::BitmapResource;
using graphics::BitmapSource;
using graphics::GMEMORY;
using graphics::MemorySource;
using testsupport::pictureOf;

// Fills the device's whole bitmap with one colour.
void fill(GMEMORY& device, win::COLORREF colour)
{
    // The brush is created here and deleted after the fill, so each call leaves no GDI object
    // behind.
    const win::HBRUSH brush = win::CreateSolidBrush(colour);
    // The rectangle takes its width and height from CANVASAREA, so it follows the device's own
    // size, including the 500 a zero size becomes; in y it runs from -1 to height - 1 rather than
    // 0 to height.
    const win::RECT all{0, -1, device.CANVASAREA().size.width, device.CANVASAREA().size.height - 1};
    win::FillRect(device.GETMEMORYDC(), &all, brush);
    win::DeleteObject(brush);
}

// A picture whose halves and corners tell any turn or mirror: red left,
// blue right, a green pixel at the top-left corner.
QImage halves(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Columns below width / 2 are red, so an odd width gives blue the extra column: at 17 wide,
    // columns 0 to 7 are red and 8 to 16 blue.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, x < width / 2 ? 0xFFFF0000 : 0xFF0000FF);
    // The halves alone would not show an upside-down picture; the single green pixel at the
    // top-left tells that turn as well as a mirror.
    image.setPixel(0, 0, 0xFF00FF00);
    return image;
}

// QImage equality also compares formats, so both sides go through this before comparing; pixels
// from a decoder or the device then compare colour by colour.
QImage rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// An XPM picture 3 wide and 2 high with three one-character colours; its rows are red green blue,
// then blue green red.
const char* const kResourcePicture[] = {
    "3 2 3 1",
    "r c #FF0000",
    "g c #00FF00",
    "b c #0000FF",
    "rgb",
    "bgr",
};

// Each source gives no bitmap, and the device must still answer every call: every accessor is
// null, the type is 0, and painting, saving and destroying do nothing.
TEST(MemoryDevice, SourcesThatGiveNoBitmapLeaveADeviceWithoutPicture)
{
    testsupport::TempDir folder;
    struct Case {
        const char* name;
        MemorySource source;
        int width;
        int height;
    };
    const Case cases[] = {
        {"a number other than 2", MemorySource(5), 100, 100},
        {"nothing", MemorySource(BitmapSource{}), 0, 0},
        {"no bitmap object", MemorySource(BitmapSource(static_cast<const gui::BITMAP*>(nullptr))), 0, 0},
        {"no file and no resource of that name", MemorySource(BitmapSource(std::string("no such picture"))),
            0, 0},
        {"a module's missing resource", MemorySource(BitmapSource(BitmapResource{4711, nullptr})), 0, 0},
        {"a new bitmap too large to allocate", MemorySource(2), 100000, 100000},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto device = GMEMORY::make(each.source, each.width, each.height, false);
        EXPECT_EQ(device->GETMEMORYDC(), nullptr);
        EXPECT_EQ(device->memoryDC(), nullptr);
        EXPECT_EQ(device->deviceType(), 0);
        EXPECT_EQ(device->drawingContext(), nullptr);
        EXPECT_EQ(device->GETMEMORYHANDLE(), nullptr);
        EXPECT_EQ(device->GETMEMORYOBJECT(), nullptr);
        device->PAINTNEW();
        const std::filesystem::path file = folder.path() / "none.bmp";
        // With no picture, asking for the file writes none, which the next line checks.
        device->GETMEMORYFILE(file.string());
        EXPECT_FALSE(std::filesystem::exists(file));
        device->DESTROY();
    }
}

// A width or height of 0 becomes 500 on its own axis, so 300 x 0 gives 300 x 500.
TEST(MemoryDevice, ANewBitmapTakes500WhereTheSizeIsZeroAndStartsInTheBackground)
{
    struct Case {
        int width;
        int height;
        gui::DIMENSION size;
    };
    const Case cases[] = {
        {0, 0, {500, 500}},
        {300, 0, {300, 500}},
        {0, 40, {500, 40}},
        {30, 20, {30, 20}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.width << " x " << each.height);
        const auto device = GMEMORY::make(graphics::kNewMemoryBitmap, each.width, each.height, false);
        EXPECT_EQ(device->deviceType(), graphics::kMemoryDevice);
        EXPECT_EQ(device->CANVASAREA(), (gui::BOUNDINGBOX{{0, 0}, each.size}));
        const QImage picture = pictureOf(device->GETMEMORYDC());
        EXPECT_EQ(picture.size(), QSize(each.size.width, each.size.height));
        const win::COLORREF background = device->drawingContext()->colours._NBACKGRCOLOR;
        // Counting the background colour over the whole picture shows that the new bitmap starts
        // erased to the drawing context's background.
        EXPECT_EQ(testsupport::colourCount(picture, background, 0, 0, picture.width(), picture.height()),
            picture.width() * picture.height());
    }
}

TEST(MemoryDevice, TheSourceComesFirstAndTheWidthSecond)
{
    // The number 2 at 300 pixels wide, the height left to 500.
    const auto device = GMEMORY::make(2, 300);
    EXPECT_EQ(device->deviceType(), graphics::kMemoryDevice);
    EXPECT_EQ(device->CANVASAREA().size, (gui::DIMENSION{300, 500}));
    // A number alone is the source, and 300 is none.
    const auto none = GMEMORY::make(300);
    EXPECT_EQ(none->deviceType(), 0);
    EXPECT_EQ(none->GETMEMORYDC(), nullptr);
}

// The pictures the device reads are made by netpbm, not by Qt; SetUp skips or fails the test when
// those tools are missing.
class MemoryDeviceFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!picturetest::toolPath("pnmtopng") || !picturetest::toolPath("bmptopnm"))
            TSQ_SKIP_OR_FAIL_WHEN_MISSING("pnmtopng, bmptopnm (netpbm)");
    }

    // The picture as a PNG file made by netpbm.
    std::string pngOf(const QImage& image)
    {
        const std::filesystem::path ppm = m_folder.path() / "picture.ppm";
        const std::filesystem::path png = m_folder.path() / "picture.png";
        // Qt writes only the PPM; pnmtopng turns it into the PNG, read from the tool's output and
        // written to the file.
        EXPECT_TRUE(image.save(QString::fromStdString(ppm.string()), "PPM"));
        const picturetest::ToolRun run
            = picturetest::runTool("pnmtopng", {QString::fromStdString(ppm.string())});
        EXPECT_EQ(run.exitCode, 0);
        QFile out(QString::fromStdString(png.string()));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(run.out);
        return png.string();
    }

    testsupport::TempDir m_folder;
};

TEST_F(MemoryDeviceFiles, AFileKeepsItsSizeOrIsStretchedToTheOneAsked)
{
    const std::string file = pngOf(halves(40, 30));
    struct Case {
        int width;
        int height;
        QSize size;
    };
    // Each zero keeps the file's own size on that axis: 400 x 0 stretches 40 to 400 (ten times)
    // and keeps 30. The factors 10, 3 and 2 are whole, so the device's stretch and Qt's scaled()
    // pick the same source pixels.
    const Case cases[] = {
        {0, 0, {40, 30}},
        {400, 0, {400, 30}},
        {0, 90, {40, 90}},
        {80, 60, {80, 60}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.width << " x " << each.height);
        const auto device = GMEMORY::make(BitmapSource(file), each.width, each.height, false);
        ASSERT_EQ(device->deviceType(), graphics::kMemoryDevice);
        const QImage picture = rgb(pictureOf(device->GETMEMORYDC()));
        EXPECT_EQ(picture, rgb(halves(40, 30)).scaled(each.size))
            << "stretched colour on colour, upright (whole multiples: one way to sample)";
    }
}

TEST_F(MemoryDeviceFiles, AFileStretchedBeyondWhatCanBeAllocatedGivesNoDevice)
{
    // Stretching a 4 x 4 file to 100000 x 100000 gives no device, as a new bitmap of that size
    // does.
    const auto device = GMEMORY::make(BitmapSource(pngOf(halves(4, 4))), 100000, 100000, false);
    EXPECT_EQ(device->GETMEMORYDC(), nullptr);
    EXPECT_EQ(device->deviceType(), 0);
}

TEST_F(MemoryDeviceFiles, TheBmpFileHoldsTheDevicesPicture)
{
    // 17 x 9 is odd both ways, so the halves split unevenly and the written rows are not a whole
    // multiple of a small width.
    const auto device = GMEMORY::make(BitmapSource(pngOf(halves(17, 9))), 0, 0, false);
    const std::filesystem::path file = m_folder.path() / "out.bmp";
    device->GETMEMORYFILE(file.string());
    // bmptopnm decodes the BMP independently; the result must equal both the device's picture and
    // the original picture.
    EXPECT_EQ(picturetest::decodedByNetpbm("bmptopnm", file), rgb(pictureOf(device->GETMEMORYDC())));
    EXPECT_EQ(picturetest::decodedByNetpbm("bmptopnm", file), rgb(halves(17, 9)));
}

TEST(MemoryDevice, AResourceNameThatIsNoFileLoadsTheProgramsResource)
{
    // The resource is added only when the program has none of that name yet.
    if (!win::FindResourceA(nullptr, "gmemoryPicture", win::RT_BITMAP)) {
        ASSERT_TRUE(win::AddBitmapResourceFromXpm("gmemoryPicture", kResourcePicture, 24));
    }
    QImage expected(3, 2, QImage::Format_RGB32);
    // Listed row by row: i % 3 is the column and i / 3 the row, the XPM's rows.
    const QRgb colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF0000FF, 0xFF00FF00, 0xFFFF0000};
    for (int i = 0; i < 6; ++i)
        expected.setPixel(i % 3, i / 3, colours[i]);

    // The same resource by a name that is no file, by its name in capitals with no module, and
    // with the program's own module handle given.
    const MemorySource sources[] = {
        MemorySource(BitmapSource(std::string("gmemoryPicture"))),
        MemorySource(BitmapSource(BitmapResource{std::string("GMEMORYPICTURE"), nullptr})),
        MemorySource(
            BitmapSource(BitmapResource{std::string("gmemoryPicture"), win::GetModuleHandleA(nullptr)})),
    };
    for (const MemorySource& source : sources) {
        const auto device = GMEMORY::make(source, 0, 0, false);
        ASSERT_EQ(device->deviceType(), graphics::kMemoryDevice);
        EXPECT_EQ(rgb(pictureOf(device->GETMEMORYDC())), expected);
    }
}

TEST(MemoryDevice, ABitmapObjectIsCopiedAndStaysTheCallers)
{
    const QImage original = halves(6, 4);
    // 0 x 0 keeps the 6 x 4 size; 12 x 8 doubles it.
    for (const QSize size : {QSize(0, 0), QSize(12, 8)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        gui::BITMAP caller(win::bitmapFromImage(original));
        {
            const auto device = GMEMORY::make(BitmapSource(&caller), size.width(), size.height(), false);
            ASSERT_EQ(device->deviceType(), graphics::kMemoryDevice);
            EXPECT_EQ(rgb(pictureOf(device->GETMEMORYDC())),
                rgb(original).scaled(size.isEmpty() ? QSize(6, 4) : size));
            // Painting black over the device's picture and destroying the device must leave the
            // caller's bitmap untouched, as the checks after the block show.
            fill(*device, testsupport::kBlack);
            device->DESTROY();
        }
        ASSERT_NE(caller.HANDLE(), nullptr);
        EXPECT_EQ(rgb(win::imageFromBitmap(caller.HANDLE())), rgb(original))
            << "neither drawn on nor deleted";
    }
}

TEST(MemoryDevice, TheCopiesAreMadeAtTheFirstCallAndFrozen)
{
    const auto device = GMEMORY::make(graphics::kNewMemoryBitmap, 8, 6, false);
    fill(*device, testsupport::kRed);
    win::SetPixel(device->GETMEMORYDC(), 0, 0, testsupport::kGreen); // the bottom-left pixel
    const QImage first = rgb(pictureOf(device->GETMEMORYDC()));

    // These first calls make the two copies from the picture as it is now: red with one green
    // pixel.
    const win::HBITMAP handle = device->GETMEMORYHANDLE();
    const std::shared_ptr<gui::BITMAP> object = device->GETMEMORYOBJECT();
    ASSERT_NE(handle, nullptr);
    ASSERT_NE(object, nullptr);
    EXPECT_NE(object->HANDLE(), handle) << "two copies";

    // After the picture changes to blue, later calls still return the same handle and object,
    // holding the first picture.
    fill(*device, testsupport::kBlue);
    EXPECT_EQ(device->GETMEMORYHANDLE(), handle);
    EXPECT_EQ(device->GETMEMORYOBJECT(), object);
    EXPECT_EQ(rgb(win::imageFromBitmap(handle)), first) << "the picture of the first call, as stored";
    EXPECT_EQ(rgb(win::imageFromBitmap(object->HANDLE())), first);

    device->DESTROY();
    win::BITMAP description{};
    // GetObjectA returns 0 for a handle that no longer names a GDI object.
    EXPECT_EQ(win::GetObjectA(handle, sizeof description, &description), 0) << "the handle copy is deleted";
    // The shared_ptr keeps the object alive for its holder after DESTROY.
    EXPECT_EQ(rgb(win::imageFromBitmap(object->HANDLE())), first) << "the object stays its holder's";
    EXPECT_EQ(device->GETMEMORYHANDLE(), nullptr);
    EXPECT_EQ(device->GETMEMORYOBJECT(), nullptr);
    // A second DESTROY, with nothing left to free, must pass quietly.
    device->DESTROY();
}

// A derived device paints when its maker asks for it; one without bitmap
// never reaches PAINT.
class CountingDevice : public GMEMORY {
public:
    using GMEMORY::GMEMORY;
    // Counts calls instead of drawing, so the test sees whether PAINTNEW reached PAINT.
    void PAINT() override { ++paints; }
    int paints = 0;
};

TEST(MemoryDevice, PaintNewRunsTheDerivedPaintOnlyWithABitmap)
{
    const auto painted = GMEMORY::make<CountingDevice>(2, 50, 50, false);
    painted->PAINTNEW();
    EXPECT_EQ(painted->paints, 1);

    // Only the width differs from the painted case: at 10 wide PAINTNEW does not call PAINT.
    const auto tooSmall = GMEMORY::make<CountingDevice>(2, 10, 50, false);
    tooSmall->PAINTNEW();
    EXPECT_EQ(tooSmall->paints, 0);

    // 7 is no source that makes a bitmap, so PAINT is never reached.
    const auto none = GMEMORY::make<CountingDevice>(7, 0, 0, false);
    none->PAINTNEW();
    EXPECT_EQ(none->paints, 0);
}

} // namespace
