// The Qt widget a dialog of the layer opens over: the top-level widget of
// its owner's window, none without an owner.
#pragma once

#include "win/core/basic_types.h"

class QWidget;

namespace win::detail {

QWidget* dialogParentOf(HWND owner);

} // namespace win::detail
