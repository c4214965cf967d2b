// The pictures and shapes behind LoadIconA's and LoadCursorA's system
// resources. The icons are our own drawings in the spirit of the classic
// ones: what each stands for is clear at a glance.
#pragma once

#include "win/core/basic_types.h"

#include <QImage>
#include <optional>

namespace win::detail {

// 32 x 32, transparent outside the drawing (alpha 0 or 255, nothing in
// between, so that an icon's mask is exact). Null for an unknown number.
QImage systemIconPicture(WORD id);

// The Qt cursor for a system cursor's number; none for an unknown number.
std::optional<Qt::CursorShape> systemCursorShape(WORD id);

} // namespace win::detail
