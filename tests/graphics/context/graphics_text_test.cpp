// The current font of the drawing context: what SETSTRINGFONT asks of the
// system in each size mode, design and angle; the shadow settings.
#include "fake_device.h"
#include "graphics/context/graphics.h"
#include "graphics/windows/gmemory.h"
#include "win/gdi.h"

#include <gtest/gtest.h>

using graphics::GRAPHICS;

namespace {

win::LOGFONTA fontOf(const GRAPHICS& g)
{
    win::LOGFONTA font{};
    win::GetObjectA(g.font._PFONT, sizeof font, &font);
    return font;
}

TEST(GraphicsText, SizeModes)
{
    const auto large = graphics::GMEMORY::make(graphics::kNewMemoryBitmap, 1280, 960, false);
    GRAPHICS& g = *large->drawingContext();
    EXPECT_EQ(fontOf(g).lfHeight, -20); // mode 0, 10 x 10 on twice 640 x 480
    EXPECT_EQ(fontOf(g).lfWidth, 20);

    const auto small = graphics::GMEMORY::make(graphics::kNewMemoryBitmap, 640, 480, false);
    EXPECT_EQ(fontOf(*small->drawingContext()).lfHeight, -10);

    g.SETSTRINGFONT(std::nullopt, 12.0, 12.0, std::nullopt, 5u);
    EXPECT_EQ(fontOf(g).lfHeight, -16); // 12 points at 96 pixels per inch
    g.SETSTRINGFONT(std::nullopt, std::nullopt, std::nullopt, std::nullopt, 2u);
    EXPECT_EQ(fontOf(g).lfHeight, -12);
    EXPECT_EQ(g.font._NFONTHEIGHT, 12);
    g.SETSTRINGFONT(std::nullopt, std::nullopt, std::nullopt, std::nullopt, 9u);
    EXPECT_EQ(fontOf(g).lfHeight, 0); // the system's default size
}

TEST(GraphicsText, OnlyTheGivenArgumentsChange)
{
    const auto device = graphics::GMEMORY::make(graphics::kNewMemoryBitmap, 640, 480, false);
    GRAPHICS& g = *device->drawingContext();
    g.SETSTRINGFONT(std::string("Arial"));
    EXPECT_EQ(std::get<std::string>(g.font._XFONTFACE), "Arial");
    EXPECT_EQ(g.font._FFONTWIDTH, 10.0);
    EXPECT_EQ(std::string(fontOf(g).lfFaceName), "Arial");
    g.SETSTRINGFONT(std::nullopt, 20.0);
    EXPECT_EQ(g.font._FFONTWIDTH, 20.0);
    EXPECT_EQ(g.font._FFONTHEIGHT, 10.0);
    EXPECT_EQ(std::get<std::string>(g.font._XFONTFACE), "Arial");
}

TEST(GraphicsText, DesignCodesAndAngles)
{
    const auto device = graphics::GMEMORY::make(graphics::kNewMemoryBitmap, 640, 480, false);
    GRAPHICS& g = *device->drawingContext();
    struct Case {
        uint32_t design;
        int weight;
        bool italic, underline, strikeOut;
    };
    const Case cases[] = {{12, 700, true, false, false}, {1, 300, false, false, false},
        {3, 400, false, false, false}, {1112, 700, true, true, true}, {2000, 400, true, true, true}};
    for (const Case& c : cases) {
        const win::LOGFONTA font
            = fontOf(g.SETSTRINGFONT(std::nullopt, std::nullopt, std::nullopt, c.design));
        EXPECT_EQ(font.lfWeight, c.weight) << c.design;
        EXPECT_EQ(font.lfItalic != 0, c.italic) << c.design;
        EXPECT_EQ(font.lfUnderline != 0, c.underline) << c.design;
        EXPECT_EQ(font.lfStrikeOut != 0, c.strikeOut) << c.design;
    }
    const auto square = graphics::GMEMORY::make(graphics::kNewMemoryBitmap, 480, 480, false);
    GRAPHICS& s = *square->drawingContext();
    s.SETSTRINGFONT(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, -30.0);
    EXPECT_EQ(fontOf(s).lfEscapement, 300);
    EXPECT_EQ(fontOf(s).lfOrientation, 300);
}

TEST(GraphicsText, ShadowSettings)
{
    testsupport::FakeDevice device(graphics::kPrinterDevice, 640, 480);
    GRAPHICS g(device);
    g.SETBLACKANDWHITE();
    g.SETSTRINGSHADOW(6, 12, 3);
    EXPECT_EQ(g.font._FSHADOWDISTANCE, 6);
    EXPECT_EQ(g.font._NSHADOWDIRECTION, 3u);
    EXPECT_EQ(g.colours._NSHADOWCOLOR, 0xC0C0C0u); // the mode's light grey stays
}

} // namespace
