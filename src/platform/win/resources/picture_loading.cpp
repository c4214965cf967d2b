#include "win/resources/picture_loading.h"

#include "win/core/gui_thread.h"
#include "win/gdi/objects/bitmaps.h"
#include "win/gdi/objects/qt_images.h"
#include "win/resources/bmp_file.h"

#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace win {

namespace {

// Qt's BMP reader fills what a cut-short file lacks; the strict decoder
// refuses it.
std::optional<LoadedPicture> loadBmp(LPCSTR path)
{
    const std::optional<detail::DecodedBmp> decoded = detail::decodeBmpFile(path);
    if (!decoded)
        return std::nullopt;
    LoadedPicture picture;
    picture.bitmap = CreateBitmap(decoded->width, decoded->height, 1, 32, decoded->pixels.data());
    if (!picture.bitmap)
        return std::nullopt;
    picture.width = decoded->width;
    picture.height = decoded->height;
    return picture;
}

// The first bytes of a file, as many as it has up to `count`.
std::vector<uint8_t> startOf(LPCSTR path, size_t count)
{
    std::vector<uint8_t> bytes(count);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "rb"), &std::fclose);
    bytes.resize(file ? std::fread(bytes.data(), 1, count, file.get()) : 0);
    return bytes;
}

// A metafile is read whole and checked to its end record before it counts
// as a picture.
std::optional<LoadedPicture> loadMetafile(LPCSTR path)
{
    std::optional<MetafilePicture> metafile = MetafilePicture::fromBytes(detail::readMetafileFile(path));
    if (!metafile)
        return std::nullopt;
    LoadedPicture picture;
    picture.metafile = std::move(metafile);
    return picture;
}

// A GIF ends with its trailer byte; Qt's GIF reader gives whatever rows it
// found in a file cut short, which has none.
bool endsWithGifTrailer(LPCSTR path)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "rb"), &std::fclose);
    return file && std::fseek(file.get(), -1, SEEK_END) == 0 && std::fgetc(file.get()) == 0x3B;
}

} // namespace

std::optional<LoadedPicture> LoadPictureFile(LPCSTR path)
{
    if (!detail::checkGuiThread() || !path || !*path)
        return std::nullopt;
    // The largest header the two kinds of metafile are told by.
    constexpr size_t kMetafileStart = 48;
    if (MetafilePicture::startsAsMetafile(startOf(path, kMetafileStart)))
        return loadMetafile(path);
    QImageReader reader(QString::fromLocal8Bit(path));
    reader.setAutoTransform(false);
    if (!reader.canRead())
        return std::nullopt;
    const QByteArray format = reader.format();
    if (format == "bmp")
        return loadBmp(path);
    if (format == "gif" && !endsWithGifTrailer(path))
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
