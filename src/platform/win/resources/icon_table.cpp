#include "win/resources/icon_table.h"

#include "win/resources/cursors.h"
#include "win/resources/system_icons.h"

namespace win::detail {

HICON IconTable::add(IconImage image)
{
    const uintptr_t id = m_next++;
    m_images.emplace(id, std::move(image));
    return reinterpret_cast<HICON>(id);
}

const IconImage* IconTable::find(HICON handle) const
{
    const auto found = m_images.find(reinterpret_cast<uintptr_t>(handle));
    return found == m_images.end() ? nullptr : &found->second;
}

bool IconTable::destroy(HICON handle)
{
    const auto found = m_images.find(reinterpret_cast<uintptr_t>(handle));
    if (found == m_images.end())
        return false;
    if (!found->second.shared)
        m_images.erase(found);
    return true;
}

HICON IconTable::system(WORD id, bool cursor)
{
    const auto key = std::make_pair(cursor, id);
    if (const auto made = m_system.find(key); made != m_system.end())
        return made->second;
    IconImage image;
    image.cursor = cursor;
    image.shared = true;
    if (cursor) {
        image.shape = systemCursorShape(id);
        if (!image.shape)
            return nullptr;
    } else {
        const QImage picture = systemIconPicture(id);
        if (picture.isNull())
            return nullptr;
        image.pixmap = QPixmap::fromImage(picture);
        image.hotSpot = QPoint(picture.width() / 2, picture.height() / 2);
    }
    const HICON handle = add(std::move(image));
    m_system.emplace(key, handle);
    return handle;
}

HCURSOR IconTable::currentCursor()
{
    if (!m_current)
        m_current = system(static_cast<WORD>(reinterpret_cast<uintptr_t>(IDC_ARROW)), true);
    return *m_current;
}

} // namespace win::detail

namespace win {

QIcon qiconOf(HICON icon)
{
    const detail::IconImage* image = detail::iconTable().find(icon);
    return image && !image->pixmap.isNull() ? QIcon(image->pixmap) : QIcon();
}

QCursor qcursorOf(HCURSOR cursor)
{
    const detail::IconImage* image = detail::iconTable().find(cursor);
    if (!image)
        return QCursor(Qt::ArrowCursor);
    if (image->shape)
        return QCursor(*image->shape);
    return QCursor(image->pixmap, image->hotSpot.x(), image->hotSpot.y());
}

} // namespace win
