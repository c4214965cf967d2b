#include "win/resources/picture_loading.h"

#include "win/core/gui_thread.h"
#include "win/gdi/objects/bitmaps.h"
#include "win/gdi/objects/qt_images.h"

#include <QImage>
#include <QImageReader>
#include <QString>

namespace win {

std::optional<LoadedPicture> LoadPictureFile(LPCSTR path)
{
    if (!detail::checkGuiThread() || !path || !*path)
        return std::nullopt;
    QImageReader reader(QString::fromLocal8Bit(path));
    reader.setAutoTransform(false);
    if (!reader.canRead())
        return std::nullopt;
    // The header's size decides before anything is decoded; a reader that
    // cannot tell is held to the limit by what it decodes.
    const QSize announced = reader.size();
    if (announced.isValid()
        && static_cast<long long>(announced.width()) * announced.height() > kPictureLoadPixelLimit)
        return std::nullopt;
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    if (static_cast<long long>(image.width()) * image.height() > kPictureLoadPixelLimit)
        return std::nullopt;
    LoadedPicture picture;
    picture.bitmap = bitmapFromImage(image);
    if (!picture.bitmap)
        return std::nullopt;
    picture.width = image.width();
    picture.height = image.height();
    return picture;
}

} // namespace win
