#!/usr/bin/env python3
"""Pixels of a chart frame's axis lines and tick marks, worked out from the
chart's formulas alone, for a drawing of one pixel per world unit with the
origin at the lower-left corner.

Arguments: width height nX nY, then for the X axis and then the Y axis:
first-offset second-offset start-value end-value step tick-side tick-size
alignment colour (RRGGBB). Prints "x y RRGGBB" for every pixel a line
colours (the Y axis drawn after the X axis) and "x y background" for a few
pixels near the axes that nothing colours. Labels and titles are off.
"""
import math
import sys


def ticks(ref, first, second, start_value, end_value, step, alignment):
    lo, hi = min(first, second), max(first, second)
    s = -1 if first > second else 1
    k = (hi - lo) / (end_value - start_value)
    d = abs(step * k)
    length = hi - lo
    shift = 0.0 if alignment == 2 else math.fmod(-lo / d, 1.0) * d
    n = int(length / d)
    start = ref + s * lo
    out = []
    for i in range(n + 2):
        u = i * d + shift
        if -1e-6 <= u <= length + 1e-6:
            out.append(start + s * u)
    return start, ref + s * hi, out


def line(x1, y1, x2, y2):
    """The pixels of a horizontal or vertical line, the end left out."""
    x1, y1, x2, y2 = (int(round(v)) for v in (x1, y1, x2, y2))
    if y1 == y2:
        step = 1 if x2 >= x1 else -1
        return [(x, y1) for x in range(x1, x2, step)]
    step = 1 if y2 >= y1 else -1
    return [(x1, y) for y in range(y1, y2, step)]


def main(argv):
    width, height, nx, ny = (float(v) for v in argv[:4])
    axes = [argv[4:13], argv[13:22]]
    pixels = {}
    ends = []
    for index, values in enumerate(axes):
        first, second, start_value, end_value, step, side, t, alignment = (float(v) for v in values[:8])
        colour = values[8]
        is_x = index == 0
        ref, across = (nx, ny) if is_x else (ny, nx)
        start, end, places = ticks(ref, first, second, start_value, end_value, step, int(alignment))
        # Side 1 is above the X axis and left of the Y axis.
        up = 1 if is_x else -1
        one = across + (0 if side == 2 else up * t)
        two = across + (0 if side == 1 else -up * t)

        def put(a1, c1, a2, c2):
            points = line(a1, c1, a2, c2) if is_x else line(c1, a1, c2, a2)
            for p in points:
                pixels[p] = colour
            ends.append((a2, c2) if is_x else (c2, a2))

        put(start, across, end, across)
        for p in places:
            if side != 0 and not (alignment == 1 and abs(p - ref) < 1.0):
                put(p, one, p, two)
        # Halfway between two ticks, two pixels to each side of the axis.
        for a, b in zip(places, places[1:]):
            middle = (a + b) / 2
            for off in (-2, 2):
                ends.append((middle, across + off) if is_x else (across + off, middle))
    for (x, y), colour in sorted(pixels.items()):
        print(f"{x} {y} {colour}")
    for x, y in ends:
        x, y = int(round(x)), int(round(y))
        if (x, y) not in pixels and 0 <= x < width and 0 <= y < height:
            print(f"{x} {y} background")


if __name__ == "__main__":
    main(sys.argv[1:])
