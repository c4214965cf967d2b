// The Qt window flags of a top-level window's styles: frame, caption buttons, stacking.
#pragma once

#include "win/core/basic_types.h"
#include "win/window/window_table.h"

#include <Qt>

namespace win::detail {

Qt::WindowFlags topLevelFlags(DWORD style, DWORD exStyle);
// Gives a top-level window the flags of its present styles, keeping it shown
// or hidden; Qt's events of the change make no messages. The caption buttons
// follow the styles only until the window system has made the window.
void applyTopLevelFlags(WindowEntry& entry);

} // namespace win::detail
