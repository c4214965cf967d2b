#include "reference_picture.h"

#include "font_versions.h"

#include <QDir>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace testsupport {

namespace {

constexpr const char* kFontRecord = "fonts.txt";

QString qtPath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

std::string colourText(QRgb colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", qRed(colour), qGreen(colour), qBlue(colour));
    return text;
}

// How the picture differs from the reference, ignoring alpha; empty when it
// does not.
std::string difference(const QImage& picture, const QImage& reference)
{
    if (picture.size() != reference.size()) {
        return "the picture is " + std::to_string(picture.width()) + "x" + std::to_string(picture.height())
            + ", the reference " + std::to_string(reference.width()) + "x"
            + std::to_string(reference.height());
    }
    const QImage actual = picture.convertToFormat(QImage::Format_RGB32);
    const QImage expected = reference.convertToFormat(QImage::Format_RGB32);
    long long differing = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < actual.height(); ++y) {
        const auto* got = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        const auto* want = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            if ((got[x] & RGB_MASK) == (want[x] & RGB_MASK))
                continue;
            if (differing++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    }
    if (differing == 0)
        return {};
    return std::to_string(differing) + " of " + std::to_string(qint64(actual.width()) * actual.height())
        + " pixels differ, the first at x " + std::to_string(firstX) + ", y " + std::to_string(firstY)
        + " from the top left: reference " + colourText(expected.pixel(firstX, firstY)) + ", picture "
        + colourText(actual.pixel(firstX, firstY));
}

bool updateRequested()
{
    const char* value = std::getenv("TSQ_UPDATE_REFERENCES");
    return value && *value && std::string_view(value) != "0";
}

std::string written(const QImage& picture, const std::filesystem::path& path)
{
    QDir().mkpath(qtPath(path.parent_path()));
    return picture.save(qtPath(path), "PNG") ? "the picture is written to " + path.string()
                                             : "the picture could not be written to " + path.string();
}

} // namespace

PictureVerdict compareWithReference(
    const QImage& picture, const ReferencePicture& reference, const std::filesystem::path& differingPicture)
{
    const std::filesystem::path file = reference.folder / reference.name;
    const QImage expected(qtPath(file));
    std::string problem = expected.isNull() ? "there is no reference picture " + file.string()
                                            : difference(picture, expected);
    std::string drift;
    if (reference.showsText) {
        const auto made = recordedFontVersions(reference.folder / kFontRecord, reference.name);
        if (!made && problem.empty()) {
            return {false,
                "no font versions recorded for " + reference.name + " in "
                    + (reference.folder / kFontRecord).string() + " (TSQ_UPDATE_REFERENCES=1 records them)"};
        }
        if (made && !problem.empty())
            drift = fontVersionDrift(*made, runningFontVersions());
    }
    if (problem.empty())
        return {true, {}};
    const std::string kind = drift.empty() ? "picture mismatch" : "font/FreeType version drift: " + drift;
    return {false, kind + "\n" + reference.name + ": " + problem + "\n" + written(picture, differingPicture)};
}

PictureVerdict compareOrUpdateReference(
    const QImage& picture, const ReferencePicture& reference, const std::filesystem::path& differingPicture)
{
    if (updateRequested()) {
        const std::filesystem::path file = reference.folder / reference.name;
        // An unchanged picture is left as it is, so its file does not change.
        const QImage existing(qtPath(file));
        if (existing.isNull() || !difference(picture, existing).empty()) {
            QDir().mkpath(qtPath(reference.folder));
            if (!picture.save(qtPath(file), "PNG"))
                return {false, "the reference " + file.string() + " could not be written"};
        }
        const std::filesystem::path record = reference.folder / kFontRecord;
        if (reference.showsText && !recordFontVersions(record, reference.name, runningFontVersions()))
            return {false, "the font versions could not be recorded in " + record.string()};
    }
    return compareWithReference(picture, reference, differingPicture);
}

} // namespace testsupport
