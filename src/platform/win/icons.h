// Icons as handles (HICON) into the layer's icon table.
#pragma once

#include "win/types.h"

namespace win {

// An icon from an XPM image (the C array form). Null when the image cannot be read.
HICON CreateIconFromXpm(const char* const* xpm);
// Frees the icon; windows that show it keep their copy.
BOOL DestroyIcon(HICON icon);

} // namespace win
