/*
 * Loads a BMP file through LoadImageA and hands the handle to BITMAP, which owns it.
 */
#include "gui/drawing/bmp_from_file.h"

#include "win/resources/bitmap_loading.h"

#include <string>

namespace gui {

BMPFROMFILE::BMPFROMFILE(std::string_view file)
    : BITMAP(static_cast<win::HBITMAP>(
        win::LoadImageA(nullptr, std::string(file).c_str(), win::IMAGE_BITMAP, 0, 0, win::LR_LOADFROMFILE)))
{ }

} // namespace gui
