// Comparing our picture with one another renderer drew of the same file:
// the renderer smooths edges (a pixel there mixes the two colours beside
// it) and puts outlines on pixel edges where GDI puts them through pixel
// centres, so a pixel may differ, but it must be a mix of colours the other
// picture has within one pixel.
#pragma once

#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

namespace testsupport {

// Whether `p` is nearly a mix of the colours `a` and `b` (either one alone
// included): what smoothing leaves on the edge between them.
inline bool nearlyAMix(QRgb p, QRgb a, QRgb b)
{
    const double pa[3]
        = {double(qRed(p) - qRed(a)), double(qGreen(p) - qGreen(a)), double(qBlue(p) - qBlue(a))};
    const double ba[3]
        = {double(qRed(b) - qRed(a)), double(qGreen(b) - qGreen(a)), double(qBlue(b) - qBlue(a))};
    const double length = ba[0] * ba[0] + ba[1] * ba[1] + ba[2] * ba[2];
    const double t
        = length > 0 ? std::clamp((pa[0] * ba[0] + pa[1] * ba[1] + pa[2] * ba[2]) / length, 0.0, 1.0) : 0.0;
    double worst = 0;
    for (int i = 0; i < 3; ++i)
        worst = std::max(worst, std::abs(pa[i] - t * ba[i]));
    return worst <= 48;
}

// How many pixels of `a` are no mix of two colours that `b` has at most one
// pixel away.
inline int pixelsWithoutNeighbour(const QImage& a, const QImage& b)
{
    int lonely = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            std::vector<QRgb> around;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (b.rect().contains(x + dx, y + dy))
                        around.push_back(b.pixel(x + dx, y + dy));
                }
            }
            bool found = false;
            for (size_t i = 0; i < around.size() && !found; ++i) {
                for (size_t j = i; j < around.size() && !found; ++j)
                    found = nearlyAMix(a.pixel(x, y), around[i], around[j]);
            }
            lonely += !found;
        }
    }
    return lonely;
}

} // namespace testsupport
