// Sets of device pixels as runs of rows: what every figure becomes before it
// is painted.
#pragma once

#include <QPoint>
#include <QRegion>
#include <vector>

namespace win::detail {

// Pixels [x0, x1) of row y.
struct Span {
    int y = 0;
    int x0 = 0;
    int x1 = 0;

    bool operator==(const Span&) const = default;
};

using Spans = std::vector<Span>;

// Sorted by row, then x, with overlapping and touching runs merged.
void normalize(Spans& spans);
// Both normalised; so is the result.
Spans subtract(const Spans& from, const Spans& taken);
Spans clipped(const Spans& spans, const QRegion& clip);
Spans spansOfPixels(const std::vector<QPoint>& pixels);
Spans spansOfBox(const QRect& box);
Spans spansOfRegion(const QRegion& region);
// Sorted by row, then x, without overlaps (touching runs allowed): each
// pixel once.
bool ordered(const Spans& spans);
QRegion regionOfSpans(const Spans& spans);

} // namespace win::detail
