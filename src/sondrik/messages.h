// Every text the library gives its callers, in German and English.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sondrik {

enum class Language { German = 1, English = 2 };

enum class MessageId {
    // General
    NotInitialised,
    MissingPath,
    MissingBuffer,
    ReservedNotZero,
    CannotOpen,
    CannotRead,
    OutOfMemory,
    InternalError,
    // NTv2 structure
    NotNtv2,
    OverviewTruncated,
    BadNumSrec,
    BadNumFile,
    BadGsType,
    SubGridHeaderTruncated,
    SubGridNotFinite,
    SubGridLatRange,
    SubGridLonRange,
    SubGridIncrement,
    SubGridTooFewNodes,
    SubGridTooLarge,
    GsCountMismatch,
    NodesTruncated,
    NoSuchSubGrid,
    // Shapefiles
    ShpTruncatedHeader,
    ShpFileCut,
    ShpNotShapefile,
    ShpRecordTruncated,
    ShpRecordLength,
    ShpBadCounts,
    ShpPartIndex,
    ShpNotFinite,
    ShpNoPolygon,
    // Conversion
    BadPolyTyp,
    SameFile,
    InputHasNaN,
    OutputIsFolder,
    CannotCreateTemp,
    WriteFailed,
    ReplaceFailed,
    // Transformation
    NoFileSelected,
    BadSystems,
    HeightNotSupported,
    PointNotFinite,
    PointOutsideGrid,
    PointNoShift,
    PointNotValid,
    InverseNoConvergence,
    // Header texts (not failures)
    HeaderByteOrderLittle,
    HeaderByteOrderBig,
    HeaderValidityNone,
    HeaderValidityAccuracy,
    HeaderValidityShift,
    HeaderValidityBoth,
    // Library information
    Version,
    Disclaimer,
};

// The text of `id` in `language` with %1, %2, ... replaced by `args`.
std::string formatMessage(Language language, MessageId id, const std::vector<std::string>& args = {});

} // namespace sondrik
