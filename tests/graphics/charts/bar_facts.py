#!/usr/bin/env python3
"""Pixel facts of the bars of a bar, stacked or grouped layer, worked out from
the layers' formulas alone. Arguments: charts, each one JSON object with the
layer ("bar", "pillar" or "group"), the canvas size, the reference point, the
four axis entries of X and of Y (offsets, start and end value), the rows and,
for the groups, the overlap. One world unit is one pixel, x and y count from
the lower-left corner, and a box covers both of its corner columns and rows,
its outermost pixels the outline. Prints "n x y what" for each pixel of every
bar's left, right and top edge and its neighbours on both sides, n the
chart's number from 0: what is "outline", "fill<k>" (the colour of value
position k) or "background"."""
import json
import sys


def axis(entries, ref):
    """The world coordinate of a value, from the reference or a base, and the axis length."""
    first, second, start, end = entries
    lo, hi = min(first, second), max(first, second)
    s = -1 if first > second else 1
    scale = (hi - lo) / (end - start)
    return lambda v, base=ref: base + s * (lo + (v - start) * scale), hi - lo


def width_of(row, default):
    own = row[2] if len(row) > 2 else None
    return own if isinstance(own, (int, float)) and own >= 0 else default


def whole(v):
    assert abs(v - round(v)) < 1e-9, f"choose values that give whole pixels, not {v}"
    return int(round(v))


def boxes_of(c):
    """The boxes (x1, y1, x2, y2, value position) in drawing order."""
    wx, x_length = axis(c["x"], c["nX"])
    wy, _ = axis(c["y"], c["nY"])
    nY, rows, boxes = c["nY"], c["rows"], []
    if c["layer"] == "bar":
        w0 = x_length / len(rows) * 0.6
        for row in rows:
            x, w = wx(row[0]), width_of(row, w0)
            boxes.append((x - w / 2, nY, x + w / 2, wy(row[1]), 0))
    elif c["layer"] == "pillar":
        w0 = x_length / len(rows) * 0.6
        for row in rows:
            x, w, b = wx(row[0]), width_of(row, w0), nY
            for k, v in enumerate(row[1]):
                t = wy(v, b)
                boxes.append((x - w / 2, b, x + w / 2, t, k))
                b = t
    else:
        overlap = c.get("overlap")
        o = 1 - overlap if isinstance(overlap, (int, float)) and -1 <= overlap <= 1 else 0.0
        m = max(len(row[1]) for row in rows)
        w0 = x_length / len(rows) / ((m - 1) * o + 1.0 + 1.33333333)
        for row in rows:
            w = width_of(row, w0)
            centre = wx(row[0]) - (len(row[1]) - 1) * w * o / 2
            for k, v in enumerate(row[1]):
                boxes.append((centre - w / 2, nY, centre + w / 2, wy(v), k))
                centre += w * o
    return boxes


def facts(n, c):
    picture, edges = {}, []  # the boxes painted in order on a model of the picture
    for x1, y1, x2, y2, k in boxes_of(c):
        left, right = whole(min(x1, x2)), whole(max(x1, x2))
        bottom, top = whole(min(y1, y2)), whole(max(y1, y2))
        for x in range(left, right + 1):
            for y in range(bottom, top + 1):
                ring = x in (left, right) or y in (bottom, top)
                picture[(x, y)] = "outline" if ring else f"fill{k}"
        middle_x, middle_y = (left + right) // 2, (bottom + top) // 2
        edges += [(x, middle_y) for x in (left - 1, left, left + 1, right - 1, right, right + 1)]
        edges += [(middle_x, y) for y in (top - 1, top, top + 1)]
    for x, y in edges:
        if 0 <= x < c["width"] and 0 <= y < c["height"]:
            print(n, x, y, picture.get((x, y), "background"))


for number, argument in enumerate(sys.argv[1:]):
    facts(number, json.loads(argument))
