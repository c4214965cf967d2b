// The pictures of the kit's two push buttons: where a bitmap or an icon goes
// inside the button, stretched into an area or centred at its own size, and
// how it is drawn with a transparent colour (an AND pass of its mask, then
// an XOR pass of its colours, so that whatever lies under the transparent
// pixels stays).
#pragma once

#include "win/core/gdi_handles.h"

#include <cstdint>
#include <optional>

namespace graphics {

// What the picture's area needs of the button: its size, its drawing shape
// (0 rounded rectangle, 1 ellipse, 5 rectangle) and the corner of the
// rounded rectangle.
struct ButtonOutline {
    int width = 0;
    int height = 0;
    uint16_t form = 0;
    int32_t corner = 0;
};

// The picture options (SETSTRETCH): stretched into the area or centred at
// its own size; the stretched area shrunk into the shape; drawn after the
// frame, inside it.
struct PictureOptions {
    bool stretch = true;
    bool fitForm = true;
    bool imageInside = true;
};

// The margins that keep a box inside the shape: `base` plus, for the ellipse
// and the rounded rectangle, the room between the shape's curve and the
// largest rectangle inside it. The caption's margins start from 1, the
// picture's from its inset less 2.
struct Margins {
    int x = 0;
    int y = 0;
};
Margins fittedMargins(const ButtonOutline& outline, double base);

// One copy of the picture onto the button: a destination box and the part
// of the picture that goes into it, stretched when their sizes differ.
struct PicturePlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int sourceX = 0;
    int sourceY = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
    bool stretched = false;
};

// Where a picture of `pictureWidth` x `pictureHeight` goes with `inset`.
// Nothing when the area or the picture is empty: a button smaller than
// twice its inset draws no picture rather than a mirrored one.
std::optional<PicturePlacement> placePicture(const ButtonOutline& outline, const PictureOptions& options,
    int inset, int pictureWidth, int pictureHeight);

// PAINTBMP: the bitmap, every pixel of its top-left pixel's colour left out.
// Nothing for a null or unreadable bitmap.
void drawKeyedBitmap(win::HDC hdc, win::HBITMAP bitmap, const ButtonOutline& outline,
    const PictureOptions& options, int inset);
// PAINTICON: the icon through its own mask. Nothing for a null icon or one
// whose bitmaps cannot be read (an icon without colours among them).
void drawIconPicture(
    win::HDC hdc, win::HICON icon, const ButtonOutline& outline, const PictureOptions& options, int inset);

} // namespace graphics
