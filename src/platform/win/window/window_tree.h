// The window tree: parents, owners, children and z-order.
#pragma once

#include "win/core/basic_types.h"

namespace win {

inline constexpr UINT GW_HWNDFIRST = 0;
inline constexpr UINT GW_HWNDLAST = 1;
inline constexpr UINT GW_HWNDNEXT = 2;
inline constexpr UINT GW_HWNDPREV = 3;
inline constexpr UINT GW_OWNER = 4;
inline constexpr UINT GW_CHILD = 5;

BOOL IsWindow(HWND hwnd);
// A child's parent, a pop-up window's owner, else NULL.
HWND GetParent(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);
// Siblings in z-order, the top first: children of one parent as Qt stacks them,
// or the top-level windows. GW_CHILD of the desktop is the top top-level window.
HWND GetWindow(HWND hwnd, UINT command);
HWND GetTopWindow(HWND hwnd);
HWND GetDesktopWindow();

} // namespace win
