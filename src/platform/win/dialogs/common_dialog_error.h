// The code that CommDlgExtendedError gives: what made the calling thread's
// last common dialog (file, colour) fail, 0 after a choice or a cancel. One
// per thread, as on Windows.
#pragma once

#include "win/core/basic_types.h"

namespace win {

inline constexpr DWORD CDERR_STRUCTSIZE = 0x0001;
inline constexpr DWORD FNERR_INVALIDFILENAME = 0x3002;
inline constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

DWORD CommDlgExtendedError();

} // namespace win

namespace win::detail {

// A dialog call sets it first to 0, then to its failure's code.
void setCommonDialogError(DWORD code);

} // namespace win::detail
