// Shows the demo window and waits until it and its controls have painted;
// gives the picture of its form surface.
#pragma once

#include "demo/demo_form.h"
#include "settle_painting.h"
#include "win/window/qt_bridge.h"
#include "win/window/win_widget.h"

#include <QImage>

namespace kitdemo {

using testsupport::settlePainting;

// Shows the form with the focus on its first control and lets it paint.
inline bool showAndSettle(DemoForm& form)
{
    form.SHOW();
    form.focusFirstControl();
    return testsupport::settlePainting(form.HANDLE());
}

// The form surface's picture: every control of the form draws on it.
inline QImage surfacePicture(const DemoForm& form)
{
    auto* widget = dynamic_cast<win::WinWidget*>(win::widgetOf(form.FORMWINDOW()->HANDLE()));
    return widget ? widget->surface().copy() : QImage();
}

} // namespace kitdemo
