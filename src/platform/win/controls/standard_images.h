// The toolbar's standard images: fifteen 16 x 16 pictures drawn by the layer,
// side by side in the order of the STD_ numbers (toolbar.h), on a transparent
// ground.
#pragma once

#include <QImage>

namespace win::detail {

QImage standardImageStrip();

} // namespace win::detail
