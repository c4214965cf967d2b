// PAINTCONTROL: the outline shapes around a control, drawn in device pixels
// of the drawing area whatever world system is set, on screen windows only.
#include "fake_device.h"
#include "graphics/context/graphics.h"
#include "graphics/objects/device_state_objects.h"
#include "win/gdi/objects/qt_images.h"
#include "win/test/gdi_recorder.h"

#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

using graphics::GRAPHICS;

namespace {

struct Window : testsupport::FakeCanvas {
    explicit Window(int type = graphics::kScreenDevice)
        : FakeCanvas(type, 300, 200)
    {
        // A world system that PAINTCONTROL must set aside and put back.
        g->SETWORLDSYSTEM(3, 2).SETWORLDORIGIN(11, 13);
    }
};

// The recorded calls of one name, with the first `n` arguments each.
std::vector<std::string> callsOf(const win::test::GdiRecorder& recorder, const std::string& name, size_t n)
{
    std::vector<std::string> texts;
    for (win::test::GdiCallRecord call : recorder.calls(name)) {
        call.args.resize(std::min(n, call.args.size()));
        texts.push_back(call.text());
    }
    return texts;
}

TEST(PaintControl, RoundedRectangleEllipseAndCircleAroundTheControl)
{
    struct Case {
        gui::BOUNDINGBOX control;
        int kind;
        std::string name;
        std::string call;
    };
    const Case cases[] = {
        // PAINTRECTANGLEROUNDED(140, 70, 88, 48, 20, 20, fill, 10)
        {{{100, 50}, {80, 40}}, 0, "RoundRect", "RoundRect(96,45,185,94,20,20)"},
        // PAINTELLIPSE(10, 5, 14, 7, fill, 10)
        {{{0, 0}, {20, 10}}, 1, "Ellipse", "Ellipse(-4,-2,24,12)"},
        // PAINTELLIPSE(10, 5, 14, 14, fill, 10)
        {{{0, 0}, {20, 10}}, 2, "Ellipse", "Ellipse(-4,-9,24,19)"},
    };
    for (const Case& c : cases) {
        Window w;
        win::test::GdiRecorder recorder(w.hdc);
        w.g->PAINTCONTROL(c.control, c.kind, 0);
        EXPECT_EQ(callsOf(recorder, c.name, 6), std::vector<std::string>{c.call}) << c.kind;
    }
}

TEST(PaintControl, StarsStartStraightAboveTheCentreAndRunClockwise)
{
    Window w;
    win::test::GdiRecorder recorder(w.hdc);
    w.g->SETFILLCOLOR(12).PAINTCONTROL({{0, 0}, {20, 20}}, 3, 1).PAINTCONTROL({{0, 0}, {20, 20}}, 4, 1);
    const auto polygons = recorder.calls("Polygon");
    ASSERT_EQ(polygons.size(), 2u);
    // Outer radius 17.32 and inner radius 10 around (10, 10); the polygon is
    // closed by a repeat of the first vertex.
    const std::vector<long long> six = polygons[0].args;
    ASSERT_EQ(six.size(), 2u * 13);
    EXPECT_EQ(std::vector<long long>(six.begin(), six.begin() + 8),
        (std::vector<long long>{10, 27, 15, 19, 25, 19, 20, 10}));
    EXPECT_EQ(polygons[1].args.size(), 2u * 25);
    EXPECT_EQ(std::vector<long long>(polygons[1].args.begin(), polygons[1].args.begin() + 4),
        (std::vector<long long>{10, 27, 13, 20}));
    // Filled with the fill the method was given.
    EXPECT_EQ(w.image.pixel(10, 199 - 12), qRgb(255, 0, 0));
}

TEST(PaintControl, OtherKindsAndOtherDevicesPaintNothingAndTheWorldIsPutBack)
{
    for (auto [type, kind] : {std::pair{graphics::kScreenDevice, 7}, {graphics::kScreenDevice, 0},
             {graphics::kPrinterDevice, 0}, {graphics::kMemoryDevice, 1}}) {
        Window w(type);
        GRAPHICS& g = *w.g;
        win::test::GdiRecorder recorder(w.hdc);
        g.PAINTCONTROL({{30, 40}, {50, 20}}, kind, 1);
        const bool paints = type == graphics::kScreenDevice && kind == 0;
        EXPECT_EQ(recorder.calls("RoundRect").size(), paints ? 1u : 0u) << type << " " << kind;
        EXPECT_EQ(g.world._FFACTORX, 3.0);
        EXPECT_EQ(g.world._FFACTORY, 2.0);
        EXPECT_EQ(g.world._NORIGINX, 11);
        EXPECT_EQ(g.world._NORIGINY, 13);
        EXPECT_EQ(g.world._NOFFSETX, 11);
        EXPECT_EQ(g.world._NOFFSETY, 13);
    }
}

} // namespace
