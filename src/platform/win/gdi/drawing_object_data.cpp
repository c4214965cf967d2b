#include "win/gdi/drawing_object_data.h"

namespace win::detail {

Bitmap::Bitmap(int width, int height, bool monochrome)
    : m_storage(static_cast<size_t>(width) * static_cast<size_t>(height), kBlack)
    , m_monochrome(monochrome)
{
    m_rows = {m_storage.data(), width, width, height};
}

Bitmap::Bitmap(uint32_t* pixels, int width, int height, ptrdiff_t stride)
{
    m_rows = {pixels, stride, width, height};
}

void Bitmap::makeDibSection(bool bottomUp)
{
    m_dibSection = true;
    m_bottomUp = bottomUp;
    if (bottomUp && m_rows.height > 0)
        m_rows = {m_storage.data() + static_cast<ptrdiff_t>(m_rows.height - 1) * m_rows.width, -m_rows.width,
            m_rows.width, m_rows.height};
}

} // namespace win::detail
