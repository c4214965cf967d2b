#include "win/controls/tooltips.h"

#include "win/core/gui_thread.h"
#include "win/window/qt_bridge.h"

#include <QString>
#include <QWidget>

namespace win {

BOOL SetToolTipTextA(HWND hwnd, LPCSTR text)
{
    if (!detail::checkGuiThread())
        return FALSE;
    QWidget* widget = widgetOf(hwnd);
    if (!widget)
        return FALSE;
    widget->setToolTip(text ? QString::fromUtf8(text) : QString());
    return TRUE;
}

} // namespace win
