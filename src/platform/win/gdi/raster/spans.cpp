#include "win/gdi/raster/spans.h"

#include <algorithm>
#include <limits>

namespace win::detail {

namespace {

// An object rather than a function, so that the sort can inline it.
constexpr auto before = [](const Span& a, const Span& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; };

} // namespace

void normalize(Spans& spans)
{
    std::erase_if(spans, [](const Span& each) { return each.x1 <= each.x0; });
    // Most figures give their spans row by row already: a check is cheaper
    // than a sort.
    if (!std::is_sorted(spans.begin(), spans.end(), before))
        std::sort(spans.begin(), spans.end(), before);
    size_t kept = 0;
    for (size_t i = 0; i < spans.size(); ++i) {
        if (kept > 0 && spans[kept - 1].y == spans[i].y && spans[i].x0 <= spans[kept - 1].x1)
            spans[kept - 1].x1 = std::max(spans[kept - 1].x1, spans[i].x1);
        else
            spans[kept++] = spans[i];
    }
    spans.resize(kept);
}

Spans subtract(const Spans& from, const Spans& taken)
{
    Spans result;
    size_t t = 0;
    for (const Span& span : from) {
        while (t < taken.size() && (taken[t].y < span.y || (taken[t].y == span.y && taken[t].x1 <= span.x0)))
            ++t;
        int x = span.x0;
        for (size_t k = t; k < taken.size() && taken[k].y == span.y && taken[k].x0 < span.x1; ++k) {
            if (taken[k].x0 > x)
                result.push_back({span.y, x, taken[k].x0});
            x = std::max(x, taken[k].x1);
        }
        if (x < span.x1)
            result.push_back({span.y, x, span.x1});
    }
    return result;
}

Spans clipped(const Spans& spans, const QRegion& clip)
{
    Spans result;
    if (clip.isEmpty() || spans.empty())
        return result;
    for (const QRect& rect : clip) {
        const auto first = std::lower_bound(
            spans.begin(), spans.end(), rect.top(), [](const Span& span, int y) { return span.y < y; });
        for (auto each = first; each != spans.end() && each->y <= rect.bottom(); ++each) {
            const int x0 = std::max(each->x0, rect.left());
            const int x1 = std::min(each->x1, rect.left() + rect.width());
            if (x0 < x1)
                result.push_back({each->y, x0, x1});
        }
    }
    normalize(result);
    return result;
}

Spans spansOfPixels(const std::vector<QPoint>& pixels)
{
    Spans spans;
    spans.reserve(pixels.size());
    for (const QPoint& pixel : pixels)
        spans.push_back({pixel.y(), pixel.x(), pixel.x() + 1});
    normalize(spans);
    return spans;
}

Spans spansOfBox(const QRect& box)
{
    Spans spans;
    if (box.isEmpty())
        return spans;
    spans.reserve(static_cast<size_t>(box.height()));
    for (int y = box.top(); y <= box.bottom(); ++y)
        spans.push_back({y, box.left(), box.left() + box.width()});
    return spans;
}

bool ordered(const Spans& spans)
{
    int row = std::numeric_limits<int>::min();
    int reach = std::numeric_limits<int>::min(); // the end of the row's last run
    for (const Span& span : spans) {
        if (span.x1 <= span.x0)
            continue;
        if (span.y < row || (span.y == row && span.x0 < reach))
            return false;
        row = span.y;
        reach = span.x1;
    }
    return true;
}

Spans spansOfRegion(const QRegion& region)
{
    Spans spans;
    for (const QRect& rect : region) {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            spans.push_back({y, rect.left(), rect.left() + rect.width()});
    }
    normalize(spans);
    return spans;
}

QRegion regionOfSpans(const Spans& spans)
{
    // Rows with the same runs as the row above grow that row's rectangles, so
    // that a figure is a few bands rather than one band per row.
    std::vector<QRect> rects;
    size_t i = 0;
    size_t previousStart = 0;
    size_t previousCount = 0;
    while (i < spans.size()) {
        size_t end = i;
        while (end < spans.size() && spans[end].y == spans[i].y)
            ++end;
        const size_t count = end - i;
        bool same = previousCount == count && !rects.empty()
            && rects[previousStart].top() + rects[previousStart].height() == spans[i].y;
        for (size_t k = 0; same && k < count; ++k) {
            const QRect& above = rects[previousStart + k];
            same = above.left() == spans[i + k].x0 && above.left() + above.width() == spans[i + k].x1;
        }
        if (same) {
            for (size_t k = 0; k < count; ++k)
                rects[previousStart + k].setHeight(rects[previousStart + k].height() + 1);
        } else {
            previousStart = rects.size();
            previousCount = count;
            for (size_t k = i; k < end; ++k)
                rects.emplace_back(spans[k].x0, spans[k].y, spans[k].x1 - spans[k].x0, 1);
        }
        i = end;
    }
    QRegion region;
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

} // namespace win::detail
