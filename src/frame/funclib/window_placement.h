// Placing windows: inside the screen or the owner's canvas with a minimum
// size, centred on the primary screen or over the owner, and taking the
// close box out of a caption and back.
//
// Coordinates are the GUI class library's (y upwards from the lower edge).
// An origin counts from the owner's canvas, or from the screen for a window
// without owner; a window without owner stands for one owned by the
// application object. Sizes include frame and caption.
#pragma once

#include "graphics/context/kit_functions.h"

#include <optional>

namespace gui {
class WINDOW;
}

namespace frame {

// The kit's screen sizes: the virtual screen over all monitors when there
// are several, else the primary screen.
using graphics::GETMONITORHEIGHT;
using graphics::GETMONITORWIDTH;

// The primary screen's size.
int GETFIRSTMONITORWIDTH();
int GETFIRSTMONITORHEIGHT();

// Gives the window the size, at least 100 × 100 and at most the bounding
// area (the screen, or the owner's canvas), then the origin, pulled back so
// that the whole window lies inside the area. A missing width or height
// keeps the present one. With `fromTop`, y counts from the area's upper edge.
void FENAUFFENPOSITIONIEREN(gui::WINDOW& window, int x, int y, std::optional<int> width = {},
    std::optional<int> height = {}, bool fromTop = false);

// Centres the window on the primary screen, keeping its size.
void FENZENTRIEREN(gui::WINDOW& window);

// Centres the window over its owner's whole window (over the primary screen
// without owner), allowing for the caption; a window larger than its owner
// gets a negative origin.
void FENAUFFENZENTRIEREN(gui::WINDOW& window);

// Switch WS_SYSMENU off and on again: without it the caption shows no close
// box and the window refuses to close. Both return 0.
int DISABLECAPTIONEXIT(gui::WINDOW& window);
int ENABLECAPTIONEXIT(gui::WINDOW& window);

} // namespace frame
