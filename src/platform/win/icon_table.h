// Inside the layer: the Qt icon behind an HICON.
#pragma once

#include "win/types.h"

#include <QIcon>

namespace win {

// A null QIcon for a handle that names no icon.
QIcon qiconOf(HICON icon);

} // namespace win
