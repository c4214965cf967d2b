// A memory device for the charts' pixel tests: one world unit is one pixel
// and the world origin is the picture's lower-left corner, so that where a
// chart's pixels lie follows from its parameters alone. The picture is read
// back as the kit saves it (a BMP file) and netpbm's bmptopnm decodes it, and
// expected pixels come from the scripts beside the tests, which work them
// out from the chart's formulas without the code under test.
#pragma once

#include "graphics/context/graphics.h"
#include "graphics/windows/gmemory.h"
#include "picture_files.h"

#include <QImage>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <string>

namespace chartstest {

struct ChartCanvas {
    ChartCanvas(int width, int height)
        : made(graphics::GMEMORY::make(graphics::kNewMemoryBitmap, width, height, false))
        , device(*made)
        , g(*device.drawingContext())
    {
        g.SETWORLDSYSTEM(1.0, 1.0);
        g.SETWORLDORIGIN(0.0, 0.0);
    }

    // The picture saved by the kit as `name` in the tests' work folder and
    // decoded by bmptopnm; null when either fails.
    QImage savedPicture(const std::string& name)
    {
        const std::filesystem::path dir = TSQ_CHARTS_WORK_DIR;
        std::filesystem::create_directories(dir);
        const std::filesystem::path file = dir / name;
        std::filesystem::remove(file);
        g.SETBMPCANVASTOFILE(file.string());
        return picturetest::decodedByNetpbm("bmptopnm", file);
    }

    std::unique_ptr<graphics::GMEMORY> made;
    graphics::GMEMORY& device;
    graphics::GRAPHICS& g;
};

// The pixel of picture row `y` counted from the bottom, as the kit counts.
inline QRgb kitRgb(const QImage& picture, int x, int y)
{
    return picture.pixel(x, picture.height() - 1 - y) & 0xFFFFFF;
}

// What a script beside the tests prints for its arguments (one fact per
// line); empty when it fails.
inline QStringList scriptFacts(const std::string& script, const QStringList& arguments)
{
    QStringList all{QString::fromStdString(std::string(TSQ_CHARTS_SCRIPT_DIR) + "/" + script)};
    all << arguments;
    const auto run = picturetest::runTool("python3", all);
    if (run.exitCode != 0)
        return {};
    return QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
}

} // namespace chartstest
