#include "win/core/rect_conversion.h"

#include <algorithm>

namespace win::detail {

QRect qrectOf(const RECT& rect)
{
    const LONG left = std::min(rect.left, rect.right);
    const LONG top = std::min(rect.top, rect.bottom);
    return QRect(left, top, std::max(rect.left, rect.right) - left, std::max(rect.top, rect.bottom) - top);
}

RECT rectOf(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

} // namespace win::detail
