// A device for tests of the drawing context: a canvas of a chosen size and
// type whose DRAW runs the object with a chosen device context (none by
// default, so objects draw nothing).
#pragma once

#include "graphics/context/kit_device.h"
#include "graphics/objects/objectshape.h"

namespace testsupport {

class FakeDevice : public graphics::KitDevice {
public:
    FakeDevice(int type, win::LONG width, win::LONG height)
        : type(type)
        , size{width, height}
    { }

    // The tests make their drawing context beside the device.
    graphics::GRAPHICS* drawingContext() const override { return nullptr; }
    int deviceType() const override { return type; }
    gui::DIMENSION canvasSize() const override { return size; }
    win::LONG ownToolbarHeight() const override { return toolbar; }
    void DRAW(graphics::OBJECTSHAPE& object) override
    {
        ++draws;
        object.setHandle(hdc);
        object.DRAW();
        object.setHandle(nullptr);
    }
    win::HDC memoryDC() const override { return type == graphics::kMemoryDevice ? hdc : nullptr; }
    void setBackgroundColour(win::COLORREF colour) override { background = colour; }

    int type;
    gui::DIMENSION size;
    win::LONG toolbar = 0;
    win::HDC hdc = nullptr;
    int draws = 0;
    win::COLORREF background = 0xFFFFFFFF;
};

} // namespace testsupport
