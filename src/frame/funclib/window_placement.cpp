#include "frame/funclib/window_placement.h"

#include "gui/windows/window.h"
#include "win/system/system_metrics.h"
#include "win/window.h"
#include "win/window/window_geometry.h"

#include <algorithm>

namespace frame {

namespace {

constexpr int kMinimumSide = 100;

} // namespace

int GETFIRSTMONITORWIDTH()
{
    return win::GetSystemMetrics(win::SM_CXSCREEN);
}

int GETFIRSTMONITORHEIGHT()
{
    return win::GetSystemMetrics(win::SM_CYSCREEN);
}

void FENAUFFENPOSITIONIEREN(
    gui::WINDOW& window, int x, int y, std::optional<int> width, std::optional<int> height, bool fromTop)
{
    const gui::DIMENSION present = window.SIZE();
    int w = width.value_or(present.width);
    int h = height.value_or(present.height);

    gui::DIMENSION area{GETMONITORWIDTH(), GETMONITORHEIGHT()};
    if (const gui::WINDOW* owner = window.OWNER())
        area = owner->CANVASAREA().size;

    if (fromTop)
        y = area.height - h - y;
    // The size is limited first, so that the origin can then keep the whole
    // window inside; an area smaller than the minimum wins over it.
    w = std::min(std::max(w, kMinimumSide), area.width);
    h = std::min(std::max(h, kMinimumSide), area.height);
    x = std::min(std::max(x, 0), area.width - w);
    y = std::min(std::max(y, 0), area.height - h);

    window.setSize({w, h});
    window.setOrigin({x, y});
}

void FENZENTRIEREN(gui::WINDOW& window)
{
    const gui::DIMENSION size = window.SIZE();
    const int centreX = GETFIRSTMONITORWIDTH() / 2;
    const int centreY = GETFIRSTMONITORHEIGHT() / 2;
    // Windows' screen coordinates, y from the top.
    win::MoveWindow(window.HANDLE(), centreX - size.width / 2, centreY - size.height / 2, size.width,
        size.height, win::FALSE);
}

void FENAUFFENZENTRIEREN(gui::WINDOW& window)
{
    const gui::DIMENSION size = window.SIZE();
    const int caption = win::GetSystemMetrics(win::SM_CYCAPTION);
    gui::DIMENSION around{GETFIRSTMONITORWIDTH(), GETFIRSTMONITORHEIGHT()};
    if (const gui::WINDOW* owner = window.OWNER())
        around = owner->SIZE();
    const int centreX = around.width / 2;
    const int centreY = (around.height - caption) / 2;
    window.setOrigin({centreX - size.width / 2, centreY - size.height / 2});
}

int DISABLECAPTIONEXIT(gui::WINDOW& window)
{
    window.SETSTYLE(win::WS_SYSMENU, false);
    return 0;
}

int ENABLECAPTIONEXIT(gui::WINDOW& window)
{
    window.SETSTYLE(win::WS_SYSMENU, true);
    return 0;
}

} // namespace frame
