// WorldMappingGuard: the world mapping a painter found is the one it leaves,
// however it leaves.
#include "fake_device.h"
#include "graphics/context/graphics.h"
#include "graphics/context/world_mapping_guard.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(WorldMappingGuard, PutsEveryFieldBackWhenTheScopeIsLeftByAnException)
{
    testsupport::FakeDevice device(graphics::kPrinterDevice, 400, 300);
    graphics::GRAPHICS g(device, 20, 10, 200, 100);
    g.SETWORLDSYSTEM(0.5, 4).SETWORLDORIGIN(7, 9);
    const graphics::WorldMapping before = g.world;
    const int32_t x = g.deviceX(30);
    const int32_t y = g.deviceY(-2);
    try {
        const graphics::WorldMappingGuard kept(g.world);
        g.SETWORLDSYSTEM(3, -1).SETWORLDORIGIN(100, 50);
        g.world._NOFFSETX += 5; // as the shapefile painter moves it by hand
        throw std::runtime_error("a painter fails half-way");
    } catch (const std::runtime_error&) { }
    EXPECT_EQ(g.world._NORIGINX, before._NORIGINX);
    EXPECT_EQ(g.world._NORIGINY, before._NORIGINY);
    EXPECT_EQ(g.world._NOFFSETX, before._NOFFSETX);
    EXPECT_EQ(g.world._NOFFSETY, before._NOFFSETY);
    EXPECT_EQ(g.world._FFACTORX, before._FFACTORX);
    EXPECT_EQ(g.world._FFACTORY, before._FFACTORY);
    EXPECT_EQ(g.deviceX(30), x);
    EXPECT_EQ(g.deviceY(-2), y);
}

} // namespace
