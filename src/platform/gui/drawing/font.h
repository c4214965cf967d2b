// The GUI class library's font: a description that makes its GDI font when
// asked for HANDLE() and makes it anew after a change.
#pragma once

#include "gui/drawing/geometry.h"
#include "win/gdi/text/fonts.h"

#include <cstdint>
#include <string>

namespace gui {

// Families of the font constructor's first argument.
inline constexpr int FONTANY = 0;
inline constexpr int FONTDECORATIVE = 1;
inline constexpr int FONTMODERN = 2;
inline constexpr int FONTROMAN = 3;
inline constexpr int FONTSCRIPT = 4;
inline constexpr int FONTSWISS = 5;

class FONT {
public:
    // A font of the family, `points` high at 96 DPI, of the face (empty: the
    // family decides).
    FONT(int family = FONTANY, int points = 0, std::string faceName = {});
    // A font of the family whose LOGFONT width and height are the size's, as
    // they are (a negative height asks for the character height).
    FONT(int family, DIMENSION size, std::string faceName);
    ~FONT();
    FONT(const FONT&) = delete;
    FONT& operator=(const FONT&) = delete;

    // The GDI font, made on first use; the FONT keeps and deletes it.
    win::HFONT HANDLE();

    // The Windows description of the font's own attributes; the caller owns
    // the copy. The face name is cut to 31 characters.
    win::LOGFONTA GETLOGFONTSTRUCT() const;

    void setBold(bool bold)
    {
        m_weight = bold ? 700 : 400;
        changed();
    }
    void setItalic(bool italic)
    {
        m_italic = italic;
        changed();
    }
    void setUnderline(bool underline)
    {
        m_underline = underline;
        changed();
    }
    void setStrikeOut(bool strikeOut)
    {
        m_strikeOut = strikeOut;
        changed();
    }
    void setWeight(int16_t weight)
    {
        m_weight = weight;
        changed();
    }
    void setHeight(int32_t lfHeight)
    {
        m_height = lfHeight;
        changed();
    }
    void setWidth(int32_t lfWidth)
    {
        m_width = lfWidth;
        changed();
    }
    void setEscapement(int16_t escapement)
    {
        m_escapement = escapement;
        changed();
    }
    void setFaceName(std::string faceName)
    {
        m_faceName = std::move(faceName);
        changed();
    }
    // PITCHFIXED: asks for a face whose characters are all as wide (the
    // face name, when one is given, still decides).
    void setPitchFixed(bool fixed)
    {
        m_pitchAndFamily = static_cast<win::BYTE>((m_pitchAndFamily & 0xF0) | (fixed ? 0x01 : 0x02));
        changed();
    }

    // HEIGHT2 and WIDTH2: the LOGFONT height and width the font keeps, the
    // values GETLOGFONTSTRUCT gives.
    int32_t HEIGHT2() const { return m_height; }
    int32_t WIDTH2() const { return m_width; }

    bool bold() const { return m_weight >= 700; }
    bool pitchFixed() const { return (m_pitchAndFamily & 0x03) == 0x01; }
    int32_t height() const { return m_height; }
    const std::string& faceName() const { return m_faceName; }

private:
    void changed();

    int32_t m_height = 0;
    int32_t m_width = 0;
    int16_t m_escapement = 0;
    int16_t m_orientation = 0;
    int16_t m_weight = 400;
    bool m_italic = false;
    bool m_underline = false;
    bool m_strikeOut = false;
    win::BYTE m_charSet = win::DEFAULT_CHARSET;
    win::BYTE m_outPrecision = 0;
    win::BYTE m_clipPrecision = 0;
    win::BYTE m_quality = 0;
    win::BYTE m_pitchAndFamily = 0;
    std::string m_faceName;
    win::HFONT m_handle = nullptr;
};

} // namespace gui
