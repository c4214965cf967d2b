// Feeds arbitrary bytes as an enhanced metafile to the player, drawing into
// a small memory bitmap: whatever the file holds, playing it must neither
// crash nor read outside it, and the DC must come back as it was.
#include "qt_application.h"
#include "win/gdi.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto bytes = std::make_shared<const std::vector<uint8_t>>(data, data + size);
    const win::HENHMETAFILE metafile = win::detail::enhMetaFileTable().add(bytes);
    const win::HDC dc = win::CreateCompatibleDC(nullptr);
    const win::HBITMAP bitmap = win::CreateBitmap(64, 48, 1, 32, nullptr);
    const win::HGDIOBJ previous = win::SelectObject(dc, bitmap);
    const win::HGDIOBJ pen = win::GetCurrentObject(dc, win::OBJ_PEN);
    const win::HGDIOBJ brush = win::GetCurrentObject(dc, win::OBJ_BRUSH);
    const win::RECT rect{4, 4, 60, 44};
    win::PlayEnhMetaFile(dc, metafile, &rect);
    require(win::GetCurrentObject(dc, win::OBJ_PEN) == pen);
    require(win::GetCurrentObject(dc, win::OBJ_BRUSH) == brush);
    require(win::GetMapMode(dc) == win::MM_TEXT);
    win::SelectObject(dc, previous);
    win::DeleteObject(bitmap);
    win::DeleteDC(dc);
    win::DeleteEnhMetaFile(metafile);
    return 0;
}
