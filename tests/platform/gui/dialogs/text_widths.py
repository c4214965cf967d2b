#!/usr/bin/env python3
"""Prints how wide each line of standard input is in a TrueType face at a
pixel size, as a renderer without smoothing sets it: FreeType's advances of
the glyphs hinted for monochrome output, side by side, neither kerned nor
shaped. One number of pixels per line.

fontTools reads the face's character map first: a character the face has no
glyph for is an error (exit 2), as its width would be the missing glyph's.
The face's design advances (fontTools' hmtx) are no measure of such text:
hinting moves advances by up to two pixels at 13 pixels (X, v).

Usage: text_widths.py FONT.ttf PIXELS < lines
"""

import sys

import freetype
from fontTools.ttLib import TTFont


def main() -> int:
    path, pixels = sys.argv[1], int(sys.argv[2])
    lines = sys.stdin.read().split("\n")[:-1]
    mapped = TTFont(path).getBestCmap()
    missing = sorted({c for line in lines for c in line if ord(c) not in mapped})
    if missing:
        print("no glyph for", missing, file=sys.stderr)
        return 2
    face = freetype.Face(path)
    face.set_pixel_sizes(0, pixels)
    flags = freetype.FT_LOAD_DEFAULT | freetype.FT_LOAD_TARGET_MONO

    def advance(character: str) -> int:
        face.load_char(character, flags)
        return face.glyph.advance.x // 64

    for line in lines:
        print(sum(advance(character) for character in line))
    return 0


if __name__ == "__main__":
    sys.exit(main())
