// Logical palettes, selecting them and matching colours against them.
#include "win/gdi/objects/palettes.h"

#include "win/core/gui_thread.h"
#include "win/core/last_error.h"
#include "win/gdi/objects/nearest_colour.h"
#include "win/gdi/state/gdi_call.h"

#include <algorithm>

namespace win {

namespace {

using namespace detail;

// The one version CreatePalette accepts in a LOGPALETTE.
constexpr WORD kPaletteVersion = 0x300;
constexpr WORD kMostEntries = 256;

// Looks a handle up among the GDI objects as a palette. For a handle that names none, it sets
// ERROR_INVALID_HANDLE and returns null.
const Palette* paletteOf(HPALETTE handle)
{
    const PaletteRef* found = objectAs<PaletteRef>(gdiState(), handle);
    return found ? found->get() : failWith(ERROR_INVALID_HANDLE, nullptr);
}

} // namespace

HPALETTE CreatePalette(const LOGPALETTE* palette)
{
    if (!detail::checkGuiThread())
        return nullptr;
    // A null description, a wrong version, or 0 or more than 256 entries are all refused with
    // ERROR_INVALID_PARAMETER.
    if (!palette || palette->palVersion != kPaletteVersion || palette->palNumEntries == 0
        || palette->palNumEntries > kMostEntries)
        return failWith(ERROR_INVALID_PARAMETER, nullptr);
    const PALETTEENTRY* first = palette->palPalEntry;
    // The entries are read from palPalEntry onward, palNumEntries of them, past the one-element
    // array declared in LOGPALETTE.
    Palette made{{first, first + palette->palNumEntries}};
    return static_cast<HPALETTE>(
        gdiState().addObject({PaletteRef(std::make_shared<const Palette>(std::move(made)))}));
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries)
{
    if (!detail::checkGuiThread())
        return 0;
    const Palette* found = paletteOf(palette);
    if (!found)
        return 0;
    const auto size = static_cast<UINT>(found->entries.size());
    // A null buffer is checked before `start`, so a size query ignores start and count.
    if (!entries)
        return size;
    if (start >= size)
        return 0;
    // This clamps the count to the entries left. With 16 entries, start 10 and count 20, it copies
    // 6.
    const UINT copied = std::min(count, size - start);
    std::copy_n(found->entries.begin() + start, copied, entries);
    return copied;
}

UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color)
{
    if (!detail::checkGuiThread())
        return CLR_INVALID;
    const Palette* found = paletteOf(palette);
    if (!found)
        return CLR_INVALID;
    // The colour table and the NearestColour cache are built fresh on each call, so nothing is
    // cached between calls.
    const std::vector<uint32_t> colours = found->colours();
    return static_cast<UINT>(NearestColour(colours).indexOf(pixelOf(color)));
}

HPALETTE SelectPalette(HDC hdc, HPALETTE palette, BOOL forceBackground)
{
    if (!detail::checkGuiThread())
        return nullptr;
    // An invalid DC makes the call false, and null is returned.
    const DcCall call(hdc, "SelectPalette", {argOf(palette), forceBackground});
    if (!call)
        return nullptr;
    // The palette is looked up in the same GDI state that the call uses.
    const PaletteRef* found = objectAs<PaletteRef>(call.gdi(), palette);
    if (!found)
        return failWith(ERROR_INVALID_HANDLE, nullptr);
    DcState& state = call.state();
    const HGDIOBJ previous = state.palette.handle;
    // The DC keeps the handle and its reference together, and the old handle is returned to the
    // caller.
    state.palette = {palette, *found};
    return static_cast<HPALETTE>(previous);
}

UINT RealizePalette(HDC hdc)
{
    if (!detail::checkGuiThread())
        return 0;
    // The DcCall is made only for its own effect; the result is 0 whether or not it succeeds.
    const DcCall call(hdc, "RealizePalette", {});
    return 0;
}

} // namespace win
