// Playing a placeable Windows metafile onto a DC.
//
// The picture's box (the placeable header's, in the file's logical units)
// is stretched onto `rect`, a rectangle in the DC's logical coordinates. The
// file starts in MM_ANISOTROPIC with its window on the box, as a picture is
// played; its window, viewport and map mode records change the file's own
// mapping, and its viewport counts in the box's units. Every point is worked
// out by the player and drawn through the DC's own mapping; pen widths and
// font heights scale with it. Objects take the lowest free place of the
// file's table. The DC's state is the same afterwards, and the objects the
// file made are deleted.
//
// Every record is checked against the file before it is read: a damaged
// record stops the playing there and the call gives false, keeping what was
// drawn before it. Records the player does not know are skipped.
#pragma once

#include "win/core/basic_types.h"
#include "win/core/gdi_handles.h"

#include <cstdint>
#include <span>

namespace win::detail::wmf {

bool play(HDC hdc, std::span<const uint8_t> file, const RECT& rect);

} // namespace win::detail::wmf
