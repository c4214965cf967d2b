// Device contexts: making and releasing them, their drawing modes, SaveDC and
// RestoreDC, and what GetDeviceCaps says about the device.
//
// A DC draws into a memory bitmap (CreateCompatibleDC, then SelectObject of
// a bitmap) or into a window's surface (GetDC, GetWindowDC, BeginPaint: see
// paint/window_dcs.h). Every coordinate a DC takes is logical (see
// mapping_modes.h) unless a function says otherwise.
//
// Every GDI call that takes a DC fails with ERROR_INVALID_HANDLE as the last
// error when the handle names none; a mode or level the layer does not take
// gives ERROR_INVALID_PARAMETER.
#pragma once

#include "win/core/gdi_handles.h"

namespace win {

// A memory DC holding the stock 1 x 1 monochrome bitmap. `compatible` may be
// NULL (the screen) or any DC. The memory DC describes the device of that
// DC (see GetDeviceCaps): a printer's page, a metafile's reference, the
// device of a memory DC; the screen for NULL, a window's or the screen's DC.
HDC CreateCompatibleDC(HDC compatible);
// Deletes a DC of CreateCompatibleDC; the objects selected into it are not
// deleted. A DC of GetDC goes through ReleaseDC.
BOOL DeleteDC(HDC hdc);

// SaveDC returns the new depth of the DC's stack (1 for the first save), 0
// on failure. RestoreDC(-1) restores the last saved state; a positive level
// restores that state and drops the ones saved after it.
int SaveDC(HDC hdc);
BOOL RestoreDC(HDC hdc, int savedDc);

// Restores the DC's state on leaving the scope.
class DCStateGuard {
public:
    explicit DCStateGuard(HDC hdc)
        : m_hdc(hdc)
        , m_level(SaveDC(hdc))
    { }
    ~DCStateGuard()
    {
        if (m_level > 0)
            RestoreDC(m_hdc, m_level);
    }
    DCStateGuard(const DCStateGuard&) = delete;
    DCStateGuard& operator=(const DCStateGuard&) = delete;

private:
    HDC m_hdc;
    int m_level;
};

// Background modes.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// Binary raster operations: how the pen and brush combine with the pixels.
inline constexpr int R2_BLACK = 1;
inline constexpr int R2_NOTMERGEPEN = 2;
inline constexpr int R2_MASKNOTPEN = 3;
inline constexpr int R2_NOTCOPYPEN = 4;
inline constexpr int R2_MASKPENNOT = 5;
inline constexpr int R2_NOT = 6;
inline constexpr int R2_XORPEN = 7;
inline constexpr int R2_NOTMASKPEN = 8;
inline constexpr int R2_MASKPEN = 9;
inline constexpr int R2_NOTXORPEN = 10;
inline constexpr int R2_NOP = 11;
inline constexpr int R2_MERGENOTPEN = 12;
inline constexpr int R2_COPYPEN = 13;
inline constexpr int R2_MERGEPENNOT = 14;
inline constexpr int R2_MERGEPEN = 15;
inline constexpr int R2_WHITE = 16;

// Polygon fill modes.
inline constexpr int ALTERNATE = 1;
inline constexpr int WINDING = 2;

// Arc directions, as seen on the device.
inline constexpr int AD_COUNTERCLOCKWISE = 1;
inline constexpr int AD_CLOCKWISE = 2;

// Stretch modes: how StretchBlt combines the source pixels it drops.
inline constexpr int BLACKONWHITE = 1;
inline constexpr int WHITEONBLACK = 2;
inline constexpr int COLORONCOLOR = 3;
inline constexpr int HALFTONE = 4;
inline constexpr int STRETCH_ANDSCANS = BLACKONWHITE;
inline constexpr int STRETCH_ORSCANS = WHITEONBLACK;
inline constexpr int STRETCH_DELETESCANS = COLORONCOLOR;
inline constexpr int STRETCH_HALFTONE = HALFTONE;

// The setters return the previous value, 0 (CLR_INVALID for colours) for a
// bad DC or value.
COLORREF SetBkColor(HDC hdc, COLORREF color);
COLORREF GetBkColor(HDC hdc);
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);
int SetBkMode(HDC hdc, int mode);
int GetBkMode(HDC hdc);
int SetROP2(HDC hdc, int rop2);
int GetROP2(HDC hdc);
int SetPolyFillMode(HDC hdc, int mode);
int GetPolyFillMode(HDC hdc);
int SetArcDirection(HDC hdc, int direction);
int GetArcDirection(HDC hdc);
int SetStretchBltMode(HDC hdc, int mode);
int GetStretchBltMode(HDC hdc);
// The brush origin is in device pixels: patterns and hatches start there.
BOOL SetBrushOrgEx(HDC hdc, int x, int y, POINT* previous);
BOOL GetBrushOrgEx(HDC hdc, POINT* origin);
BOOL GetCurrentPositionEx(HDC hdc, POINT* position);

