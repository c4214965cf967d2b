// Playing an enhanced metafile onto a DC.
//
// The picture frame of the file (its rclFrame, or its rclBounds when the
// frame has no size) is stretched onto `rect`, a rectangle in the DC's
// logical coordinates. The player keeps the file's own mapping (map mode,
// window and viewport, saved states, a world transform taken as scale and
// offset), works out every point itself and draws through the DC's own
// mapping; pen widths and font heights scale with it. The DC's state is the
// same afterwards, and the objects the file made are deleted.
//
// Every record is checked against the file before it is read: a damaged
// record stops the playing there and the call gives FALSE, keeping what was
// drawn before it. Records the player does not know are skipped.
#pragma once

#include "win/core/gdi_handles.h"
#include "win/metafile/enhanced_metafiles.h"

#include <cstdint>
#include <span>

namespace win {

BOOL PlayEnhMetaFile(HDC hdc, HENHMETAFILE metafile, const RECT* rect);

namespace detail::emf {

// The same for a file's bytes, which need no handle.
bool play(HDC hdc, std::span<const uint8_t> file, const RECT& rect);

} // namespace detail::emf

} // namespace win
