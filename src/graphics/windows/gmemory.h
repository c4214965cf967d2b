// GMEMORY: the kit's off-screen device, a memory bitmap with its own memory
// device context and drawing context (device type 2). Everything the kit
// draws can be drawn into it; the drawing objects draw on its context.
#pragma once

#include "graphics/context/graphics.h"
#include "graphics/context/kit_device.h"

#include <memory>

namespace graphics {

class GMEMORY : public KitDevice {
public:
    // A new bitmap of width x height pixels (0 means 500), filled with the
    // drawing context's background colour. A derived class paints in PAINT,
    // run by PAINTNEW, which the maker calls once the object is complete.
    explicit GMEMORY(int32_t width = 0, int32_t height = 0);
    ~GMEMORY() override;
    GMEMORY(const GMEMORY&) = delete;
    GMEMORY& operator=(const GMEMORY&) = delete;

    // Paints the picture: empty here, for derived classes.
    virtual void PAINT() { }
    // Brings the drawing context up to date, clips to the drawing area and
    // calls PAINT (nothing when the area is 10 pixels or less in a direction).
    GMEMORY& PAINTNEW();
    GMEMORY& DESTROY();

    win::HDC GETMEMORYDC() const { return _PBITMAPDC; }
    // The device's drawing context; null once destroyed.
    GRAPHICS* drawingContext() const override { return m_graphics.get(); }

    // KitDevice
    int deviceType() const override { return _NDEVICETYP; }
    gui::DIMENSION canvasSize() const override { return {m_width, m_height}; }
    void DRAW(OBJECTSHAPE& object) override;
    win::HDC memoryDC() const override { return _PBITMAPDC; }

    int _NDEVICETYP = 0;
    win::HDC _PBITMAPDC = nullptr;

private:
    std::unique_ptr<GRAPHICS> m_graphics;
    int32_t m_width = 0;
    int32_t m_height = 0;
    win::HGDIOBJ m_previousBitmap = nullptr;
};

} // namespace graphics
