/*
 * Turns a LOGFONTA into the font one DC draws with: a Qt font and its metrics in device pixels.
 * familyOf picks a family in order: the substitution table, then an installed face, then the pitch
 * and family bits. qtFont builds a QFont at a given em height in pixels, and pixelSizeFor finds
 * the em height whose cell fits a positive lfHeight. DeviceFont and deviceLogFont both carry the
 * logical height and width through the DC's Mapping first, and apply lfWidth as a stretch relative
 * to the average character width. The rest describes stock fonts and turns the UTF-8 bytes of text
 * calls into Qt strings.
 */
#include "win/gdi/text/device_font.h"

#include "win/gdi/objects/drawing_objects.h"

#include <QFontDatabase>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

namespace win::detail {

namespace {

// The cell height used when lfHeight is 0.
constexpr int kDefaultCell = 16;
// Far beyond any sensible text; keeps Qt's glyph rendering bounded.
constexpr int kLargestPixels = 4096;

constexpr std::string_view kSans = "Liberation Sans";
constexpr std::string_view kSerif = "Liberation Serif";
constexpr std::string_view kMono = "Liberation Mono";

struct Substitution {
    std::string_view face;
    std::string_view family;
};

// These faces are matched, case-insensitively and after trimming, before the font database is
// asked. They map to their families even when a font of that name is installed.
constexpr std::array kSubstitutions{
    Substitution{"Arial", kSans},
    Substitution{"MS Shell Dlg", kSans},
    Substitution{"MS Shell Dlg 2", kSans},
    Substitution{"MS Sans Serif", kSans},
    Substitution{"Microsoft Sans Serif", kSans},
    Substitution{"Times New Roman", kSerif},
    Substitution{"Courier New", kMono},
};

QString qString(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString faceOf(const LOGFONTA& logFont)
{
    // strnlen stops at LF_FACESIZE, so a name that fills the array without a terminator is read
    // only up to the array's end.
    return QString::fromUtf8(
        logFont.lfFaceName, static_cast<qsizetype>(strnlen(logFont.lfFaceName, LF_FACESIZE)));
}

int cellAt(const LOGFONTA& logFont, int pixelSize)
{
    // Cell height as ascent plus descent at a given em size, the same sum DeviceFont::cellHeight
    // reports.
    const QFontMetrics metrics(qtFont(logFont, pixelSize));
    return metrics.ascent() + metrics.descent();
}

// |value|, also for the most negative LONG.
int magnitude(LONG value)
{
    // llabs works on long long, so the most negative LONG does not overflow. The cap keeps the
    // result within int before the mapping scales it.
    return static_cast<int>(std::min<long long>(std::llabs(value), kLargestPixels * 1024LL));
}

// lfHeight in device pixels, keeping its sign; a height that does not vanish
// stays at least one pixel.
int deviceHeightOf(const LOGFONTA& logFont, const Mapping& mapping)
{
    if (logFont.lfHeight == 0)
        return 0;
    // The sign is taken off before scaling and put back afterwards. lfHeight's sign picks em
    // height or cell height, so a flipped y axis must not change it.
    const int pixels = std::max(1, mapping.lengthToDeviceY(magnitude(logFont.lfHeight)));
    return logFont.lfHeight < 0 ? -pixels : pixels;
}

int deviceWidthOf(const LOGFONTA& logFont, const Mapping& mapping)
{
    return std::max(1, mapping.lengthToDeviceX(magnitude(logFont.lfWidth)));
}

// Degrees, counter-clockwise on the device. Outline fonts turn with the
// coordinate system: under a mapping that turns one axis over, a positive
// escapement turns clockwise on the device, as GDI draws it.
double deviceAngleOf(const LOGFONTA& logFont, const Mapping& mapping)
{
    // lfEscapement is in tenths of a degree, so 900 gives 90. When the product of the two signs is
    // negative the angle becomes -90.
    const double degrees = std::fmod(logFont.lfEscapement / 10.0, 360.0);
    return mapping.signX() * mapping.signY() * degrees;
}

} // namespace

QString familyOf(const LOGFONTA& logFont)
{
    const QString face = faceOf(logFont).trimmed();
    for (const Substitution& each : kSubstitutions) {
        if (face.compare(qString(each.face), Qt::CaseInsensitive) == 0)
            return qString(each.family);
    }
    if (!face.isEmpty() && QFontDatabase::hasFamily(face))
        return face;
    // The pitch is in the low two bits and the family in the high four. Fixed pitch wins, so
    // FIXED_PITCH | FF_ROMAN gives the monospace family.
    const int pitch = logFont.lfPitchAndFamily & 0x03;
    const int family = logFont.lfPitchAndFamily & 0xF0;
    if (pitch == FIXED_PITCH || family == FF_MODERN)
        return qString(kMono);
    if (family == FF_ROMAN)
        return qString(kSerif);
    return qString(kSans);
}

QFont qtFont(const LOGFONTA& logFont, int pixelSize)
{
    QFont font(familyOf(logFont));
    font.setPixelSize(std::clamp(pixelSize, 1, kLargestPixels));
    // FW_DONTCARE becomes FW_NORMAL. Every weight is clamped to 1..1000 before the cast to
    // QFont::Weight.
    const LONG weight = logFont.lfWeight == FW_DONTCARE ? FW_NORMAL : logFont.lfWeight;
    font.setWeight(static_cast<QFont::Weight>(std::clamp<LONG>(weight, 1, 1000)));
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    // GDI neither smooths nor shapes: each character keeps its own advance.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping));
    return font;
}

int pixelSizeFor(const LOGFONTA& logFont, int deviceHeight)
{
    // A negative height is the em height itself: -12 gives 12 pixels.
    if (deviceHeight < 0)
        return std::clamp(-deviceHeight, 1, kLargestPixels);
    const int cell = std::clamp(deviceHeight == 0 ? kDefaultCell : deviceHeight, 1, kLargestPixels);
    // The largest em height whose cell fits: a guess from the face's
    // proportions, then a few steps to where the hinted metrics agree.
    constexpr int kProbe = 100;
    // Example: if a 100-pixel probe has a cell of 115, a 16-pixel cell guesses lround(16*100/115)
    // = 14. The first loop then steps down while the cell is too tall, never below 1, and the
    // second steps up while one pixel more still fits. Each loop takes at most eight steps.
    int pixels = std::max(1, static_cast<int>(std::lround(cell * double(kProbe) / cellAt(logFont, kProbe))));
    for (int step = 0; step < 8 && pixels > 1 && cellAt(logFont, pixels) > cell; ++step)
        --pixels;
    for (int step = 0; step < 8 && cellAt(logFont, pixels + 1) <= cell; ++step)
        ++pixels;
    return pixels;
}

DeviceFont::DeviceFont(const LOGFONTA& logFont, const Mapping& mapping)
    : m_font(qtFont(logFont, pixelSizeFor(logFont, deviceHeightOf(logFont, mapping))))
    , m_metrics(m_font)
{
    // An lfWidth of 0 keeps the face's natural widths.
    if (logFont.lfWidth != 0) {
        const int wanted = deviceWidthOf(logFont, mapping);
        const int natural = std::max(1, m_metrics.averageCharWidth());
        // Stretch is a percentage of the natural average width: wanting 8 pixels where 6 are
        // natural gives lround(133.3) = 133. The metrics are rebuilt so that widths include the
        // stretch.
        m_font.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * wanted / natural)), 1, 4000));
        m_metrics = QFontMetrics(m_font);
    }
    m_angle = deviceAngleOf(logFont, mapping);
}

