// Runs of points through one selected file get exactly the answers each point
// gets on its own, right after the file is selected: what the transformation
// keeps from one point to the next never changes a result, whether the run
// stays in a cell, crosses cell and sub-grid borders, alternates between
// sub-grids or steps off the grid.
#include "api_helpers.h"
#include "ntv2_writer.h"
#include "temp_dir.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace sondriktest;
using namespace testsupport;

namespace transform_runs_test {

struct Point {
    double lon, lat;
};

// Shifts that change from node to node irregularly, so that a point answered
// from a wrong cell or sub-grid gets a visibly different result. Arc-seconds.
Ntv2Node irregularNode(int row, int col, double scale)
{
    return Ntv2Node{float(scale * (1.0 + 0.3 * std::sin(1.7 * row + 0.9 * col))),
        float(scale * (-2.0 + 0.4 * std::cos(0.7 * row - 1.3 * col))), 0.01f, 0.01f};
}

// A parent with a child whose edges cut through the parent's cells, a
// grandchild inside the child, and a second top-level sub-grid that overlaps
// the parent's north-east corner (where the parent, first in the file, wins).
// One node of the parent has no shifts and one has no accuracies.
Ntv2File nestedGrids()
{
    Ntv2File file;
    file.subGrids.push_back(makeSubGrid("PARENT", "NONE", 50, 52, 10, 14, 0.5, 0.5, [](int row, int col) {
        Ntv2Node node = irregularNode(row, col, 1);
        if (row == 3 && col == 6)
            node.latShift = node.lonShift = NAN;
        if (row == 1 && col == 1)
            node.latAccuracy = node.lonAccuracy = NAN;
        return node;
    }));
    file.subGrids.push_back(makeSubGrid("CHILD", "PARENT", 50.6, 51.1, 11.1, 12.1, 0.1, 0.125,
        [](int row, int col) { return irregularNode(row, col, 2); }));
    file.subGrids.push_back(makeSubGrid("GRANDCH", "CHILD", 50.7, 50.9, 11.3, 11.6, 0.05, 0.05,
        [](int row, int col) { return irregularNode(row, col, 3); }));
    file.subGrids.push_back(makeSubGrid("SECOND", "NONE", 51.5, 53, 13, 15, 0.25, 0.25,
        [](int row, int col) { return irregularNode(row, col, 4); }));
    return file;
}

std::vector<Point> line(Point from, Point to, int steps)
{
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        points.push_back({from.lon + t * (to.lon - from.lon), from.lat + t * (to.lat - from.lat)});
    }
    return points;
}

std::vector<Point> alternating(Point a, Point b, int pairs)
{
    std::vector<Point> points;
    for (int i = 0; i < pairs; ++i) {
        points.push_back(a);
        points.push_back(b);
    }
    return points;
}

struct Answer {
    bool ok = false;
    double lon = 0, lat = 0;
    std::string error;
};

Answer transform(Point p, bool forward)
{
    Answer answer;
    answer.ok = coordtrans4(
                    p.lon, p.lat, 6, forward ? 208 : 209, &answer.lon, &answer.lat, 6, forward ? 209 : 208, 0)
        != 0;
    if (!answer.ok)
        answer.error = errorText();
    return answer;
}

