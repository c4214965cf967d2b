// GIF87a files of bitmaps, with the kit's own encoder (gif_code_stream.h).
//
// The file: "GIF87a"; the logical screen of the bitmap's width and height
// with flags 0xF7 (a global table of 256 colours of 8 bits), background 0
// and aspect 0; the 768 bytes of the table as red, green, blue; the image
// descriptor (0x2C, left 0, top 0, width, height, flags 0x07: no local table,
// not interlaced); the LZW minimum code size 8; the data sub-blocks; the
// terminator 0x00 and the trailer 0x3B. Numbers of two bytes are
// little-endian.
//
// The pixel indexes come from an 8-bit copy of the bitmap whose rows run
// from its bottom row to its top row (GetDIBits' order), so the file's first
// row is the bitmap's bottom row: a caller that wants the picture upright
// hands in a bitmap that holds it upside down.
#pragma once

#include "win/core/gdi_handles.h"

#include <string>

namespace pictures {

// The largest width and height a GIF file can describe.
inline constexpr int kMostGifPixels = 65535;

// Writes the bitmap, which is selected into `hdc`, to `file` as GIF and
// says whether the file was written. An 8-bit bitmap keeps its own colour
// table and indexes; any other is reduced to the halftone table
// (FILLHALFTONEPAL), each pixel taking the nearest colour. FALSE, and the
// file as it was (none is made, an existing one is kept), when the writer is
// busy with another picture, the bitmap is none or has no pixels or is wider
// or higher than kMostGifPixels, its pixels cannot be had, or the file
// cannot be written: the file is written whole beside its place and then
// renamed into it, so no part of a file is ever left.
bool SAVEIMAGEGIF(const std::string& file, win::HDC hdc, win::HBITMAP bitmap);

// The writer's busy flag, held for the whole of SAVEIMAGEGIF so that a call
// arriving meanwhile (from a procedure the copying reaches) is refused; it
// is let go on every way out. Whoever holds it keeps SAVEIMAGEGIF out.
class GifWriterBusy {
public:
    GifWriterBusy();
    ~GifWriterBusy();
    GifWriterBusy(const GifWriterBusy&) = delete;
    GifWriterBusy& operator=(const GifWriterBusy&) = delete;

    // Whether the flag was free and is now held here.
    bool held() const { return m_held; }

private:
    bool m_held = false;
};

} // namespace pictures