LOGFONTA deviceLogFont(const LOGFONTA& logFont, const Mapping& mapping)
{
    LOGFONTA device = logFont;
    // Negative, so that the stored height reads as the em height rather than a cell to fit.
    device.lfHeight = -pixelSizeFor(logFont, deviceHeightOf(logFont, mapping));
    if (logFont.lfWidth != 0)
        device.lfWidth = deviceWidthOf(logFont, mapping);
    // The angle is rounded back to tenths and used for both escapement and orientation; -90.0
    // degrees gives -900.
    const double tenths = std::lround(deviceAngleOf(logFont, mapping) * 10);
    device.lfEscapement = static_cast<LONG>(tenths);
    device.lfOrientation = static_cast<LONG>(tenths);
    return device;
}

int DeviceFont::externalLeading() const
{
    // A negative leading reports as 0.
    return std::max(0, m_metrics.leading());
}

LOGFONTA stockLogFont(int index)
{
    LOGFONTA logFont;
    logFont.lfCharSet = ANSI_CHARSET;
    const auto describe = [&logFont](LONG height, LONG weight, BYTE pitchAndFamily, const char* face) {
        logFont.lfHeight = height;
        logFont.lfWeight = weight;
        logFont.lfPitchAndFamily = pitchAndFamily;
        std::strncpy(logFont.lfFaceName, face, LF_FACESIZE - 1);
    };
    // SYSTEM_FONT, DEVICE_DEFAULT_FONT and any unlisted index all get the bold 16-pixel system
    // description.
    switch (index) {
    case OEM_FIXED_FONT:
        describe(12, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Terminal");
        logFont.lfCharSet = OEM_CHARSET;
        break;
    case ANSI_FIXED_FONT:
        describe(12, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier");
        break;
    case ANSI_VAR_FONT:
        describe(12, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
        break;
    case SYSTEM_FIXED_FONT:
        describe(15, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Fixedsys");
        break;
    case DEFAULT_GUI_FONT:
        // The only stock font whose height is negative, meaning an 11-pixel em height rather than
        // a cell height.
        describe(-11, FW_NORMAL, DEFAULT_PITCH | FF_DONTCARE, "MS Shell Dlg");
        logFont.lfCharSet = DEFAULT_CHARSET;
        break;
    default: // SYSTEM_FONT, DEVICE_DEFAULT_FONT
        describe(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System");
        break;
    }
    return logFont;
}

LOGFONTA selectedLogFont(const DcState& state)
{
    // A DC with no font object reads as the system font.
    return state.font.object ? state.font.object->logFont : stockLogFont(SYSTEM_FONT);
}

QString utf8Text(const char* text, int count)
{
    // A null text or a count of 0 or less gives an empty string.
    if (!text || count <= 0)
        return {};
    return QString::fromUtf8(text, count);
}

QString withoutControls(QString text)
{
    // Tab, newline, every other code below 0x20, and DEL all become spaces, so drawn text never
    // breaks lines.
    for (QChar& each : text) {
        if (each.unicode() < 0x20 || each.unicode() == 0x7F)
            each = QLatin1Char(' ');
    }
    return text;
}

QString drawnText(const char* text, int count)
{
    return withoutControls(utf8Text(text, count));
}

std::string_view textArgOf(const char* text, int count)
{
    // The view points into the caller's buffer and is valid only as long as that buffer is.
    if (!text || count <= 0)
        return {};
    return std::string_view(text, static_cast<size_t>(count));
}

} // namespace win::detail
