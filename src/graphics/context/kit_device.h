// What the drawing context needs of its device: the kit's windows, its
// printer, its memory bitmap and its metafile device implement this.
#pragma once

#include "gui/drawing/geometry.h"
#include "win/core/gdi_handles.h"

#include <memory>
#include <span>

namespace gui {
class POINTER;
}

namespace graphics {

class GRAPHICS;
class OBJECTSHAPE;

// Device types, the values of a device's _NDEVICETYP.
inline constexpr int kScreenDevice = 0;
inline constexpr int kPrinterDevice = 1;
inline constexpr int kMemoryDevice = 2;
inline constexpr int kMetafileDevice = 3;

class KitDevice {
public:
    virtual ~KitDevice() = default;

    // The device's drawing context (_OGRAPHICS or _ODEVGRAPHICS); null once
    // the device is destroyed.
    virtual GRAPHICS* drawingContext() const = 0;

    // _NDEVICETYP, read anew each time it is asked.
    virtual int deviceType() const = 0;
    // The size of CANVASAREA in device pixels.
    virtual gui::DIMENSION canvasSize() const = 0;
    // The height of the device's own toolbar, which the drawing context takes
    // off the top of a screen canvas; 0 for a shell or scrolling window, for
    // a window without toolbar and for a toolbar owned by another window.
    virtual win::LONG ownToolbarHeight() const { return 0; }

    // Runs the object's DRAW with the device's device context available
    // through the object's HANDLE().
    virtual void DRAW(OBJECTSHAPE& object) = 0;
    // Draws every drawing object of `objects` in their order, each as the
    // one-object DRAW does; a null entry (no drawing object) is skipped.
    void DRAW(std::span<OBJECTSHAPE* const> objects)
    {
        for (OBJECTSHAPE* object : objects) {
            if (object)
                DRAW(*object);
        }
    }

    // The device context of a memory device (_PBITMAPDC) or a metafile device
    // (_PMETAFILEDC); null for the others.
    virtual win::HDC memoryDC() const { return nullptr; }
    virtual win::HDC metafileDC() const { return nullptr; }

    // The mouse pointer over a window device; the other devices have no
    // pointer: null, and a new one is ignored. A drawing that takes long
    // shows the busy pointer meanwhile (BusyPointer in objects/).
    virtual std::shared_ptr<gui::POINTER> devicePointer() const { return nullptr; }
    virtual void setDevicePointer(std::shared_ptr<gui::POINTER>) { }

    // The window's background brush takes this colour (BACKGROUND of the GUI
    // class library's windows); devices without one ignore it.
    virtual void setBackgroundColour(win::COLORREF) { }
};

} // namespace graphics
