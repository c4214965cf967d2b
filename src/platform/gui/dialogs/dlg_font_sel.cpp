#include "gui/dialogs/dlg_font_sel.h"

#include "gui/drawing/font.h"
#include "gui/windows/window.h"
#include "rt/numbers.h"
#include "win/gdi/state/device_contexts.h"
#include "win/paint/window_dcs.h"

#include <algorithm>
#include <cstring>

namespace gui {

namespace {

constexpr std::string_view kDefaultFace = "Times New Roman";
constexpr int kStartPoints = 10;
constexpr int kPointsPerInch = 72;
constexpr win::DWORD kFlags
    = win::CF_SCREENFONTS | win::CF_INITTOLOGFONTSTRUCT | win::CF_SCRIPTSONLY | win::CF_LIMITSIZE;
constexpr int kSmallestPoints = 4;
constexpr int kLargestPoints = 22;
// The parts of a FontText: three numbers of four characters, the slant, the face.
constexpr int kNumberLength = 4;
constexpr std::size_t kSlantAt = 12;
constexpr std::size_t kFaceAt = 13;
// GUI library's family code the chosen font is made with.
constexpr int kChosenFontFamily = 1;

int verticalResolution(const WINDOW* owner)
{
    const win::HWND window = owner ? owner->HANDLE() : nullptr;
    const win::HDC dc = win::GetDC(window);
    const int dpi = dc ? win::GetDeviceCaps(dc, win::LOGPIXELSY) : 96;
    if (dc)
        win::ReleaseDC(window, dc);
    return dpi > 0 ? dpi : 96;
}

// -MulDiv(points, dpi, 72).
win::LONG heightAt(int points, int dpi)
{
    return -static_cast<win::LONG>(
        (static_cast<long long>(points) * dpi + kPointsPerInch / 2) / kPointsPerInch);
}

win::LONG numberAt(const std::string& text, std::size_t at)
{
    if (at >= text.size())
        return 0;
    return static_cast<win::LONG>(
        rt::Val(std::string_view(text).substr(at, static_cast<std::size_t>(kNumberLength))));
}

// The face in the log font's 31 bytes, never cutting a UTF-8 character.
void setFace(win::LOGFONTA& logFont, std::string_view face)
{
    std::size_t length = std::min<std::size_t>(face.size(), win::LF_FACESIZE - 1);
    while (length > 0 && length < face.size() && (static_cast<unsigned char>(face[length]) & 0xC0) == 0x80)
        --length;
    std::memset(logFont.lfFaceName, 0, sizeof logFont.lfFaceName);
    std::memcpy(logFont.lfFaceName, face.data(), length);
}

} // namespace

DLGFONTSEL::DLGFONTSEL(const WINDOW* owner, const std::string& font, std::optional<int> style)
    : m_chooseFont(std::make_unique<win::CHOOSEFONTA>())
    , m_logFont(std::make_unique<win::LOGFONTA>())
{
    std::string face = font.empty() ? std::string(kDefaultFace) : font;
    win::LONG height = heightAt(kStartPoints, verticalResolution(owner));
    win::LONG width = 0;
    win::LONG weight = win::FW_NORMAL;
    bool italic = false;
    if (!font.empty() && font.front() >= '0' && font.front() <= '9') {
        weight = numberAt(font, 0);
        height = numberAt(font, static_cast<std::size_t>(kNumberLength));
        width = numberAt(font, static_cast<std::size_t>(2 * kNumberLength));
        italic = font.size() > kSlantAt && font[kSlantAt] == 'T';
        face = font.size() > kFaceAt ? font.substr(kFaceAt) : std::string();
    } else if (style) {
        int code = *style;
        if (code >= 10) {
            italic = true;
            code -= 10;
        }
        weight = code == 1 ? win::FW_LIGHT : code == 2 ? win::FW_BOLD : win::FW_NORMAL;
    }

    win::LOGFONTA& logFont = *m_logFont;
    logFont.lfHeight = height;
    logFont.lfWidth = width;
    logFont.lfWeight = weight;
    logFont.lfItalic = italic ? 1 : 0;
    logFont.lfCharSet = win::DEFAULT_CHARSET;
    setFace(logFont, face);

    win::CHOOSEFONTA& request = *m_chooseFont;
    request.lStructSize = sizeof(win::CHOOSEFONTA);
    request.hwndOwner = owner ? owner->HANDLE() : nullptr;
    request.lpLogFont = m_logFont.get();
    request.Flags = kFlags;
    request.nSizeMin = kSmallestPoints;
    request.nSizeMax = kLargestPoints;
}

bool DLGFONTSEL::SHOW()
{
    m_confirmed = m_chooseFont && m_logFont && win::ChooseFontA(m_chooseFont.get());
    return m_confirmed;
}

DLGFONTSEL& DLGFONTSEL::TRUETYPEFONTS()
{
    if (m_chooseFont)
        m_chooseFont->Flags |= win::CF_TTONLY;
    return *this;
}

DLGFONTSEL& DLGFONTSEL::VARIABLEPITCHFONTS()
{
    if (m_logFont)
        m_logFont->lfPitchAndFamily |= win::VARIABLE_PITCH;
    return *this;
}

DLGFONTSEL& DLGFONTSEL::FIXEDPITCHFONTS()
{
    if (m_chooseFont)
        m_chooseFont->Flags |= win::CF_FIXEDPITCHONLY;
    if (m_logFont)
        m_logFont->lfPitchAndFamily |= win::FIXED_PITCH;
    return *this;
}

const win::LOGFONTA* DLGFONTSEL::confirmedFont() const
{
    return m_confirmed ? m_logFont.get() : nullptr;
}

win::LONG DLGFONTSEL::WEIGHT() const
{
    return confirmedFont() ? confirmedFont()->lfWeight : 0;
}

win::LONG DLGFONTSEL::HEIGHT() const
{
    return confirmedFont() ? confirmedFont()->lfHeight : 0;
}

win::LONG DLGFONTSEL::WIDTH() const
{
    return confirmedFont() ? confirmedFont()->lfWidth : 0;
}

bool DLGFONTSEL::ITALIC() const
{
    return confirmedFont() && confirmedFont()->lfItalic != 0;
}

std::string DLGFONTSEL::FONTNAME() const
{
    const win::LOGFONTA* font = confirmedFont();
    return font ? std::string(font->lfFaceName, strnlen(font->lfFaceName, win::LF_FACESIZE)) : std::string();
}

std::string DLGFONTSEL::FONTTOSTRING() const
{
    if (!confirmedFont())
        return {};
    return detail::fontText(WEIGHT(), HEIGHT(), WIDTH(), ITALIC(), FONTNAME());
}

std::shared_ptr<gui::FONT> DLGFONTSEL::FONT()
{
    m_font.reset();
    if (!confirmedFont())
        return m_font;
    m_font = std::make_shared<gui::FONT>(kChosenFontFamily, DIMENSION{WIDTH(), HEIGHT()}, FONTNAME());
    if (ITALIC())
        m_font->setItalic(true);
    // The library's light, normal and bold: the weight's class, not the weight.
    const win::LONG weight = WEIGHT();
    m_font->setWeight(weight <= win::FW_LIGHT ? win::FW_LIGHT
            : weight >= win::FW_BOLD          ? win::FW_BOLD
                                              : win::FW_NORMAL);
    return m_font;
}

DLGFONTSEL& DLGFONTSEL::AXIT()
{
    m_logFont.reset();
    m_chooseFont.reset();
    m_confirmed = false;
    return *this;
}

namespace detail {

std::string fontText(win::LONG weight, win::LONG height, win::LONG width, bool italic, std::string_view face)
{
    const std::size_t end = face.find_last_not_of(' ');
    return rt::StrZero(weight, kNumberLength) + rt::StrZero(height, kNumberLength)
        + rt::StrZero(width, kNumberLength) + (italic ? "T" : "F")
        + std::string(face.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

} // namespace detail

} // namespace gui
