#include "gui/drawing/text_extent.h"

#include "win/gdi.h"

#include <algorithm>

namespace gui {

DIMENSION textExtentOn(win::HDC dc, std::string_view text)
{
    DIMENSION size;
    win::LONG lines = 0;
    win::LONG lineHeight = 0;
    for (std::string_view rest = text;; ++lines) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        win::SIZE extent{};
        win::GetTextExtentPoint32A(dc, line.data(), static_cast<int>(line.size()), &extent);
        size.width = std::max(size.width, extent.cx);
        lineHeight = extent.cy;
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    size.height = (lines + 1) * lineHeight;
    return size;
}

} // namespace gui
