/*
 * Holds a metafile DC's recording state. The constructor copies the reference device's caps with
 * flood fill cleared, and deviceCaps answers from that copy.
 */
#include "win/metafile/metafile_device.h"

#include "win/gdi/state/device_contexts.h"

namespace win::detail {

MetafileDevice::MetafileDevice(const DeviceCapsTable& referenceCaps, std::optional<std::string> file,
    std::optional<RECT> frame, std::string description)
    : m_file(std::move(file))
    , m_frame(frame)
    , m_description(std::move(description))
    , m_caps(referenceCaps)
{
    // Nothing that reads pixels: they are not there to read.
    m_caps[RASTERCAPS] &= ~RC_FLOODFILL;
}

int MetafileDevice::deviceCaps(int index) const
{
    // An index outside the copied table gives 0 instead of reading past it.
    if (index < 0 || static_cast<size_t>(index) >= m_caps.size())
        return 0;
    return m_caps[static_cast<size_t>(index)];
}

} // namespace win::detail
