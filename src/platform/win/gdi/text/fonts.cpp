// Making fonts and measuring text with them.
#include "win/gdi/text/fonts.h"

#include "win/core/gui_thread.h"
#include "win/core/last_error.h"
#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/state/gdi_call.h"
#include "win/gdi/text/device_font.h"

#include <QFontInfo>
#include <cstring>

namespace win {

using namespace detail;

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
    DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
    DWORD pitchAndFamily, LPCSTR face)
{
    if (!detail::checkGuiThread())
        return nullptr;
    LOGFONTA logFont;
    logFont.lfHeight = height;
    logFont.lfWidth = width;
    logFont.lfEscapement = escapement;
    logFont.lfOrientation = orientation;
    logFont.lfWeight = weight;
    logFont.lfItalic = static_cast<BYTE>(italic);
    logFont.lfUnderline = static_cast<BYTE>(underline);
    logFont.lfStrikeOut = static_cast<BYTE>(strikeOut);
    logFont.lfCharSet = static_cast<BYTE>(charSet);
    logFont.lfOutPrecision = static_cast<BYTE>(outPrecision);
    logFont.lfClipPrecision = static_cast<BYTE>(clipPrecision);
    logFont.lfQuality = static_cast<BYTE>(quality);
    logFont.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    if (face)
        std::strncpy(logFont.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirectA(&logFont);
}

HFONT CreateFontIndirectA(const LOGFONTA* logFont)
{
    if (!detail::checkGuiThread())
        return nullptr;
    if (!logFont)
        return failWith(ERROR_INVALID_PARAMETER, nullptr);
    Font font{*logFont};
    // The face may fill all 32 bytes without a terminator.
    font.logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    return static_cast<HFONT>(gdiState().addObject({FontRef(std::make_shared<const Font>(font))}));
}

BOOL GetTextMetricsA(HDC hdc, TEXTMETRICA* metrics)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const DcCall call(hdc, "GetTextMetricsA", {});
    if (!call || !metrics)
        return FALSE;
    const LOGFONTA logFont = selectedLogFont(call.state());
    const DeviceFont font(logFont, call.mapping());
    const Mapping& mapping = call.mapping();
    const auto high = [&mapping](int pixels) { return mapping.lengthToLogicalY(pixels); };
    const auto wide = [&mapping](int pixels) { return mapping.lengthToLogicalX(pixels); };
    TEXTMETRICA result;
    result.tmHeight = high(font.cellHeight());
    result.tmAscent = high(font.ascent());
    result.tmDescent = high(font.descent());
    result.tmInternalLeading = high(std::max(0, font.cellHeight() - font.emHeight()));
    result.tmExternalLeading = high(font.externalLeading());
    result.tmAveCharWidth = wide(font.averageWidth());
    result.tmMaxCharWidth = wide(font.maxWidth());
    result.tmWeight = logFont.lfWeight == FW_DONTCARE ? FW_NORMAL : logFont.lfWeight;
    result.tmDigitizedAspectX = 96;
    result.tmDigitizedAspectY = 96;
    result.tmFirstChar = 0x20;
    result.tmLastChar = 0xFF;
    result.tmDefaultChar = 0x1F;
    result.tmBreakChar = 0x20;
    result.tmItalic = logFont.lfItalic ? 0xFF : 0;
    result.tmUnderlined = logFont.lfUnderline ? 0xFF : 0;
    result.tmStruckOut = logFont.lfStrikeOut ? 0xFF : 0;
    const bool fixed = QFontInfo(font.font()).fixedPitch();
    // The bit is set for a variable pitch; the family is the one asked for.
    result.tmPitchAndFamily = static_cast<BYTE>(
        (logFont.lfPitchAndFamily & 0xF0) | TMPF_VECTOR | TMPF_TRUETYPE | (fixed ? 0 : TMPF_FIXED_PITCH));
    result.tmCharSet = logFont.lfCharSet;
    call.device({font.cellHeight(), font.ascent(), font.descent()});
    *metrics = result;
    return TRUE;
}

BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int count, SIZE* size)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const DcCall call(hdc, "GetTextExtentPoint32A", {count}, textArgOf(text, count));
    if (!call || !size || count < 0 || (!text && count > 0))
        return FALSE;
    const DeviceFont font(selectedLogFont(call.state()), call.mapping());
    const int width = font.width(drawnText(text, count));
    call.device({width, font.cellHeight()});
    size->cx = call.mapping().lengthToLogicalX(width);
    size->cy = call.mapping().lengthToLogicalY(font.cellHeight());
    return TRUE;
}

} // namespace win
