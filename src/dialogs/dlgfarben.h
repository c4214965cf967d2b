// DLGFARBEN: the colours dialog. It edits copies of the five window colours
// (each shown as the background of its field), the gradient strength (the
// slider) and the background style (the style button), and paints its own
// background with them, so that it is its own preview.
//
// A click into a colour field opens the colour chooser there; a colour
// other than the field's replaces it (a cancelled choice changes nothing).
// The slider counts when a slide ends. "Standard" brings back the default
// colours, strength 15 and style 7. Only "Übernehmen" writes the settings
// back (the colours, their brushes and their 45-digit text, the strength and
// the style), and only when something was changed: the data window and the
// registered views with an id of at most 2 then take the new colours.
// "Abbrechen" and the close box apply nothing.
#pragma once

#include "dialogs/dlgfarben_qd.h"
#include "frame/globals.h"
#include "frame/language_texts.h"

#include <memory>
#include <vector>

namespace dialogs {

// The background style after `style` in the style button's cycle 7, 0, 4,
// 2, 5, 1, 6, 3, which alternates radial and linear styles; a style outside
// 0 to 7 stays.
int nextBackgroundStyle(int style);

class DLGFARBEN : public DLGFARBEN_QD {
public:
    // The dialog over its owner, filled from the settings; SHOW() runs it
    // modally.
    explicit DLGFARBEN(gui::WINDOW& owner);

    std::string_view CLASSNAME() const override { return "DLGFARBEN"; }

    // The caption and the controls' texts of the current language.
    void SPRACHE();

    // The buttons.
    void FARBRICHTUNG();
    void FARBSTANDARD();
    void FARBHILFE();
    void FARBABBRECHEN();
    void FARBWEITER();

    // A colour field that gains the focus while the dialog is shown opens
    // the colour chooser.
    void EDITFOCUSCHANGE(gui::EDITFOCUSCHANGEEVENT& event) override;
    // The end of a slide takes the slider's strength.
    void HORIZONTALSLIDE(gui::SLIDEREVENT& event) override;
    // The background, with the colours, strength and style being edited.
    void PAINT() override;

    void CLOSE(gui::EVENT& event) override;

    // What is being edited.
    bool changed() const { return m_changed; }
    const std::vector<frame::WindowColour>& workingColours() const { return m_colours; }
    int workingGradient() const { return m_gradient; }
    int workingStyle() const { return m_style; }

private:
    // Colour `number` (1 to 5) becomes `colour`, with a new brush for its
    // field.
    void replaceColour(int number, const frame::WindowColour& colour);

    bool m_changed = false;
    std::vector<frame::WindowColour> m_colours;
    std::vector<std::shared_ptr<gui::BRUSH>> m_brushes;
    frame::NumberedTexts m_texts;
    int m_gradient = 0;
    int m_style = 0;
};

} // namespace dialogs
