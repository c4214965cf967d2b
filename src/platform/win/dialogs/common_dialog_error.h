// CommDlgExtendedError: why the last common dialog of this thread (file,
// print) failed, 0 after it succeeded or was cancelled.
#pragma once

#include "win/core/basic_types.h"

namespace win {

// Codes every common dialog gives.
inline constexpr DWORD CDERR_STRUCTSIZE = 0x0001;
inline constexpr DWORD CDERR_INITIALIZATION = 0x0002;

DWORD CommDlgExtendedError();

namespace detail {
// Sets the code; FALSE for a failing path in one statement.
BOOL commonDialogFails(DWORD code);
void commonDialogStarts();
} // namespace detail

} // namespace win
