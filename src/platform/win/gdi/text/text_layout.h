// The lines of a DrawTextA text: line breaks, word breaks, tabs and the
// "&" that marks a mnemonic, measured in device pixels.
#pragma once

#include "win/gdi/text/device_font.h"

#include <QString>
#include <vector>

namespace win::detail {

struct TextLayoutRules {
    bool singleLine = false;
    bool wordBreak = false;
    // "&x" marks x, "&&" is "&".
    bool prefixes = true;
    // Device pixels from one tab stop to the next; 0: a tab is a space.
    int tabWidth = 0;
    // Where word breaks happen.
    int maxWidth = 0;
};

struct LaidLine {
    // Pieces of the line at their offsets from its start: tabs part it.
    struct Piece {
        int offset = 0;
        QString text;
    };
    std::vector<Piece> pieces;
    int width = 0;
    // The marked character's extent from the line's start; empty when the
    // line has none.
    int markStart = 0;
    int markEnd = 0;
};

// No lines for an empty text.
std::vector<LaidLine> layoutText(const QString& text, const DeviceFont& font, const TextLayoutRules& rules);

} // namespace win::detail
