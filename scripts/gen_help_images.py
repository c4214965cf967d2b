#!/usr/bin/env python3
"""Draws the pictures of the help pages as PNG files into resources/help/images/:

    icon.png      the program's icon (resources/icons/tessaric_icon.xpm), doubled
    accuracy.png  the cells a file with entries in the accuracy values accepts
    shift.png     the cells a file with entries in the shift values accepts

The two cell pictures show the same grid and the same outline polygon (dark
blue) with a small hole: a cell is inside when its centre lies inside the
polygon (even-odd rule). With entries in the accuracy values exactly the inside
cells are accepted; with entries in the shift values also every outside cell
whose four corners all belong to inside cells (here the cell in the hole).
Accepted cells are filled cyan as in the program's validity view. The output is
committed; run this again only to change a drawing:

    scripts/gen_help_images.py
"""

import pathlib
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "resources" / "help" / "images"

COLUMNS, ROWS, CELL, MARGIN = 12, 8, 20, 10
WHITE = (255, 255, 255)
GRID = (170, 170, 170)
ACCEPTED = (0, 215, 255)
OUTLINE = (0, 0, 139)

# The outline polygon and its hole, in cell units (x to the right, y down).
OUTER = [(1.3, 1.6), (4.5, 0.4), (9.6, 1.2), (11.2, 4.0), (9.8, 7.4), (5.0, 6.6), (2.2, 7.5), (0.6, 4.6)]
HOLE = [(5.2, 3.2), (5.8, 3.2), (5.8, 3.8), (5.2, 3.8)]


def png(path, width, height, pixels):
    """Writes 8-bit RGB pixels (rows of (r, g, b)) as a PNG file."""
    raw = b"".join(b"\0" + bytes(c for pixel in row for c in pixel) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    path.write_bytes(
        b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    )


def inside_ring(x, y, ring):
    crossings = False
    for i, (ax, ay) in enumerate(ring):
        bx, by = ring[(i + 1) % len(ring)]
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            crossings = not crossings
    return crossings


def inside(x, y):
    return inside_ring(x, y, OUTER) != inside_ring(x, y, HOLE)


def accepted_cells(shift_values):
    cells = {(c, r) for c in range(COLUMNS) for r in range(ROWS) if inside(c + 0.5, r + 0.5)}
    if not shift_values:
        return cells
    kept_nodes = {(c + dc, r + dr) for c, r in cells for dc in (0, 1) for dr in (0, 1)}
    return {
        (c, r)
        for c in range(COLUMNS)
        for r in range(ROWS)
        if all((c + dc, r + dr) in kept_nodes for dc in (0, 1) for dr in (0, 1))
    }


def draw_line(pixels, a, b, colour):
    (ax, ay), (bx, by) = a, b
    steps = int(max(abs(bx - ax), abs(by - ay)) * 2) + 1
    for i in range(steps + 1):
        x = round(ax + (bx - ax) * i / steps)
        y = round(ay + (by - ay) * i / steps)
        for dx, dy in ((0, 0), (1, 0), (0, 1), (1, 1)):
            if 0 <= y + dy < len(pixels) and 0 <= x + dx < len(pixels[0]):
                pixels[y + dy][x + dx] = colour


def cell_picture(shift_values):
    width, height = COLUMNS * CELL + 2 * MARGIN, ROWS * CELL + 2 * MARGIN
    pixels = [[WHITE] * width for _ in range(height)]
    for c, r in accepted_cells(shift_values):
        for y in range(MARGIN + r * CELL, MARGIN + (r + 1) * CELL):
            for x in range(MARGIN + c * CELL, MARGIN + (c + 1) * CELL):
                pixels[y][x] = ACCEPTED
    for c in range(COLUMNS + 1):
        for y in range(MARGIN, MARGIN + ROWS * CELL + 1):
            pixels[y][MARGIN + c * CELL] = GRID
    for r in range(ROWS + 1):
        for x in range(MARGIN, MARGIN + COLUMNS * CELL + 1):
            pixels[MARGIN + r * CELL][x] = GRID
    for ring in (OUTER, HOLE):
        points = [(MARGIN + x * CELL, MARGIN + y * CELL) for x, y in ring]
        for i, point in enumerate(points):
            draw_line(pixels, point, points[(i + 1) % len(points)], OUTLINE)
    return width, height, pixels


def icon_picture():
    lines = [line.strip().rstrip(",").strip('"') for line in (ROOT / "resources/icons/tessaric_icon.xpm").open()]
    lines = [line for line in lines if line and not line.startswith(("/*", "static", "}"))]
    width, height, colours, _ = (int(v) for v in lines[0].split())
    palette = {}
    for line in lines[1 : 1 + colours]:
        value = line.split()[-1]
        palette[line[0]] = tuple(int(value[i : i + 2], 16) for i in (1, 3, 5))
    rows = lines[1 + colours : 1 + colours + height]
    pixels = [[palette[ch] for ch in row for _ in (0, 1)] for row in rows for _ in (0, 1)]
    return 2 * width, 2 * height, pixels


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    png(OUT / "icon.png", *icon_picture())
    png(OUT / "accuracy.png", *cell_picture(shift_values=False))
    png(OUT / "shift.png", *cell_picture(shift_values=True))


if __name__ == "__main__":
    main()
