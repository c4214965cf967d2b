// A push button's click as its owner hears it: WM_COMMAND with BN_CLICKED
// and the button's window, sent to the window that holds the button.
#pragma once

#include "gui/windows/control.h"
#include "win/controls/standard_controls.h"
#include "win/window.h"

namespace testsupport {

inline void clickButton(const gui::CONTROL& button)
{
    win::SendMessageA(win::GetParent(button.HANDLE()), win::WM_COMMAND,
        win::MAKEWPARAM(static_cast<win::WORD>(button.controlId()), win::BN_CLICKED),
        reinterpret_cast<win::LPARAM>(button.HANDLE()));
}

} // namespace testsupport