class TransformRuns : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetLibrary();
        path = (dir.path() / "nested.gsb").string();
        writeNtv2(path, nestedGrids());
    }
    void TearDown() override { setntvbinaryfile(""); }

    void select(bool honourValidity)
    {
        ASSERT_TRUE(setntvbinaryfile(path.c_str())) << errorText();
        ASSERT_TRUE(setntvpolyvalid(honourValidity ? 1 : 0));
    }

    // Transforms the run with one selection, then every point after a fresh
    // selection, both ways and with and without the validity areas.
    void expectRunMatchesSinglePoints(const std::vector<Point>& run)
    {
        for (const bool forward : {true, false}) {
            for (const bool honourValidity : {true, false}) {
                SCOPED_TRACE(std::string(forward ? "forward" : "inverse")
                    + (honourValidity ? ", validity honoured" : ", validity ignored"));
                select(honourValidity);
                std::vector<Answer> inRun;
                for (const Point& p : run)
                    inRun.push_back(transform(p, forward));
                for (size_t i = 0; i < run.size(); ++i) {
                    select(honourValidity);
                    const Answer alone = transform(run[i], forward);
                    ASSERT_EQ(inRun[i].ok, alone.ok) << "point " << i << ": " << run[i].lon << ", "
                                                     << run[i].lat << ": " << inRun[i].error << alone.error;
                    // Exactly the same numbers, not merely close ones.
                    EXPECT_EQ(inRun[i].lon, alone.lon) << "point " << i;
                    EXPECT_EQ(inRun[i].lat, alone.lat) << "point " << i;
                    EXPECT_EQ(inRun[i].error, alone.error) << "point " << i;
                }
            }
        }
    }

    TempDir dir;
    std::string path;
};

TEST_F(TransformRuns, CrossingCellAndSubGridBorders)
{
    // Diagonally through the parent, the child and the grandchild, past the
    // nodes without shifts and without accuracies.
    expectRunMatchesSinglePoints(line({10.01, 50.02}, {13.99, 51.97}, 997));
    // Along a row of parent nodes and along the child's south edge, with
    // steps that land on node columns of all three levels.
    expectRunMatchesSinglePoints(line({10.0, 51.0}, {14.0, 51.0}, 320));
    expectRunMatchesSinglePoints(line({10.0, 50.6}, {14.0, 50.6}, 320));
    // Small steps within single cells, across the grandchild's corner.
    expectRunMatchesSinglePoints(line({11.59, 50.69}, {11.61, 50.71}, 200));
}

TEST_F(TransformRuns, SteppingOffTheGrid)
{
    // Out over the parent's east edge, out over the second grid's north
    // edge, and out of the child into the parent across its west edge.
    expectRunMatchesSinglePoints(line({13.8, 51.2}, {14.3, 51.2}, 100));
    expectRunMatchesSinglePoints(line({14.5, 52.8}, {14.5, 53.2}, 80));
    expectRunMatchesSinglePoints(line({10.2, 49.8}, {9.8, 50.2}, 80));
    expectRunMatchesSinglePoints(line({11.2, 50.8}, {10.9, 50.8}, 60));
    // Out of the grandchild, whose cells answer one another without a search,
    // into the child and on into the parent, westwards and northwards.
    expectRunMatchesSinglePoints(line({11.45, 50.8}, {11.0, 50.75}, 90));
    expectRunMatchesSinglePoints(line({11.45, 50.8}, {11.45, 51.2}, 80));
}

TEST_F(TransformRuns, AlternatingBetweenSubGrids)
{
    // The grandchild and the part of the same parent cell outside the child.
    expectRunMatchesSinglePoints(alternating({11.45, 50.8}, {11.05, 50.55}, 5));
    // The same child cell inside and outside the grandchild.
    expectRunMatchesSinglePoints(alternating({11.59, 50.72}, {11.62, 50.72}, 5));
    // The overlap of parent and second grid, and the second grid alone.
    expectRunMatchesSinglePoints(alternating({13.6, 51.7}, {14.4, 51.7}, 5));
    // A parent cell and a point just inside the child's edge in that cell.
    expectRunMatchesSinglePoints(alternating({11.05, 50.95}, {11.1000001, 50.95}, 5));
    // Points exactly on the child's corners and edges, against the parent.
    expectRunMatchesSinglePoints(alternating({11.1, 50.6}, {12.1, 51.1}, 3));
    expectRunMatchesSinglePoints(alternating({12.1, 50.8}, {12.1000001, 50.8}, 3));
}

} // namespace transform_runs_test
