// Making and releasing DCs, their modes, SaveDC/RestoreDC and GetDeviceCaps.
#include "win/gdi/state/device_contexts.h"

#include "win/core/gui_thread.h"
#include "win/core/last_error.h"
#include "win/gdi/objects/selection.h"
#include "win/gdi/state/dc_state.h"
#include "win/gdi/state/gdi_call.h"
#include "win/system/system_metrics.h"

#include <cmath>
#include <memory>

namespace win {

namespace {

using namespace detail;

// The logical inch both for LOGPIXELSX/Y and for turning the screen's pixel size into millimetres.
constexpr int kLogicalDpi = 96;

// Sets a mode within [low, high]; 0 for a bad DC or value.
int setMode(HDC hdc, const char* name, int value, int low, int high, int DcState::*member)
{
    // The call is looked up and recorded before the range check, so a bad handle sets
    // ERROR_INVALID_HANDLE and an attached recorder hears even a call whose value is then refused.
    const DcCall call(hdc, name, {value});
    if (!call)
        return 0;
    // For example, SetBkMode with 3 is above OPAQUE (2), so it fails with ERROR_INVALID_PARAMETER,
    // returns 0 and leaves the state as it was.
    if (value < low || value > high)
        return failWith(ERROR_INVALID_PARAMETER, 0);
    // The member pointer lets this one helper read and write whichever DcState mode field the
    // public setter names.
    const int previous = call.state().*member;
    call.state().*member = value;
    return previous;
}

int getMode(HDC hdc, const char* name, int DcState::*member)
{
    const DcCall call(hdc, name, {});
    return call ? call.state().*member : 0;
}

COLORREF setColor(HDC hdc, const char* name, COLORREF color, COLORREF DcState::*member)
{
    const DcCall call(hdc, name, {color});
    if (!call)
        return CLR_INVALID;
    const COLORREF previous = call.state().*member;
    // The top byte is cleared before storing: 0x01FF0000 is kept as 0x00FF0000, and that stored
    // value is what a later getter or setter returns.
    call.state().*member = color & 0xFFFFFF;
    return previous;
}

COLORREF getColor(HDC hdc, const char* name, COLORREF DcState::*member)
{
    const DcCall call(hdc, name, {});
    return call ? call.state().*member : CLR_INVALID;
}

int millimetres(int pixels)
{
    // Rounds to the nearest millimetre at 96 pixels per inch: 1920 pixels give 1920 * 25.4 / 96 =
    // 508 mm, and 1080 give 285.75, rounded to 286.
    return static_cast<int>(std::lround(pixels * 25.4 / kLogicalDpi));
}

// What a DC that draws on pixels can do with them: a window's surface, a
// bitmap in memory.
constexpr int kPixelRasterCaps
    = RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_FLOODFILL | RC_STRETCHDIB;

// A memory DC describes the device of the DC it was made compatible with,
// as on Windows: a printer's page (a picture loaded for the page comes out
// at the printer's resolution), a metafile's reference; a memory DC passes
// on what it has. Window and screen DCs give none: the screen answers. The
// raster caps stay those of the bitmap the memory DC draws on.
std::shared_ptr<const DeviceCapsTable> compatibleCapsOf(const DeviceContext& like)
{
    // A DC that keeps no display list hands on its own table pointer, shared rather than copied; a
    // null pointer makes the new DC answer from screenCaps.
    if (!like.recording)
        return like.compatibleCaps;
    // A snapshot of the recording device's answers at this moment; the new DC does not follow
    // later changes to that device.
    auto caps = std::make_shared<DeviceCapsTable>(deviceCapsTable(&like));
    (*caps)[RASTERCAPS] = kPixelRasterCaps;
    return caps;
}

} // namespace

HDC CreateCompatibleDC(HDC compatible)
{
    if (!detail::checkGuiThread())
        return nullptr;
    GdiState& gdi = gdiState();
    const DeviceContext* like = compatible ? gdi.dc(compatible) : nullptr;
    // NULL asks for the screen, while a non-null handle that names no DC is an error rather than a
    // fallback to the screen.
    if (compatible && !like)
        return failWith(ERROR_INVALID_HANDLE, nullptr);
    // The caps are taken from `like` before addDc creates the new DC.
    std::shared_ptr<const DeviceCapsTable> caps = like ? compatibleCapsOf(*like) : nullptr;
    DeviceContext& dc = gdi.addDc(DcKind::Memory, nullptr);
    dc.compatibleCaps = std::move(caps);
    return dc.handle;
}

BOOL DeleteDC(HDC hdc)
{
    if (!detail::checkGuiThread())
        return FALSE;
    GdiState& gdi = gdiState();
    DeviceContext* dc = gdi.dc(hdc);
    if (!dc)
        return failWith(ERROR_INVALID_HANDLE, FALSE);
    // A window's own DC goes with the window.
    if (dc->ownDc)
        return failWith(ERROR_INVALID_PARAMETER, FALSE);
    // Resetting the current state and each saved one drops the pens, brushes and bitmaps they
    // still refer to before the DC itself is removed.
    replaceState(*dc, {});
    for (DcState& saved : dc->saved)
        saved = {};
    gdi.removeDc(hdc);
    return TRUE;
}

int SaveDC(HDC hdc)
{
    if (!detail::checkGuiThread())
        return 0;
    const DcCall call(hdc, "SaveDC", {});
    if (!call)
        return 0;
    // The whole current state is copied onto the stack, and the new depth is the level to pass to
    // RestoreDC: the first save returns 1, the second 2.
    call.dc().saved.push_back(call.state());
    return static_cast<int>(call.dc().saved.size());
}

BOOL RestoreDC(HDC hdc, int savedDc)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const DcCall call(hdc, "RestoreDC", {savedDc});
    if (!call)
        return FALSE;
    std::vector<DcState>& saved = call.dc().saved;
    const int depth = static_cast<int>(saved.size());
    // A negative level counts back from the top: with depth 3, -1 gives 3 and -3 gives 1, while -4
    // and 0 give 0 and fail below.
    const int level = savedDc < 0 ? depth + savedDc + 1 : savedDc;
    if (level < 1 || level > depth)
        return failWith(ERROR_INVALID_PARAMETER, FALSE);
    // The entry is moved out before resize, since resize destroys it; with depth 3 and level 2,
    // state 2 becomes current and only state 1 stays saved.
    DcState state = std::move(saved[static_cast<size_t>(level - 1)]);
    saved.resize(static_cast<size_t>(level - 1));
    replaceState(call.dc(), std::move(state));
    return TRUE;
}

