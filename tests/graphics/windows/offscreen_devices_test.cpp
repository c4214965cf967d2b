// The memory and metafile devices draw an array: DRAW of an array draws
// its drawing objects in their order and passes over the entries that hold
// none.
#include "every_device.h"
#include "graphics/objects/canvas_objects.h"
#include "graphics/objects/shape_objects.h"
#include "graphics/windows/genhmetafile.h"
#include "graphics/windows/gmemory.h"
#include "kit_canvas.h"
#include "temp_dir.h"

#include <QImage>
#include <gtest/gtest.h>
#include <string>

namespace {

using graphics::GENHMETAFILE;
using graphics::GMEMORY;
using graphics::GRAPHICS;
using testsupport::kitPixel;
using testsupport::kRed;

// Both take an array themselves too, not only through a drawing context.
static_assert(
    requires(GMEMORY & device, graphics::OBJECTSHAPE* const (&objects)[2]) { device.DRAW(objects); });
static_assert(
    requires(GENHMETAFILE & device, graphics::OBJECTSHAPE* const (&objects)[2]) { device.DRAW(objects); });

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
