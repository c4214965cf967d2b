// The frame's words on paper: a frame with titles printed through the kit's
// printer device into a PDF file, its words and their boxes read back with
// pdftotext -bbox, each label checked against the place of its tick.
#include "graphics/charts/chart_definition.h"
#include "graphics/charts/chart_frame.h"
#include "pdf_reader.h"
#include "printed_words.h"
#include "skip_or_fail.h"
#include "temp_dir.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::size_t, rt::Usual>>;

// Ten pixels per world unit on the printed page.
constexpr double kFactor = 10.0;

struct PageMapping {
    double x(double world) const { return chartstest::PrintedChart::pageX(world, kFactor); }
    double y(double world) const { return chartstest::PrintedChart::pageY(world, kFactor); }
};

std::vector<testsupport::PdfWord> printedWords(const Entries& entries, PageMapping&)
{
    testsupport::TempDir dir;
    const auto file = dir.path() / "chart.pdf";
    const bool printed = chartstest::printChart(
        file,
        [&](graphics::GRAPHICS& g) {
            auto definition = rt::Array::make(graphics::kChartDefinitionSize);
            for (const auto& [number, value] : entries)
                (*definition)[number - 1] = value;
            graphics::PAINTCHARTEMPTY(g, 180, 180, definition);
        },
        kFactor);
    if (!printed)
        return {};
    return testsupport::pdfWords(file);
}

std::string numberText(int value)
{
    return std::to_string(value);
}

TEST(ChartFramePrinted, LabelsSitAtTheirTicksAndTitlesBeyondThem)
{
    if (!testsupport::pdfToolsPresent())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("poppler-utils (pdftotext, pdfimages, pdftoppm)");
    struct Case {
        const char* name;
        Entries entries;
        double xDirection; // +1: the value v lies at nX + v; -1 at nX - v
        bool xLabelsAbove;
        bool yLabelsTurned; // written upwards along the axis
    };
    const Case cases[] = {
        {"labels below and left, titles at the ends", {}, 1, false, true},
        {"a negative X axis with labels above, Y labels across",
            {{1, 100}, {2, -100}, {6, 3}, {9, 1}, {34, 1}}, -1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entries entries = c.entries;
        entries.emplace_back(15, std::string("Distance"));
        entries.emplace_back(39, std::string("Load"));
        PageMapping page{};
        const auto words = printedWords(entries, page);
        ASSERT_FALSE(words.empty());

        // The labels: those below (or above) the X axis, and those left of
        // the Y axis; the tick size is 10.
        std::vector<testsupport::PdfWord> xLabels, yLabels;
        const testsupport::PdfWord* xTitle = nullptr;
        const testsupport::PdfWord* yTitle = nullptr;
        for (const auto& word : words) {
            if (word.text == "Distance")
                xTitle = &word;
            else if (word.text == "Load")
                yTitle = &word;
            else if (std::abs(word.xMax - page.x(170)) < 1.5)
                yLabels.push_back(word);
            else
                xLabels.push_back(word);
        }
        ASSERT_NE(xTitle, nullptr);
        ASSERT_NE(yTitle, nullptr);
        std::sort(
            xLabels.begin(), xLabels.end(), [](const auto& a, const auto& b) { return a.xMin < b.xMin; });
        std::sort(
            yLabels.begin(), yLabels.end(), [](const auto& a, const auto& b) { return a.yMin > b.yMin; });
        ASSERT_EQ(xLabels.size(), 11u);
        ASSERT_EQ(yLabels.size(), 11u);
        for (int i = 0; i <= 10; ++i) {
            // Left to right along the X axis, bottom to top along the Y axis.
            const int xValue = c.xDirection > 0 ? -100 + 20 * i : 100 - 20 * i;
            const auto& x = xLabels[i];
            SCOPED_TRACE(x.text);
            EXPECT_EQ(x.text, numberText(xValue));
            EXPECT_NEAR((x.xMin + x.xMax) / 2, page.x(180 + c.xDirection * xValue), 1.0);
            if (c.xLabelsAbove) {
                EXPECT_NEAR(x.yMax, page.y(190), 1.0);
            } else {
                EXPECT_NEAR(x.yMin, page.y(170), 1.0);
            }

            const int yValue = -100 + 20 * i;
            const auto& y = yLabels[i];
            EXPECT_EQ(y.text, numberText(yValue));
            EXPECT_NEAR((y.yMin + y.yMax) / 2, page.y(180 + yValue), 1.0);
            EXPECT_NEAR(y.xMax, page.x(170), 1.0);
            const bool tall = y.yMax - y.yMin > y.xMax - y.xMin;
            if (y.text.size() > 1) {
                EXPECT_EQ(tall, c.yLabelsTurned);
            }
        }

        // The X title lies beyond the labels, at the end where the axis
        // ends: the right end of a positive axis, the left end of a
        // negative one.
        double xLabelsNear = c.xLabelsAbove ? 1e9 : 0;
        for (const auto& x : xLabels)
            xLabelsNear = c.xLabelsAbove ? std::min(xLabelsNear, x.yMin) : std::max(xLabelsNear, x.yMax);
        const double titleHeight = xTitle->yMax - xTitle->yMin;
        if (c.xLabelsAbove) {
            EXPECT_LT(xTitle->yMax, xLabelsNear);
            EXPECT_GT(xTitle->yMax, xLabelsNear - titleHeight / 2);
            EXPECT_NEAR(xTitle->xMin, page.x(80), 1.0);
        } else {
            EXPECT_GT(xTitle->yMin, xLabelsNear);
            EXPECT_LT(xTitle->yMin, xLabelsNear + titleHeight / 2);
            EXPECT_NEAR(xTitle->xMax, page.x(280), 1.0);
        }
        // The Y title, written upwards, starts at the upper end left of the
        // labels.
        double yLabelsLeft = 1e9;
        for (const auto& y : yLabels)
            yLabelsLeft = std::min(yLabelsLeft, y.xMin);
        EXPECT_LT(yTitle->xMax, yLabelsLeft);
        EXPECT_GT(yTitle->yMax - yTitle->yMin, yTitle->xMax - yTitle->xMin);
        EXPECT_NEAR(yTitle->yMin, page.y(280), 1.0);
    }
}

} // namespace
