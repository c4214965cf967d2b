// GPRINTER: the kit's printer device (device type 1), a print job whose pages
// are drawn through a GRAPHICS with the same painting methods and drawing
// objects as a window. Its drawing area is a part of the printable area
// given in percent, so that a picture can stand beside the text the job
// prints itself: x and width in percent of the printable width, y (from the
// lower edge) and height in percent of its height. A negative percentage
// borrows the other axis' pixels: x those of y, y those of x, width those of
// height, height those of width (a square area); a value left out (not a
// number) gives the whole printable area on its axis.
//
// A derived job draws in PAINT, which PAINTNEW runs once (clipped to the
// drawing area) from its page procedure. Drawing objects get the printer's
// DC in the kit's y-up mapping of the printable area.
#pragma once

#include "graphics/context/graphics.h"
#include "graphics/context/kit_device.h"
#include "gui/printing/printer.h"

#include <memory>
#include <optional>

namespace graphics {

class GPRINTER : public gui::PRINTER, public KitDevice {
public:
    using Percent = std::optional<double>;

    // `device` null: a new default printing device.
    GPRINTER(std::string jobName, const gui::PRINTINGDEVICE* device, Percent x = {}, Percent y = {},
        Percent width = {}, Percent height = {});
    ~GPRINTER() override;

    // Paints the picture: empty here, for derived jobs.
    virtual void PAINT() { }
    // Brings the drawing context up to date, clips to the drawing area and
    // calls PAINT (nothing when the area is 10 pixels or less in a direction).
    GPRINTER& PAINTNEW();
    // Releases the drawing context, then ends the job; safe twice.
    GPRINTER& DESTROY();

    // KitDevice
    GRAPHICS* drawingContext() const override { return _ODEVGRAPHICS.get(); }
    int deviceType() const override { return _NDEVICETYP; }
    gui::DIMENSION canvasSize() const override { return CANVASAREA().size; }
    void DRAW(OBJECTSHAPE& object) override;

    int _NDEVICETYP = 0;

protected:
    // The printer's drawing context; derived jobs hand it to what draws.
    std::unique_ptr<GRAPHICS> _ODEVGRAPHICS;
};

} // namespace graphics
