// Which values of the grid a conversion marks outside the validity areas, as
// the data window's two radio buttons choose it. The numbers are the
// geodetic library's PolyTyp.
#pragma once

#include <cstdint>

namespace insertion {

enum class MarkedValues : int16_t {
    // NaN in the accuracy values of the cells outside; shifts untouched.
    Accuracy = 1,
    // NaN in the shift values of the nodes outside; accuracies untouched.
    Shift = 2,
};

// The PolyTyp that convntvbin2polyvalid takes.
constexpr int16_t polyTypOf(MarkedValues values)
{
    return static_cast<int16_t>(values);
}

// The setting PolyTypGen (g_polyTypGen) is true for the accuracy values.
constexpr MarkedValues markedValuesOfSetting(bool polyTypGen)
{
    return polyTypGen ? MarkedValues::Accuracy : MarkedValues::Shift;
}
constexpr bool settingOfMarkedValues(MarkedValues values)
{
    return values == MarkedValues::Accuracy;
}

} // namespace insertion
