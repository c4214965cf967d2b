// Compares a rendered picture with a reference picture kept in the source
// tree (tests/graphics/reference), for the kit's tests and the demo's
// screenshot program.
//
// When the picture differs, it is written to a file for a look and the
// report says how many pixels differ, the first differing pixel (counted
// from the top-left corner, as image viewers do) with both colours, and
// where the picture was written. A picture with text depends on the
// Liberation fonts and FreeType: the versions each such reference was made
// with are recorded in the references' fonts.txt (font_versions.h), and
// when they differ from the running ones the report starts with
// "font/FreeType version drift: made with X, running Y" instead of
// "picture mismatch". A text picture without a recorded line fails too, so
// that the record stays complete.
//
// Regenerating the references: run the tests with TSQ_UPDATE_REFERENCES=1
// in the environment, after a deliberate change only, and look at every
// new picture before committing it (the pixel facts beside each comparison
// must still hold). compareOrUpdateReference() then writes the picture as
// its reference and records the running font versions of a picture with
// text; compareWithReference() never writes a reference.
#pragma once

#include <QImage>
#include <filesystem>
#include <string>

namespace testsupport {

struct ReferencePicture {
    std::filesystem::path folder; // the references and their fonts.txt
    std::string name; // the picture's file name in the folder
    bool showsText = false; // drawn with the Liberation fonts and FreeType
};

struct PictureVerdict {
    bool matches = false;
    std::string report; // why it does not match; empty when it does
};

// The picture against its reference; a differing picture is written to
// `differingPicture`. Needs a QGuiApplication for a picture with text.
PictureVerdict compareWithReference(
    const QImage& picture, const ReferencePicture& reference, const std::filesystem::path& differingPicture);

// As compareWithReference, after writing the picture as the reference when
// TSQ_UPDATE_REFERENCES=1.
PictureVerdict compareOrUpdateReference(
    const QImage& picture, const ReferencePicture& reference, const std::filesystem::path& differingPicture);

} // namespace testsupport
