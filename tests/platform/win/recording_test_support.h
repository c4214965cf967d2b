// A DC that keeps a display list on a device of the test's own, so that the
// list can be read back and played wherever a test wants it.
#pragma once

#include "win/gdi.h"
#include "win/gdi/state/display_list.h"
#include "win/gdi/state/gdi_state.h"
#include "win/gdi/state/recording_device.h"

#include <variant>
#include <vector>

namespace gditest {

class RecordingCanvas {
public:
    explicit RecordingCanvas(QSize size = {1000, 1000})
    {
        auto device = std::make_unique<Device>(size);
        m_device = device.get();
        win::detail::DeviceContext& dc
            = win::detail::gdiState().addDc(win::detail::DcKind::Recording, nullptr);
        dc.recording = std::move(device);
        m_dc = dc.handle;
    }
    ~RecordingCanvas() { win::DeleteDC(m_dc); }
    RecordingCanvas(const RecordingCanvas&) = delete;
    RecordingCanvas& operator=(const RecordingCanvas&) = delete;

    win::HDC dc() const { return m_dc; }
    const win::detail::DisplayList& list() const { return m_device->list; }
    // While off, the device keeps nothing, as a printer between pages.
    void keep(bool on) { m_device->keeping = on; }
    void setCaps(int index, int value) { m_device->caps[index] = value; }

    // The items of one kind, in the order they were drawn.
    template<typename Item> std::vector<const Item*> items() const
    {
        std::vector<const Item*> found;
        for (const auto& record : list().records()) {
            if (const Item* item = std::get_if<Item>(&record.item))
                found.push_back(item);
        }
        return found;
    }

private:
    struct Device : win::detail::RecordingDevice {
        explicit Device(QSize size)
            : size(size)
        { }
        win::detail::DisplayList* displayList() override { return keeping ? &list : nullptr; }
        QRect bounds() const override { return QRect(QPoint(0, 0), size); }
        int deviceCaps(int index) const override
        {
            const auto found = caps.find(index);
            return found == caps.end() ? 0 : found->second;
        }
        QSize size;
        bool keeping = true;
        win::detail::DisplayList list;
        std::map<int, int> caps;
    };

    Device* m_device = nullptr;
    win::HDC m_dc = nullptr;
};

} // namespace gditest
