#include "win/controls/qt_control_colors.h"

#include "win/controls/control_support.h"
#include "win/core/gdi_handles.h"
#include "win/gdi/state/device_contexts.h"
#include "win/paint/window_dcs.h"
#include "win/system/system_colors.h"
#include "win/window/window_tree.h"

#include <QPalette>
#include <QWidget>

namespace win::detail {

namespace {

QColor qcolorOf(COLORREF color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

} // namespace

void takeParentColors(QWidget& widget, HWND hwnd, UINT message)
{
    const HDC hdc = GetDC(hwnd);
    const HBRUSH brush = askParentForBrush(hwnd, hdc, message);
    const COLORREF text = GetTextColor(hdc);
    ReleaseDC(hwnd, hdc);
    if (!IsWindow(hwnd))
        return;
    QPalette palette = widget.palette();
    const QColor base = isHollow(brush) ? QColor(Qt::transparent) : qcolorOf(colorOfBrush(brush));
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Active, QPalette::Text, qcolorOf(text));
    palette.setColor(QPalette::Inactive, QPalette::Text, qcolorOf(text));
    palette.setColor(QPalette::Disabled, QPalette::Text, qcolorOf(GetSysColor(COLOR_GRAYTEXT)));
    // A selection looks the same with and without the focus, as on Windows.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, qcolorOf(GetSysColor(COLOR_HIGHLIGHT)));
        palette.setColor(group, QPalette::HighlightedText, qcolorOf(GetSysColor(COLOR_HIGHLIGHTTEXT)));
    }
    if (palette != widget.palette())
        widget.setPalette(palette);
}

} // namespace win::detail
