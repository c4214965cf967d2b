#include "graphics/charts/chart_tables.h"

#include "graphics/charts/array_copy.h"
#include "graphics/charts/chart_values.h"

#include <algorithm>
#include <cstddef>

namespace graphics {

namespace {

// Element `index` of a row, when the row is an array that long.
rt::Usual* elementOf(rt::Usual& row, std::size_t index)
{
    const rt::ArrayRef array = row.array();
    if (!array || index >= array->size())
        return nullptr;
    return &(*array)[index];
}

} // namespace

rt::ArrayRef SETMATHGRAPHARRAY(const rt::CodeBlock& function, double from, double to, const rt::Usual& steps)
{
    // The count is checked before anything is made: a wrong one neither
    // divides by zero nor allocates without bound.
    const auto count = wholeNumberOf(steps, 1, kMaxFunctionSteps);
    auto table = rt::Array::make();
    if (!count)
        return table;
    const double a = std::min(from, to);
    const double b = std::max(from, to);
    const double step = *count > 1 ? (b - a) / (*count - 1) : 0.0;
    for (int i = 0; i < *count; ++i) {
        const double x = a + i * step;
        table->push_back(rt::Array::of({x, numberOf(function.Eval({x}))}));
    }
    return table;
}

rt::ArrayRef SETLOGARITHMIC(
    const rt::ArrayRef& data, const rt::CodeBlock& bx, const rt::CodeBlock& by, const rt::Usual& chartType)
{
    if (!data || data->empty())
        return rt::Array::make();
    const double code = chartType.isNumber() ? chartType.number() : 0.0;
    const bool single = code == 0 || code == 3;
    const bool several = code == 1 || code == 2 || code == 4;
    rt::ArrayRef copy = deepCopy(data);

    // The blocks may change the caller's array while they run, so every
    // element is looked up afresh in both arrays, and only where both hold it.
    const auto transform = [](const rt::CodeBlock& block, const rt::Usual* given, rt::Usual* target) {
        if (given && target)
            *target = numberOf(block.Eval({*given}));
    };
    if (bx) {
        for (std::size_t i = 0; i < std::min(data->size(), copy->size()); ++i)
            transform(bx, elementOf((*data)[i], 0), elementOf((*copy)[i], 0));
    }
    if (by && single) {
        for (std::size_t i = 0; i < std::min(data->size(), copy->size()); ++i)
            transform(by, elementOf((*data)[i], 1), elementOf((*copy)[i], 1));
    }
    if (by && several) {
        for (std::size_t i = 0; i < std::min(data->size(), copy->size()); ++i) {
            for (std::size_t k = 0;; ++k) {
                const rt::Usual* givenValues = elementOf((*data)[i], 1);
                rt::Usual* targetValues = elementOf((*copy)[i], 1);
                if (!givenValues || !targetValues)
                    break;
                const rt::Usual* given = elementOf(*givenValues, k);
                rt::Usual* target = elementOf(*targetValues, k);
                if (!given || !target)
                    break;
                transform(by, given, target);
            }
        }
    }
    return copy;
}

} // namespace graphics
