#include "gui/drawing/icon.h"

#include "win/resources/icons.h"

namespace gui {

ICON::ICON(int predefined)
{
    const win::LPCSTR systemIcons[]
        = {win::IDI_APPLICATION, win::IDI_HAND, win::IDI_QUESTION, win::IDI_EXCLAMATION, win::IDI_ASTERISK};
    if (predefined >= ICONAPPLICATION && predefined <= ICONASTERISK)
        setHandle(win::LoadIconA(nullptr, systemIcons[predefined - ICONAPPLICATION]));
}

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
