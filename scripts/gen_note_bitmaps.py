#!/usr/bin/env python3
"""Draws the pictures of the three note windows as 64 x 64 XPM images into
resources/bitmaps/:

    bmp_fehler.xpm   error:   a red disc with a white cross
    bmp_erfolg.xpm   success: a green disc with a white tick
    bmp_hinweis.xpm  notice:  a yellow triangle with a black exclamation mark

Each shape is sampled 4 x 4 times per pixel, so that its edges are smooth
while the pictures keep few colours (the error and success pictures are kept
with a colour table of at most 256 entries). The output is committed; run
this again only to change a drawing:

    scripts/gen_note_bitmaps.py
"""

import math
import pathlib

SIZE = 64
SAMPLES = 4
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
# Printable characters for the XPM, without the quote and the backslash.
CHARACTERS = "".join(chr(c) for c in range(35, 127) if chr(c) not in '"\\')


def distance_to_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def on_stroke(px, py, points, half_width):
    return any(
        distance_to_segment(px, py, *points[i], *points[i + 1]) <= half_width for i in range(len(points) - 1)
    )


def inside_triangle(px, py, corners):
    (ax, ay), (bx, by), (cx, cy) = corners
    d1 = (px - bx) * (ay - by) - (ax - bx) * (py - by)
    d2 = (px - cx) * (by - cy) - (bx - cx) * (py - cy)
    d3 = (px - ax) * (cy - ay) - (cx - ax) * (py - ay)
    negative = d1 < 0 or d2 < 0 or d3 < 0
    positive = d1 > 0 or d2 > 0 or d3 > 0
    return not (negative and positive)


def disc_picture(fill, rim, symbol):
    """A disc with a darker rim on white, and a white symbol (a list of strokes) on it."""

    def colour(x, y):
        radius = math.hypot(x - 32, y - 32)
        if radius > 30:
            return WHITE
        if any(on_stroke(x, y, stroke, 4.5) for stroke in symbol):
            return WHITE
        return rim if radius > 27.5 else fill

    return colour


def triangle_picture(x, y):
    outer = [(32, 3), (62, 58), (2, 58)]
    inner = [(32, 8.5), (57.5, 55.5), (6.5, 55.5)]
    if not inside_triangle(x, y, outer):
        return WHITE
    if not inside_triangle(x, y, inner):
        return (150, 110, 0)
    # The mark: a bar narrowing downwards, and a dot.
    if 20 <= y <= 41 and abs(x - 32) <= 4.5 - (y - 20) * 0.09:
        return BLACK
    if math.hypot(x - 32, y - 48.5) <= 4:
        return BLACK
    return (255, 208, 0)


def render(colour_at):
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            total = [0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    sample = colour_at(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES)
                    for i in range(3):
                        total[i] += sample[i]
            row.append(tuple(round(v / SAMPLES / SAMPLES) for v in total))
        rows.append(row)
    return rows


def write_xpm(path, variable, rows):
    colours = []
    for row in rows:
        for pixel in row:
            if pixel not in colours:
                colours.append(pixel)
    per_pixel = 1 if len(colours) <= len(CHARACTERS) else 2

    def code(index):
        if per_pixel == 1:
            return CHARACTERS[index]
        return CHARACTERS[index // len(CHARACTERS)] + CHARACTERS[index % len(CHARACTERS)]

    codes = {pixel: code(i) for i, pixel in enumerate(colours)}
    lines = [f'"{SIZE} {SIZE} {len(colours)} {per_pixel}",']
    lines += [f'"{codes[pixel]} c #{pixel[0]:02X}{pixel[1]:02X}{pixel[2]:02X}",' for pixel in colours]
    lines += ['"' + "".join(codes[pixel] for pixel in row) + '",' for row in rows]
    lines[-1] = lines[-1].rstrip(",")
    text = "/* XPM */\n" f"static const char* const {variable}[] = {{\n" + "\n".join(lines) + "\n};\n"
    path.write_text(text)
    print(f"{path}: {len(colours)} colours")


def main():
    folder = pathlib.Path(__file__).resolve().parent.parent / "resources" / "bitmaps"
    folder.mkdir(exist_ok=True)
    cross = [[(21, 21), (43, 43)], [(43, 21), (21, 43)]]
    tick = [[(17, 33), (27, 44), (47, 21)]]
    write_xpm(folder / "bmp_fehler.xpm", "bmp_fehler_xpm", render(disc_picture((210, 30, 30), (130, 0, 0), cross)))
    write_xpm(folder / "bmp_erfolg.xpm", "bmp_erfolg_xpm", render(disc_picture((30, 160, 50), (0, 95, 25), tick)))
    write_xpm(folder / "bmp_hinweis.xpm", "bmp_hinweis_xpm", render(triangle_picture))


if __name__ == "__main__":
    main()
