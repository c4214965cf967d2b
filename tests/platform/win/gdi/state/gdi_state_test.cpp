// The GDI tables: a handle names its object until the object is deleted,
// however recently it was looked up.
#include "gdi_test_support.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace gditest;

// Each object is used, deleted and named again: the lookup that found it a
// moment ago must not find it, nor what took its place, now.
TEST(GdiState, AnObjectDeletedRightAfterUseIsNoLongerFound)
{
    Canvas canvas(4, 4);
    const RECT box{0, 0, 2, 2};
    struct Case {
        const char* name;
        std::function<HGDIOBJ()> make;
        std::function<bool(HGDIOBJ)> use;
    };
    const Case cases[] = {
        {"a brush for FillRect", [] { return CreateSolidBrush(kRed); },
            [&](HGDIOBJ brush) { return FillRect(canvas.dc(), &box, static_cast<HBRUSH>(brush)) != 0; }},
        {"a region for FillRgn", [] { return CreateRectRgn(2, 2, 4, 4); },
            [&](HGDIOBJ region) {
                return FillRgn(canvas.dc(), static_cast<HRGN>(region),
                           static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)))
                    != FALSE;
            }},
        {"a pen for GetObjectType", [] { return CreatePen(PS_SOLID, 1, kBlue); },
            [](HGDIOBJ pen) { return GetObjectType(pen) != 0; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const HGDIOBJ object = each.make();
        EXPECT_TRUE(each.use(object));
        EXPECT_TRUE(DeleteObject(object));
        // A new object may take the deleted one's memory; it has a handle of
        // its own.
        const HGDIOBJ next = each.make();
        EXPECT_FALSE(each.use(object));
        DeleteObject(next);
    }
}

} // namespace
