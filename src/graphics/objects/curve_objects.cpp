#include "graphics/objects/curve_objects.h"

#include "graphics/context/whole.h"
#include "graphics/objects/draw_passes.h"
#include "win/gdi.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace graphics {

namespace {

constexpr double kDefaultWeight = 30.0;
constexpr double kInterpolating = 1e-05;
constexpr int kMaxIterations = 100;

// Columns of a spline row of the band system.
constexpr size_t kFirst = 1; // first coupling term, then the diagonal
constexpr size_t kSecond = 2; // then the first off-diagonal
constexpr size_t kThird = 3; // then the second off-diagonal
constexpr size_t kInterval = 4; // h_i = X_{i+1} - X_i
constexpr size_t kProductB = 5; // the diagonals of the weighted product
constexpr size_t kProductC = 6;
constexpr size_t kProductD = 7;

// Columns further out than any device reaches (GDI's 16-bit coordinate
// space) are left out, so that a far-off point costs no time; the chords
// that stand in for them stay out there.
constexpr int32_t kFarColumn = 1 << 16;

// One pass of a curve: the outline pen with a transparent background and
// the raster operation, put back when it goes out of scope. No brush.
class OutlinePass {
public:
    OutlinePass(win::HDC hdc, const Colours& colours, const DrawingAttributes& attributes)
        : m_hdc(hdc)
        , m_pen(win::CreatePen(attributes._NLINEPATTERN, attributes._NLINEWIDTH, colours._NLINECOLOR))
        , m_oldPen(win::SelectObject(hdc, m_pen))
        , m_oldBkMode(win::SetBkMode(hdc, win::TRANSPARENT))
        , m_oldRop(win::SetROP2(hdc, attributes._NRASTERMODE))
    { }
    ~OutlinePass()
    {
        win::SetROP2(m_hdc, m_oldRop);
        win::SetBkMode(m_hdc, m_oldBkMode);
        win::SelectObject(m_hdc, m_oldPen);
        win::DeleteObject(m_pen);
    }
    OutlinePass(const OutlinePass&) = delete;
    OutlinePass& operator=(const OutlinePass&) = delete;

private:
    win::HDC m_hdc;
    win::HGDIOBJ m_pen;
    win::HGDIOBJ m_oldPen;
    int m_oldBkMode;
    int m_oldRop;
};

} // namespace

OBJECTSPLINE::OBJECTSPLINE(GRAPHICS& graphics, const PointArray& points, double smooth)
    : OBJECTSHAPE(graphics)
    , m_points(&points)
    , m_smooth(smooth)
{ }

void OBJECTSPLINE::DRAW()
{
    const GRAPHICS& g = graphics();
    const WorldMapping& world = g.world;
    const size_t rows = m_points->size();
    for (std::vector<double>* array : {&X, &Y, &W, &A, &B, &C, &D})
        array->assign(rows + 1, 0.0);
    M.assign(rows + 1, {});
    // Device x must increase strictly from the first point on, wherever the
    // first point lies; the first row that breaks the order ends the list.
    double previous = -std::numeric_limits<double>::infinity();
    m_count = 0;
    for (size_t i = 1; i <= rows; ++i) {
        const std::vector<double>& row = (*m_points)[i - 1];
        const double x = element(row, 0) * world._FFACTORX + world._NOFFSETX;
        if (!(x > previous))
            break;
        previous = x;
        X[i] = x;
        Y[i] = element(row, 1) * world._FFACTORY + world._NOFFSETY;
        W[i] = row.size() >= 3 && row[2] > 0.0 ? row[2] : kDefaultWeight;
        m_count = int32_t(i);
    }
    const auto n = size_t(m_count);
    if (n < 2)
        return;
    CALCULATESPLINE();

    const int32_t first = whole(X[1]);
    const int32_t last = whole(X[n]);
    const int32_t from = std::max(first + 1, -kFarColumn);
    const int32_t to = std::min(last - 1, kFarColumn);
    std::vector<win::POINT> vertices;
    vertices.reserve(size_t(std::max(0, to - from + 1)));
    for (int32_t x = from; x <= to; ++x)
        vertices.push_back({x, GETCOORDINATE(x)});
    const win::POINT start{first, GETCOORDINATE(X[1])};
    const win::POINT end{last, GETCOORDINATE(X[n])};
    forEachPass(*this, [&](win::HDC hdc) {
        const OutlinePass state(hdc, g.colours, g.attributes);
        win::MoveToEx(hdc, start.x, start.y, nullptr);
        for (const win::POINT& vertex : vertices)
            win::LineTo(hdc, vertex.x, vertex.y);
        win::LineTo(hdc, end.x, end.y);
    });
}