// GetDeviceCaps indexes.
inline constexpr int DRIVERVERSION = 0;
inline constexpr int TECHNOLOGY = 2;
inline constexpr int HORZSIZE = 4;
inline constexpr int VERTSIZE = 6;
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int BITSPIXEL = 12;
inline constexpr int PLANES = 14;
inline constexpr int NUMBRUSHES = 16;
inline constexpr int NUMPENS = 18;
inline constexpr int NUMFONTS = 22;
inline constexpr int NUMCOLORS = 24;
inline constexpr int CURVECAPS = 28;
inline constexpr int LINECAPS = 30;
inline constexpr int POLYGONALCAPS = 32;
inline constexpr int TEXTCAPS = 34;
inline constexpr int CLIPCAPS = 36;
inline constexpr int RASTERCAPS = 38;
inline constexpr int ASPECTX = 40;
inline constexpr int ASPECTY = 42;
inline constexpr int ASPECTXY = 44;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
inline constexpr int SIZEPALETTE = 104;
inline constexpr int NUMRESERVED = 106;
inline constexpr int COLORRES = 108;
inline constexpr int PHYSICALWIDTH = 110;
inline constexpr int PHYSICALHEIGHT = 111;
inline constexpr int PHYSICALOFFSETX = 112;
inline constexpr int PHYSICALOFFSETY = 113;
inline constexpr int VREFRESH = 116;
inline constexpr int DESKTOPVERTRES = 117;
inline constexpr int DESKTOPHORZRES = 118;
inline constexpr int BLTALIGNMENT = 119;

inline constexpr int DT_PLOTTER = 0;
inline constexpr int DT_RASDISPLAY = 1;
inline constexpr int DT_RASPRINTER = 2;

inline constexpr int RC_BITBLT = 0x0001;
inline constexpr int RC_BANDING = 0x0002;
inline constexpr int RC_SCALING = 0x0004;
inline constexpr int RC_BITMAP64 = 0x0008;
inline constexpr int RC_DI_BITMAP = 0x0080;
inline constexpr int RC_PALETTE = 0x0100;
inline constexpr int RC_DIBTODEV = 0x0200;
inline constexpr int RC_STRETCHBLT = 0x0800;
inline constexpr int RC_FLOODFILL = 0x1000;
inline constexpr int RC_STRETCHDIB = 0x2000;

// Screen and window DCs describe the screen: 96 pixels per logical inch, 32
// bits per pixel, its size from GetSystemMetrics. A DC that keeps a display
// list describes its own device (a printer's page, see print/printer_dc.h;
// a metafile's reference). A memory DC describes the device of the DC it
// was made compatible with, as that device was when it was made (the screen
// when none), except RASTERCAPS: it has pixels to read and flood.
int GetDeviceCaps(HDC hdc, int index);

} // namespace win

namespace win::detail {

// What every device of the layer draws alike: the figures, curves and clip
// it can draw and the objects it has; 0 for any other index.
int commonDeviceCaps(int index);

} // namespace win::detail
