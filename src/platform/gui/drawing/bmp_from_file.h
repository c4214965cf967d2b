// A bitmap of the GUI class library whose picture comes from a BMP file
// instead of a resource.
#pragma once

#include "gui/drawing/bitmap.h"

#include <string_view>

namespace gui {

class BMPFROMFILE : public BITMAP {
public:
    // The file's picture through LoadImageA (LR_LOADFROMFILE); no bitmap for
    // a file that is missing, damaged or no BMP.
    explicit BMPFROMFILE(std::string_view file);
};

} // namespace gui
