#include "win/icons.h"

#include "win/icon_table.h"

#include <QPixmap>
#include <map>

namespace win {

namespace {

struct IconTable {
    std::map<uintptr_t, QIcon> icons;
    uintptr_t next = 1;
};

IconTable& table()
{
    static IconTable icons;
    return icons;
}

} // namespace

HICON CreateIconFromXpm(const char* const* xpm)
{
    const QPixmap pixmap(xpm);
    if (pixmap.isNull())
        return nullptr;
    IconTable& icons = table();
    const uintptr_t id = icons.next++;
    icons.icons.emplace(id, QIcon(pixmap));
    return reinterpret_cast<HICON>(id);
}

BOOL DestroyIcon(HICON icon)
{
    return table().icons.erase(reinterpret_cast<uintptr_t>(icon)) ? TRUE : FALSE;
}

QIcon qiconOf(HICON icon)
{
    const auto& icons = table().icons;
    const auto found = icons.find(reinterpret_cast<uintptr_t>(icon));
    return found == icons.end() ? QIcon() : found->second;
}

} // namespace win
