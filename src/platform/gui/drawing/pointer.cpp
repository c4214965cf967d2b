#include "gui/drawing/pointer.h"

namespace gui {

POINTER::POINTER(win::LPCSTR systemCursor)
    : m_handle(win::LoadCursorA(nullptr, systemCursor))
{ }

POINTER::POINTER(win::HCURSOR ownCursor)
    : m_handle(ownCursor)
    , m_owned(ownCursor != nullptr)
{ }

POINTER::~POINTER()
{
    DESTROY();
}

void POINTER::DESTROY()
{
    if (m_owned)
        win::DestroyCursor(m_handle);
    m_handle = nullptr;
    m_owned = false;
}

} // namespace gui
