#!/usr/bin/env python3
"""Pixels of a stacked-area chart, worked out from the layer's own rules.

Arguments: nX nY x1 x2 x3 x4 y1 y2 y3 y4 row...
  x1..x4 and y1..y4: the axis entries 1 to 4 and 25 to 28 of the definition;
  each row "x:v1,v2,...", one value per series (all values > 0).
One world unit is one pixel, the world origin is the lower-left pixel.

Prints one fact a line, positions counted from the bottom:
  fill k x y   the pixel shows area k (colour k; area 1 is the top band)
  edge x y     the pixel lies on an area's upper edge line
  empty x y    nothing is drawn there
"""
import sys


def axis(ref, first, second, start, end):
    lo, hi = min(first, second), max(first, second)
    s = -1 if first > second else 1
    scale = (hi - lo) / (end - start)
    return lambda v: ref + s * (lo + (v - start) * scale)


def main(args):
    nx, ny = float(args[0]), float(args[1])
    wx = axis(nx, *map(float, args[2:6]))
    wy = axis(ny, *map(float, args[6:10]))
    rows = []
    for text in args[10:]:
        x, values = text.split(":")
        rows.append((float(x), [float(v) for v in values.split(",")]))
    m = max(len(v) for _, v in rows)
    rows = [(x, v + [0.0] * (m - len(v))) for x, v in rows]
    descending = float(args[2]) > float(args[3])
    rows.sort(key=lambda r: wx(r[0]), reverse=descending)
    xs = [wx(x) for x, _ in rows]
    # levels[k][i]: the top of area k + 1 at row i; levels[m] is the base nY.
    levels = []
    for k in range(m):
        levels.append([wy(sum(v[: m - k])) for _, v in rows])
    levels.append([ny for _ in rows])

    facts = []
    for k in range(m):
        for i in range(len(rows) - 1):
            facts.append("edge %d %d" % (xs[i], levels[k][i]))
    # Band k between the top of area k + 1 and its own, at the data columns
    # inside the chart and halfway between them, where the edges are straight.
    columns = []
    for i in range(len(rows)):
        if 0 < i < len(rows) - 1:
            columns.append((xs[i], i, i))
        if i + 1 < len(rows):
            columns.append(((xs[i] + xs[i + 1]) / 2, i, i + 1))
    for x, a, b in columns:
        for k in range(m):
            top = (levels[k][a] + levels[k][b]) / 2
            bottom = (levels[k + 1][a] + levels[k + 1][b]) / 2
            if top - bottom >= 6:
                facts.append("fill %d %d %d" % (k + 1, x, (top + bottom) // 2))
        facts.append("empty %d %d" % (x, (levels[0][a] + levels[0][b]) / 2 + 4))
        facts.append("empty %d %d" % (x, ny - 3))
    print("\n".join(facts))


if __name__ == "__main__":
    main(sys.argv[1:])
