// The memory and metafile devices as their makers make them: a derived
// class's PAINT draws the first picture unless the maker is told not to, no
// device is made any other way, and DRAW of an array draws its drawing
// objects in their order and passes over the entries that hold none.
#include "every_device.h"
#include "graphics/objects/canvas_objects.h"
#include "graphics/objects/shape_objects.h"
#include "graphics/windows/genhmetafile.h"
#include "graphics/windows/gmemory.h"
#include "kit_canvas.h"
#include "temp_dir.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <type_traits>

namespace {

using graphics::GENHMETAFILE;
using graphics::GMEMORY;
using graphics::GRAPHICS;
using testsupport::kitPixel;
using testsupport::kRed;
using testsupport::kWhite;

// A device whose PAINT fills a red square of 20 pixels from (10, 10) and
// counts its calls.
template<class Device> class RedSquare : public Device {
public:
    using Device::Device;
    void PAINT() override
    {
        ++paints;
        GRAPHICS& g = *this->drawingContext();
        g.SETWORLDSYSTEM(1, 1).SETWORLDORIGIN(0, 0);
        g.SETFILLCOLOR(12).SETLINECOLOR(12).PAINTRECTANGLE(10, 10, 20, 20, 1);
    }
    int paints = 0;
};

// Neither device can be made without its maker: a size alone, a source and
// a size, two numbers or nothing at all does not compile.
static_assert(!std::is_default_constructible_v<GMEMORY>);
static_assert(!std::is_constructible_v<GMEMORY, int>);
static_assert(!std::is_constructible_v<GMEMORY, int, int>);
static_assert(!std::is_constructible_v<GMEMORY, graphics::MemorySource, int, int>);
static_assert(!std::is_constructible_v<RedSquare<GMEMORY>, int, int>);
static_assert(!std::is_default_constructible_v<GENHMETAFILE>);
static_assert(!std::is_constructible_v<GENHMETAFILE, std::string, double, double>);
static_assert(!std::is_default_constructible_v<RedSquare<GENHMETAFILE>>);

// Both take an array themselves too, not only through a drawing context.
static_assert(
    requires(GMEMORY & device, graphics::OBJECTSHAPE* const (&objects)[2]) { device.DRAW(objects); });
static_assert(
    requires(GENHMETAFILE & device, graphics::OBJECTSHAPE* const (&objects)[2]) { device.DRAW(objects); });

constexpr int kSide = 48;

// What a maker made: the device's picture (rows top first) and how often
// its PAINT ran.
struct Made {
    QImage picture;
    int paints = 0;
};

struct DeviceMaker {
    const char* name;
    // A RedSquare device of kSide x kSide pixels made with `paint`, or with
    // the flag left out when there is none.
    std::function<Made(std::optional<bool> paint)> make;
};

std::vector<DeviceMaker> deviceMakers(const std::filesystem::path& scratch)
{
    return {
        {"memory device",
            [](std::optional<bool> paint) {
                using Device = RedSquare<GMEMORY>;
                const auto device = paint
                    ? GMEMORY::make<Device>(graphics::kNewMemoryBitmap, kSide, kSide, *paint)
                    : GMEMORY::make<Device>(graphics::kNewMemoryBitmap, kSide, kSide);
                return Made{testsupport::pictureOf(device->GETMEMORYDC()), device->paints};
            }},
        {"metafile device",
            [scratch](std::optional<bool> paint) {
                using Device = RedSquare<GENHMETAFILE>;
                const kittest::MetafileSize size = kittest::metafileSizeOf(kSide, kSide);
                const std::string file = (scratch / "made.emf").string();
                int paints = 0;
                {
                    const auto device = paint
                        ? GENHMETAFILE::make<Device>(file, size.width, size.height, std::nullopt, *paint)
                        : GENHMETAFILE::make<Device>(file, size.width, size.height);
                    EXPECT_EQ(device->canvasSize(), (gui::DIMENSION{kSide, kSide}));
                    paints = device->paints;
                }
                return Made{kittest::playedMetafile(file, {kSide, kSide}), paints};
            }},
    };
}

TEST(OffscreenDevices, TheMakerPaintsTheFirstPictureUnlessToldNot)
{
    testsupport::TempDir dir;
    struct Case {
        const char* name;
        std::optional<bool> paint;
        int paints;
        win::COLORREF square;
    };
    const Case cases[] = {
        {"the flag left out", std::nullopt, 1, kRed},
        {"asked to paint", true, 1, kRed},
        {"told not to paint", false, 0, kWhite},
    };
    for (const DeviceMaker& maker : deviceMakers(dir.path())) {
        for (const Case& each : cases) {
            SCOPED_TRACE(testing::Message() << maker.name << ", " << each.name);
            const Made made = maker.make(each.paint);
            ASSERT_EQ(made.picture.size(), QSize(kSide, kSide));
            EXPECT_EQ(made.paints, each.paints);
            // Away from the edges, which a played metafile may put a pixel
            // further out.
            EXPECT_EQ(kitPixel(made.picture, 12, 12), each.square);
            EXPECT_EQ(kitPixel(made.picture, 27, 27), each.square);
            EXPECT_EQ(kitPixel(made.picture, 20, 20), each.square);
            EXPECT_EQ(kitPixel(made.picture, 7, 20), kWhite);
            EXPECT_EQ(kitPixel(made.picture, 33, 20), kWhite);
            EXPECT_EQ(kitPixel(made.picture, 20, 33), kWhite);
        }
    }
}

TEST(OffscreenDevices, DrawOfAnArrayDrawsItsDrawingObjectsInOrderAndPassesOverTheRest)
{
    testsupport::TempDir dir;
    // A blue background erased over the area and a red filled square: in
    // that order the square shows on blue; the other way round the erasing
    // covers it. The null entry between them is no drawing object.
    struct Case {
        const char* name;
        bool squareLast;
        win::COLORREF square;
    };
    const Case cases[] = {
        {"erase, nothing, square", true, kRed},
        {"square, nothing, erase", false, testsupport::kBlue},
    };
    for (const kittest::DeviceKind& device : kittest::everyDeviceKind(dir.path())) {
        const std::string name = device.name;
        if (name != "memory device" && name != "metafile device")
            continue;
        for (const Case& each : cases) {
            SCOPED_TRACE(testing::Message() << name << ", " << each.name);
            device.run(
                [&](GRAPHICS& g) {
                    g.SETWORLDSYSTEM(1, 1).SETWORLDORIGIN(0, 0);
                    g.SETBACKGROUNDCOLOR(9).SETFILLCOLOR(12).SETLINECOLOR(12);
                    graphics::OBJECTERASECANVAS erase(g);
                    graphics::OBJECTRECTANGLE square(g, 10, 10, 20, 20, 1);
                    graphics::OBJECTSHAPE* const eraseFirst[] = {&erase, nullptr, &square};
                    graphics::OBJECTSHAPE* const squareFirst[] = {&square, nullptr, &erase};
                    if (each.squareLast)
                        g._ODEVICE->DRAW(eraseFirst);
                    else
                        g._ODEVICE->DRAW(squareFirst);
                },
                [&](QSize area, const char*, const kittest::Read& read) {
                    const QImage picture = read(QRect(QPoint(0, 0), area));
                    EXPECT_EQ(kitPixel(picture, 20, 20), each.square);
                    EXPECT_EQ(kitPixel(picture, 12, 12), each.square);
                    EXPECT_EQ(kitPixel(picture, 5, 20), testsupport::kBlue);
                    EXPECT_EQ(kitPixel(picture, 40, 40), testsupport::kBlue);
                });
        }
    }
}

} // namespace
