/*
 * Keeps a LOGFONT description of a font and makes its GDI handle lazily. HANDLE creates the font
 * from GETLOGFONTSTRUCT on its first call, and every setter calls changed, which deletes the
 * handle so that the next HANDLE makes it anew from the new values. The destructor deletes the
 * last handle the same way.
 */
#include "gui/drawing/font.h"

#include "win/gdi/objects/drawing_objects.h"

#include <algorithm>
#include <cstring>

namespace gui {

namespace {

// The pitch-and-family byte of a family number: FF_* in the high nibble.
win::BYTE familyByte(int family)
{
    // The values are GDI's FF_ family codes; FONTANY and any unknown number give 0, leaving the
    // family open.
    switch (family) {
    case FONTDECORATIVE:
        return 0x50;
    case FONTMODERN:
        return 0x30;
    case FONTROMAN:
        return 0x10;
    case FONTSCRIPT:
        return 0x40;
    case FONTSWISS:
        return 0x20;
    default:
        return 0;
    }
}

} // namespace

FONT::FONT(int family, int points, std::string faceName)
    : m_height(points > 0 ? -((points * 96 + 36) / 72) : 0)
    , m_pitchAndFamily(familyByte(family))
    , m_faceName(std::move(faceName))
{ }

FONT::FONT(int family, DIMENSION size, std::string faceName)
    : m_height(size.height)
    , m_width(size.width)
    , m_pitchAndFamily(familyByte(family))
    , m_faceName(std::move(faceName))
{ }

FONT::~FONT()
{
    changed();
}

void FONT::changed()
{
    if (m_handle)
        win::DeleteObject(m_handle);
    m_handle = nullptr;
}

win::HFONT FONT::HANDLE()
{
    if (!m_handle) {
        const win::LOGFONTA description = GETLOGFONTSTRUCT();
        m_handle = win::CreateFontIndirectA(&description);
    }
    return m_handle;
}

win::LOGFONTA FONT::GETLOGFONTSTRUCT() const
{
    win::LOGFONTA description;
    description.lfHeight = m_height;
    description.lfWidth = m_width;
    description.lfEscapement = m_escapement;
    description.lfOrientation = m_orientation;
    description.lfWeight = m_weight;
    description.lfItalic = m_italic ? 1 : 0;
    description.lfUnderline = m_underline ? 1 : 0;
    description.lfStrikeOut = m_strikeOut ? 1 : 0;
    description.lfCharSet = m_charSet;
    description.lfOutPrecision = m_outPrecision;
    description.lfClipPrecision = m_clipPrecision;
    description.lfQuality = m_quality;
    description.lfPitchAndFamily = m_pitchAndFamily;
    // Cut so the terminating zero still fits in the LF_FACESIZE array.
    const size_t length = std::min<size_t>(m_faceName.size(), win::LF_FACESIZE - 1);
    std::memcpy(description.lfFaceName, m_faceName.data(), length);
    description.lfFaceName[length] = '\0';
    return description;
}

} // namespace gui
