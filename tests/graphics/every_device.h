// The kit's four kinds of device as a table for tests: a drawing is made on
// a fresh device of each kind and read back as pictures of boxes in the
// kit's device pixels (y upwards): the memory device; a screen window (the
// window as the screen shows it, and its refresh bitmap as the kit saves it);
// a printer (its PDF page, read with poppler); and a metafile device (its
// file played onto a picture of its own size).
#pragma once

#include "graphics/windows/genhmetafile.h"
#include "graphics/windows/gprinter.h"
#include "graphics/windows/gtopappwindow.h"
#include "kit_canvas.h"
#include "pdf_reader.h"
#include "picture_files.h"
#include "win/gdi.h"
#include "win/gdi/objects/qt_images.h"
#include "windows/kit_window_support.h"

#include <QImage>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kittest {

using Paint = std::function<void(graphics::GRAPHICS&)>;
// The kit's box (device pixels, y upwards) as a picture, rows top first.
using Read = std::function<QImage(const QRect& box)>;
// Called with the size of the drawing area, the name of the picture and its
// reader, once for each picture the device keeps.
using Check = std::function<void(QSize area, const char* picture, const Read& read)>;

struct DeviceKind {
    const char* name;
    std::function<void(const Paint&, const Check&)> run;
    // Its DC's pixels per inch: the screen's, or a printer's.
    int pixelsPerInch = 96;
};

// A box of a picture whose rows run top first, read in the kit's y-up pixels.
inline QImage kitBoxOf(const QImage& picture, const QRect& box)
{
    QImage out(box.size(), QImage::Format_RGB32);
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x)
            out.setPixel(x, y, picture.pixel(box.x() + x, picture.height() - box.y() - box.height() + y));
    }
    return out;
}

// A printer job whose drawing area is a square of 1 % of the page's width
// at its lower-left corner, painted once.
class SquareJob : public graphics::GPRINTER {
public:
    SquareJob(const gui::PRINTINGDEVICE& device, Paint paint)
        : GPRINTER("Kit devices", &device, 0, 0, 1, -1)
        , m_paint(std::move(paint))
    { }
    bool PRINTEREXPOSE(const gui::PRINTEREXPOSEEVENT&) override
    {
        PAINTNEW();
        return false;
    }
    void PAINT() override { m_paint(*_ODEVGRAPHICS); }
    graphics::GRAPHICS& graphics() { return *_ODEVGRAPHICS; }

private:
    Paint m_paint;
};

// Millimetres that are so many screen pixels each way: the size to give a
// metafile device whose drawing area is to have them.
struct MetafileSize {
    double width;
    double height;
};

inline MetafileSize metafileSizeOf(int width, int height)
{
    const win::HDC screen = win::GetDC(nullptr);
    const MetafileSize size{
        width * double(win::GetDeviceCaps(screen, win::HORZSIZE)) / win::GetDeviceCaps(screen, win::HORZRES),
        height * double(win::GetDeviceCaps(screen, win::VERTSIZE))
            / win::GetDeviceCaps(screen, win::VERTRES)};
    win::ReleaseDC(nullptr, screen);
    return size;
}

// The metafile `file` as it plays onto a white picture of `size` (rows top
// first); null when the file does not open.
inline QImage playedMetafile(const std::string& file, QSize size)
{
    const win::HENHMETAFILE metafile = win::GetEnhMetaFileA(file.c_str());
    if (!metafile)
        return {};
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        win::ImageDC dc(picture);
        const win::RECT all{0, 0, size.width(), size.height()};
        EXPECT_TRUE(win::PlayEnhMetaFile(dc, metafile, &all));
    }
    win::DeleteEnhMetaFile(metafile);
    return picture;
}

