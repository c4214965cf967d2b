// The Qt window flags of a top-level window's styles (frame, caption buttons,
// stacking) and its Qt parent, the widget of its owner.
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
// Makes `owner` (null: none) the Qt parent of a top-level window's widget, as
// CreateWindowExA does for an owned window, so that the window follows its
// owner; it keeps its place and stays shown or hidden, without messages.
void setOwnerWidget(WindowEntry& entry, QWidget* owner);

} // namespace win::detail