COLORREF SetBkColor(HDC hdc, COLORREF color)
{
    if (!detail::checkGuiThread())
        return CLR_INVALID;
    return setColor(hdc, "SetBkColor", color, &DcState::bkColor);
}
COLORREF GetBkColor(HDC hdc)
{
    if (!detail::checkGuiThread())
        return CLR_INVALID;
    return getColor(hdc, "GetBkColor", &DcState::bkColor);
}
COLORREF SetTextColor(HDC hdc, COLORREF color)
{
    if (!detail::checkGuiThread())
        return CLR_INVALID;
    return setColor(hdc, "SetTextColor", color, &DcState::textColor);
}
COLORREF GetTextColor(HDC hdc)
{
    if (!detail::checkGuiThread())
        return CLR_INVALID;
    return getColor(hdc, "GetTextColor", &DcState::textColor);
}
int SetBkMode(HDC hdc, int mode)
{
    if (!detail::checkGuiThread())
        return 0;
    return setMode(hdc, "SetBkMode", mode, TRANSPARENT, OPAQUE, &DcState::bkMode);
}
int GetBkMode(HDC hdc)
{
    if (!detail::checkGuiThread())
        return 0;
    return getMode(hdc, "GetBkMode", &DcState::bkMode);
}
int SetROP2(HDC hdc, int rop2)
{
    if (!detail::checkGuiThread())
        return 0;
    return setMode(hdc, "SetROP2", rop2, R2_BLACK, R2_WHITE, &DcState::rop2);
}
int GetROP2(HDC hdc)
{
    if (!detail::checkGuiThread())
        return 0;
    return getMode(hdc, "GetROP2", &DcState::rop2);
}
int SetPolyFillMode(HDC hdc, int mode)
{
    if (!detail::checkGuiThread())
        return 0;
    return setMode(hdc, "SetPolyFillMode", mode, ALTERNATE, WINDING, &DcState::polyFillMode);
}
int GetPolyFillMode(HDC hdc)
{
    if (!detail::checkGuiThread())
        return 0;
    return getMode(hdc, "GetPolyFillMode", &DcState::polyFillMode);
}
int SetArcDirection(HDC hdc, int direction)
{
    if (!detail::checkGuiThread())
        return 0;
    return setMode(
        hdc, "SetArcDirection", direction, AD_COUNTERCLOCKWISE, AD_CLOCKWISE, &DcState::arcDirection);
}
int GetArcDirection(HDC hdc)
{
    if (!detail::checkGuiThread())
        return 0;
    return getMode(hdc, "GetArcDirection", &DcState::arcDirection);
}
int SetStretchBltMode(HDC hdc, int mode)
{
    if (!detail::checkGuiThread())
        return 0;
    return setMode(hdc, "SetStretchBltMode", mode, BLACKONWHITE, HALFTONE, &DcState::stretchMode);
}
int GetStretchBltMode(HDC hdc)
{
    if (!detail::checkGuiThread())
        return 0;
    return getMode(hdc, "GetStretchBltMode", &DcState::stretchMode);
}

