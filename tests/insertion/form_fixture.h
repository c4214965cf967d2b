// The main data window's form for tests: made headless at its template size
// on a gradient background, with the places of its controls and the picture
// of its surface.
#pragma once

#include "control_places.h"
#include "insertion/dtacalcpoly_qd.h"
#include "settle_painting.h"
#include "win/window/qt_bridge.h"

#include <QImage>
#include <QWidget>

namespace insertiontest {

// The form as the data window paints it, on a gradient from its background
// colour, light grey, to black.
class GradientForm : public insertion::DTACALCPOLY_QD {
public:
    GradientForm()
        : DTACALCPOLY_QD(nullptr)
    { }
    void PAINT() override { _OGRAPHICS->PAINTGRADIENTCANVAS(10, 0); }
};

// The grey at the top of the gradient: the data window's background colour.
inline constexpr int kTopGrey = 192;

inline win::HWND controlOf(const insertion::DTACALCPOLY_QD& form, int id)
{
    return win::GetDlgItem(form.FORMWINDOW()->HANDLE(), id);
}

// A control's client rectangle on the form surface.
inline win::RECT controlRect(const insertion::DTACALCPOLY_QD& form, int id)
{
    return testsupport::controlRect(form.FORMWINDOW()->HANDLE(), id);
}

// Shows the form and lets it and its controls paint.
inline bool showAndSettle(insertion::DTACALCPOLY_QD& form)
{
    form.SHOW();
    return testsupport::settlePainting(form.HANDLE());
}

// What the form surface shows: its own picture with every control over it,
// the edits, which Qt paints, among them.
inline QImage formPicture(const insertion::DTACALCPOLY_QD& form)
{
    return win::widgetOf(form.FORMWINDOW()->HANDLE())->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace insertiontest
