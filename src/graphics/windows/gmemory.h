// GMEMORY: the kit's off-screen device, a memory bitmap with its own memory
// device context and drawing context (device type 2). Everything the kit
// draws can be drawn into it; the drawing objects draw on its context. The
// picture comes out as a bitmap object, a bitmap handle, through the device
// context or as a BMP file.
//
// Devices are made by GMEMORY::make (INIT): a derived class paints in PAINT,
// and make runs PAINTNEW once the object is complete, unless it is told not
// to (a constructor cannot reach a derived class's PAINT). The constructors
// take an Init, which only make puts together, so no device escapes that
// step; a derived class takes the Init as its constructor's first argument
// and hands it on.
//
// A source that gives no bitmap (a file no loader reads, a missing resource,
// no object, a number other than 2, a size that cannot be allocated) leaves
// the device without one: no device context, no drawing context, type 0;
// PAINTNEW, GETMEMORYFILE and the snapshots then do nothing.
#pragma once

#include "graphics/context/bitmap_source.h"
#include "graphics/context/graphics.h"
#include "graphics/context/kit_device.h"
#include "graphics/windows/device_repaint.h"

#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

namespace gui {
class BITMAP;
}

namespace graphics {

// Where the memory device's picture comes from: a picture source (a file, a
// resource, a copy of a bitmap object's picture, which stays the caller's),
// or a number: kNewMemoryBitmap for a new bitmap of the size asked, any
// other for none.
using MemorySource = std::variant<BitmapSource, int>;
inline constexpr int kNewMemoryBitmap = 2;

class GMEMORY : public KitDevice {
public:
    // INIT's source and size, for the constructors; only make makes one.
    class Init {
    private:
        friend class GMEMORY;
        Init(MemorySource source, int32_t width, int32_t height)
            : m_source(std::move(source))
            , m_width(width)
            , m_height(height)
        { }
        MemorySource m_source;
        int32_t m_width;
        int32_t m_height;
    };

    // INIT: a `Device` (GMEMORY or a class derived from it, constructed from
    // the Init and `extra`) with the source's picture at width x height
    // pixels, stretched (colour on colour, the aspect not kept) when that
    // differs from its own size; 0 (or less) keeps the source's size in that
    // direction. The number kNewMemoryBitmap makes a new bitmap, 0 meaning
    // 500, filled with the drawing context's background colour: make(2, 300)
    // is 300 x 500. With `paint` (the default, as for a flag left out),
    // PAINTNEW runs on the complete device.
    template<class Device = GMEMORY, class... Extra>
    [[nodiscard]] static std::unique_ptr<Device> make(
        MemorySource source, int32_t width = 0, int32_t height = 0, bool paint = true, Extra&&... extra)
    {
        static_assert(std::is_base_of_v<GMEMORY, Device>);
        return makeDevice<Device>(
            paint, Init(std::move(source), width, height), std::forward<Extra>(extra)...);
    }

    explicit GMEMORY(const Init& init);
    ~GMEMORY() override;
    GMEMORY(const GMEMORY&) = delete;
    GMEMORY& operator=(const GMEMORY&) = delete;

    // Paints the picture: empty here, for derived classes.
    virtual void PAINT() { }
    // Brings the drawing context up to date, clips to the drawing area and
    // calls PAINT (nothing when the area is 10 pixels or less in a direction,
    // or when the device has no bitmap).
    GMEMORY& PAINTNEW();
    // Releases the drawing context, the bitmap and the handle copy; safe
    // twice. A bitmap object handed out stays its holder's.
    GMEMORY& DESTROY();
    GMEMORY& AXIT() { return DESTROY(); }

    // A bitmap object holding a copy of the picture, made at the first call;
    // later calls give the same object, so drawing after the first call is
    // not in it. Null without a bitmap.
    std::shared_ptr<gui::BITMAP> GETMEMORYOBJECT();
    // A bitmap holding a copy of the picture, made at the first call and the
    // same afterwards; the device deletes it in DESTROY. Null without a
    // bitmap.
    win::HBITMAP GETMEMORYHANDLE();
    win::HDC GETMEMORYDC() const { return _PBITMAPDC; }
    // Writes the whole picture as a BMP file (SETBMPCANVASTOFILE of the
    // drawing context); nothing without a bitmap.
    GMEMORY& GETMEMORYFILE(const std::string& file);
    // (0, 0) and the bitmap's size.
    gui::BOUNDINGBOX CANVASAREA() const { return {{0, 0}, {m_width, m_height}}; }

    // The device's drawing context; null once destroyed or without bitmap.
    GRAPHICS* drawingContext() const override { return m_graphics.get(); }

    // KitDevice
    int deviceType() const override { return _NDEVICETYP; }
    gui::DIMENSION canvasSize() const override { return CANVASAREA().size; }
    using KitDevice::DRAW;
    void DRAW(OBJECTSHAPE& object) override;
    win::HDC memoryDC() const override { return _PBITMAPDC; }

    int _NDEVICETYP = 0;
    win::HDC _PBITMAPDC = nullptr;

private:
    // INIT's making of the device; make adds the repaint.
    void INIT(const MemorySource& source, int32_t width, int32_t height);
    // Makes the device on `drawing`, which becomes the device's own.
    void takeBitmap(win::HDC screen, win::HBITMAP drawing, int32_t width, int32_t height);
    // A new bitmap with the picture as it is now.
    win::HBITMAP pictureCopy() const;

    std::unique_ptr<GRAPHICS> m_graphics;
    int32_t m_width = 0;
    int32_t m_height = 0;
    win::HGDIOBJ m_previousBitmap = nullptr;
    win::HBITMAP m_handleCopy = nullptr;
    std::shared_ptr<gui::BITMAP> m_objectCopy;
};

} // namespace graphics
