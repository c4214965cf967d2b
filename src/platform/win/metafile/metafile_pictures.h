// Metafiles as the platform's picture loader gives them: an enhanced
// metafile or a placeable Windows metafile, read whole and found sound up to
// its end record, with its size in hundredths of a millimetre (HIMETRIC).
// Such a picture is played as vectors into whatever box it is drawn in.
#pragma once

#include "win/core/basic_types.h"
#include "win/core/gdi_handles.h"
#include "win/metafile/enhanced_metafiles.h"

#include <cstdint>
#include <optional>
#include <span>

namespace win {

class MetafilePicture {
public:
    enum class Format { Enhanced, Windows };

    // Whether the bytes start as an enhanced metafile's header or a
    // placeable header does: a file that starts so is a metafile or nothing.
    static bool startsAsMetafile(std::span<const uint8_t> start);
    // The picture of a metafile's bytes; nothing when they are no metafile,
    // their size has no width or height, or a record is damaged or missing
    // before the end record.
    static std::optional<MetafilePicture> fromBytes(detail::EnhMetaFileBytes bytes);

    Format format() const { return m_format; }
    // An enhanced metafile's frame (its bounds at its reference device's
    // resolution when the frame has no size); a Windows metafile's box at
    // its units per inch.
    LONG himetricWidth() const { return m_himetricWidth; }
    LONG himetricHeight() const { return m_himetricHeight; }

    // Plays the whole picture into `rect`, in the DC's logical units: its
    // top-left corner at the rectangle's top-left.
    bool play(HDC hdc, const RECT& rect) const;

private:
    MetafilePicture(detail::EnhMetaFileBytes bytes, Format format, LONG width, LONG height);

    detail::EnhMetaFileBytes m_bytes;
    Format m_format;
    LONG m_himetricWidth;
    LONG m_himetricHeight;
};

} // namespace win
