#include "win/controls/tooltips.h"

#include "win/window/qt_bridge.h"

#include <QString>
#include <QWidget>

namespace win {

BOOL SetToolTipTextA(HWND hwnd, LPCSTR text)
{
    QWidget* widget = widgetOf(hwnd);
    if (!widget)
        return FALSE;
    widget->setToolTip(text ? QString::fromUtf8(text) : QString());
    return TRUE;
}

} // namespace win
