// Mapping modes: how a DC turns logical coordinates into device pixels.
//
// device = (logical - window origin) * viewport extent / window extent
//          + viewport origin,
// rounded to the nearest pixel (halves upwards). A negative extent on one
// side turns that axis over: the kit's y-up DCs have viewport extent (w, h),
// window extent (w, -h) and viewport origin (0, h - 1). Drawing still
// happens in device space: hatches, patterns and arc directions are those of
// the device, never mirrored.
#pragma once

#include "win/core/gdi_handles.h"

namespace win {

inline constexpr int MM_TEXT = 1;
inline constexpr int MM_LOMETRIC = 2;
inline constexpr int MM_HIMETRIC = 3;
inline constexpr int MM_LOENGLISH = 4;
inline constexpr int MM_HIENGLISH = 5;
inline constexpr int MM_TWIPS = 6;
inline constexpr int MM_ISOTROPIC = 7;
inline constexpr int MM_ANISOTROPIC = 8;

// Returns the previous mode, 0 for a bad DC or mode. MM_TEXT and the metric
// modes fix the extents (the metric modes with y upwards, at 96 pixels per
// inch); MM_ISOTROPIC starts from the extents of MM_LOMETRIC; MM_ANISOTROPIC
// keeps the extents it finds.
int SetMapMode(HDC hdc, int mode);
int GetMapMode(HDC hdc);

// Extents can be set in MM_ISOTROPIC and MM_ANISOTROPIC only; elsewhere the
// call succeeds and changes nothing. An extent of 0 fails. In MM_ISOTROPIC
// the viewport extent shrinks on one axis so that a logical unit is as long
// in x as in y; the signs stay.
BOOL SetWindowOrgEx(HDC hdc, int x, int y, POINT* previous);
BOOL GetWindowOrgEx(HDC hdc, POINT* origin);
BOOL SetViewportOrgEx(HDC hdc, int x, int y, POINT* previous);
BOOL GetViewportOrgEx(HDC hdc, POINT* origin);
BOOL SetWindowExtEx(HDC hdc, int x, int y, SIZE* previous);
BOOL GetWindowExtEx(HDC hdc, SIZE* extent);
BOOL SetViewportExtEx(HDC hdc, int x, int y, SIZE* previous);
BOOL GetViewportExtEx(HDC hdc, SIZE* extent);
BOOL OffsetWindowOrgEx(HDC hdc, int dx, int dy, POINT* previous);
BOOL OffsetViewportOrgEx(HDC hdc, int dx, int dy, POINT* previous);

// Convert points in place.
BOOL LPtoDP(HDC hdc, POINT* points, int count);
BOOL DPtoLP(HDC hdc, POINT* points, int count);

} // namespace win
