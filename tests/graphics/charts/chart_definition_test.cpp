/*
 * Checks that validateChartDefinition turns a nil or partly filled 59-entry chart definition into
 * a usable one. Entries given by number (from 1) are kept, reset to defaults or derived from one
 * another, such as start and end values from the offsets. The fixture gives the graphics context
 * distinct text, line and fill colours, so every default colour shows which of the three it came
 * from. Further checks cover definitions of other lengths, a label block supplied by the caller,
 * and the mapping that ChartAxis::of makes from data values to world coordinates.
 */
#include "fake_device.h"
#include "graphics/charts/chart_definition.h"
#include "graphics/charts/chart_values.h"
#include "graphics/context/graphics.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using graphics::AxisEntry;
using graphics::ChartAxis;
using graphics::ChartAxisKind;
using graphics::ChartEntry;
using graphics::entry;
using graphics::validateChartDefinition;

namespace chart_definition_test {

constexpr auto X = ChartAxisKind::X;
constexpr auto Y = ChartAxisKind::Y;

class ChartDefinition : public ::testing::Test {
protected:
    ChartDefinition()
    {
        // The three colours differ, so rgbOf can tell them apart. Text is expected for label
        // colours, line for axis and grid colours, and fill for the background.
        g().colours._NTEXTCOLOR = 0x112233;
        g().colours._NLINECOLOR = 0x445566;
        g().colours._NFILLCOLOR = 0x778899;
    }
    graphics::GRAPHICS& g() { return *canvas.g; }

    // A definition of 59 empty entries with the given ones set (numbered from 1).
    static rt::ArrayRef definitionWith(const std::vector<std::pair<std::size_t, rt::Usual>>& entries)
    {
        // Entry numbers must lie between 1 and kChartDefinitionSize, because number - 1 is used as
        // the index.
        auto definition = rt::Array::make(graphics::kChartDefinitionSize);
        for (const auto& [number, value] : entries)
            (*definition)[number - 1] = value;
        return definition;
    }
    rt::ArrayRef validated(const std::vector<std::pair<std::size_t, rt::Usual>>& entries)
    {
        auto definition = definitionWith(entries);
        validateChartDefinition(g(), definition);
        return definition;
    }

    static win::DWORD rgbOf(const rt::Usual& colour)
    {
        const auto rgb = graphics::colourOf(colour).rgb();
        // 0xFFFFFFFF stands for a value without an RGB colour. No 24-bit expected colour equals
        // it, so such a value fails the comparison.
        return rgb ? *rgb : 0xFFFFFFFF;
    }

