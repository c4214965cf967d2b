#!/ usr / bin / env python3
"""The default fractal picture worked out from its formulas alone.

For an area of WIDTH x HEIGHT pixels and the default parameters (window
-1.5 to 0.5 by -1.1 to 1.1, 64 steps, escape limit 4, factor 2, the pixel's
own point as constant) it prints one line per pixel: "col row rrggbb", row 0
at the bottom. Escaped pixels are red lightened towards white by the fourth
root of n / 64, inside pixels white. Every operation is rounded to single
precision as the drawing computes in single precision.
"""
import math
import struct
import sys


def single(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def whole(value):
#Halves away from zero.
    return int(math.floor(value + 0.5)) if value >= 0 else -int(math.floor(-value + 0.5))


def steps(x, y, nmax=64, limit=4.0, k=2.0):
    cx, cy = x, y
    xx, yy = single(x * x), single(y * y)
    m = single(xx + yy)
    n = 1
    while n <= nmax and m <= limit:
        nx = single(single(xx - yy) + cx)
        y = single(single(single(k * x) * y) + cy)
        x = nx
        xx, yy = single(x * x), single(y * y)
        m = single(xx + yy)
        n += 1
    return n


def spread(low, high, index, count):
    return single(low + single(single(single(high - low) * index) / (count - 1)))


def main():
    width, height = int(sys.argv[1]), int(sys.argv[2])
    top, bottom, right, left = single(1.1), single(-1.1), single(0.5), single(-1.5)
    for row in range(height):
        for col in range(width):
            n = steps(spread(left, right, col, width), spread(bottom, top, row, height))
            if n > 64:
                rgb = (255, 255, 255)
            else:
                s = single(math.pow(single(n / 64.0), 0.25))
                g = whole(single(255.0 * s))
                rgb = (255, g, g)
            print("%d %d %02x%02x%02x" % (col, row, *rgb))


if __name__ == "__main__":
    main()