int32_t OBJECTSPLINE::GETCOORDINATE(double x) const
{
    const auto n = size_t(m_count);
    if (n < 2)
        return 0;
    // The first interval [X_i, X_i+1] that holds x: a knot belongs to the
    // interval on its left.
    const auto found = std::lower_bound(X.begin() + 2, X.begin() + std::ptrdiff_t(n) + 1, x);
    const size_t i = std::min(size_t(found - X.begin()) - 1, n - 1);
    const double t = x - X[i];
    return whole(A[i] + t * (B[i] + t * (C[i] + t * D[i] / 3.0) / 2.0));
}

void OBJECTSPLINE::INITSPLINE()
{
    const auto n = size_t(m_count);
    M[1][kInterval] = X[2] - X[1];
    for (size_t i = 2; i <= n - 1; ++i) {
        M[i][kInterval] = X[i + 1] - X[i];
        const double h0 = M[i - 1][kInterval];
        const double h1 = M[i][kInterval];
        M[i][kFirst] = W[i - 1] / h0;
        M[i][kSecond] = -W[i] / h1 - W[i] / h0;
        M[i][kThird] = W[i + 1] / h1;
    }
    M[n][kFirst] = 0.0;
    for (size_t i = 2; i <= n - 1; ++i) {
        const auto& r = M[i];
        M[i][kProductB] = r[kFirst] * r[kFirst] + r[kSecond] * r[kSecond] + r[kThird] * r[kThird];
    }
    for (size_t i = 2; i + 2 <= n; ++i)
        M[i][kProductC] = M[i][kSecond] * M[i + 1][kFirst] + M[i][kThird] * M[i + 1][kSecond];
    M[n - 1][kProductC] = 0.0;
    for (size_t i = 2; i + 3 <= n; ++i)
        M[i][kProductD] = M[i][kThird] * M[i + 2][kFirst];
    M[n - 2][kProductD] = 0.0;
    M[n - 1][kProductD] = 0.0;

    double before = (Y[2] - Y[1]) / M[1][kInterval];
    for (size_t i = 2; i <= n - 1; ++i) {
        const double slope = (Y[i + 1] - Y[i]) / M[i][kInterval];
        D[i] = slope - before;
        before = slope;
    }
}

void OBJECTSPLINE::SUBSTITUTION(double p)
{
    const auto n = size_t(m_count);
    const double g = 6.0 * (1.0 - p);
    for (size_t i = 2; i <= n - 1; ++i) {
        auto& row = M[i];
        row[kFirst] = g * row[kProductB] + 2.0 * p * (M[i - 1][kInterval] + row[kInterval]);
        row[kSecond] = g * row[kProductC] + p * row[kInterval];
        row[kThird] = g * row[kProductD];
    }
    // a, o and e below are the diagonal and the two off-diagonals, factorised
    // in place into pivots and elimination factors.
    auto a = [&](size_t i) -> double& { return M[i][kFirst]; };
    auto o = [&](size_t i) -> double& { return M[i][kSecond]; };
    auto e = [&](size_t i) -> double& { return M[i][kThird]; };
    if (n >= 4) {
        for (size_t i = 2; i <= n - 2; ++i) {
            double t = o(i) / a(i);
            a(i + 1) -= t * o(i);
            o(i + 1) -= t * e(i);
            o(i) = t;
            t = e(i) / a(i);
            a(i + 2) -= t * e(i);
            e(i) = t;
        }
        C[1] = 0.0;
        C[2] = D[2];
        e(1) = 0.0;
        for (size_t i = 2; i <= n - 2; ++i)
            C[i + 1] = D[i + 1] - o(i) * C[i] - e(i - 1) * C[i - 1];
        C[n] = 0.0;
        C[n - 1] = C[n - 1] / a(n - 1);
        for (size_t i = n - 2; i >= 2; --i)
            C[i] = C[i] / a(i) - o(i) * C[i + 1] - e(i) * C[i + 2];
    } else {
        C[1] = 0.0;
        C[2] = D[2] / a(2);
        C[3] = 0.0;
    }
    double before = 0.0;
    for (size_t i = 1; i <= n - 1; ++i) {
        const double s = (C[i + 1] - C[i]) / M[i][kInterval];
        A[i] = s - before;
        before = s;
    }
    A[n] = -before;
}

