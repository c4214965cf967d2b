// Smoothing splines and Bezier curves: the spline's vertices against a
// natural spline worked out by hand, a least-squares line and the smoothing
// bound; the Bezier's points, joins and fills; both draw passes of a screen
// window, the device context's state, and one reference picture.
#include "fake_device.h"
#include "graphics/objects/device_state_objects.h"
#include "graphics/windows/gmemory.h"
#include "kit_canvas.h"
#include "win/test/gdi_recorder.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

using graphics::GMEMORY;
using graphics::GRAPHICS;
using graphics::PointArray;
using testsupport::kitPixel;
using testsupport::pictureOf;

namespace curve_objects_test {

using testsupport::kBlack;
using testsupport::kBlue;
using testsupport::kRed;
using testsupport::kWhite;

struct Memory : testsupport::MemoryCanvas {
    explicit Memory(int width = 100, int height = 80)
        : MemoryCanvas(width, height)
    { }
};

struct Vertex {
    long long x, y;
    bool operator==(const Vertex&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Vertex& v)
{
    return out << "(" << v.x << "," << v.y << ")";
}

// The spline's polyline as drawn: the MoveToEx point, then every LineTo.
std::vector<Vertex> splineVertices(const PointArray& points, double smooth, double scale = 1.0)
{
    Memory m;
    m.g.SETWORLDSYSTEM(scale, scale);
    win::test::GdiRecorder recorder(m.hdc());
    m.g.PAINTSPLINE(points, smooth);
    std::vector<Vertex> vertices;
    for (const auto& call : recorder.calls()) {
        if (call.name == "MoveToEx" || call.name == "LineTo")
            vertices.push_back({call.args[0], call.args[1]});
    }
    return vertices;
}

std::vector<long long> bezierPoints(const PointArray& points, bool smooth)
{
    Memory m;
    win::test::GdiRecorder recorder(m.hdc());
    m.g.PAINTBEZIER(points, smooth);
    const auto calls = recorder.calls("PolyBezier");
    return calls.empty() ? std::vector<long long>{} : calls.front().args;
}

TEST(Spline, InterpolatesWithNaturalEnds)
{
    // The natural spline through (10, 10), (20, 30), (30, 10) is
    // 10 + 3t − 0.01t³ with t = x − 10 on the left and its mirror image on
    // the right: no bend at either end, level at the top.
    std::vector<Vertex> expected;
    for (int x = 10; x <= 30; ++x) {
        const double t = x <= 20 ? x - 10 : 30 - x;
        expected.push_back({x, std::lround(10 + 3 * t - 0.01 * t * t * t)});
    }
    EXPECT_EQ(splineVertices({{10, 10}, {20, 30}, {30, 10}}, 0.0), expected);
}

TEST(Spline, AFirstPointAtOrLeftOfDeviceXZeroStillDraws)
{
    const std::vector<Vertex> reference = splineVertices({{10, 10}, {20, 30}, {30, 10}}, 0.0);
    for (const double shift : {-10.0, -20.0, -40.0}) {
        const std::vector<Vertex> shifted
            = splineVertices({{10 + shift, 10}, {20 + shift, 30}, {30 + shift, 10}}, 0.0);
        ASSERT_EQ(shifted.size(), reference.size()) << shift;
        for (size_t i = 0; i < shifted.size(); ++i)
            EXPECT_EQ(shifted[i], (Vertex{reference[i].x + (long long)shift, reference[i].y})) << shift;
    }
}

TEST(Spline, SmoothingValuesThatMeanTheSame)
{
    const PointArray points = {{10, 20}, {25, 60}, {40, 30}, {55, 70}, {70, 40}};
    EXPECT_EQ(splineVertices(points, -1.0), splineVertices(points, 10000.0));
    EXPECT_NE(splineVertices(points, 10000.0), splineVertices(points, 0.0));
    EXPECT_EQ(splineVertices(points, -0.000001), splineVertices(points, 0.0));
    EXPECT_EQ(splineVertices(points, 0.000001), splineVertices(points, 0.0));

    // Below -1e-5: straight segments between the points.
    const std::vector<Vertex> straight = splineVertices(points, -2.0);
    ASSERT_EQ(straight.size(), 61u);
    for (const Vertex& v : straight) {
        const size_t i = std::min<size_t>(size_t(v.x - 10) / 15, 3);
        const double t = double(v.x - points[i][0]) / 15.0;
        EXPECT_EQ(v.y, std::lround(points[i][1] + t * (points[i + 1][1] - points[i][1]))) << v;
    }
}

TEST(Spline, TwoPointsOrAnOrderBreakGiveOneStraightSegment)
{
    for (const double smooth : {0.0, 5.0, -2.0, 10000.0}) {
        const std::vector<Vertex> two = splineVertices({{10, 10}, {20, 30}}, smooth);
        EXPECT_EQ(two.front(), (Vertex{10, 10}));
        EXPECT_EQ(two.back(), (Vertex{20, 30}));
        EXPECT_EQ(two[5], (Vertex{15, 20})) << smooth;
        // Device x 10, 20, 15, 30: the list ends at the second point.
        EXPECT_EQ(splineVertices({{10, 10}, {20, 30}, {15, 0}, {30, 0}}, smooth), two) << smooth;
    }
    // Ends no more than a column apart: one segment.
    EXPECT_EQ(splineVertices({{10.2, 5}, {11.3, 8}}, 0.0), (std::vector<Vertex>{{10, 5}, {11, 8}}));
}

TEST(Spline, FewerThanTwoUsablePointsDrawNothingAtAll)
{
    const PointArray cases[] = {{}, {{5, 5}}, {{10, 10}, {5, 20}}, {{10, 10}, {10, 20}}};
    for (const PointArray& points : cases) {
        Memory m;
        win::test::GdiRecorder recorder(m.hdc());
        m.g.PAINTSPLINE(points);
        EXPECT_TRUE(recorder.calls().empty()) << points.size();
    }
}

TEST(Spline, ALargeSmoothingValueGivesTheLeastSquaresLine)
{
    const PointArray points = {{10, 20}, {20, 45}, {30, 28}, {40, 60}, {50, 41}, {60, 70}};
    // The least-squares line through the points, worked out here; with
    // equal weights it is also the weighted one.
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& p : points) {
        sx += p[0];
        sy += p[1];
        sxx += p[0] * p[0];
        sxy += p[0] * p[1];
    }
    const double n = double(points.size());
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double intercept = (sy - slope * sx) / n;
    const std::vector<Vertex> vertices = splineVertices(points, 1e6);
    ASSERT_EQ(vertices.size(), 51u);
    for (const Vertex& v : vertices)
        EXPECT_NEAR(double(v.y), intercept + slope * double(v.x), 0.51) << v;

