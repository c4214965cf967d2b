// A device for tests of the drawing context: a canvas of a chosen size and
// type whose DRAW runs the object with a chosen device context (none by
// default, so objects draw nothing); and a picture that such a device draws
// on, with the drawing context made for it.
#pragma once

#include "graphics/context/graphics.h"
#include "graphics/context/kit_device.h"
#include "graphics/objects/device_state_objects.h"
#include "graphics/objects/objectshape.h"
#include "gui/drawing/pointer.h"
#include "win/gdi/objects/qt_images.h"

#include <QColor>
#include <QImage>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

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
    std::shared_ptr<gui::POINTER> devicePointer() const override { return pointer; }
    void setDevicePointer(std::shared_ptr<gui::POINTER> shown) override
    {
        pointer = std::move(shown);
        pointersShown.push_back(pointer ? pointer->HANDLE() : nullptr);
    }

    int type;
    gui::DIMENSION size;
    win::LONG toolbar = 0;
    win::HDC hdc = nullptr;
    int draws = 0;
    win::COLORREF background = 0xFFFFFFFF;
    // The pointer over the device and each one it was given, in order.
    std::shared_ptr<gui::POINTER> pointer;
    std::vector<win::HCURSOR> pointersShown;
};

// A picture filled with one colour, a memory DC over it with the kit's
// mapping (y upwards), a fake device of `type` that draws through that DC,
// and the drawing context made for the device: over all of it, or over a
// drawing area of it.
struct FakeCanvas {
    struct Area {
        uint32_t x, y;
        int32_t width, height;
    };

    FakeCanvas(int type, int width, int height, const QColor& background = Qt::white,
        std::optional<Area> area = std::nullopt)
        : image(width, height, QImage::Format_RGB32)
        , hdc(filled(image, background))
        , device(type, width, height)
    {
        graphics::setKitMapping(hdc, width, height);
        device.hdc = hdc;
        if (area)
            g.emplace(device, area->x, area->y, area->width, area->height);
        else
            g.emplace(device);
    }

    // A screen device's refresh bitmap, cut to the picture's size.
    QImage refresh() const
    {
        return win::imageFromBitmap(g->surfaces._PREFRESHBMP).copy(0, 0, image.width(), image.height());
    }

    QImage image;
    win::ImageDC hdc;
    FakeDevice device;
    std::optional<graphics::GRAPHICS> g;

private:
    // The DC takes the picture as it is, so it is filled first.
    static QImage& filled(QImage& picture, const QColor& colour)
    {
        picture.fill(colour);
        return picture;
    }
};

} // namespace testsupport
