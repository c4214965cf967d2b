#include "pictures/halftone_table.h"

#include "win/gdi.h"

#include <vector>

namespace pictures {

namespace {

constexpr int kCubeStep = 51;
constexpr int kCubeSteps = 6;
// Greys put between two neighbouring greys of the cube.
constexpr int kGreysPerGap = 4;

} // namespace

void FILLHALFTONEPAL(BitmapInfo256& info)
{
    int next = 0;
    const auto add = [&info, &next](int red, int green, int blue) {
        if (next < kTableColours) {
            info.bmiColors[next++] = {
                static_cast<win::BYTE>(blue), static_cast<win::BYTE>(green), static_cast<win::BYTE>(red), 0};
        }
    };
    const auto stock = static_cast<win::HPALETTE>(win::GetStockObject(win::DEFAULT_PALETTE));
    std::vector<win::PALETTEENTRY> entries(win::GetPaletteEntries(stock, 0, 0, nullptr));
    entries.resize(win::GetPaletteEntries(stock, 0, static_cast<win::UINT>(entries.size()), entries.data()));
    for (const win::PALETTEENTRY& entry : entries)
        add(entry.peRed, entry.peGreen, entry.peBlue);
    for (int red = 0; red < kCubeSteps; ++red) {
        for (int green = 0; green < kCubeSteps; ++green) {
            for (int blue = 0; blue < kCubeSteps; ++blue)
                add(red * kCubeStep, green * kCubeStep, blue * kCubeStep);
        }
    }
    for (int gap = 0; gap + 1 < kCubeSteps; ++gap) {
        for (int i = 1; i <= kGreysPerGap; ++i) {
            const int grey = gap * kCubeStep + (i * kCubeStep + (kGreysPerGap + 1) / 2) / (kGreysPerGap + 1);
            add(grey, grey, grey);
        }
    }
}

} // namespace pictures