    // Points on one line meet any bound with the line itself.
    for (const Vertex& v : splineVertices({{10, 25}, {20, 45}, {35, 75}, {40, 85}}, 5.0))
        EXPECT_EQ(v.y, 2 * v.x + 5) << v;
}

TEST(Spline, SmoothingBoundsTheDeviationsMeasuredInTheWeights)
{
    // World units of 200 pixels keep the rounding of device y small against
    // the deviations; the weights are tolerances in device pixels.
    const PointArray points
        = {{1, 1, 100}, {2, 3, 200}, {3, 2, 50}, {4, 5, 100}, {5, 4, 300}, {6, 6, 100}, {7, 3, 150}};
    for (const double bound : {0.5, 3.0}) {
        const std::vector<Vertex> vertices = splineVertices(points, bound, 200);
        double sum = 0;
        for (const auto& p : points) {
            const Vertex& at = vertices[size_t(p[0] * 200 - 200)];
            ASSERT_EQ(at.x, std::lround(p[0] * 200));
            const double deviation = (p[1] * 200 - double(at.y)) / p[2];
            sum += deviation * deviation;
        }
        EXPECT_NEAR(sum, bound, 0.03 * bound);
    }
    // A zero or negative weight is 30, like no weight.
    const PointArray unweighted = {{10, 20}, {25, 60}, {40, 30}, {55, 70}};
    const PointArray badWeights = {{10, 20, 0}, {25, 60, -4}, {40, 30}, {55, 70, 30}};
    EXPECT_EQ(splineVertices(badWeights, 2.0), splineVertices(unweighted, 2.0));
}

TEST(Spline, OnePassIsPenBackgroundRasterTheLinesAndTheSameUndone)
{
    Memory m;
    win::test::GdiRecorder recorder(m.hdc());
    m.g.SETLINECOLOR(12).PAINTSPLINE({{10, 10}, {20, 30}, {30, 10}});
    std::vector<std::string> names;
    for (const auto& call : recorder.calls()) {
        if (call.name != "LineTo")
            names.push_back(call.name);
    }
    EXPECT_EQ(names,
        (std::vector<std::string>{
            "SelectObject", "SetBkMode", "SetROP2", "MoveToEx", "SetROP2", "SetBkMode", "SelectObject"}));
    EXPECT_EQ(recorder.calls("SetBkMode").front().args[0], win::TRANSPARENT);
    const QImage p = m.picture();
    EXPECT_EQ(kitPixel(p, 20, 30), kRed);
    EXPECT_EQ(kitPixel(p, 14, 21), kRed);
    EXPECT_EQ(kitPixel(p, 20, 20), kWhite);
}

TEST(Bezier, RowsBeyondTheLastWholeSegmentAreIgnored)
{
    const PointArray rows = {{1, 1}, {2, 5}, {3, 5}, {4, 1}, {5, 2}, {6, 3}, {7, 4}, {8, 5}};
    const size_t expected[] = {0, 0, 0, 0, 4, 4, 4, 7, 7};
    for (size_t count = 0; count <= rows.size(); ++count) {
        const PointArray some(rows.begin(), rows.begin() + std::ptrdiff_t(count));
        EXPECT_EQ(bezierPoints(some, false).size(), 2 * expected[count]) << count;
    }
}

TEST(Bezier, SmoothJoinsMirrorTheControlPointBeforeEachJoin)
{
    const PointArray open = {{10, 10}, {20, 40}, {30, 40}, {40, 10}, {50, 20}, {60, 40}, {70, 10}};
    EXPECT_EQ(bezierPoints(open, false),
        (std::vector<long long>{10, 10, 20, 40, 30, 40, 40, 10, 50, 20, 60, 40, 70, 10}));
    // Point 5 := 2 × point 4 − point 3.
    EXPECT_EQ(bezierPoints(open, true),
        (std::vector<long long>{10, 10, 20, 40, 30, 40, 40, 10, 50, -20, 60, 40, 70, 10}));
    // Ending where it starts: point 2 := 2 × point 1 − point 6 as well.
    PointArray closed = open;
    closed.back() = {10, 10};
    EXPECT_EQ(bezierPoints(closed, true),
        (std::vector<long long>{10, 10, -40, -20, 30, 40, 40, 10, 50, -20, 60, 40, 10, 10}));
    // One closed segment: point 2 := 2 × point 1 − point 3.
    EXPECT_EQ(bezierPoints({{10, 10}, {20, 40}, {30, 35}, {10, 10}}, true),
        (std::vector<long long>{10, 10, -10, -15, 30, 35, 10, 10}));
}

TEST(Bezier, FillingClosesTheCurveWithAStraightLineThroughAPath)
{
    // A bow from (10, 20) up and back down to (80, 20): the closing line
    // runs along y = 20.
    const PointArray bow = {{10, 20}, {30, 70}, {60, 70}, {80, 20}};
    struct Case {
        int code;
        int fill;
        bool path;
        win::COLORREF inside; // between hatch lines, or anywhere for solid fills
        bool closingLine;
    };
    const Case cases[] = {
        {32, 1, true, kRed, true}, {160, 1, false, kBlue, false}, // 160: outline only
        {32, 0, false, kBlue, false}, {2, 1, true, kRed, true}, // hatch lines on the fill colour
        {130, 1, true, kBlue, true}, // hatch lines on the picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Memory m;
        m.g.SETFILLCOLOR(9).PAINTRECTANGLE(0, 0, 100, 80, 1, 0);
        m.g.SETFILLCOLOR(12).SETFILLHATCHCOLOR(16).SETLINECOLOR(16).SETFILLHATCH(c.code);
        win::test::GdiRecorder recorder(m.hdc());
        m.g.PAINTBEZIER(bow, false, c.fill);
        EXPECT_EQ(recorder.texts({"BeginPath", "EndPath", "StrokeAndFillPath"}).size(), c.path ? 3u : 0u);
        const QImage p = m.picture();
        EXPECT_EQ(kitPixel(p, 45, 20) == kBlack, c.closingLine);
        bool sawInside = false;
        for (int y = 25; y < 45 && !sawInside; ++y)
            sawInside = kitPixel(p, 45, y) == c.inside;
        EXPECT_TRUE(sawInside);
        EXPECT_EQ(kitPixel(p, 10, 20), kBlack);
    }
}

// A cubic Bezier segment's point at t.
std::pair<double, double> bezierPoint(const PointArray& points, size_t first, double t)
{
    const double s = 1.0 - t;
    const double w[4] = {s * s * s, 3 * s * s * t, 3 * s * t * t, t * t * t};
    double x = 0, y = 0;
    for (size_t k = 0; k < 4; ++k) {
        x += w[k] * points[first + k][0];
        y += w[k] * points[first + k][1];
    }
    return {x, y};
}

// Splines of each kind of smoothing and Bezier curves open, smooth, closed
// and filled, in one picture compared pixel for pixel with a reference kept
// in tests/graphics/reference; beside it, where the curves must pass and
// what fills them.
TEST(Curves, SplinesAndBezierCurvesMatchTheReference)
{
    Memory m(300, 200);
    GRAPHICS& g = m.g;
    const PointArray points = {{10, 120}, {40, 180}, {70, 130}, {100, 170}, {130, 110}, {160, 150}};
    g.SETMARKERSURFACE(3).SETMARKERSIZE(4);
    for (const auto& p : points)
        g.PAINTMARKER(p[0], p[1]);
    g.SETLINECOLOR(4).PAINTSPLINE(points, 0.0);
    g.SETLINECOLOR(12).PAINTSPLINE(points, 1.0);
    g.SETLINECOLOR(9).SETLINEPATTERN(win::PS_DASH).PAINTSPLINE(points, -2.0);
    g.SETLINECOLOR(10).SETLINEPATTERN(win::PS_SOLID).PAINTSPLINE(points, 1e6);

    const PointArray wave
        = {{180, 110}, {200, 190}, {230, 190}, {250, 150}, {280, 150}, {290, 150}, {290, 190}};
    g.SETLINECOLOR(16).PAINTBEZIER(wave, false, 0);
    g.SETLINECOLOR(12).PAINTBEZIER(wave, true, 0);

    const PointArray drop = {{60, 10}, {10, 40}, {20, 90}, {60, 90}, {100, 90}, {110, 40}, {60, 10}};
    g.SETLINECOLOR(16).SETFILLCOLOR(14).SETFILLHATCH(32).PAINTBEZIER(drop, false, 1);
    PointArray shifted = drop;
    for (auto& row : shifted)
        row[0] += 110;
    g.SETFILLHATCHCOLOR(1).SETFILLHATCH(4).SETLINEWIDTH(3).PAINTBEZIER(shifted, true, 1);
    g.SETLINEWIDTH(1).SETFILLHATCH(130).PAINTBEZIER({{230, 10}, {250, 90}, {290, 90}, {290, 40}}, false, 1);

    const QImage picture = m.picture();
    testsupport::expectMatchesReference(picture, "curves_spline_bezier.png");

    constexpr win::COLORREF darkRed = 0x0000A0, green = 0x00FF00, yellow = 0x00FFFF, darkBlue = 0xA00000;
    // Without smoothing the spline runs through the points (the last pixel
    // of a line is left out, and the first point is drawn over by the
    // others).
    for (size_t i = 1; i + 1 < points.size(); ++i)
        EXPECT_TRUE(testsupport::colourNear(picture, darkRed, points[i][0], points[i][1])) << "point " << i;
    // With a very large smoothing it is the least-squares line of the points.
    double meanX = 0, meanY = 0;
    for (const auto& p : points) {
        meanX += p[0] / double(points.size());
        meanY += p[1] / double(points.size());
    }
    double sxy = 0, sxx = 0;
    for (const auto& p : points) {
        sxy += (p[0] - meanX) * (p[1] - meanY);
        sxx += (p[0] - meanX) * (p[0] - meanX);
    }
    const auto fitted = [&](double x) { return meanY + sxy / sxx * (x - meanX); };
    for (double x = 20; x <= 150; x += 26)
        EXPECT_TRUE(testsupport::colourNear(picture, green, x, fitted(x))) << "least-squares line at " << x;
    int offTheLine = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 300; ++x)
            offTheLine += kitPixel(picture, x, y) == green && std::abs(y - fitted(x)) > 1.5;
    }
    EXPECT_EQ(offTheLine, 0) << "green pixels off the least-squares line";
    // The open wave's second segment shows in black where the smooth one
    // leaves it.
    for (double t : {0.3, 0.5}) {
        const auto [x, y] = bezierPoint(wave, 3, t);
        EXPECT_TRUE(testsupport::colourNear(picture, kBlack, x, y)) << "wave at t " << t;
    }
    // The solid drop: its outline through the middle of both segments,
    // yellow inside, white outside.
    for (size_t first : {0u, 3u}) {
        const auto [x, y] = bezierPoint(drop, first, 0.5);
        EXPECT_TRUE(testsupport::colourNear(picture, kBlack, x, y)) << "drop's segment from point " << first;
    }
    EXPECT_EQ(testsupport::colourCount(picture, yellow, 56, 46, 8, 8), 64);
    EXPECT_EQ(kitPixel(picture, 20, 30), kWhite);
    EXPECT_EQ(kitPixel(picture, 100, 30), kWhite);
    // The opaque cross hatch on yellow in the second drop; the transparent
    // falling hatch on white in the last shape.
    EXPECT_TRUE(testsupport::isHatchBlock(picture, 166, 46, 4, darkBlue, yellow));
    EXPECT_TRUE(testsupport::isHatchBlock(picture, 258, 46, 2, darkBlue, kWhite));
}

} // namespace curve_objects_test
