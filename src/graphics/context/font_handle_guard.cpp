#include "graphics/context/font_handle_guard.h"

#include "win/gdi.h"

namespace graphics {

FontHandleGuard::FontHandleGuard(FontState& font)
    : m_font(font)
    , m_kept(font._PFONT)
    , m_keptHeight(font._NFONTHEIGHT)
{
    m_font._PFONT = nullptr;
}

FontHandleGuard::~FontHandleGuard()
{
    if (m_font._PFONT && m_font._PFONT != m_kept)
        win::DeleteObject(m_font._PFONT);
    m_font._PFONT = m_kept;
    m_font._NFONTHEIGHT = m_keptHeight;
}

} // namespace graphics
