// The graphics kit's plain functions: its version, the runtime's version
// code, the screen size, the overlap test of a control and an exposed area,
// and three numeric helpers.
#pragma once

#include "win/core/basic_types.h"

#include <string_view>

namespace graphics {

// The runtime's version code (20, 25, 26, 27 or 28), 0 until INITFUNCTION
// has run. Facilities of runtime 27 and later are used only from 27 on.
extern win::WORD g_runtimeVersion;

// What our runtime reports as its version; it gives code 28.
inline constexpr std::string_view kRuntimeVersionText = "Tessaric runtime 2.8";

// 12.05.
double GETGRAPHICSVERSION();

// The code of a runtime version text, by the first of "2.0", "2.5", "2.6",
// "2.7", "2.8" the text contains, 27 when it contains none; also stored in
// g_runtimeVersion.
int GETQDVERSION(std::string_view versionText = kRuntimeVersionText);

// Sets g_runtimeVersion; the program's start-up calls it once, before any kit
// window is made.
void INITFUNCTION();

// The size of the virtual screen over all monitors when there are several,
// else of the primary screen.
int GETMONITORWIDTH();
int GETMONITORHEIGHT();

// An area in window coordinates with y upwards: bottom is the smaller y.
// Stands in for the GUI class library's bounding box.
struct AreaBox {
    win::LONG left = 0;
    win::LONG bottom = 0;
    win::LONG right = 0;
    win::LONG top = 0;
};

// TRUE when the control at `origin` (its lower-left corner, y upwards) of
// `size` and the area overlap. As with IntersectRect, rectangles that only
// touch along an edge share nothing, and an empty rectangle shares nothing.
bool CONTROLSHARESAREA(win::POINT origin, win::SIZE size, const AreaBox& area);

// The integer part of n, truncated towards zero.
double GINTEG(double n);

// The angle of the point (x, y) in radians, in (-pi, pi]; the negative x axis
// gives -pi and the origin 0.
double GATAN2(double y, double x);

// The arc sine of x in radians; NaN for |x| > 1.
double GASIN(double x);

} // namespace graphics
