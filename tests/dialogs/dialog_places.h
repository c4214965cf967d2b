// Where a dialog sits when it opens, and where the keyboard focus is once it
// shows.
#pragma once

#include "gui/windows/window.h"
#include "pump_until.h"
#include "win/window.h"
#include "win/window/window_geometry.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace testsupport {

// Centred over the owner's whole window; vertically the caption may shift it.
inline void expectCentredOverOwner(const gui::WINDOW& dialog, const gui::WINDOW& owner, int captionHeight = 0)
{
    win::RECT outer;
    win::RECT around;
    win::GetWindowRect(dialog.HANDLE(), &outer);
    win::GetWindowRect(owner.HANDLE(), &around);
    EXPECT_LE(std::abs((outer.left + outer.right) - (around.left + around.right)) / 2, 10);
    EXPECT_LE(std::abs((outer.top + outer.bottom) - (around.top + around.bottom)) / 2, captionHeight + 10);
}

// Shows the owner and the dialog; true once `control` holds the focus.
inline bool focusReachesWhenShown(gui::WINDOW& owner, const gui::WINDOW& dialog, const gui::WINDOW& control)
{
    owner.SHOW();
    win::ShowWindow(dialog.HANDLE(), win::SW_SHOWNORMAL);
    return pumpUntil([&] { return win::GetFocus() == control.HANDLE(); });
}

} // namespace testsupport
