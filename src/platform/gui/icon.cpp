#include "gui/icon.h"

#include "win/resources/icons.h"

namespace gui {

ICON::~ICON()
{
    setHandle(nullptr);
}

void ICON::setHandle(win::HICON handle)
{
    if (m_handle)
        win::DestroyIcon(m_handle);
    m_handle = handle;
}

} // namespace gui
