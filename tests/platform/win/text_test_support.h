// Fonts for the text tests: descriptions and handles made in one line.
#pragma once

#include "gdi_test_support.h"

#include <cstring>

namespace gditest {

inline LOGFONTA describeFont(const char* face, LONG height, LONG escapement = 0, BYTE pitchAndFamily = 0)
{
    LOGFONTA logFont;
    logFont.lfHeight = height;
    logFont.lfEscapement = escapement;
    logFont.lfOrientation = escapement;
    logFont.lfWeight = FW_NORMAL;
    logFont.lfQuality = NONANTIALIASED_QUALITY;
    logFont.lfPitchAndFamily = pitchAndFamily;
    std::strncpy(logFont.lfFaceName, face, LF_FACESIZE - 1);
    return logFont;
}

inline HFONT makeFont(const char* face, LONG height, LONG escapement = 0)
{
    const LOGFONTA logFont = describeFont(face, height, escapement);
    return CreateFontIndirectA(&logFont);
}

inline SIZE extentOf(HDC hdc, const char* text)
{
    SIZE size;
    GetTextExtentPoint32A(hdc, text, static_cast<int>(std::strlen(text)), &size);
    return size;
}

inline TEXTMETRICA metricsOf(HDC hdc)
{
    TEXTMETRICA metrics;
    GetTextMetricsA(hdc, &metrics);
    return metrics;
}

inline BOOL textOut(HDC hdc, int x, int y, const char* text)
{
    return TextOutA(hdc, x, y, text, static_cast<int>(std::strlen(text)));
}

} // namespace gditest
