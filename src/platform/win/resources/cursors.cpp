#include "win/resources/cursors.h"

#include "win/core/gui_thread.h"
#include "win/resources/icon_table.h"

#include <QCoreApplication>
#include <QPixmap>

namespace win {

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name)
{
    if (!detail::checkGuiThread())
        return nullptr;
    if (instance || !IS_INTRESOURCE(name))
        return nullptr;
    return detail::iconTable().system(static_cast<WORD>(reinterpret_cast<uintptr_t>(name)), true);
}

HCURSOR CreateCursorFromXpm(const char* const* xpm, int hotX, int hotY)
{
    if (!detail::checkGuiThread())
        return nullptr;
    const QPixmap pixmap(xpm);
    if (pixmap.isNull() || !pixmap.rect().contains(hotX, hotY))
        return nullptr;
    detail::IconImage image;
    image.pixmap = pixmap;
    image.hotSpot = QPoint(hotX, hotY);
    image.cursor = true;
    return detail::iconTable().add(std::move(image));
}

BOOL DestroyCursor(HCURSOR cursor)
{
    if (!detail::checkGuiThread())
        return FALSE;
    // Cursors may outlive the application in a program's last objects.
    if (!QCoreApplication::instance())
        return FALSE;
    return detail::iconTable().destroy(cursor) ? TRUE : FALSE;
}

} // namespace win
