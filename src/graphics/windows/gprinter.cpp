#include "graphics/windows/gprinter.h"

#include "graphics/context/whole.h"
#include "graphics/objects/device_state_objects.h"
#include "graphics/objects/objectshape.h"
#include "graphics/windows/device_repaint.h"

namespace graphics {

namespace {

// The pixels of a percentage of `whole` (an axis' printable pixels), or of
// `borrowed` (the other axis') when the percentage is negative and the other
// axis' percentage is a number above 0; -1 when neither applies.
int32_t pixelsOf(
    const GPRINTER::Percent& percent, int32_t length, const GPRINTER::Percent& other, int32_t otherLength)
{
    if (!percent)
        return -1;
    if (*percent >= 0)
        return whole(length * *percent / 100);
    if (other && *other > 0)
        return whole(otherLength * *other / 100);
    return -1;
}

} // namespace

GPRINTER::GPRINTER(std::string jobName, const gui::PRINTINGDEVICE* device, Percent x, Percent y,
    Percent width, Percent height)
    : PRINTER(std::move(jobName), device)
{
    const gui::DIMENSION page = CANVASAREA().size;
    const int32_t w = page.width;
    const int32_t h = page.height;
    int32_t left = pixelsOf(x, w, y, h);
    int32_t bottom = !y ? -1 : *y >= 0 ? whole(h * *y / 100) : left;
    left = std::max(left, 0);
    bottom = std::max(bottom, 0);
    int32_t areaWidth = pixelsOf(width, w, height, h);
    int32_t areaHeight = !height ? -1 : *height >= 0 ? whole(h * *height / 100) : areaWidth;
    if (areaWidth <= 0)
        areaWidth = w;
    if (areaHeight <= 0)
        areaHeight = h;
    _NDEVICETYP = kPrinterDevice;
    _ODEVGRAPHICS = std::make_unique<GRAPHICS>(
        *this, static_cast<uint32_t>(left), static_cast<uint32_t>(bottom), areaWidth, areaHeight);
}

GPRINTER::~GPRINTER()
{
    DESTROY();
}

GPRINTER& GPRINTER::DESTROY()
{
    _ODEVGRAPHICS.reset();
    PRINTER::DESTROY();
    return *this;
}

GPRINTER& GPRINTER::PAINTNEW()
{
    repaintDevice(_ODEVGRAPHICS.get(), [this] { PAINT(); });
    return *this;
}

void GPRINTER::DRAW(OBJECTSHAPE& object)
{
    const win::HDC dc = HANDLE();
    if (dc) {
        // Device y 0 is the printable area's bottom row, as on every kit device.
        const gui::DIMENSION page = canvasSize();
        setKitMapping(dc, std::max<int32_t>(page.width, 1), std::max<int32_t>(page.height, 1));
    }
    object.setHandle(dc);
    object.DRAW();
    object.setHandle(nullptr);
}

} // namespace graphics
