#!/usr/bin/env python3
"""The colour window's grid and box worked out from the layout rules alone.
Arguments: the number of colours, the drawing area's width and height, and
the current colour number. Pixels count from the lower-left corner, y
upwards; a cell of step w by h at (x, top) covers columns x to x + w and
rows top - h to top, its outermost pixels the outline (colour 16), which
its neighbours share. Prints "cell k x top w h" for every cell,
"box x top w h" for the box, and "pixel x y n" for pixels that must have
colour number n: next to each corner inside every cell and the box, and on
the outlines near each cell's upper-left corner."""
import math
import sys


def layout(n, width, height):
    c = math.isqrt(n)
    r = c
    if r * c < n:
        r += 1
    if r * c < n:
        c += 1
    cw, ch = width // c, height // r
    rw, rh = width - cw * c, height - ch * r
    cells, top, k = [], height - 1, 0
    for i in range(1, r + 1):
        h = top if i == r else ch + 1 if i < rh else ch
        x = 0
        for j in range(1, c + 1):
            k += 1
            if k > n:
                return cells, (x, top, width - x - 1, h)
            w = width - x - 1 if j == c else cw + 1 if j < rw else cw
            cells.append((x, top, w, h))
            x += w
        top -= h
    return cells, (x, top, width - x - 1, h)


def inside_corners(x, top, w, h):
    return [(x + 1, top - 1), (x + w - 1, top - 1), (x + 1, top - h + 1), (x + w - 1, top - h + 1)]


def main():
    n, width, height, current = (int(a) for a in sys.argv[1:5])
    cells, box = layout(n, width, height)
    for k, (x, top, w, h) in enumerate(cells, 1):
        print("cell", k, x, top, w, h)
        for px, py in inside_corners(x, top, w, h):
            print("pixel", px, py, k)
        print("pixel", x, top - 1, 16)
        print("pixel", x + 1, top, 16)
    print("box", *box)
    x, top, w, h = box
    if w > 1:
        for px, py in inside_corners(x, top, w, h):
            print("pixel", px, py, current)


if __name__ == "__main__":
    main()
