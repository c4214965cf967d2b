/*
 * Checks how SETAUTOSCALE rewrites the X and Y axis entries of a chart definition to fit a set of
 * data rows. Each case starts from the default definition that validateChartDefinition builds from
 * a nil reference. The case then calls SETAUTOSCALE with tick counts, a code and, in some tests,
 * reference coordinates. It reads back the five scaling entries of each axis and compares them
 * within a rounding tolerance. Inputs that cannot be scaled must leave the definition, and any
 * reference passed in, exactly as they were.
 */
#include "fake_device.h"
#include "graphics/charts/array_copy.h"
#include "graphics/charts/chart_autoscale.h"
#include "graphics/charts/chart_definition.h"
#include "graphics/context/graphics.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using graphics::AxisEntry;
using graphics::ChartAxisKind;
using graphics::entry;
using graphics::SETAUTOSCALE;

namespace {

constexpr auto X = ChartAxisKind::X;
constexpr auto Y = ChartAxisKind::Y;

// Builds one data row as a runtime array with the cells in order, so rows read as {x, y} or as {x,
// {values...}}.
rt::Usual row(std::initializer_list<rt::Usual> cells)
{
    return rt::Array::of(cells);
}

// Rows {x, 0} with the given x values.
rt::ArrayRef xRows(const std::vector<double>& xs)
{
    auto data = rt::Array::make();
    for (const double x : xs)
        data->push_back(row({x, 0}));
    return data;
}

// Rows {i, y} with the given y values.
rt::ArrayRef yRows(const std::vector<double>& ys)
{
    auto data = rt::Array::make();
    // The row index stands in as x so that only y varies: yRows({30, 50}) gives {0, 30} and {1,
    // 50}.
    for (std::size_t i = 0; i < ys.size(); ++i)
        data->push_back(row({double(i), ys[i]}));
    return data;
}

// An axis's entries 1 to 5 (25 to 29).
struct AxisEntries {
    // Fields follow the order in which axisOf reads them: FirstOffset, SecondOffset, StartValue,
    // EndValue, TickStep.
    double first, second, start, end, step;
    // Equal to within rounding: offsets come from a division.
    bool operator==(const AxisEntries& o) const
    {
        // The tolerance scales with b, the expected side of EXPECT_EQ: 4.8e-8 for an expected 48,
        // and a flat 1e-9 whenever |b| is below 1.
        const auto near
            = [](double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b)); };
        return near(first, o.first) && near(second, o.second) && near(start, o.start) && near(end, o.end)
            && near(step, o.step);
    }
};

// Lets gtest print both sets of five numbers when a comparison fails.
std::ostream& operator<<(std::ostream& out, const AxisEntries& e)
{
    return out << "{" << e.first << ", " << e.second << ", " << e.start << ", " << e.end << ", " << e.step
               << "}";
}

AxisEntries axisOf(const rt::Array& definition, ChartAxisKind axis)
{
    const auto read = [&](AxisEntry which) { return entry(definition, axis, which).number(); };
    return {read(AxisEntry::FirstOffset), read(AxisEntry::SecondOffset), read(AxisEntry::StartValue),
        read(AxisEntry::EndValue), read(AxisEntry::TickStep)};
}

// A complete definition: the default chart, -100 to 100 on both axes.
class AutoScale : public ::testing::Test {
protected:
    // Passing a nil reference makes validateChartDefinition build the complete default. Each call
    // yields a new array, so no case sees another case's scaling.
    rt::ArrayRef completeDefinition()
    {
        rt::ArrayRef definition;
        graphics::validateChartDefinition(g(), definition);
        return definition;
    }
    graphics::GRAPHICS& g() { return *canvas.g; }
    testsupport::FakeCanvas canvas{graphics::kMemoryDevice, 40, 30};
};

// The default axis: the expected result for any axis that the call must leave alone.
const AxisEntries kUntouched{-100, 100, -100, 100, 20};

