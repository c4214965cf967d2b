#!/usr/bin/env python3
"""Where a chart legend's box, sample lines and labels lie, worked out from
the legend's rules alone, in device pixels of one pixel per world unit.

One argument per legend, its values separated by commas: anchor x, anchor
y, alignment code, framed (0 or 1), number of rows, widest label w, row
height h (both measured in the legend's font). Prints for legend i
(numbered from 0) "i box left bottom right top", then for every row k (1
at the top) "i line k x1 x2 y" and "i label k x".
"""
import sys


def pixel(v):
    # The kit takes world units to whole pixels, halves away from zero.
    return int(v + 0.5) if v >= 0 else -int(-v + 0.5)


def legend(i, values):
    x, y, align = float(values[0]), float(values[1]), int(values[2])
    framed, n = values[3] == "1", int(values[4])
    w, h = float(values[5]), float(values[6])
    g = h / 2.0
    width = (11 if framed else 9) * g + w
    height = (2 * g if framed else 0.0) + (n - 1) * g + n * h
    # The point the alignment code names is moved to the lower-left corner.
    dx = {3: width / 2, 4: width, 5: width, 6: width, 7: width / 2, 10: width / 2}.get(align, 0.0)
    dy = {1: height / 2, 2: height, 3: height, 4: height, 5: height / 2, 10: height / 2}.get(align, 0.0)
    x0, y0 = x - dx, y - dy
    print(i, "box", pixel(x0), pixel(y0), pixel(x0 + width), pixel(y0 + height))
    x1, y1 = (x0 + g, y0 + g) if framed else (x0, y0)
    for k in range(1, n + 1):
        # Row n at the bottom, each h high with g between rows.
        centre = y1 + g + (n - k) * 3 * g
        print(i, "line", k, pixel(x1), pixel(x1 + 8 * g), pixel(centre))
        print(i, "label", k, pixel(x1 + 9 * g))


def main():
    for i, arg in enumerate(sys.argv[1:]):
        legend(i, arg.split(","))


main()
