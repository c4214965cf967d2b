// The progress bar ("msctls_progress32") over Qt's QProgressBar, without
// text: a position inside a range of whole numbers, shown as the filled
// part of the bar. The position always lies inside the range; a range
// whose maximum is not above its minimum shows an empty bar (never Qt's
// busy indicator). Horizontal only; PBS_SMOOTH and PBS_VERTICAL change
// nothing.
#pragma once

#include "win/core/basic_types.h"
#include "win/core/message_numbers.h"

namespace win {

inline constexpr const char* PROGRESS_CLASSA = "msctls_progress32";

inline constexpr DWORD PBS_SMOOTH = 0x01;
inline constexpr DWORD PBS_VERTICAL = 0x04;

// lParam MAKELPARAM(minimum, maximum), each an unsigned 16-bit number;
// returns the range before as MAKELONG(minimum, maximum), each cut to 16
// bits. A new range clamps the position into it.
inline constexpr UINT PBM_SETRANGE = WM_USER + 1;
// wParam the position, clamped into the range; returns the one before.
inline constexpr UINT PBM_SETPOS = WM_USER + 2;
// wParam a signed step added to the position; returns the one before.
inline constexpr UINT PBM_DELTAPOS = WM_USER + 3;
// wParam the step of PBM_STEPIT (10 at first); returns the one before.
inline constexpr UINT PBM_SETSTEP = WM_USER + 4;
// Adds the step; past the maximum the position starts again at the minimum.
// Returns the position before.
inline constexpr UINT PBM_STEPIT = WM_USER + 5;
// wParam the minimum, lParam the maximum, both signed 32-bit numbers.
inline constexpr UINT PBM_SETRANGE32 = WM_USER + 6;
// wParam TRUE for the minimum, FALSE for the maximum; lParam a PBRANGE that
// receives both, or null.
inline constexpr UINT PBM_GETRANGE = WM_USER + 7;
inline constexpr UINT PBM_GETPOS = WM_USER + 8;

struct PBRANGE {
    int iLow = 0;
    int iHigh = 0;
};

} // namespace win

namespace win::detail {

class ClassRegistry;

// Registers the progress bar class with the standard controls.
void addProgressBarClass(ClassRegistry& registry);

} // namespace win::detail