struct ScaleCase {
    const char* what;
    rt::ArrayRef data;
    // Tick counts for each axis. In these cases a count of 0 (or an invalid one) leaves that axis
    // at kUntouched.
    rt::Usual xTicks;
    rt::Usual yTicks;
    // Passed to SETAUTOSCALE unchanged, including values that are not numbers, such as "bar".
    rt::Usual code;
    AxisEntries x;
    AxisEntries y;
};

TEST_F(AutoScale, RangesAndStepsFollowTheData)
{
    const std::vector<ScaleCase> cases = {
        {"x from 3 to 47 starts at zero", xRows({3, 20, 47}), 5, 0, 0, {-100, 100, 0, 48, 10}, kUntouched},
        {"x all zero", xRows({0, 0}), 5, 0, 0, {-100, 100, 0, 0.1, 0.1}, kUntouched},
        {"x below zero re-anchors at the axis end", xRows({-3, -47}), 5, 0, 0, {-200, 0, -48, -3, 10},
            kUntouched},
        {"x across zero re-anchors at zero", xRows({-20, 78}), 5, 0, 0, {-42, 158, -21, 79, 30}, kUntouched},
        {"a single y value is halved and doubled", yRows({5}), 0, 5, 0, kUntouched, {-100, 100, 2, 11, 2}},
        {"code 3 starts y at zero", yRows({30, 50}), 0, 5, 3, kUntouched, {-100, 100, 0, 51, 20}},
        // The widened end 0.1 puts data value 0 at offset 0: the start lies
        // 51 / 51.1 of the axis below it.
        {"code 3 ends negative y at zero", yRows({-30, -50}), 0, 5, 3, kUntouched,
            {-200 * 51 / 51.1, 200 - 200 * 51 / 51.1, -51, 0.1, 20}},
        {"code 1 compares the sums after the first value",
            rt::Array::of({row({1, row({2, 3})}), row({2, row({-4, 1})})}), 0, 8, 1, kUntouched,
            {-200 * 3.1 / 8.2, 200 - 200 * 3.1 / 8.2, -3.1, 5.1, 2}},
        {"code 4 as code 1", rt::Array::of({row({1, row({20, 30})}), row({2, row({10})})}), 0, 5, 4,
            kUntouched, {-100, 100, 0, 51, 20}},
        {"code 2 compares every value", rt::Array::of({row({1, row({2, 70})}), row({2, row({40, 9})})}), 0, 5,
            2, kUntouched, {-100, 100, 0, 71, 20}},
        {"a code that is no number counts as 0", yRows({30, 50}), 0, 5, "bar", kUntouched,
            {-100, 100, 30, 51, 5}},
        {"an unknown code leaves y alone", yRows({30, 50}), 5, 5, 7, {-100, 100, 0, 1.1, 1}, kUntouched},
        {"tick counts 0, negative, below 1 or no number leave both axes", xRows({3, 47}), 0, -2, 0,
            kUntouched, kUntouched},
        {"a fraction of a tick is no tick", xRows({3, 47}), 0.5, "5", 0, kUntouched, kUntouched},
        {"a fractional count is taken whole", xRows({3, 47}), 5.9, rt::Usual(), 0, {-100, 100, 0, 48, 10},
            kUntouched},
        {"rows and values of another shape are passed over",
            rt::Array::of({"row", row({}), row({"x", 4}), row({3, 0}), row({47, "y"}), row({NAN, 1})}), 5, 5,
            0, {-100, 100, 0, 48, 10}, {-100, 100, 0, 4.1, 1}},
        {"no usable value leaves the axis", rt::Array::of({"row", row({"x"})}), 5, 5, 0, kUntouched,
            kUntouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh definition for each case, because SETAUTOSCALE writes into the array it is
        // given.
        const rt::ArrayRef definition = completeDefinition();
        SETAUTOSCALE(g(), definition, c.data, c.xTicks, c.yTicks, c.code);
        EXPECT_EQ(axisOf(*definition, X), c.x);
        EXPECT_EQ(axisOf(*definition, Y), c.y);
    }
}

TEST_F(AutoScale, TheReferencePointMovesWithTheAnchor)
{
    struct AnchorCase {
        const char* what;
        rt::ArrayRef data;
        double first, second;
        // Every expected refX keeps refX plus the first offset unchanged. All below zero: 50 - 100
        // = 150 - 200 = -50. Across zero: -8 - 42 = -50. Reversed: -50 + 200 = 50 + 100 = 150.
        double refX; // after the call, from 50
        AxisEntries x;
    };
    const std::vector<AnchorCase> cases = {
        {"all below zero: to the old axis end", xRows({-47, -3}), -100, 100, 150, {-200, 0, -48, -3, 10}},
        {"across zero: to the place of zero", xRows({-20, 78}), -100, 100, -8, {-42, 158, -21, 79, 30}},
        {"a reversed axis", xRows({-47, -3}), 100, -100, -50, {200, -400, -48, -3, 10}},
        {"all at or above zero: unmoved", xRows({3, 47}), -100, 100, 50, {-100, 100, 0, 48, 10}},
        {"equal offsets give a zero-length axis", xRows({-47, -3}), 20, 20, 70, {0, 0, -48, -3, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const rt::ArrayRef definition = completeDefinition();
        entry(*definition, X, AxisEntry::FirstOffset) = c.first;
        entry(*definition, X, AxisEntry::SecondOffset) = c.second;
        double refX = 50;
        double refY = 60;
        // The Y tick count is 0, so Y is not scaled and refY has to stay at 60.
        SETAUTOSCALE(g(), definition, c.data, 5, 0, 0, &refX, &refY);
        EXPECT_EQ(refX, c.refX);
        EXPECT_EQ(refY, 60);
        EXPECT_EQ(axisOf(*definition, X), c.x);
    }
}

TEST_F(AutoScale, TheYReferenceMovesForNegativeY)
{
    const rt::ArrayRef definition = completeDefinition();
    double refY = 10;
    // With nullptr for refX only Y is followed. refY shifts with the first offset, so 10 - 100 =
    // 110 - 200 = -90.
    SETAUTOSCALE(g(), definition, yRows({-30, -50}), 0, 5, 0, nullptr, &refY);
    EXPECT_EQ(refY, 110);
    EXPECT_EQ(axisOf(*definition, Y), (AxisEntries{-200, 0, -51, -30, 5}));
}

TEST_F(AutoScale, WhatCannotBeScaledLeavesTheDefinitionAsItWas)
{
    struct Unchanged {
        const char* what;
        rt::ArrayRef data;
    };
    const std::vector<Unchanged> cases = {
        {"no data", nullptr},
        {"no rows", rt::Array::make()},
        {"values whose widening overflows", rt::Array::of({row({1e308, 1e308}), row({1.7e308, 1.7e308})})},
        {"the largest values below zero", rt::Array::of({row({-1.7e308, -1.7e308}), row({-1e300, -1e300})})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const rt::ArrayRef definition = completeDefinition();
        // A deep copy, so the baseline is not the same array that SETAUTOSCALE may write into.
        const rt::ArrayRef before = graphics::deepCopy(definition);
        double refX = 5;
        SETAUTOSCALE(g(), definition, c.data, 5, 5, 0, &refX);
        EXPECT_EQ(axisOf(*definition, X), axisOf(*before, X));
        EXPECT_EQ(axisOf(*definition, Y), axisOf(*before, Y));
        EXPECT_EQ(refX, 5);
    }
    // A definition too short for both axes is not touched, nor extended.
    for (const std::size_t size : {0u, 10u, 58u}) {
        const rt::ArrayRef shortDefinition = rt::Array::make(size);
        SETAUTOSCALE(g(), shortDefinition, xRows({3, 47}), 5, 5, 0);
        EXPECT_EQ(shortDefinition->size(), size);
        for (const rt::Usual& e : *shortDefinition)
            EXPECT_TRUE(e.isNil());
    }
    // A nil definition: this line only requires the call to return.
    SETAUTOSCALE(g(), nullptr, xRows({3, 47}), 5, 5, 0);
}

} // namespace
