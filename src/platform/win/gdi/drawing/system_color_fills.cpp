#include "win/gdi/drawing/system_color_fills.h"

#include "win/gdi/drawing/drawing_fills.h"
#include "win/system/system_colors.h"

namespace win::detail {

void fillWithSysColor(HDC hdc, const RECT& rect, int colorIndex)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    FillRect(hdc, &rect, GetSysColorBrush(colorIndex));
}

void drawEdgeRing(HDC hdc, const RECT& r, int topLeft, int bottomRight)
{
    fillWithSysColor(hdc, {r.left, r.top, r.right - 1, r.top + 1}, topLeft);
    fillWithSysColor(hdc, {r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
    fillWithSysColor(hdc, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    fillWithSysColor(hdc, {r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

} // namespace win::detail
