// Mapping modes, origins and extents.
#include "win/gdi/state/mapping_modes.h"

#include "win/core/gui_thread.h"
#include "win/gdi/state/gdi_call.h"

namespace win {

namespace {

using namespace detail;

// Only these two modes let SetWindowExtEx and SetViewportExtEx change anything.
bool scalable(int mode)
{
    return mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC;
}

// The metric modes at 96 pixels per inch, y upwards: logical units per inch
// as the window extent, pixels per inch as the viewport extent.
void setMetric(Mapping& mapping, LONG unitsPerInch)
{
    // Under MM_LOMETRIC (254 per inch) with zero origins, logical (254, 254) gives device
    // (254*96/254, 254*-96/254) = (96, -96). The negative viewport y makes y grow upwards.
    mapping.windowExt = {unitsPerInch, unitsPerInch};
    mapping.viewportExt = {96, -96};
}

// Shared by the Set and Offset origin calls. `member` picks the origin to change, and `offset`
// adds the arguments to it instead of replacing it. For example, an origin of (10, 5) with an
// offset of (3, -2) becomes (13, 3), and *previous gets (10, 5).
BOOL setPoint(HDC hdc, const char* name, int x, int y, POINT* previous, POINT Mapping::*member, bool offset)
{
    const DcCall call(hdc, name, {x, y});
    // A bad DC fails before *previous is written.
    if (!call)
        return FALSE;
    POINT& point = call.state().mapping.*member;
    if (previous)
        *previous = point;
    point = offset ? POINT{point.x + x, point.y + y} : POINT{x, y};
    return TRUE;
}

BOOL getPoint(HDC hdc, const char* name, POINT* out, POINT Mapping::*member)
{
    const DcCall call(hdc, name, {});
    // A null `out` fails just as a bad DC does.
    if (!call || !out)
        return FALSE;
    *out = call.state().mapping.*member;
    return TRUE;
}

BOOL setExtent(HDC hdc, const char* name, int x, int y, SIZE* previous, SIZE Mapping::*member)
{
    const DcCall call(hdc, name, {x, y});
    if (!call)
        return FALSE;
    Mapping& mapping = call.state().mapping;
    // *previous is written even when the mode then ignores the new extent or a zero extent fails.
    if (previous)
        *previous = mapping.*member;
    // Outside MM_ISOTROPIC and MM_ANISOTROPIC the call reports success and leaves the extents as
    // they are.
    if (!scalable(mapping.mode))
        return TRUE;
    if (x == 0 || y == 0)
        return FALSE;
    mapping.*member = {x, y};
    // Setting either extent re-runs makeIsotropic, so the viewport extent read back later can
    // differ from the one passed.
    if (mapping.mode == MM_ISOTROPIC)
        mapping.makeIsotropic();
    return TRUE;
}

BOOL getExtent(HDC hdc, const char* name, SIZE* out, SIZE Mapping::*member)
{
    const DcCall call(hdc, name, {});
    if (!call || !out)
        return FALSE;
    *out = call.state().mapping.*member;
    return TRUE;
}

BOOL convert(HDC hdc, const char* name, POINT* points, int count, bool toDevice)
{
    const DcCall call(hdc, name, {count});
    // A negative count fails. A count of 0 succeeds even with null points and changes nothing.
    if (!call || (!points && count > 0) || count < 0)
        return FALSE;
    const Mapping& mapping = call.mapping();
    for (int i = 0; i < count; ++i) {
        // Device values are whole pixels, so DPtoLP after LPtoDP can give back a different point
        // when the extents do not divide evenly.
        const QPoint converted = toDevice ? mapping.toDevice(points[i].x, points[i].y)
                                          : mapping.toLogical(points[i].x, points[i].y);
        points[i] = {converted.x(), converted.y()};
    }
    return TRUE;
}

} // namespace

int SetMapMode(HDC hdc, int mode)
{
    // The call returns 0 before the DC is looked up when checkGuiThread is false.
    if (!detail::checkGuiThread())
        return 0;
    const DcCall call(hdc, "SetMapMode", {mode});
    // Valid modes run from MM_TEXT (1) to MM_ANISOTROPIC (8). Any other value returns 0 and
    // changes nothing.
    if (!call || mode < MM_TEXT || mode > MM_ANISOTROPIC)
        return 0;
    Mapping& mapping = call.state().mapping;
    const int previous = mapping.mode;
    // The mode is stored before the extents are fixed. The origins stay as they were in every
    // mode.
    mapping.mode = mode;
    switch (mode) {
    case MM_TEXT:
        mapping.windowExt = {1, 1};
        mapping.viewportExt = {1, 1};
        break;
    case MM_LOMETRIC:
    // MM_ISOTROPIC starts from MM_LOMETRIC's extents and is not made isotropic here.
    case MM_ISOTROPIC:
        setMetric(mapping, 254);
        break;
    case MM_HIMETRIC:
        setMetric(mapping, 2540);
        break;
    case MM_LOENGLISH:
        setMetric(mapping, 100);
        break;
    case MM_HIENGLISH:
        setMetric(mapping, 1000);
        break;
    case MM_TWIPS:
        setMetric(mapping, 1440);
        break;
    // MM_ANISOTROPIC keeps whatever extents it finds.
    default:
        break;
    }
    return previous;
}

int GetMapMode(HDC hdc)
{
    if (!detail::checkGuiThread())
        return 0;
    const DcCall call(hdc, "GetMapMode", {});
    // 0 marks failure; no valid mode has that value.
    return call ? call.mapping().mode : 0;
}

BOOL SetWindowOrgEx(HDC hdc, int x, int y, POINT* previous)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return setPoint(hdc, "SetWindowOrgEx", x, y, previous, &Mapping::windowOrg, false);
}
BOOL GetWindowOrgEx(HDC hdc, POINT* origin)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return getPoint(hdc, "GetWindowOrgEx", origin, &Mapping::windowOrg);
}
BOOL SetViewportOrgEx(HDC hdc, int x, int y, POINT* previous)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return setPoint(hdc, "SetViewportOrgEx", x, y, previous, &Mapping::viewportOrg, false);
}
BOOL GetViewportOrgEx(HDC hdc, POINT* origin)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return getPoint(hdc, "GetViewportOrgEx", origin, &Mapping::viewportOrg);
}
BOOL OffsetWindowOrgEx(HDC hdc, int dx, int dy, POINT* previous)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return setPoint(hdc, "OffsetWindowOrgEx", dx, dy, previous, &Mapping::windowOrg, true);
}
BOOL OffsetViewportOrgEx(HDC hdc, int dx, int dy, POINT* previous)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return setPoint(hdc, "OffsetViewportOrgEx", dx, dy, previous, &Mapping::viewportOrg, true);
}
BOOL SetWindowExtEx(HDC hdc, int x, int y, SIZE* previous)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return setExtent(hdc, "SetWindowExtEx", x, y, previous, &Mapping::windowExt);
}
BOOL GetWindowExtEx(HDC hdc, SIZE* extent)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return getExtent(hdc, "GetWindowExtEx", extent, &Mapping::windowExt);
}
BOOL SetViewportExtEx(HDC hdc, int x, int y, SIZE* previous)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return setExtent(hdc, "SetViewportExtEx", x, y, previous, &Mapping::viewportExt);
}
BOOL GetViewportExtEx(HDC hdc, SIZE* extent)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return getExtent(hdc, "GetViewportExtEx", extent, &Mapping::viewportExt);
}

BOOL LPtoDP(HDC hdc, POINT* points, int count)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return convert(hdc, "LPtoDP", points, count, true);
}
BOOL DPtoLP(HDC hdc, POINT* points, int count)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return convert(hdc, "DPtoLP", points, count, false);
}

} // namespace win
