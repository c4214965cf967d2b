// The kit's three picture loaders, tried in this order by the bitmap
// painters and the memory device: the platform's picture loader for any
// image file it reads, the bitmap loader for BMP files, and a third that
// loads nothing. Each gives a new bitmap, which the caller deletes, and
// the picture's size in pixels through `width` and `height` (0 when it gives
// nothing).
#pragma once

#include "win/core/gdi_handles.h"

#include <string>

namespace pictures {

// The picture at the resolution of a memory DC compatible with `hdc`: its
// size in pixels is its size in HIMETRIC units at that resolution. A
// metafile is played upright into the new bitmap, on white. With no `hdc`
// the size is still delivered but no bitmap is made.
win::HBITMAP LOADIMAGEOLE(const std::string& file, int& width, int& height, win::HDC hdc);
// A BMP file through LoadImageA.
win::HBITMAP LOADIMAGEAPI(const std::string& file, int& width, int& height);
// Loads nothing: null, both sizes 0.
win::HBITMAP LOADIMAGEQD(const std::string& file, int& width, int& height, win::HDC hdc);

} // namespace pictures