    testsupport::FakeCanvas canvas{graphics::kMemoryDevice, 40, 30};
};

TEST_F(ChartDefinition, NilBecomesTheDefaultChart)
{
    rt::ArrayRef definition;
    validateChartDefinition(g(), definition);
    // The nil reference must be replaced by a new array of the full length.
    ASSERT_TRUE(definition);
    ASSERT_EQ(definition->size(), 59u);
    const rt::Array& d = *definition;
    // Both axes share these defaults except the tick side, which is 2 for X and 1 for Y.
    for (const auto axis : {X, Y}) {
        SCOPED_TRACE(axis == X ? "X" : "Y");
        EXPECT_EQ(entry(d, axis, AxisEntry::FirstOffset).number(), -100);
        EXPECT_EQ(entry(d, axis, AxisEntry::SecondOffset).number(), 100);
        EXPECT_EQ(entry(d, axis, AxisEntry::StartValue).number(), -100);
        EXPECT_EQ(entry(d, axis, AxisEntry::EndValue).number(), 100);
        EXPECT_EQ(entry(d, axis, AxisEntry::TickStep).number(), 20);
        EXPECT_EQ(entry(d, axis, AxisEntry::TickSide).number(), axis == X ? 2 : 1);
        EXPECT_EQ(entry(d, axis, AxisEntry::TickSize).number(), 10);
        EXPECT_EQ(entry(d, axis, AxisEntry::LabelSide).number(), 3);
        EXPECT_EQ(entry(d, axis, AxisEntry::TitleSide).number(), 0);
        EXPECT_EQ(entry(d, axis, AxisEntry::TitlePosition).number(), 0);
        EXPECT_EQ(entry(d, axis, AxisEntry::Title).text(), "");
        EXPECT_EQ(entry(d, axis, AxisEntry::Direction).number(), 0);
        EXPECT_EQ(entry(d, axis, AxisEntry::Arrow).number(), 0);
        EXPECT_EQ(entry(d, axis, AxisEntry::Hidden).number(), 0);
        EXPECT_EQ(rgbOf(entry(d, axis, AxisEntry::LabelColour)), 0x112233u);
        EXPECT_EQ(rgbOf(entry(d, axis, AxisEntry::AxisColour)), 0x445566u);
        EXPECT_EQ(entry(d, axis, AxisEntry::ArrowFill).number(), 2);
        EXPECT_EQ(graphics::sizeOf(entry(d, axis, AxisEntry::LabelSize)), (gui::DIMENSION{6, 9}));
        EXPECT_EQ(graphics::sizeOf(entry(d, axis, AxisEntry::TitleSize)), (gui::DIMENSION{8, 12}));
        const rt::CodeBlock labels = entry(d, axis, AxisEntry::LabelBlock).block();
        ASSERT_TRUE(labels);
        // The default label block turns a tick value into its text, so -80 becomes "-80".
        EXPECT_EQ(labels.Eval({-80.0}).text(), "-80");
    }
    EXPECT_EQ(entry(d, ChartEntry::FrameWidth).number(), 1);
    EXPECT_EQ(entry(d, ChartEntry::FrameOn).number(), 0);
    EXPECT_EQ(entry(d, ChartEntry::Grid).number(), 0);
    EXPECT_EQ(entry(d, ChartEntry::BackgroundOn).number(), 0);
    EXPECT_EQ(rgbOf(entry(d, ChartEntry::BackgroundColour)), 0x778899u);
    EXPECT_EQ(rgbOf(entry(d, ChartEntry::GridColour)), 0x445566u);
    // The tick lists default to an empty array rather than nil.
    ASSERT_TRUE(entry(d, ChartEntry::TickLists).isArray());
    EXPECT_TRUE(entry(d, ChartEntry::TickLists).array()->empty());
    EXPECT_EQ(entry(d, ChartEntry::LabelSizeMode).number(), 4);
    EXPECT_EQ(entry(d, ChartEntry::TitleSizeMode).number(), 4);
}

// One entry given, and what it holds after the validation (numbered from 1).
struct EntryCase {
    const char* what;
    std::vector<std::pair<std::size_t, rt::Usual>> given;
    std::size_t checked;
    rt::Usual expected;
};

// D is the end value minus the start value. With 0 and 100, D is 100, so steps from 0.1 to 100
// stay and anything outside resets to 10. The default axis spans 200 and resets to 20. Y entries
// sit 24 numbers after the X ones: giving the Y first offset (25) 30 sets the second offset (26)
// to 230, which keeps the default length of 200.
TEST_F(ChartDefinition, EntriesOfTheWrongKindOrRangeGetTheirDefaults)
{
    // Several cases share the same input and check different entries. For offsets 50 and -150, the
    // start value becomes the smaller offset, the end value the larger one, and entry 21 becomes
    // 1.
    const std::vector<EntryCase> cases = {
        {"reversed offsets stay as given", {{1, 50}, {2, -150}}, 1, 50},
        {"reversed offsets stay as given", {{1, 50}, {2, -150}}, 2, -150},
        {"a reversed axis is marked", {{1, 50}, {2, -150}}, 21, 1},
        {"the start value is the smaller offset", {{1, 50}, {2, -150}}, 3, -150},
        {"the end value is the larger offset", {{1, 50}, {2, -150}}, 4, 50},
        {"a direction given is overwritten", {{21, 1}}, 21, 0},
        {"the second offset follows the first", {{25, 30}}, 26, 230},
        {"an offset beyond 1e9", {{1, 2e9}}, 1, -100},
        {"a step below D/1000", {{3, 0}, {4, 100}, {5, 0.05}}, 5, 10},
        {"a step above D", {{3, 0}, {4, 100}, {5, 150}}, 5, 10},
        {"the step D/1000", {{3, 0}, {4, 100}, {5, 0.1}}, 5, 0.1},
        {"the step D", {{3, 0}, {4, 100}, {5, 100}}, 5, 100},
        {"a step that is text", {{29, "5"}}, 29, 20},
        {"equal end values leave step 0", {{3, 7}, {4, 7}}, 5, 0},
        {"title side 3 is invalid", {{15, "x"}, {16, 3}}, 16, 4},
        {"position 0 switches the title off", {{15, "x"}, {16, 1}, {17, 0}}, 16, 0},
        {"position 0 switches the title off", {{15, "x"}, {16, 1}, {17, 0}}, 17, 0},
        {"a title's automatic position", {{39, "y"}}, 41, 4},
        {"a valid side stays without a title", {{16, 1}, {17, 2}}, 16, 1},
        {"a label size within range stays", {{13, 12}}, 13, 12},
        {"size mode 3", {{58, 3}}, 58, 4},
        {"size mode 5", {{59, 5}}, 59, 5},
        {"a fractional tick side", {{6, 2.0}}, 6, 2.0},
        {"a tick side out of range", {{30, 4}}, 30, 1},
        {"a fractional tick side truncated", {{6, 3.7}}, 6, 3.7},
        {"NaN is no number", {{7, std::nan("")}}, 7, 10},
        {"a logical is no number", {{7, true}}, 7, 10},
        {"frame width 51", {{49, 51}}, 49, 1},
        {"tick list kind 2", {{56, 2}}, 56, 2},
        {"a label distance stays negative", {{14, -5}}, 14, -5},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto definition = validated(c.given);
        // The comparison uses rt::Usual equality, so the kind of value has to match as well as the
        // number.
        EXPECT_EQ((*definition)[c.checked - 1], c.expected) << "entry " << c.checked;
    }
}

TEST_F(ChartDefinition, SizesAndColoursOfTheWrongKindAreReplaced)
{
    // Each of these fails as a label size: the numbers 60 and 1, text, a 2 by 51 dimension, and a
    // colour. Each is replaced by the default 6 by 9.
    for (const rt::Usual& badSize : {rt::Usual(60), rt::Usual(1), rt::Usual("big"),
             graphics::dimensionValue(2, 51), graphics::colourValue(gui::COLOR(1, 2, 3))}) {
        const auto definition = validated({{13, badSize}});
        EXPECT_EQ(graphics::sizeOf((*definition)[12]), (gui::DIMENSION{6, 9}));
    }
    const auto given = graphics::dimensionValue(12, 20);
    const auto kept = validated({{37, given}});
    // A valid dimension given for entry 37 comes back equal to the one given.
    EXPECT_EQ((*kept)[36], given) << "a valid size object is the caller's own";

    // Text is not accepted as a colour, so label colour entry 12 falls back to the text colour
    // 0x112233.
    const auto text = validated({{12, "red"}});
    EXPECT_EQ(rgbOf((*text)[11]), 0x112233u);
    // Plain numbers are accepted in both colour entries, 12 and 22, and come back unchanged.
    const auto number = validated({{12, 5}, {22, 7}});
    EXPECT_EQ((*number)[11], rt::Usual(5));
    EXPECT_EQ((*number)[21], rt::Usual(7));
}

TEST_F(ChartDefinition, LengthsAndEarlierTickLists)
{
    // A definition shorter than 59 entries is extended to 59.
    auto shortOne = rt::Array::make(10);
    validateChartDefinition(g(), shortOne);
    EXPECT_EQ(shortOne->size(), 59u);

    // A longer definition keeps its length and entry 65, which lies beyond 59. The tick list entry
    // 55 is emptied even though it was given a list.
    auto longOne = rt::Array::make(70);
    (*longOne)[64] = "mine";
    (*longOne)[54] = rt::Array::of({1, 2});
    validateChartDefinition(g(), longOne);
    ASSERT_EQ(longOne->size(), 70u);
    EXPECT_EQ((*longOne)[64], rt::Usual("mine"));
    EXPECT_TRUE((*longOne)[54].array()->empty());
}

TEST_F(ChartDefinition, CallersLabelBlockIsKept)
{
    // A block supplied by the caller in entry 35 must come back equal, not be replaced by the
    // default label block.
    const rt::CodeBlock block([](const std::vector<rt::Usual>&) -> rt::Usual { return "t"; });
    const auto definition = validated({{35, block}});
    EXPECT_EQ((*definition)[34], rt::Usual(block));
}

struct AxisCase {
    const char* what;
    std::vector<std::pair<std::size_t, rt::Usual>> given;
    double value, world; // the data value and where it lies from reference 1000
};

TEST_F(ChartDefinition, AxisMapsDataValuesToWorldCoordinates)
{
    // Traces: the default axis maps 40 to 1000 + 40. The scaled axis stretches 200 world units
    // over values 0 to 50, 4 per value, so 10 maps to 1040. With equal end values the scale is 0
    // and every value lands at 1000 - 100 = 900.
    const std::vector<AxisCase> cases = {
        {"default axis", {}, 40, 1040},
        {"reversed axis: start at +150", {{1, 50}, {2, -150}}, -150, 1150},
        {"reversed axis: end at -50", {{1, 50}, {2, -150}}, 50, 950},
        {"scaled axis", {{1, 0}, {2, 200}, {3, 0}, {4, 50}}, 10, 1040},
        {"descending values", {{1, 0}, {2, 200}, {3, 50}, {4, 0}}, 10, 1160},
        {"equal end values: no scale", {{3, 5}, {4, 5}}, 80, 900},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto definition = validated(c.given);
        const ChartAxis axis = ChartAxis::of(*definition, X);
        EXPECT_DOUBLE_EQ(axis.world(1000, c.value), c.world);
        // At scale 0 many values share one world point, so the inverse mapping is checked only for
        // scaled axes.
        if (axis.scale != 0) {
            EXPECT_DOUBLE_EQ(axis.value(1000, c.world), c.value);
        }
    }
}

} // namespace chart_definition_test
