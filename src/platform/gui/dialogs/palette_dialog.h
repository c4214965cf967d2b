// The GUI class library's colour chooser: the window layer's colour dialog
// (ChooseColorA, win/dialogs/colour_dialog.h) on the modal road, starting at
// a colour, its picker open, any colour allowed.
#pragma once

#include "gui/drawing/color.h"
#include "win/core/gdi_handles.h"
#include "win/dialogs/colour_dialog.h"

#include <array>

namespace gui {

class WINDOW;

class PALETTEDIALOG {
public:
    // The chooser over `owner` (null: none) starting at `colour`.
    explicit PALETTEDIALOG(const WINDOW* owner, const gui::COLOR& colour = {});

    // Shows the chooser modally: true when the user chose a colour, which
    // COLOR then gives; false after a cancel, and COLOR stays the colour it
    // started at.
    bool SHOW();
    gui::COLOR COLOR() const { return m_colour; }

private:
    win::HWND m_owner = nullptr;
    gui::COLOR m_colour;
    // The chooser's custom colours, kept from one SHOW to the next.
    std::array<win::COLORREF, win::kCustomColourCount> m_customColours;
};

} // namespace gui
