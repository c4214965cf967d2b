#include "graphics/context/kit_functions.h"

#include "graphics/context/angles.h"
#include "win/system/system_metrics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace graphics {

win::WORD g_runtimeVersion = 0;

double GETGRAPHICSVERSION()
{
    return 12.05;
}

int GETQDVERSION(std::string_view versionText)
{
    // Tested in this order, so "2.0" wins over any later number in the text.
    constexpr std::array<std::pair<std::string_view, int>, 5> kCodes{{
        {"2.0", 20},
        {"2.5", 25},
        {"2.6", 26},
        {"2.7", 27},
        {"2.8", 28},
    }};
    int code = 27;
    for (const auto& [number, numberCode] : kCodes) {
        if (versionText.find(number) != std::string_view::npos) {
            code = numberCode;
            break;
        }
    }
    g_runtimeVersion = static_cast<win::WORD>(code);
    return code;
}

void INITFUNCTION()
{
    GETQDVERSION();
}

int GETMONITORWIDTH()
{
    return win::GetSystemMetrics(win::SM_CMONITORS) > 1 ? win::GetSystemMetrics(win::SM_CXVIRTUALSCREEN)
                                                        : win::GetSystemMetrics(win::SM_CXSCREEN);
}

int GETMONITORHEIGHT()
{
    return win::GetSystemMetrics(win::SM_CMONITORS) > 1 ? win::GetSystemMetrics(win::SM_CYVIRTUALSCREEN)
                                                        : win::GetSystemMetrics(win::SM_CYSCREEN);
}

bool CONTROLSHARESAREA(win::POINT origin, win::SIZE size, const AreaBox& area)
{
    // In 64 bits, so that origin + size cannot overflow.
    const std::int64_t left = std::max<std::int64_t>(origin.x, area.left);
    const std::int64_t right = std::min<std::int64_t>(std::int64_t{origin.x} + size.cx, area.right);
    const std::int64_t bottom = std::max<std::int64_t>(origin.y, area.bottom);
    const std::int64_t top = std::min<std::int64_t>(std::int64_t{origin.y} + size.cy, area.top);
    return left < right && bottom < top;
}

double GINTEG(double n)
{
    const double whole = n >= 0.0 ? std::floor(n) : std::ceil(n);
    // -0.5 gives 0, not -0.
    return whole == 0.0 ? 0.0 : whole;
}

double GATAN2(double y, double x)
{
    if (x > 0.0)
        return std::atan(y / x);
    if (x < 0.0)
        return y > 0.0 ? std::atan(y / x) + kPi : std::atan(y / x) - kPi;
    if (y > 0.0)
        return kPi / 2;
    if (y < 0.0)
        return -kPi / 2;
    return 0.0;
}

double GASIN(double x)
{
    if (x == 1.0)
        return kPi / 2;
    if (x == -1.0)
        return -kPi / 2;
    // Outside -1 to 1 the root is NaN, and so is the result.
    return std::atan(x / std::sqrt(1.0 - x * x));
}

} // namespace graphics
