/*
 * Makes a brush either as a new solid brush, which the object owns and deletes, or as a stock
 * brush, which it never deletes.
 */
#include "gui/drawing/brush.h"

#include "win/gdi/objects/drawing_objects.h"

namespace gui {

BRUSH::BRUSH(const COLOR& colour)
    : m_handle(win::CreateSolidBrush(colour.ColorRef()))
    , m_colour(colour)
    , m_owned(true)
{ }

// BRUSHBLACK keeps the default black colour; BRUSHHOLLOW, BRUSHCLEAR and any unknown number fall
// to the NULL stock brush and are marked hollow.
BRUSH::BRUSH(int predefined)
{
    const auto stock = [](int index) { return static_cast<win::HBRUSH>(win::GetStockObject(index)); };
    switch (predefined) {
    case BRUSHBLACK:
        m_handle = stock(win::BLACK_BRUSH);
        break;
    case BRUSHDARK:
        m_handle = stock(win::DKGRAY_BRUSH);
        m_colour = COLOR(64, 64, 64);
        break;
    case BRUSHMEDIUM:
        m_handle = stock(win::GRAY_BRUSH);
        m_colour = COLOR(128, 128, 128);
        break;
    case BRUSHLIGHT:
        m_handle = stock(win::LTGRAY_BRUSH);
        m_colour = COLOR(192, 192, 192);
        break;
    case BRUSHWHITE:
        m_handle = stock(win::WHITE_BRUSH);
        m_colour = COLOR(255, 255, 255);
        break;
    default:
        m_handle = stock(win::NULL_BRUSH);
        m_hollow = true;
        break;
    }
}

BRUSH::~BRUSH()
{
    DESTROY();
}

void BRUSH::DESTROY()
{
    // Only a brush made here is deleted; stock objects are left alone.
    if (m_owned && m_handle)
        win::DeleteObject(m_handle);
    m_handle = nullptr;
    // Clearing the owner flag makes a repeat call do nothing.
    m_owned = false;
}

} // namespace gui