BOOL SetBrushOrgEx(HDC hdc, int x, int y, POINT* previous)
{
    if (!detail::checkGuiThread())
        return FALSE;
    // The origin is stored as given, with no mapping, since it is in device pixels.
    const DcCall call(hdc, "SetBrushOrgEx", {x, y});
    if (!call)
        return FALSE;
    if (previous)
        *previous = call.state().brushOrigin;
    call.state().brushOrigin = {x, y};
    return TRUE;
}

BOOL GetBrushOrgEx(HDC hdc, POINT* origin)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const DcCall call(hdc, "GetBrushOrgEx", {});
    // A null output pointer fails without setting a last error.
    if (!call || !origin)
        return FALSE;
    *origin = call.state().brushOrigin;
    return TRUE;
}

BOOL GetCurrentPositionEx(HDC hdc, POINT* position)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const DcCall call(hdc, "GetCurrentPositionEx", {});
    if (!call || !position)
        return FALSE;
    *position = call.state().position;
    return TRUE;
}

int GetDeviceCaps(HDC hdc, int index)
{
    if (!detail::checkGuiThread())
        return 0;
    const DcCall call(hdc, "GetDeviceCaps", {index});
    // An unknown handle gives 0, the same as an index no table answers.
    return call ? deviceCaps(&call.dc(), index) : 0;
}

namespace {

int screenCaps(int index)
{
    // The size is read on every call, so the resolution and HORZSIZE/VERTSIZE follow the current
    // screen metrics.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    switch (index) {
    case TECHNOLOGY:
        return DT_RASDISPLAY;
    case HORZSIZE:
        return millimetres(width);
    case VERTSIZE:
        return millimetres(height);
    case HORZRES:
    case DESKTOPHORZRES:
        return width;
    case VERTRES:
    case DESKTOPVERTRES:
        return height;
    case BITSPIXEL:
        return 32;
    case RASTERCAPS:
        return kPixelRasterCaps;
    case ASPECTX:
    case ASPECTY:
        return 36;
    case ASPECTXY:
        return 51;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return kLogicalDpi;
    case NUMRESERVED:
        return 20;
    case COLORRES:
        return 24;
    case VREFRESH:
        return 60;
    default:
        // Any index not answered above, such as NUMFONTS, falls through to commonDeviceCaps, which
        // returns 0 for indexes it does not list.
        return commonDeviceCaps(index);
    }
}

} // namespace

namespace detail {

int deviceCaps(const DeviceContext* dc, int index)
{
    // The order decides which device answers: first a display list's own device, then a table
    // inherited by a memory DC, and otherwise the screen.
    if (dc && dc->recording)
        return dc->recording->deviceCaps(index);
    if (dc && dc->compatibleCaps) {
        const DeviceCapsTable& caps = *dc->compatibleCaps;
        // An index outside the table, negative or past its end, gives 0 instead of reading out of
        // bounds.
        return index >= 0 && static_cast<size_t>(index) < caps.size() ? caps[static_cast<size_t>(index)] : 0;
    }
    return screenCaps(index);
}

DeviceCapsTable deviceCapsTable(const DeviceContext* dc)
{
    // Each slot is filled by asking deviceCaps for that index, so a table made from a recording DC
    // holds its device's answers, and one made with a null DC holds the screen's.
    DeviceCapsTable caps{};
    for (size_t index = 0; index < caps.size(); ++index)
        caps[index] = deviceCaps(dc, static_cast<int>(index));
    return caps;
}

int commonDeviceCaps(int index)
{
    switch (index) {
    case DRIVERVERSION:
        return 0x4000;
    case PLANES:
        return 1;
    case NUMBRUSHES:
    case NUMPENS:
    case NUMCOLORS:
        return -1;
    case CURVECAPS:
        return 0x01FF;
    case LINECAPS:
        return 0x00FE;
    case POLYGONALCAPS:
        return 0x00FF;
    case CLIPCAPS:
        return 1;
    default:
        // Every index not listed, here or in a caller that falls through to this function, gives
        // 0.
        return 0;
    }
}

} // namespace detail

} // namespace win
