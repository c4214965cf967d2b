// Feeds arbitrary bytes to the BMP decoder: whatever it accepts must be a
// whole picture of the size it reports.
#include "win/resources/bmp_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    win::detail::MemoryBmpReader reader(std::span<const uint8_t>(data, size));
    const auto picture = win::detail::decodeBmp(reader);
    if (picture
        && (picture->width <= 0 || picture->height <= 0
            || picture->pixels.size()
                != static_cast<size_t>(picture->width) * static_cast<size_t>(picture->height)))
        std::abort();
    return 0;
}
