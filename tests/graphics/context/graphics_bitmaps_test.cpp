// Every bitmap painting method on every kind of kit device: the memory
// device, a screen window (the window itself and its refresh bitmap) and a
// printer (its PDF page, read back with poppler) and a metafile (its file
// played onto a picture), each compared pixel for pixel with what netpbm
// makes of the same picture.
#include "bitmap_pictures.h"
#include "graphics/windows/genhmetafile.h"
#include "graphics/windows/gprinter.h"
#include "graphics/windows/gtopappwindow.h"
#include "kit_canvas.h"
#include "pdf_reader.h"
#include "skip_or_fail.h"
#include "temp_dir.h"
#include "windows/kit_window_support.h"

#include <functional>
#include <gtest/gtest.h>
#include <regex>

namespace {

using namespace testsupport;
using graphics::GRAPHICS;

using Paint = std::function<void(GRAPHICS&)>;

// The block picture as BMP and PNG files.
struct Files {
    std::string bmp;
    std::string png;
};

// One world unit per device pixel from the drawing area's corner, on a grey
// ground, then the painting.
void paintOnGrey(GRAPHICS& g, const Paint& paint)
{
    g.SETWORLDSYSTEM(1, 1);
    g.SETWORLDORIGIN(0, 0);
    g.SETBACKGROUNDCOLOR(gui::COLOR(kGrey));
    g.PAINTERASECANVAS();
    paint(g);
}

// The kit's box (device pixels, y upwards) as a picture, rows top first.
using Read = std::function<QImage(const QRect& box)>;

// A device kind: paints on a fresh device, hands its readers to `check`
// with the size of its drawing area. A reader per picture the device keeps.
struct DeviceKind {
    const char* name;
    std::function<void(const Paint&, const std::function<void(QSize, const char*, const Read&)>&)> run;
};

QImage boxOf(const QImage& picture, const QRect& box)
{
    QImage out(box.size(), QImage::Format_RGB32);
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            const win::COLORREF c = kitPixel(picture, box.x() + x, box.y() + box.height() - 1 - y);
            out.setPixel(x, y, qRgb(win::GetRValue(c), win::GetGValue(c), win::GetBValue(c)));
        }
    }
    return out;
}

// A printer job whose drawing area is a square of 1 % of the page's width
// at its lower-left corner, painted once.
class SquareJob : public graphics::GPRINTER {
public:
    SquareJob(const gui::PRINTINGDEVICE& device, Paint paint)
        : GPRINTER("Bitmaps", &device, 0, 0, 1, -1)
        , m_paint(std::move(paint))
    { }
    bool PRINTEREXPOSE(const gui::PRINTEREXPOSEEVENT&) override
    {
        PAINTNEW();
        return false;
    }
    void PAINT() override { paintOnGrey(*_ODEVGRAPHICS, m_paint); }
    GRAPHICS& graphics() { return *_ODEVGRAPHICS; }

private:
    Paint m_paint;
};

class BitmapsOnEveryDevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* missing = missingNetpbmTool())
            TSQ_SKIP_OR_FAIL_WHEN_MISSING(std::string(missing) + " (netpbm)");
        ASSERT_TRUE(makeBlockPicture(dir.path()));
        bmp = (dir.path() / "picture.bmp").string();
        png = (dir.path() / "picture.png").string();
    }

    std::vector<DeviceKind> devices() const
    {
        std::vector<DeviceKind> kinds;
        kinds.push_back({"memory device", [](const Paint& paint, const auto& check) {
                             MemoryCanvas canvas(48, 48);
                             paintOnGrey(canvas.g, paint);
                             const QImage picture = canvas.picture();
                             check({48, 48}, "memory", [&](const QRect& box) { return boxOf(picture, box); });
                         }});
        kinds.push_back({"screen window",
            [this](const Paint& paint, const auto& check) {
                kittest::Log log;
                gui::TOPAPPWINDOW host;
                host.SHOW(win::SW_SHOW);
                kittest::TestWindow<graphics::GTOPAPPWINDOW> window(log, "W", &host);
                window.setSize({120, 80});
                window.paint = [](GRAPHICS&) {};
                window.SHOW(win::SW_SHOW);
                ASSERT_TRUE(kittest::pumpUntil(
                    [&] { return window.paints() == 1 && !kittest::isInvalid(window.HANDLE()); }));
                GRAPHICS& g = *window._OGRAPHICS;
                paintOnGrey(g, paint);
                const QSize area(g.area._ODIM.width, g.area._ODIM.height);
                // The window as the screen shows it, client rows from the top.
                check(area, "window", [&](const QRect& box) {
                    QImage out(box.size(), QImage::Format_RGB32);
                    for (int y = 0; y < box.height(); ++y) {
                        for (int x = 0; x < box.width(); ++x) {
                            const win::COLORREF c = kittest::surfacePixel(
                                window.HANDLE(), box.x() + x, area.height() - box.y() - box.height() + y);
                            out.setPixel(x, y, qRgb(win::GetRValue(c), win::GetGValue(c), win::GetBValue(c)));
                        }
                    }
                    return out;
                });
                // The refresh bitmap, as the kit saves it.
                check(area, "refresh bitmap", [&](const QRect& box) {
                    const auto file = dir.path() / "refresh.bmp";
                    g.SETBMPAREATOFILE(box.x(), box.y(), box.width(), box.height(), file.string());
                    return picturetest::decodedByNetpbm(*picturetest::toolPath("bmptopnm"), file);
                });
            }});
        if (pdfToolsPresent()) {
            kinds.push_back({"printer", [this](const Paint& paint, const auto& check) {
                                 const std::string file = (dir.path() / "page.pdf").string();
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
                                     const QImage page = pdfPage(file, 6000, 1,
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
        }
        kinds.push_back(
            {"metafile device", [this](const Paint& paint, const auto& check) {
                 // Millimetres that are 48 screen pixels each way.
                 const win::HDC screen = win::GetDC(nullptr);
                 const double width = 48.0 * win::GetDeviceCaps(screen, win::HORZSIZE)
                     / win::GetDeviceCaps(screen, win::HORZRES);
                 const double height = 48.0 * win::GetDeviceCaps(screen, win::VERTSIZE)
                     / win::GetDeviceCaps(screen, win::VERTRES);
                 win::ReleaseDC(nullptr, screen);
                 const std::string file = (dir.path() / "bitmaps.emf").string();
                 {
                     graphics::GENHMETAFILE device(file, width, height);
                     ASSERT_EQ(device.canvasSize().width, 48);
                     ASSERT_EQ(device.canvasSize().height, 48);
                     paintOnGrey(*device.drawingContext(), paint);
                     device.DESTROY();
                     ASSERT_TRUE(device.written());
                 }
                 // The file as it plays onto a picture of its own size.
                 QImage picture(48, 48, QImage::Format_RGB32);
                 picture.fill(Qt::white);
                 {
                     win::ImageDC dc(picture);
                     const win::HENHMETAFILE metafile = win::GetEnhMetaFileA(file.c_str());
                     ASSERT_NE(metafile, nullptr);
                     const win::RECT all{0, 0, 48, 48};
                     EXPECT_TRUE(win::PlayEnhMetaFile(dc, metafile, &all));
                     win::DeleteEnhMetaFile(metafile);
                 }
                 check({48, 48}, "played metafile", [&](const QRect& box) { return boxOf(picture, box); });
             }});
        return kinds;
    }

    TempDir dir;
    std::string bmp;
    std::string png;
};

TEST_F(BitmapsOnEveryDevice, EachPaintingMethodGivesNetpbmsPicture)
{
    struct Case {
        const char* name;
        std::function<void(GRAPHICS&, const Files&)> paint;
        // The box the picture fills, from the drawing area's size.
        std::function<QRect(QSize)> box;
        // What netpbm makes of the picture; %W and %H: the box's size.
        const char* filters;
    };
    const Case cases[] = {
        {"original", [](GRAPHICS& g, const Files& t) { g.PAINTBMPORIGINAL(10, 8, t.bmp); },
            [](QSize) { return QRect(10, 8, 9, 5); }, "cat"},
        {"stretched", [](GRAPHICS& g, const Files& t) { g.PAINTBMPSTRETCHED(4, 6, 18, 10, t.bmp); },
            [](QSize) { return QRect(4, 6, 18, 10); }, "pamenlarge 2"},
        {"restored, turned and inverted",
            [](GRAPHICS& g, const Files& t) { g.PAINTBMPRESTORE(t.bmp, false, 9999, 11); },
            [](QSize) { return QRect(0, 0, 5, 9); }, "pamflip -cw | pnminvert"},
        {"tiled over the area", [](GRAPHICS& g, const Files& t) { g.PAINTBMPREPEAT(t.bmp); },
            [](QSize area) { return QRect(QPoint(0, 0), area); }, "pnmtile %W %H"},
        {"mirrored", [](GRAPHICS& g, const Files& t) { g.PAINTBMPORIGINAL(10, 8, t.bmp, 0, false, 9999, 5); },
            [](QSize) { return QRect(10, 8, 9, 5); }, "pamflip -lr"},
        {"transparent", [](GRAPHICS& g, const Files& t) { g.PAINTBMPORIGINAL(10, 8, t.bmp, 0, true); },
            [](QSize) { return QRect(10, 8, 9, 5); }, "ppmchange red rgb:80/80/80"},
        {"transparent, stretched and turned",
            [](GRAPHICS& g, const Files& t) { g.PAINTBMPSTRETCHED(4, 6, 10, 18, t.bmp, 0, true, 9999, 3); },
            [](QSize) { return QRect(4, 6, 10, 18); },
            "pamflip -ccw | pamenlarge 2 | ppmchange blue rgb:80/80/80"},
        {"direct", [](GRAPHICS& g, const Files& t) { g.PAINTBMPDIRECT(4, 6, 18, 10, t.png); },
            [](QSize) { return QRect(4, 6, 18, 10); }, "pamenlarge 2"},
    };
    for (const DeviceKind& device : devices()) {
        for (const Case& each : cases) {
            SCOPED_TRACE(::testing::Message() << device.name << ": " << each.name);
            const Files files{bmp, png};
            device.run([&](GRAPHICS& g) { each.paint(g, files); },
                [&](QSize area, const char* picture, const Read& read) {
                    SCOPED_TRACE(picture);
                    const QRect box = each.box(area);
                    std::string filters
                        = std::regex_replace(each.filters, std::regex("%W"), std::to_string(box.width()));
                    filters = std::regex_replace(filters, std::regex("%H"), std::to_string(box.height()));
                    EXPECT_TRUE(samePicture(read(box), blockPictureAfter(dir.path(), filters)));
                    // Grey just beside the box, where there is room.
                    if (box.x() > 0) {
                        EXPECT_EQ(read(QRect(box.x() - 1, box.y(), 1, 1)).pixel(0, 0) & 0xFFFFFF, 0x808080u);
                    }
                    if (box.y() > 0) {
                        EXPECT_EQ(read(QRect(box.x(), box.y() - 1, 1, 1)).pixel(0, 0) & 0xFFFFFF, 0x808080u);
                    }
                });
        }
    }
}

} // namespace
