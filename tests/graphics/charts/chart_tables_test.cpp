/*
 * Tests two table builders. The first, SETMATHGRAPHARRAY, evaluates a code block at evenly spaced
 * x values running from the smaller bound to the larger and returns rows {x, y}. The second,
 * SETLOGARITHMIC, returns a transformed copy of a row array, where a layout code picks which
 * values go through the x block and which through the y block. CountingBlock records each x a
 * block is called with, so the tests can check evaluation order and count. rowsOf flattens a
 * result for comparison, and sameValues compares nested arrays by value.
 */
#include "graphics/charts/array_copy.h"
#include "graphics/charts/chart_tables.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using graphics::SETLOGARITHMIC;
using graphics::SETMATHGRAPHARRAY;

namespace chart_tables_test {

// A block that records the arguments it is evaluated with.
struct CountingBlock {
    // The block captures this, so a CountingBlock must stay where it was built. A copy would keep
    // writing into the original's seen. A call without arguments is evaluated at 0.
    explicit CountingBlock(std::function<rt::Usual(double)> f)
        : block([this, f](const std::vector<rt::Usual>& args) {
            const double x = args.empty() ? 0.0 : args[0].number();
            seen.push_back(x);
            return f(x);
        })
    { }
    std::vector<double> seen;
    rt::CodeBlock block;
};

// The rows {x, y} of a table as numbers; a row of another shape as {NaN}.
std::vector<std::vector<double>> rowsOf(const rt::ArrayRef& table)
{
    // A row of the wrong shape becomes {NaN}. Because NaN never equals itself, any such row makes
    // the comparison fail.
    std::vector<std::vector<double>> rows;
    for (const rt::Usual& row : *table) {
        const rt::ArrayRef cells = row.array();
        if (!cells || cells->size() != 2 || !(*cells)[0].isNumber() || !(*cells)[1].isNumber())
            rows.push_back({NAN});
        else
            rows.push_back({(*cells)[0].number(), (*cells)[1].number()});
    }
    return rows;
}

// Wraps an array as a Usual so rows can nest inside other initializer lists.
rt::Usual row(std::initializer_list<rt::Usual> cells)
{
    return rt::Array::of(cells);
}

const rt::CodeBlock log10Block{
    [](const std::vector<rt::Usual>& args) { return rt::Usual(std::log10(args[0].number())); }};
const rt::CodeBlock doubled{
    [](const std::vector<rt::Usual>& args) { return rt::Usual(args[0].number() * 2); }};

struct TableCase {
    const char* what;
    double from;
    double to;
    rt::Usual steps;
    std::vector<std::vector<double>> rows;
    std::vector<double> evaluatedAt;
};

// The x values run from the smaller bound in steps of (larger − smaller) / (steps − 1). From -2 to
// 2 in 5 steps, the step is 4 / 4 = 1. A count of 2.7 is cut to 2. A count of 0, a negative count,
// a non-number, NIL, NaN or 65536 gives an empty table, never a null one.
TEST(FunctionTable, RowsRunFromTheSmallerBoundAndWrongCountsGiveNothing)
{
    const std::vector<TableCase> cases = {
        {"x squared from 2 to -2 in 5 steps", 2, -2, 5, {{-2, 4}, {-1, 1}, {0, 0}, {1, 1}, {2, 4}},
            {-2, -1, 0, 1, 2}},
        {"equal bounds still evaluate every row", 3, 3, 3, {{3, 9}, {3, 9}, {3, 9}}, {3, 3, 3}},
        {"one step is the row at the smaller bound", 4, -1, 1, {{-1, 1}}, {-1}},
        {"a fractional count is taken whole", 0, 1, 2.7, {{0, 0}, {1, 1}}, {0, 1}},
        {"no steps", 0, 1, 0, {}, {}},
        {"negative steps", 0, 1, -3, {}, {}},
        {"more steps than a table holds", 0, 1, 65536, {}, {}},
        {"steps that are no number", 0, 1, "x", {}, {}},
        {"steps NIL", 0, 1, rt::Usual(), {}, {}},
        {"steps NaN", 0, 1, NAN, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CountingBlock square([](double x) { return rt::Usual(x * x); });
        const rt::ArrayRef table = SETMATHGRAPHARRAY(square.block, c.from, c.to, c.steps);
        ASSERT_TRUE(table);
        EXPECT_EQ(rowsOf(table), c.rows);
        EXPECT_EQ(square.seen, c.evaluatedAt);
    }
}

// From 1 to 65535 in 65535 steps the step is exactly 1. The last x is compared with DOUBLE_EQ so
// that rounding in the computed step is allowed for.
TEST(FunctionTable, TheLargestCountGivesEveryRowEndingAtTheLargerBound)
{
    CountingBlock identity([](double x) { return rt::Usual(x); });
    const rt::ArrayRef table = SETMATHGRAPHARRAY(identity.block, 65535, 1, 65535);
    ASSERT_EQ(table->size(), 65535u);
    EXPECT_EQ((*(*table)[0].array())[0].number(), 1);
    EXPECT_DOUBLE_EQ((*(*table)[65534].array())[0].number(), 65535);
    EXPECT_EQ(identity.seen.size(), 65535u);
}

// Any block value that is not a number is stored as the number 0, so every y in the table is a
// number.
TEST(FunctionTable, BlockValuesBecomeNumbers)
{
    struct ValueCase {
        const char* what;
        rt::Usual value;
        double y;
    };
    const std::vector<ValueCase> cases = {
        {"an integer is the same number", 7, 7.0},
        {"a text counts as 0", "12", 0.0},
        {"a logical counts as 0", true, 0.0},
        {"NIL counts as 0", rt::Usual(), 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const rt::CodeBlock block([&](const std::vector<rt::Usual>&) { return c.value; });
        const rt::ArrayRef table = SETMATHGRAPHARRAY(block, 0, 1, 2);
        ASSERT_EQ(table->size(), 2u);
        for (const rt::Usual& r : *table) {
            ASSERT_TRUE((*r.array())[1].isNumber());
            EXPECT_EQ((*r.array())[1].number(), c.y);
        }
    }
    // An empty block has no value either.
    EXPECT_EQ(rowsOf(SETMATHGRAPHARRAY(rt::CodeBlock(), 0, 2, 3)),
        (std::vector<std::vector<double>>{{0, 0}, {1, 0}, {2, 0}}));
}

// data and expected are factories, so each case builds fresh arrays and no run can see another
// run's changes.
struct LogarithmicCase {
    const char* what;
    std::function<rt::ArrayRef()> data;
    rt::CodeBlock bx;
    rt::CodeBlock by;
    rt::Usual code;
    std::function<rt::ArrayRef()> expected;
};

// Arrays compared by value, nested ones included.
bool sameValues(const rt::Usual& a, const rt::Usual& b)
{
    if (a.isArray() && b.isArray()) {
        const rt::ArrayRef x = a.array();
        const rt::ArrayRef y = b.array();
        if (!x || !y || x->size() != y->size())
            return x == y;
        for (std::size_t i = 0; i < x->size(); ++i) {
            if (!sameValues((*x)[i], (*y)[i]))
                return false;
        }
        return true;
    }
    return a == b;
}

// Codes 1, 2 and 4 pass x through the x block and every value of the nested array through the y
// block. An empty x block leaves x as it was. Code 0 transforms a plain y, code 3 leaves every
// element after the second, and code 5 changes only x.
TEST(LogarithmicData, EachLayoutTransformsItsValuesInACopy)
{
    const std::vector<LogarithmicCase> cases = {
        {"code 1: every value of the row's array",
            [] {
                return rt::Array::of({row({1, row({10, 100})})});
            },
            {}, log10Block, 1,
            [] {
                return rt::Array::of({row({1, row({1.0, 2.0})})});
            }},
        {"code 2 and 4 as code 1",
            [] {
                return rt::Array::of({row({1, row({10, 1000})}), row({2, row({100})})});
            },
            doubled, log10Block, 2,
            [] {
                return rt::Array::of({row({2.0, row({1.0, 3.0})}), row({4.0, row({2.0})})});
            }},
        {"code 0 without an x block: x copied, y transformed",
            [] {
                return rt::Array::of({row({5, 1000}), row({6, 10})});
            },
            {}, log10Block, 0,
            [] {
                return rt::Array::of({row({5, 3.0}), row({6, 1.0})});
            }},
        {"code 3: elements after the second stay",
            [] {
                return rt::Array::of({row({5, 100, 7, "red"})});
            },
            doubled, log10Block, 3,
            [] {
                return rt::Array::of({row({10.0, 2.0, 7, "red"})});
            }},
        {"code 5: only x changes",
            [] {
                return rt::Array::of({row({5, 100}), row({6, row({10})})});
            },
            doubled, log10Block, 5,
            [] {
                return rt::Array::of({row({10.0, 100}), row({12.0, row({10})})});
            }},
        {"a code that is no number counts as 0",
            [] {
                return rt::Array::of({row({10, 100})});
            },
            log10Block, log10Block, "bar",
            [] {
                return rt::Array::of({row({1.0, 2.0})});
            }},
        {"code NIL counts as 0",
            [] {
                return rt::Array::of({row({10, 100})});
            },
            log10Block, log10Block, rt::Usual(),
            [] {
                return rt::Array::of({row({1.0, 2.0})});
            }},
        {"rows of another shape are copied as they are",
            [] {
                return rt::Array::of({"text", row({}), row({3}), row({4, "y"}), row({5, 10})});
            },
            doubled, doubled, 1,
            [] {
                return rt::Array::of({"text", row({}), row({6.0}), row({8.0, "y"}), row({10.0, 10})});
            }},
        {"a block value that is no number counts as 0",
            [] {
                return rt::Array::of({row({10, 100})});
            },
            rt::CodeBlock([](const std::vector<rt::Usual>&) { return rt::Usual("ten"); }), {}, 0,
            [] {
                return rt::Array::of({row({0.0, 100})});
            }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const rt::ArrayRef data = c.data();
        // A deep copy taken before the call is what lets the test check afterwards that the
        // caller's nested rows are untouched.
        const rt::ArrayRef before = graphics::deepCopy(data);
        const rt::ArrayRef result = SETLOGARITHMIC(data, c.bx, c.by, c.code);
        ASSERT_TRUE(result);
        EXPECT_NE(result, data);
        EXPECT_TRUE(sameValues(result, c.expected()));
        EXPECT_TRUE(sameValues(data, before)) << "the caller's rows changed";
    }
}

// A null array and an empty array both give a new empty array, and neither block is ever called.
TEST(LogarithmicData, NoRowsGiveANewEmptyArrayWithoutEvaluating)
{
    for (const rt::ArrayRef& data : {rt::ArrayRef(), rt::Array::make()}) {
        CountingBlock block([](double x) { return rt::Usual(x); });
        const rt::ArrayRef result = SETLOGARITHMIC(data, block.block, block.block, 0);
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->empty());
        EXPECT_NE(result, data);
        EXPECT_TRUE(block.seen.empty());
    }
}

TEST(LogarithmicData, BlocksGetTheCallersValuesNeverTransformedOnes)
{
    // One array stands in two rows: the copy keeps that, and the second row's
    // block still sees the caller's 100, not the 2 written for the first.
    const rt::ArrayRef shared = rt::Array::of({10, 100});
    const rt::ArrayRef data = rt::Array::of({shared, shared});
    CountingBlock block([](double x) { return rt::Usual(std::log10(x)); });
    const rt::ArrayRef result = SETLOGARITHMIC(data, {}, block.block, 0);
    // The y block sees the caller's 100 for both rows.
    EXPECT_EQ(block.seen, (std::vector<double>{100, 100}));
    EXPECT_EQ((*(*result)[1].array())[1].number(), 2);
    EXPECT_EQ((*shared)[1].number(), 100);
}

// The block empties the caller's array on its first call, so no further evaluation follows. The
// result, built as a copy beforehand, still has both rows.
TEST(LogarithmicData, ABlockThatEmptiesTheCallersArrayEndsThePass)
{
    const rt::ArrayRef data = rt::Array::of({row({1, row({10, 100})}), row({2, row({10})})});
    int calls = 0;
    const rt::CodeBlock emptying([&](const std::vector<rt::Usual>& args) {
        ++calls;
        data->clear();
        return rt::Usual(args[0].number());
    });
    const rt::ArrayRef result = SETLOGARITHMIC(data, emptying, emptying, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result->size(), 2u);
}

} // namespace chart_tables_test
