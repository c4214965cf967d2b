#include "frame/funclib/window_placement.h"

#include "gui/window.h"
#include "win/system_metrics.h"
#include "win/window_geometry.h"
#include "win/windows.h"

#include <algorithm>

namespace frame {

namespace {

constexpr int kMinimumSide = 100;

// Where the owner's canvas begins in the library's coordinates of the
// window's own origin. A child window's origin already counts from its
// owner's canvas; the library counts an owned top-level window (a dialog
// over the shell) from the screen, so its origin is shifted by the canvas's
// lower-left corner on the screen.
gui::POINT ownerCanvasOffset(const gui::WINDOW& window)
{
    const gui::WINDOW* owner = window.OWNER();
    if (!owner || (window.style() & win::WS_CHILD))
        return {};
    win::RECT client;
    win::GetClientRect(owner->HANDLE(), &client);
    win::POINT lowerLeft{0, client.bottom};
    win::ClientToScreen(owner->HANDLE(), &lowerLeft);
    return {lowerLeft.x, win::GetSystemMetrics(win::SM_CYSCREEN) - lowerLeft.y};
}

// Sets an origin given in the owner's canvas (or on the screen without owner).
void setOriginInOwnersCanvas(gui::WINDOW& window, gui::POINT origin)
{
    const gui::POINT offset = ownerCanvasOffset(window);
    window.setOrigin({origin.x + offset.x, origin.y + offset.y});
}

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
    setOriginInOwnersCanvas(window, {x, y});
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
    setOriginInOwnersCanvas(window, {centreX - size.width / 2, centreY - size.height / 2});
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
