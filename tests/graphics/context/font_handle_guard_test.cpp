// FontHandleGuard: a method that makes fonts of its own leaves the caller's
// font handle as it was and frees its own.
#include "fake_device.h"
#include "graphics/context/font_handle_guard.h"
#include "graphics/context/graphics.h"
#include "win/gdi.h"

#include <gtest/gtest.h>

namespace {

TEST(FontHandleGuard, KeepsTheCallersFontAndFreesTheOwnOne)
{
    testsupport::FakeDevice device(graphics::kMemoryDevice, 200, 100);
    graphics::GRAPHICS g(device, 200, 100);
    g.SETSTRINGFONT(32, 6, 9);
    const win::HFONT callers = g.font._PFONT;
    const int32_t callersHeight = g.font._NFONTHEIGHT;
    ASSERT_NE(callers, nullptr);

    win::HFONT own = nullptr;
    {
        const graphics::FontHandleGuard kept(g.font);
        EXPECT_EQ(g.font._PFONT, nullptr);
        g.SETSTRINGFONT(32, 20, 40); // would release the caller's font if it were still in place
        own = g.font._PFONT;
        ASSERT_NE(own, nullptr);
        EXPECT_NE(win::GetObjectType(callers), 0u) << "the caller's font is alive while the method draws";
    }
    EXPECT_EQ(g.font._PFONT, callers);
    EXPECT_EQ(g.font._NFONTHEIGHT, callersHeight);
    EXPECT_NE(win::GetObjectType(callers), 0u);
    EXPECT_EQ(win::GetObjectType(own), 0u) << "the method's own font is freed";
    EXPECT_EQ(g.font._FFONTHEIGHT, 40) << "the description stays at the method's last font";
}

TEST(FontHandleGuard, WithoutAFontOfItsOwnNothingIsFreed)
{
    testsupport::FakeDevice device(graphics::kMemoryDevice, 200, 100);
    graphics::GRAPHICS g(device, 200, 100);
    g.SETSTRINGFONT(32, 6, 9);
    const win::HFONT callers = g.font._PFONT;
    {
        const graphics::FontHandleGuard kept(g.font);
    }
    EXPECT_EQ(g.font._PFONT, callers);
    EXPECT_NE(win::GetObjectType(callers), 0u);
}

} // namespace
