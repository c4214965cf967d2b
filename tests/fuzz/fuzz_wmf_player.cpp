// Feeds arbitrary bytes as a placeable Windows metafile to the reader and
// the player, drawing into a small memory bitmap: whatever the file holds,
// checking and playing it must neither crash, hang nor read outside it, the
// DC must come back as it was, and a file the check passes must play to its
// end. Most mutations of the header break its checksum; a second run with
// the checksum made right lets them reach the records.
#include "qt_application.h"
#include "win/gdi.h"
#include "win/metafile/metafile_pictures.h"
#include "win/metafile/wmf_player.h"
#include "win/metafile/wmf_reader.h"
#include "win/metafile/wmf_records.h"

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

void playOnce(const std::vector<uint8_t>& bytes)
{
    namespace wmf = win::detail::wmf;
    const win::HDC dc = win::CreateCompatibleDC(nullptr);
    const win::HBITMAP bitmap = win::CreateBitmap(64, 48, 1, 32, nullptr);
    const win::HGDIOBJ previous = win::SelectObject(dc, bitmap);
    const win::HGDIOBJ pen = win::GetCurrentObject(dc, win::OBJ_PEN);
    const win::HGDIOBJ brush = win::GetCurrentObject(dc, win::OBJ_BRUSH);
    const win::HGDIOBJ font = win::GetCurrentObject(dc, win::OBJ_FONT);
    const win::RECT rect{4, 4, 60, 44};
    const bool sound = wmf::checkFile(bytes);
    const bool played = wmf::play(dc, bytes, rect);
    require(!sound || played);
    const auto shared = std::make_shared<const std::vector<uint8_t>>(bytes);
    if (const std::optional<win::MetafilePicture> picture = win::MetafilePicture::fromBytes(shared))
        require(picture->play(dc, rect));
    require(win::GetCurrentObject(dc, win::OBJ_PEN) == pen);
    require(win::GetCurrentObject(dc, win::OBJ_BRUSH) == brush);
    require(win::GetCurrentObject(dc, win::OBJ_FONT) == font);
    require(win::GetMapMode(dc) == win::MM_TEXT);
    win::SelectObject(dc, previous);
    win::DeleteObject(bitmap);
    win::DeleteDC(dc);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace wmf = win::detail::wmf;
    std::vector<uint8_t> bytes(data, data + size);
    playOnce(bytes);
    if (bytes.size() >= wmf::kPlaceableSize) {
        uint16_t checksum = 0;
        for (size_t at = 0; at < wmf::placeable::kChecksum; at += 2)
            checksum ^= static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
        bytes[wmf::placeable::kChecksum] = static_cast<uint8_t>(checksum);
        bytes[wmf::placeable::kChecksum + 1] = static_cast<uint8_t>(checksum >> 8);
        playOnce(bytes);
    }
    return 0;
}
