#include "views/size_limits.h"

#include <algorithm>

namespace views {

namespace {

std::optional<WindowPlace> limited(const WindowPlace& now, int leastWidth, int screenHeight)
{
    WindowPlace place = now;
    if (now.size.height < SizeLimits::kLeastHeight) {
        place.size.height = SizeLimits::kLeastHeight;
        if (screenHeight - place.origin.y - place.size.height < 0)
            place.origin.y = screenHeight - place.size.height;
        return place;
    }
    if (now.size.width < leastWidth) {
        place.size.width = leastWidth;
        return place;
    }
    return std::nullopt;
}

} // namespace

std::optional<WindowPlace> SizeLimits::correction(const WindowPlace& now, int leastWidth, int screenHeight)
{
    const auto startedFrom = [&](const Asked& asked) { return asked.from == now.size; };
    const auto known = [&](const Asked& asked) { return startedFrom(asked) || asked.to == now.size; };
    if (std::none_of(m_asked.begin(), m_asked.end(), known))
        m_asked.clear();
    // A corrected size that came back: the window manager's answer.
    if (std::any_of(m_asked.begin(), m_asked.end(), startedFrom))
        return std::nullopt;
    std::optional<WindowPlace> place = limited(now, leastWidth, screenHeight);
    if (place)
        m_asked.push_back({now.size, place->size});
    return place;
}

} // namespace views
