// GENHMETAFILE: the kit's vector-file device, an enhanced metafile on disk
// with its own drawing context (device type 3), the twin of GMEMORY.
// Everything the kit draws is recorded into the metafile; the drawing
// objects draw on its metafile DC. The file is complete once the device is
// destroyed (DESTROY, or the destructor); until then it is not there, or an
// older file of that name is left as it was.
//
// Devices are made by GENHMETAFILE::make (INIT), as GMEMORY's are: a derived
// class paints in PAINT, and make runs PAINTNEW once the object is complete
// unless it is told not to; the constructors take an Init that only make
// puts together.
#pragma once

#include "graphics/context/graphics.h"
#include "graphics/context/kit_device.h"
#include "graphics/windows/device_repaint.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace graphics {

// The metafile's description, "application\0title\0\0", of the description
// argument: split at its first ";" into "Plotwerk / " + the part before and
// the title after; without ";" the application is "Plotwerk" and the whole
// text the title.
std::string enhMetaFileDescription(const std::string& description);

// Whole screen pixels of `millimetres` on a device of `pixels` over
// `deviceMillimetres`; 96 dots per inch when the device tells no size.
int32_t screenPixelsOf(double millimetres, int pixels, int deviceMillimetres);

class GENHMETAFILE : public KitDevice {
public:
    // INIT's file, size and description, for the constructors; only make
    // makes one.
    class Init {
    private:
        friend class GENHMETAFILE;
        Init(std::optional<std::string> file, double width, double height,
            std::optional<std::string> description)
            : m_file(std::move(file))
            , m_width(width)
            , m_height(height)
            , m_description(std::move(description))
        { }
        std::optional<std::string> m_file;
        double m_width;
        double m_height;
        std::optional<std::string> m_description;
    };

    // INIT: a `Device` (GENHMETAFILE or a class derived from it, constructed
    // from the Init and `extra`) recording into `file` (none: "plotwerk.emf"
    // in the runtime's WorkDir). With `width` and `height` in millimetres
    // both above 0, the drawing area is that size in screen pixels and the
    // file's frame width x 100 by height x 100 hundredths of a millimetre;
    // otherwise the area is 500 x 500 pixels and the frame is what was
    // drawn. `description`: see enhMetaFileDescription (none: "Enhanced Meta
    // File"). A file that cannot be created leaves the device with its
    // drawing context and type 3 but no metafile DC: nothing is recorded.
    // With `paint` (the default, as for a flag left out), PAINTNEW runs on
    // the complete device and records the first picture.
    template<class Device = GENHMETAFILE, class... Extra>
    [[nodiscard]] static std::unique_ptr<Device> make(std::optional<std::string> file = std::nullopt,
        double width = 0, double height = 0, std::optional<std::string> description = std::nullopt,
        bool paint = true, Extra&&... extra)
    {
        static_assert(std::is_base_of_v<GENHMETAFILE, Device>);
        return makeDevice<Device>(paint, Init(std::move(file), width, height, std::move(description)),
            std::forward<Extra>(extra)...);
    }

    explicit GENHMETAFILE(const Init& init);
    ~GENHMETAFILE() override;
    GENHMETAFILE(const GENHMETAFILE&) = delete;
    GENHMETAFILE& operator=(const GENHMETAFILE&) = delete;

    // Paints the picture: empty here, for derived classes.
    virtual void PAINT() { }
    // Brings the drawing context up to date, clips to the drawing area and
    // calls PAINT (nothing when the area is 10 pixels or less in a
    // direction); each call records a further picture on top.
    GENHMETAFILE& PAINTNEW();
    // Closes the file and releases everything; safe to call again.
    GENHMETAFILE& DESTROY();
    GENHMETAFILE& AXIT() { return DESTROY(); }

    // Whether the last DESTROY that closed a metafile wrote it completely;
    // false also when no metafile was recorded.
    bool written() const { return m_written; }
    const std::string& file() const { return m_file; }
    // (0, 0) and the drawing area's size in pixels.
    gui::BOUNDINGBOX CANVASAREA() const { return {{0, 0}, {m_width, m_height}}; }
    // The device's drawing context; null once destroyed.
    GRAPHICS* drawingContext() const override { return m_graphics.get(); }

    // KitDevice
    int deviceType() const override { return _NDEVICETYP; }
    gui::DIMENSION canvasSize() const override { return CANVASAREA().size; }
    using KitDevice::DRAW;
    void DRAW(OBJECTSHAPE& object) override;
    win::HDC metafileDC() const override { return _PMETAFILEDC; }

    int _NDEVICETYP = kMetafileDevice;
    win::HDC _PMETAFILEDC = nullptr;

private:
    std::unique_ptr<GRAPHICS> m_graphics;
    std::string m_file;
    int32_t m_width = 0;
    int32_t m_height = 0;
    win::HBITMAP m_referenceBitmap = nullptr;
    win::HDC m_referenceDC = nullptr;
    win::HGDIOBJ m_previousBitmap = nullptr;
    bool m_written = false;
};

} // namespace graphics
