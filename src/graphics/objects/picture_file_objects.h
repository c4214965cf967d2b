// Saving a box of the device's picture to a file: OBJECTBMPFILE and
// OBJECTIMGFILE as a 24-bit BMP file, OBJECTGIFFILE as a GIF87a file (the
// writers of pictures/). One family: the same fields, the same box and
// one writer that differs.
//
// The box: with w or h 0, the whole drawing area (its position _OORIGIN and
// size _ODIM); else the world rectangle in device pixels, placed by the
// AlignCode, then cut to the drawing area (at least one pixel of it, so a
// box wholly beside the area saves the strip at its edge). The picture comes
// from a screen window's refresh bitmap, which holds everything painted so
// far, covered parts included, and from the device itself on a memory
// device. A metafile device records calls and has no pixels to save, and a
// printer's picture is not to be had: neither writes a file. Nothing is
// reported; a file that cannot be written is left as it was.
#pragma once

#include "graphics/objects/file_box_object.h"

#include <cstdint>
#include <string>

namespace graphics {

class PictureFileObject : public FileBoxObject {
public:
    PictureFileObject(
        GRAPHICS& graphics, double x, double y, double w, double h, std::string file, AlignCode align = 0)
        : FileBoxObject(graphics, x, y, w, h, std::move(file), align)
    { }
    void DRAW() override;

protected:
    // Writes the bitmap, selected into `hdc`, which holds the box upright
    // (its first row the box's top row).
    virtual void save(win::HDC hdc, win::HBITMAP bitmap) = 0;
    // Whether save() wants the box upside down instead (its first row the
    // box's bottom row), as the GIF writer, which reads rows bottom first.
    virtual bool wantsRowsBottomFirst() const { return false; }
};

// The box as a BMP file written by the kit itself.
class OBJECTBMPFILE : public PictureFileObject {
public:
    using PictureFileObject::PictureFileObject;

private:
    void save(win::HDC hdc, win::HBITMAP bitmap) override;
};

// The box as a bitmap picture file, which here is the same 24-bit BMP.
class OBJECTIMGFILE : public OBJECTBMPFILE {
public:
    using OBJECTBMPFILE::OBJECTBMPFILE;
};

// The box as a GIF87a file, reduced to the halftone table.
class OBJECTGIFFILE : public PictureFileObject {
public:
    using PictureFileObject::PictureFileObject;

private:
    void save(win::HDC hdc, win::HBITMAP bitmap) override;
    bool wantsRowsBottomFirst() const override { return true; }
};

} // namespace graphics
