// DCs on QImages and bitmaps to and from QImages.
#include "win/gdi/objects/qt_images.h"

#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/raster/raster_ops.h"
#include "win/gdi/state/device_contexts.h"
#include "win/gdi/state/gdi_call.h"
#include "win/gdi/text/device_font.h"

#include <QImage>

namespace win {

using namespace detail;

// A non-RGB32 image is converted in place first. A null image leaves every handle null, so the
// destructor does nothing.
ImageDC::ImageDC(QImage& image)
{
    if (image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB32);
    if (image.isNull())
        return;
    // bits() detaches once here; the pixels stay where they are afterwards.
    auto* pixels = reinterpret_cast<uint32_t*>(image.bits());
    // The bitmap works directly on the image's pixel memory. Its row stride is bytesPerLine
    // counted in 32-bit pixels, so 40 bytes per line gives a stride of 10.
    auto bitmap = std::make_shared<Bitmap>(pixels, image.width(), image.height(), image.bytesPerLine() / 4);
    // The steps run in this order: register the bitmap, make a memory DC, then select the bitmap
    // into it. The object it displaces is kept in m_previous.
    m_bitmap = static_cast<HBITMAP>(gdiState().addObject({BitmapRef(std::move(bitmap))}));
    m_hdc = CreateCompatibleDC(nullptr);
    m_previous = SelectObject(m_hdc, m_bitmap);
}

ImageDC::~ImageDC()
{
    if (!m_hdc)
        return;
    // Selecting the previous object back releases the bitmap from the DC before the DC and the
    // bitmap are deleted.
    SelectObject(m_hdc, m_previous);
    DeleteDC(m_hdc);
    DeleteObject(m_bitmap);
}

HBITMAP bitmapFromImage(const QImage& image)
{
    if (image.isNull())
        return nullptr;
    // Any image format is first turned into RGB32, so each scan line can be read as 32-bit pixels.
    const QImage converted = image.convertToFormat(QImage::Format_RGB32);
    auto bitmap = std::make_shared<Bitmap>(converted.width(), converted.height(), false);
    for (int y = 0; y < converted.height(); ++y) {
        // Each converted scan line goes through applyRopSpan into the matching row of the new
        // bitmap. It uses the operation 0xCC and passes no pattern or mask.
        applyRopSpan(bitmap->rows().row(y), reinterpret_cast<const uint32_t*>(converted.constScanLine(y)),
            nullptr, nullptr, converted.width(), 0xCC);
    }
    return static_cast<HBITMAP>(gdiState().addObject({BitmapRef(std::move(bitmap))}));
}

QImage imageFromBitmap(HBITMAP handle)
{
    const BitmapRef* found = objectAs<BitmapRef>(gdiState(), handle);
    if (!found)
        return {};
    Bitmap& bitmap = **found;
    bitmap.readIndexes();
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height(); ++y) {
        const uint32_t* row = bitmap.rows().row(y);
        auto* out = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x)
            out[x] = row[x] | kOpaque;
    }
    return image;
}

QFont qFontOf(HFONT handle)
{
    const FontRef* found = objectAs<FontRef>(gdiState(), handle);
    if (!found)
        return {};
    const LOGFONTA& logFont = (*found)->logFont;
    // A default Mapping gives the font its MM_TEXT size.
    QFont font = DeviceFont(logFont, Mapping()).font();
    font.setKerning(true);
    // NONANTIALIASED_QUALITY turns smoothing off; any other quality leaves it to Qt.
    font.setStyleStrategy(
        logFont.lfQuality == NONANTIALIASED_QUALITY ? QFont::NoAntialias : QFont::PreferDefault);
    return font;
}

} // namespace win
