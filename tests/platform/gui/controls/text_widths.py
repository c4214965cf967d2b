#!/usr/bin/python3
"""Prints the advance width of each text, in pixels at a pixel size, from the
font file that fontconfig picks for a family: the sum of the glyphs' advance
widths in the font's own table, scaled from font units, as a fraction
numerator/denominator so that nothing is rounded here.

Usage: text_widths.py FAMILY PIXELS TEXT...
"""
import subprocess
import sys

from fontTools.ttLib import TTFont


def main():
    family, pixels, texts = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    path = subprocess.run(["fc-match", "-f", "%{file}", family], check=True, capture_output=True,
                          text=True).stdout
    font = TTFont(path)
    units = font["head"].unitsPerEm
    glyphs = font.getBestCmap()
    metrics = font["hmtx"]
    print(path)
    for text in texts:
        total = sum(metrics[glyphs[ord(character)]][0] for character in text)
        print(f"{total * pixels}/{units}")


if __name__ == "__main__":
    main()
