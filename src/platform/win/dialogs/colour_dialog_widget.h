// The Qt colour dialog behind ChooseColorA: Qt's own dialog (not the
// desktop's), captioned "Color", starting at a colour with the caller's
// custom colours. Used by colour_dialog.cpp and its tests only; no layer
// above sees Qt.
#pragma once

#include "win/dialogs/colour_dialog.h"

#include <QColorDialog>
#include <array>

namespace win::detail {

using CustomColours = std::array<COLORREF, kCustomColourCount>;

class ColourDialogWidget : public QColorDialog {
public:
    // Qt keeps one set of custom colours for every colour dialog: they
    // become `custom`.
    ColourDialogWidget(COLORREF initial, const CustomColours& custom, HWND owner);

    // After exec(): the choice in the modal road's form (result 0: cancelled).
    ModalAnswer answer() const;
    // The custom colours as the user left them.
    static CustomColours customColours();
};

} // namespace win::detail
