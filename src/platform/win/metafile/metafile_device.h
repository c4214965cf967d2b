// The device behind a metafile DC: the display list being recorded, the
// reference device's caps and what the header and file need at the end.
#pragma once

#include "win/core/basic_types.h"
#include "win/gdi/state/display_list.h"
#include "win/gdi/state/recording_device.h"

#include <optional>
#include <string>

namespace win::detail {

class MetafileDevice final : public RecordingDevice {
public:
    // How far the drawing may reach in device pixels: far beyond any
    // screen, as a metafile may be larger than its reference.
    static constexpr int kExtent = 1 << 22;

    // The reference device's caps, as they are now.
    MetafileDevice(const DeviceCapsTable& referenceCaps, std::optional<std::string> file,
        std::optional<RECT> frame, std::string description);

    // RecordingDevice
    DisplayList* displayList() override { return &m_list; }
    QRect bounds() const override { return QRect(0, 0, kExtent, kExtent); }
    int deviceCaps(int index) const override;

    const DisplayList& list() const { return m_list; }
    const std::optional<std::string>& file() const { return m_file; }
    const std::optional<RECT>& frame() const { return m_frame; }
    const std::string& description() const { return m_description; }

private:
    DisplayList m_list;
    std::optional<std::string> m_file;
    std::optional<RECT> m_frame;
    std::string m_description;
    DeviceCapsTable m_caps{};
};

} // namespace win::detail
