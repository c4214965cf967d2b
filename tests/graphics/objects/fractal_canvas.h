// A memory device for the fractal tests: one world unit is one pixel, the
// world origin is the lower-left corner, and the picture starts in a ground
// colour, so that pixels a drawing leaves out show.
#pragma once

#include "graphics/context/graphics.h"
#include "kit_canvas.h"
#include "picture_files.h"

#include <QImage>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fractaltest {

struct FractalCanvas : testsupport::MemoryCanvas {
    FractalCanvas(int width, int height, win::COLORREF ground = testsupport::kBlue)
        : MemoryCanvas(width, height)
    {
        g.SETWORLDSYSTEM(1.0, 1.0);
        g.SETWORLDORIGIN(0.0, 0.0);
        // The memory DC's rows run y-up: fill generously, the bitmap clips.
        const win::RECT all{-1, -height - 1, width + 1, height + 1};
        const win::HBRUSH brush = win::CreateSolidBrush(ground);
        win::FillRect(hdc(), &all, brush);
        win::DeleteObject(brush);
    }

    // The picture as the kit saves it (a BMP file), decoded by bmptopnm;
    // null when either fails.
    QImage saved(const std::string& name)
    {
        const std::filesystem::path dir = TSQ_KIT_FRACTAL_WORK_DIR;
        std::filesystem::create_directories(dir);
        const std::filesystem::path file = dir / name;
        std::filesystem::remove(file);
        g.SETBMPCANVASTOFILE(file.string());
        return picturetest::decodedByNetpbm("bmptopnm", file);
    }
};

// A parameter array with the given entries (numbered from 1), nil elsewhere.
inline rt::ArrayRef paramsWith(const std::vector<std::pair<int, rt::Usual>>& entries)
{
    rt::ArrayRef a = rt::Array::make(22);
    for (const auto& [entry, value] : entries)
        (*a)[size_t(entry - 1)] = value;
    return a;
}

} // namespace fractaltest