// Every kind, with `scratch` for the files they write; the printer only when
// poppler's tools are there.
inline std::vector<DeviceKind> everyDeviceKind(const std::filesystem::path& scratch)
{
    std::vector<DeviceKind> kinds;
    kinds.push_back({"memory device", [](const Paint& paint, const Check& check) {
                         testsupport::MemoryCanvas canvas(48, 48);
                         paint(canvas.g);
                         const QImage picture = canvas.picture();
                         check({48, 48}, "memory", [&](const QRect& box) { return kitBoxOf(picture, box); });
                     }});
    kinds.push_back(
        {"screen window", [scratch](const Paint& paint, const Check& check) {
             Log log;
             gui::TOPAPPWINDOW host;
             host.SHOW(win::SW_SHOW);
             TestWindow<graphics::GTOPAPPWINDOW> window(log, "W", &host);
             window.setSize({120, 80});
             window.paint = [](graphics::GRAPHICS&) {};
             window.SHOW(win::SW_SHOW);
             ASSERT_TRUE(pumpUntil([&] { return window.paints() == 1 && !isInvalid(window.HANDLE()); }));
             graphics::GRAPHICS& g = *window._OGRAPHICS;
             paint(g);
             const QSize area(g.area._ODIM.width, g.area._ODIM.height);
             // The window as the screen shows it, client rows from the top.
             check(area, "window", [&](const QRect& box) {
                 QImage out(box.size(), QImage::Format_RGB32);
                 for (int y = 0; y < box.height(); ++y) {
                     for (int x = 0; x < box.width(); ++x) {
                         const win::COLORREF c = surfacePixel(
                             window.HANDLE(), box.x() + x, area.height() - box.y() - box.height() + y);
                         out.setPixel(x, y, qRgb(win::GetRValue(c), win::GetGValue(c), win::GetBValue(c)));
                     }
                 }
                 return out;
             });
             // The refresh bitmap, as the kit saves it.
             check(area, "refresh bitmap", [&](const QRect& box) {
                 const auto file = scratch / "refresh.bmp";
                 g.SETBMPAREATOFILE(box.x(), box.y(), box.width(), box.height(), file.string());
                 return picturetest::decodedByNetpbm(*picturetest::toolPath("bmptopnm"), file);
             });
         }});
    if (testsupport::pdfToolsPresent()) {
        kinds.push_back({"printer", [scratch](const Paint& paint, const Check& check) {
                             const std::string file = (scratch / "page.pdf").string();
                             gui::PRINTINGDEVICE device("PDF,PDF," + file);
                             device.PAPERWIDTH(2032);
                             device.PAPERHEIGHT(2794);
                             SquareJob job(device, paint);
                             ASSERT_TRUE(job.START());
                             const QSize area(
                                 job.graphics().area._ODIM.width, job.graphics().area._ODIM.height);
                             const int pageHeight = job.CANVASAREA().size.height;
                             job.DESTROY();
                             // Ten rendered pixels per device pixel; the centre of each.
                             check(area, "printed page", [&](const QRect& box) {
                                 const QImage page = testsupport::pdfPage(file, 6000, 1,
                                     QRect(box.x() * 10, (pageHeight - box.y() - box.height()) * 10,
                                         box.width() * 10, box.height() * 10));
                                 QImage out(box.size(), QImage::Format_RGB32);
                                 for (int y = 0; y < box.height(); ++y) {
                                     for (int x = 0; x < box.width(); ++x)
                                         out.setPixel(x, y, page.pixel(x * 10 + 5, y * 10 + 5));
                                 }
                                 return out;
                             });
                         }});
        kinds.back().pixelsPerInch = 600;
    }
    kinds.push_back(
        {"metafile device", [scratch](const Paint& paint, const Check& check) {
             const MetafileSize size = metafileSizeOf(48, 48);
             const std::string file = (scratch / "drawing.emf").string();
             {
                 const auto device
                     = graphics::GENHMETAFILE::make(file, size.width, size.height, std::nullopt, false);
                 ASSERT_EQ(device->canvasSize().width, 48);
                 ASSERT_EQ(device->canvasSize().height, 48);
                 paint(*device->drawingContext());
                 device->DESTROY();
                 ASSERT_TRUE(device->written());
             }
             const QImage picture = playedMetafile(file, {48, 48});
             ASSERT_FALSE(picture.isNull());
             check({48, 48}, "played metafile", [&](const QRect& box) { return kitBoxOf(picture, box); });
         }});
    return kinds;
}

} // namespace kittest