void OBJECTSPLINE::CALCULATESPLINE()
{
    const auto n = size_t(m_count);
    if (m_smooth == -1.0)
        m_smooth = 10000.0;
    double& S = m_smooth;
    if (n < 3 || S < -kInterpolating) {
        for (size_t i = 1; i <= n - 1; ++i) {
            A[i] = Y[i];
            B[i] = (Y[i + 1] - Y[i]) / (X[i + 1] - X[i]);
            C[i] = 0.0;
            D[i] = 0.0;
        }
        A[n] = Y[n];
        return;
    }
    INITSPLINE();
    if (S <= kInterpolating) {
        SUBSTITUTION(1.0);
        finishCoefficients(1.0, 0.0);
        return;
    }
    // The weighted residual of the current substitution, times (1 + q)².
    const auto residual = [&] {
        double sum = 0.0;
        for (size_t i = 1; i <= n; ++i)
            sum += (A[i] * W[i]) * (A[i] * W[i]);
        return 36.0 * sum;
    };
    SUBSTITUTION(0.0);
    const double F0 = residual();
    if (F0 <= S)
        S = F0 - 0.0001;
    double E = 0.0;
    for (size_t i = 2; i <= n; ++i)
        E += M[i - 1][kInterval] * (C[i - 1] * (C[i - 1] + C[i]) + C[i] * C[i]);
    const double r0 = 1.0 / std::sqrt(F0);
    double q = S > 0.0 && E > 0.0 ? -(r0 - 1.0 / std::sqrt(S)) * F0 / (6.0 * E * r0) : 0.0;
    if (!std::isfinite(q) || q <= 0.0) {
        // The straight-line fit already meets the bound (the points lie on
        // a line, near enough): draw that fit.
        finishCoefficients(0.0, 6.0);
        return;
    }
    const double rS = 1.0 / std::sqrt(S);
    double qOld = 0.0;
    double rOld = r0;
    for (int k = 1;; ++k) {
        SUBSTITUTION(q / (1.0 + q));
        const double F = residual() / ((1.0 + q) * (1.0 + q));
        if (std::abs(F - S) <= 0.01 * S || k > kMaxIterations)
            break;
        // A secant step on 1/√F; a step that cannot be taken keeps the
        // multiplier of the last substitution.
        const double r = 1.0 / std::sqrt(F);
        const double next = q - (q - qOld) / (r - rOld) * (r - rS);
        if (!std::isfinite(next) || next <= -1.0)
            break;
        qOld = q;
        q = next;
        rOld = r;
    }
    finishCoefficients(q / (1.0 + q), q > 0.0 ? 6.0 / (1.0 + q) : 0.0);
}

void OBJECTSPLINE::finishCoefficients(double p, double g)
{
    const auto n = size_t(m_count);
    for (size_t i = 1; i <= n; ++i) {
        A[i] = Y[i] - g * W[i] * W[i] * A[i];
        C[i] *= 6.0 * p;
    }
    for (size_t i = 1; i <= n - 1; ++i) {
        const double h = M[i][kInterval];
        D[i] = (C[i + 1] - C[i]) / h;
        B[i] = (A[i + 1] - A[i]) / h - ((C[i] + D[i] / 3.0 * h) / 2.0) * h;
    }
}

OBJECTBEZIER::OBJECTBEZIER(GRAPHICS& graphics, const PointArray& points, bool smooth, int fill)
    : OBJECTSHAPE(graphics)
    , m_points(&points)
    , m_fill(fill)
    , m_smooth(smooth)
{ }

void OBJECTBEZIER::DRAW()
{
    const GRAPHICS& g = graphics();
    const size_t rows = m_points->size();
    if (rows < 4)
        return;
    const size_t n = rows - (rows - 1) % 3;
    std::vector<win::POINT> points(n);
    for (size_t i = 0; i < n; ++i) {
        const std::vector<double>& row = (*m_points)[i];
        points[i] = {g.deviceX(element(row, 0)), g.deviceY(element(row, 1))};
    }
    if (m_smooth) {
        // 2·join − before, kept within the coordinate range.
        const auto mirrored = [](const win::POINT& join, const win::POINT& before) {
            const auto mirror = [](int64_t j, int64_t b) {
                return win::LONG(std::clamp<int64_t>(
                    2 * j - b, std::numeric_limits<win::LONG>::min(), std::numeric_limits<win::LONG>::max()));
            };
            return win::POINT{mirror(join.x, before.x), mirror(join.y, before.y)};
        };
        // Zero-based: the joins are points 3, 6, ...; the control point
        // after each becomes the mirror of the one before.
        for (size_t join = 3; join + 1 < n - 1; join += 3)
            points[join + 1] = mirrored(points[join], points[join - 1]);
        const win::POINT& front = points.front();
        const win::POINT& back = points.back();
        if (front.x == back.x && front.y == back.y)
            points[1] = mirrored(front, points[n - 2]);
    }
    const FillChoice fill = fillChoice(m_fill, true);
    forEachPass(*this, [&](win::HDC hdc) {
        const ShapePass state(hdc, g, fill);
        if (fill.fill)
            win::BeginPath(hdc);
        win::PolyBezier(hdc, points.data(), win::DWORD(n));
        if (fill.fill) {
            win::EndPath(hdc);
            win::StrokeAndFillPath(hdc);
        }
    });
}

} // namespace graphics
