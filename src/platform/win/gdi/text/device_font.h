// A font as one DC draws it: Qt's font at the size the DC's mapping gives
// the description, and the metrics GDI reports, in device pixels.
#pragma once

#include "win/gdi/state/dc_state.h"
#include "win/gdi/text/fonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <string_view>

namespace win::detail {

class DeviceFont {
public:
    DeviceFont(const LOGFONTA& logFont, const Mapping& mapping);

    // Never antialiased, no kerning, no ligatures: a text is as wide as the
    // sum of its characters.
    const QFont& font() const { return m_font; }
    int ascent() const { return m_metrics.ascent(); }
    int descent() const { return m_metrics.descent(); }
    int cellHeight() const { return ascent() + descent(); }
    int emHeight() const { return m_font.pixelSize(); }
    int averageWidth() const { return m_metrics.averageCharWidth(); }
    int maxWidth() const { return m_metrics.maxWidth(); }
    int externalLeading() const;
    int width(const QString& text) const { return m_metrics.horizontalAdvance(text); }
    // The glyphs' extent around the start of the baseline.
    QRect inkBounds(const QString& text) const { return m_metrics.boundingRect(text); }
    // Degrees, counter-clockwise on the device.
    double angle() const { return m_angle; }

private:
    QFont m_font;
    QFontMetrics m_metrics;
    double m_angle = 0;
};

// The family a description's face resolves to (see fonts.h).
QString familyOf(const LOGFONTA& logFont);
// The Qt font of a description with the em height given in pixels and no
// stretch: what drawing starts from.
QFont qtFont(const LOGFONTA& logFont, int pixelSize);
// The em height in device pixels for lfHeight already in device pixels:
// negative the em height itself, positive the cell height to fit in.
int pixelSizeFor(const LOGFONTA& logFont, int deviceHeight);

// The description in device pixels of the font the DC's mapping makes of
// `logFont`: lfHeight the em height (negative), lfWidth the average width,
// the escapement as it turns on the device. A DC without scaling (MM_TEXT at
// its defaults) makes the same font of it: what display lists keep.
LOGFONTA deviceLogFont(const LOGFONTA& logFont, const Mapping& mapping);

// The description of GetStockObject's font of that index.
LOGFONTA stockLogFont(int index);

// The description of the DC's selected font.
LOGFONTA selectedLogFont(const DcState& state);

// `count` bytes of UTF-8 as text (invalid bytes as U+FFFD).
QString utf8Text(const char* text, int count);
// Control characters as spaces: what is drawn for them.
QString withoutControls(QString text);
QString drawnText(const char* text, int count);
// The bytes as a recorder shows them; empty for no text.
std::string_view textArgOf(const char* text, int count);

} // namespace win::detail
