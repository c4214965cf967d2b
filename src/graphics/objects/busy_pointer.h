// The busy pointer over the device of a drawing context while a drawing
// takes long: the device's own pointer goes back however the scope is left.
// Devices without a window have no pointer and are left alone.
#pragma once

#include "graphics/context/graphics.h"
#include "graphics/context/kit_device.h"
#include "gui/drawing/pointer.h"

#include <memory>

namespace graphics {

class BusyPointer {
public:
    explicit BusyPointer(const GRAPHICS& graphics)
        : m_device(graphics._ODEVICE)
    {
        if (!m_device)
            return;
        m_saved = m_device->devicePointer();
        m_device->setDevicePointer(std::make_shared<gui::POINTER>(win::IDC_WAIT));
    }
    ~BusyPointer()
    {
        if (m_device)
            m_device->setDevicePointer(std::move(m_saved));
    }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    KitDevice* m_device;
    std::shared_ptr<gui::POINTER> m_saved;
};

} // namespace graphics
