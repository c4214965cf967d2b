/*
 * Turns a metafile's whole bytes into a picture and plays it back. fromBytes tries the placeable
 * Windows header first, then the enhanced header, checks the records up to the end record, and
 * keeps the size in hundredths of a millimetre. play hands the same bytes to the player for that
 * format.
 */
#include "win/metafile/metafile_pictures.h"

#include "win/metafile/emf_reader.h"
#include "win/metafile/emf_records.h"
#include "win/metafile/metafile_player.h"
#include "win/metafile/playback_mapping.h"
#include "win/metafile/wmf_player.h"
#include "win/metafile/wmf_reader.h"
#include "win/metafile/wmf_records.h"

#include <cmath>
#include <utility>

namespace win {

bool MetafilePicture::startsAsMetafile(std::span<const uint8_t> start)
{
    // An enhanced file must also carry the signature in its header, so a file whose first word
    // only happens to equal EMR_HEADER is not taken for one.
    const detail::emf::RecordView view(start);
    return view.u32(0) == detail::wmf::kPlaceableKey
        || (view.u32(0) == detail::emf::EMR_HEADER
            && view.u32(detail::emf::header::kSignature) == detail::emf::kSignature);
}

std::optional<MetafilePicture> MetafilePicture::fromBytes(detail::EnhMetaFileBytes bytes)
{
    if (!bytes)
        return std::nullopt;
    const std::span<const uint8_t> file(*bytes);
    // A placeable header wins; the file is read as enhanced only when that header is absent.
    if (const std::optional<detail::wmf::Header> header = detail::wmf::readHeader(file)) {
        if (!detail::wmf::checkFile(file))
            return std::nullopt;
        const detail::wmf::HimetricSize size = detail::wmf::himetricSize(*header);
        return MetafilePicture(std::move(bytes), Format::Windows, size.cx, size.cy);
    }
    const std::optional<detail::emf::Header> header = detail::emf::readHeader(file);
    if (!header || !detail::emf::checkFile(file))
        return std::nullopt;
    // The frame, or the bounds when it has no size, back in millimetres.
    const detail::emf::ReferenceBox box = detail::emf::referenceBoxOf(*header);
    // Reference box width 400 pixels at 4 pixels per mm is 100 mm, which gives 10000.
    const double width = std::round((box.right - box.left) / box.pixelsPerMmX * 100);
    const double height = std::round((box.bottom - box.top) / box.pixelsPerMmY * 100);
    // The negated test also rejects NaN and infinity, which appear when a pixels-per-mm value is
    // 0.
    if (!(width >= 1 && height >= 1 && width <= INT32_MAX && height <= INT32_MAX))
        return std::nullopt;
    return MetafilePicture(
        std::move(bytes), Format::Enhanced, static_cast<LONG>(width), static_cast<LONG>(height));
}

MetafilePicture::MetafilePicture(detail::EnhMetaFileBytes bytes, Format format, LONG width, LONG height)
    : m_bytes(std::move(bytes))
    , m_format(format)
    , m_himetricWidth(width)
    , m_himetricHeight(height)
{ }

bool MetafilePicture::play(HDC hdc, const RECT& rect) const
{
    // fromBytes is the only shown maker and refuses null bytes, so m_bytes is set here.
    const std::span<const uint8_t> file(*m_bytes);
    return m_format == Format::Windows ? detail::wmf::play(hdc, file, rect)
                                       : detail::emf::play(hdc, file, rect);
}

} // namespace win
