#include "win/system/system_metrics.h"

#include "win/core/gui_thread.h"
#include "win/core/rect_conversion.h"

#include <QGuiApplication>
#include <QScreen>
#include <array>
#include <utility>

namespace win {

namespace {

// Windows' values at 96 DPI for what does not depend on the screens.
constexpr std::array<std::pair<int, int>, 41> kFixedMetrics{{
    {SM_CXVSCROLL, 17},
    {SM_CYHSCROLL, 17},
    {SM_CYCAPTION, 23},
    {SM_CXBORDER, 1},
    {SM_CYBORDER, 1},
    {SM_CXDLGFRAME, 3},
    {SM_CYDLGFRAME, 3},
    {SM_CYVTHUMB, 17},
    {SM_CXHTHUMB, 17},
    {SM_CXICON, 32},
    {SM_CYICON, 32},
    {SM_CXCURSOR, 32},
    {SM_CYCURSOR, 32},
    {SM_CYMENU, 20},
    {SM_MOUSEPRESENT, 1},
    {SM_CYVSCROLL, 17},
    {SM_CXHSCROLL, 17},
    {SM_SWAPBUTTON, 0},
    {SM_CXMIN, 136},
    {SM_CYMIN, 39},
    {SM_CXSIZE, 36},
    {SM_CYSIZE, 22},
    {SM_CXFRAME, 4},
    {SM_CYFRAME, 4},
    {SM_CXMINTRACK, 136},
    {SM_CYMINTRACK, 39},
    {SM_CXDOUBLECLK, 4},
    {SM_CYDOUBLECLK, 4},
    {SM_CMOUSEBUTTONS, 3},
    {SM_CXEDGE, 2},
    {SM_CYEDGE, 2},
    {SM_CXSMICON, 16},
    {SM_CYSMICON, 16},
    {SM_CYSMCAPTION, 23},
    {SM_CXMENUSIZE, 19},
    {SM_CYMENUSIZE, 19},
    {SM_CXDRAG, 4},
    {SM_CYDRAG, 4},
    {SM_CXMENUCHECK, 15},
    {SM_CYMENUCHECK, 15},
    {SM_SAMEDISPLAYFORMAT, 1},
}};

test::ScreenLayout currentLayout()
{
    if (const test::ScreenLayout* fixed = detail::screenOverrides().innermost)
        return *fixed;
    test::ScreenLayout layout;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return layout;
    layout.primary = detail::rectOf(screen->geometry());
    layout.workArea = detail::rectOf(screen->availableGeometry());
    layout.virtualScreen = detail::rectOf(screen->virtualGeometry());
    layout.monitors = static_cast<int>(QGuiApplication::screens().size());
    return layout;
}

int width(const RECT& rect)
{
    return rect.right - rect.left;
}
int height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

} // namespace

int GetSystemMetrics(int index)
{
    if (!detail::checkGuiThread())
        return 0;
    for (const auto& [fixedIndex, value] : kFixedMetrics) {
        if (fixedIndex == index)
            return value;
    }
    const test::ScreenLayout layout = currentLayout();
    switch (index) {
    case SM_CXSCREEN:
        return width(layout.primary);
    case SM_CYSCREEN:
        return height(layout.primary);
    case SM_CXFULLSCREEN:
        return width(layout.workArea);
    case SM_CYFULLSCREEN:
        return height(layout.workArea) - GetSystemMetrics(SM_CYCAPTION);
    case SM_CXMAXIMIZED:
        return width(layout.workArea) + 2 * GetSystemMetrics(SM_CXFRAME);
    case SM_CYMAXIMIZED:
        return height(layout.workArea) + 2 * GetSystemMetrics(SM_CYFRAME);
    case SM_XVIRTUALSCREEN:
        return layout.virtualScreen.left;
    case SM_YVIRTUALSCREEN:
        return layout.virtualScreen.top;
    case SM_CXVIRTUALSCREEN:
        return width(layout.virtualScreen);
    case SM_CYVIRTUALSCREEN:
        return height(layout.virtualScreen);
    case SM_CMONITORS:
        return layout.monitors;
    default:
        return 0;
    }
}

namespace test {

ScreenOverride::ScreenOverride(LONG width, LONG height)
    : ScreenOverride(ScreenLayout{{0, 0, width, height}, {0, 0, width, height}, {0, 0, width, height}, 1})
{ }

ScreenOverride::ScreenOverride(const ScreenLayout& layout)
    : m_layout(layout)
{
    detail::ScreenOverrides& overrides = detail::screenOverrides();
    m_previous = overrides.innermost;
    overrides.innermost = &m_layout;
}

ScreenOverride::~ScreenOverride()
{
    detail::screenOverrides().innermost = m_previous;
}

} // namespace test

} // namespace win
