// DLGFONTSEL: the font chooser (win/dialogs/font_dialog.h) started on a face
// or on a font's short text, limited to screen fonts of 4 to 22 points, that
// hands the chosen font back as values, as a FONT, or as that short text.
//
// The short text (FontText) is 13 characters and the face name: weight,
// LOGFONT height and width, each StrZero(value, 4, 0), then "T" for italic or
// "F", then the face. A negative height keeps its sign in front of the zeros
// ("-016"), so that every height the chooser makes (-5 to -29 at 96 DPI)
// reads back as it was. A text that begins with a digit is always read as
// such a text.
//
// Every access reads the font block as the last SHOW left it, and gives 0,
// false, "" or no FONT unless that SHOW was confirmed. AXIT frees both
// blocks: after it SHOW fails without a dialog.
#pragma once

#include "win/dialogs/font_dialog.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace gui {

class FONT;
class WINDOW;

class DLGFONTSEL {
public:
    // `font`: a face name or a FontText, empty for none ("Times New Roman");
    // `style`, for a face name only: 1 light, 2 bold, 10 more for italic.
    // The start is 10 points at the owner's vertical resolution.
    explicit DLGFONTSEL(const WINDOW* owner, const std::string& font = {}, std::optional<int> style = {});
    DLGFONTSEL(const DLGFONTSEL&) = delete;
    DLGFONTSEL& operator=(const DLGFONTSEL&) = delete;

    // Runs the chooser; true when the user chose a font.
    bool SHOW();

    // Filters, before SHOW.
    DLGFONTSEL& TRUETYPEFONTS();
    DLGFONTSEL& VARIABLEPITCHFONTS();
    DLGFONTSEL& FIXEDPITCHFONTS();

    win::LONG WEIGHT() const;
    win::LONG HEIGHT() const;
    win::LONG WIDTH() const;
    bool ITALIC() const;
    std::string FONTNAME() const;
    std::string FONTTOSTRING() const;
    // A new FONT of the choice each time, also kept; none unless confirmed.
    std::shared_ptr<gui::FONT> FONT();

    DLGFONTSEL& AXIT();

    // The blocks the chooser reads and writes; null after AXIT.
    const win::CHOOSEFONTA* chooseFontBlock() const { return m_chooseFont.get(); }
    const win::LOGFONTA* logFontBlock() const { return m_logFont.get(); }

private:
    // The log-font block when the last SHOW was confirmed.
    const win::LOGFONTA* confirmedFont() const;

    std::unique_ptr<win::CHOOSEFONTA> m_chooseFont;
    std::unique_ptr<win::LOGFONTA> m_logFont;
    bool m_confirmed = false;
    std::shared_ptr<gui::FONT> m_font;
};

namespace detail {

// The FontText of a font.
std::string fontText(win::LONG weight, win::LONG height, win::LONG width, bool italic, std::string_view face);

} // namespace detail

} // namespace gui
