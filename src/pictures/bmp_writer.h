// Bitmap picture files: the program's own writer of uncompressed 24-bit BMP
// files, whatever the depth of the screen or the bitmap.
//
// The file: a 14-byte BITMAPFILEHEADER ("BM", the file's size, two zero
// words, the offset 54 of the pixels), a 40-byte BITMAPINFOHEADER (the
// bitmap's width, its height as a positive number: bottom row first, 1
// plane, 24 bits, BI_RGB, the size of the pixels, no resolution, no colour
// table), then the rows from the bottom one up, blue, green, red per pixel,
// each row padded with zeros to a multiple of 4 bytes. Numbers are
// little-endian.
#pragma once

#include "win/core/gdi_handles.h"

#include <string>

namespace pictures {

// Writes the bitmap to `file` and says whether the file was written. The
// palette counts for nothing in a 24-bit file; bitmap and palette stay the
// caller's. FALSE, and the file as it was (none is made, an existing one is
// kept), for an empty file name, a bitmap that is none or whose pixels
// cannot be had, or a file that cannot be written: it is written whole beside
// its place and then renamed into it, so no part of a file is ever left.
bool SAVEIMAGEOLE(const std::string& file, win::HBITMAP bitmap, win::HPALETTE palette);

} // namespace pictures
