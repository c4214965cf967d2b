#!/usr/bin/env python3
"""Writes src/graphics/context/colour_table_data.cpp, the 411 built-in rows of
the graphics kit's colour table, from X11's rgb.txt.

Rows 1-16 are the kit's basic colours, rows 17-411 named X11 colours in the
case-insensitive order of their names, except rows 143-150, the kit's own grey
ramp where the X11 greys would stand. The output is committed, so neither the
build nor the tests need rgb.txt; run this again only when the list changes:

    scripts/gen_colour_table.py [path/to/rgb.txt]

rgb.txt comes with Debian's x11-common (/usr/share/X11/rgb.txt).
"""

import pathlib
import sys

BASIC = [
    ((0, 0, 160), "dark blue"),
    ((0, 160, 0), "dark green"),
    ((0, 160, 160), "dark cyan"),
    ((160, 0, 0), "dark red"),
    ((255, 0, 255), "magenta"),
    ((160, 160, 0), "dark yellow"),
    ((192, 192, 192), "light grey"),
    ((128, 128, 128), "dark grey"),
    ((0, 0, 255), "blue"),
    ((0, 255, 0), "green"),
    ((0, 255, 255), "cyan"),
    ((255, 0, 0), "red"),
    ((255, 160, 255), "light magenta"),
    ((255, 255, 0), "yellow"),
    ((255, 255, 255), "white"),
    ((0, 0, 0), "black"),
]

GREY_RAMP = [32, 64, 96, 128, 160, 192, 210, 240]

# Rows 17-142.
NAMES_BEFORE_GREYS = """
AliceBlue AntiqueWhite AntiqueWhite1 AntiqueWhite2 AntiqueWhite3 AntiqueWhite4 aquamarine
aquamarine2 aquamarine3 aquamarine4 azure azure2 azure3 azure4 beige bisque bisque2 bisque3
bisque4 BlanchedAlmond blue2 blue3 blue4 BlueViolet brown1 brown2 brown3 brown4 burlywood
burlywood1 burlywood2 burlywood3 burlywood4 CadetBlue CadetBlue1 CadetBlue2 CadetBlue3
CadetBlue4 chartreuse chartreuse2 chartreuse3 chartreuse4 chocolate chocolate1 chocolate2
chocolate3 chocolate4 coral coral1 coral2 coral3 coral4 CornflowerBlue cornsilk cornsilk2
cornsilk3 cornsilk4 cyan2 cyan3 cyan4 DarkGoldenrod DarkGoldenrod1 DarkGoldenrod2
DarkGoldenrod3 DarkGoldenrod4 DarkGreen DarkKhaki DarkOliveGreen DarkOliveGreen1
DarkOliveGreen2 DarkOliveGreen3 DarkOliveGreen4 DarkOrange DarkOrange1 DarkOrange2
DarkOrange3 DarkOrange4 DarkOrchid DarkOrchid1 DarkOrchid2 DarkOrchid3 DarkOrchid4
DarkSalmon DarkSeaGreen DarkSeaGreen1 DarkSeaGreen2 DarkSeaGreen3 DarkSeaGreen4
DarkSlateBlue DarkSlateGray DarkSlateGray1 DarkSlateGray2 DarkSlateGray3 DarkSlateGray4
DarkTurquoise DarkViolet DeepPink DeepPink2 DeepPink3 DeepPink4 DeepSkyBlue DeepSkyBlue2
DeepSkyBlue3 DeepSkyBlue4 DodgerBlue DodgerBlue2 DodgerBlue3 DodgerBlue4 firebrick
firebrick1 firebrick2 firebrick3 firebrick4 FloralWhite ForestGreen gainsboro GhostWhite
gold gold2 gold3 gold4 goldenrod goldenrod1 goldenrod2 goldenrod3 goldenrod4
""".split()

# Rows 151-411.
NAMES_AFTER_GREYS = """
green2 green3 green4 GreenYellow honeydew honeydew2 honeydew3 honeydew4 HotPink HotPink1
HotPink2 HotPink3 HotPink4 IndianRed IndianRed1 IndianRed2 IndianRed3 IndianRed4 ivory
ivory2 ivory3 ivory4 khaki khaki1 khaki2 khaki3 khaki4 lavender LavenderBlush
LavenderBlush2 LavenderBlush3 LavenderBlush4 LawnGreen LemonChiffon LemonChiffon2
LemonChiffon3 LemonChiffon4 LightBlue1 LightBlue2 LightBlue3 LightBlue4 LightCoral
LightCyan2 LightCyan3 LightCyan4 LightGoldenrod LightGoldenrod1 LightGoldenrod2
LightGoldenrod3 LightGoldenrod4 LightGoldenrodYellow LightPink LightPink1 LightPink2
LightPink3 LightPink4 LightSalmon LightSalmon2 LightSalmon3 LightSalmon4 LightSeaGreen
LightSkyBlue LightSkyBlue1 LightSkyBlue2 LightSkyBlue3 LightSkyBlue4 LightSlateBlue
LightSlateGray LightSteelBlue LightSteelBlue1 LightSteelBlue2 LightSteelBlue3
LightSteelBlue4 LightYellow LightYellow2 LightYellow3 LightYellow4 LimeGreen linen
magenta2 magenta3 magenta4 maroon maroon1 maroon2 maroon3 maroon4 MediumOrchid
MediumOrchid1 MediumOrchid2 MediumOrchid3 MediumOrchid4 MediumPurple MediumPurple1
MediumPurple2 MediumPurple3 MediumPurple4 MediumSeaGreen MediumSlateBlue MediumSpringGreen
MediumTurquoise MediumVioletRed MidnightBlue MintCream MistyRose MistyRose2 MistyRose3
MistyRose4 moccasin NavajoWhite NavajoWhite2 NavajoWhite3 NavajoWhite4 navy OldLace
OliveDrab OliveDrab1 OliveDrab2 OliveDrab3 OliveDrab4 orange orange2 orange3 orange4
OrangeRed OrangeRed2 OrangeRed3 OrangeRed4 orchid orchid1 orchid2 orchid3 orchid4
PaleGoldenrod PaleGreen PaleGreen1 PaleGreen2 PaleGreen3 PaleGreen4 PaleTurquoise
PaleTurquoise1 PaleTurquoise2 PaleTurquoise3 PaleTurquoise4 PaleVioletRed PaleVioletRed1
PaleVioletRed2 PaleVioletRed3 PaleVioletRed4 PapayaWhip PeachPuff PeachPuff2 PeachPuff3
PeachPuff4 pink pink1 pink2 pink3 pink4 plum plum1 plum2 plum3 plum4 PowderBlue purple
purple1 purple2 purple3 purple4 red2 red3 red4 RosyBrown RosyBrown1 RosyBrown2 RosyBrown3
RosyBrown4 RoyalBlue RoyalBlue1 RoyalBlue2 RoyalBlue3 RoyalBlue4 salmon salmon1 salmon2
salmon3 salmon4 SandyBrown SeaGreen SeaGreen1 SeaGreen2 SeaGreen3 seashell seashell2
seashell3 seashell4 sienna sienna1 sienna2 sienna3 sienna4 SkyBlue SkyBlue2 SkyBlue3
SkyBlue4 SlateBlue SlateBlue1 SlateBlue2 SlateBlue3 SlateBlue4 SlateGray SlateGray1
SlateGray2 SlateGray3 SlateGray4 snow snow2 snow3 snow4 SpringGreen SpringGreen2
SpringGreen3 SpringGreen4 SteelBlue SteelBlue1 SteelBlue2 SteelBlue3 SteelBlue4 tan tan1
tan2 tan3 tan4 thistle thistle1 thistle2 thistle3 thistle4 tomato tomato2 tomato3 tomato4
turquoise1 turquoise2 turquoise3 turquoise4 violet VioletRed VioletRed1 VioletRed2
VioletRed3 VioletRed4 wheat wheat1 wheat2 wheat3 wheat4 yellow2 yellow3 yellow4
""".split()

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUTPUT = ROOT / "src/graphics/context/colour_table_data.cpp"


def fail(message):
    sys.exit(f"gen_colour_table: {message}")


def read_rgb_txt(path):
    """Name (lower case) -> (red, green, blue); names with blanks are skipped,
    their one-word spellings carry the same values."""
    colours = {}
    for line in pathlib.Path(path).read_text(encoding="latin-1").splitlines():
        fields = line.split()
        if len(fields) != 4 or line.startswith("!"):
            continue
        value = tuple(int(f) for f in fields[:3])
        key = fields[3].lower()
        if colours.get(key, value) != value:
            fail(f"{fields[3]} has two values in {path}")
        colours[key] = value
    return colours


def build_rows(colours):
    def named(names):
        rows = []
        for name in names:
            if name.lower() not in colours:
                fail(f"{name} is missing from rgb.txt")
            rows.append((colours[name.lower()], name))
        return rows

    ramp = [((g, g, g), f"grey {g}") for g in GREY_RAMP]
    return BASIC + named(NAMES_BEFORE_GREYS) + ramp + named(NAMES_AFTER_GREYS)


def check(rows):
    names = NAMES_BEFORE_GREYS + NAMES_AFTER_GREYS
    # 387 named colours and the 8 ramp rows make the 395 rows after the basic ones.
    if len(rows) != 411 or len(names) != 387:
        fail(f"{len(rows)} rows and {len(names)} names instead of 411 and 387")
    if names != sorted(names, key=str.lower):
        fail("the names are not in case-insensitive order")
    if rows[37 - 1][1] != "blue2" or rows[151 - 1][1] != "green2":
        fail("rows 37 and 151 must be blue2 and green2")
    if [r[0][0] for r in rows[142:150]] != GREY_RAMP:
        fail("rows 143-150 must be the grey ramp")
    seen = {}
    for number, (value, name) in enumerate(rows[16:], start=17):
        if value in seen:
            fail(f"row {number} {name} repeats row {seen[value]}")
        seen[value] = number
    basic = {value for value, _ in BASIC}
    for number, (value, name) in enumerate(rows[16:], start=17):
        if not 143 <= number <= 150 and value in basic:
            fail(f"row {number} {name} repeats a basic colour")


def render(rows):
    lines = [
        "// Generated by scripts/gen_colour_table.py from X11's rgb.txt; do not edit.",
        "// The built-in rows of the colour table: the basic colours, the named X11",
        "// colours in the order of their names, and the kit's own grey ramp in rows",
        "// 143 to 150 where the X11 greys would stand.",
        '#include "graphics/context/colour_table.h"',
        "",
        "namespace graphics {",
        "",
        "namespace {",
        "",
        "constexpr std::array<ColorRow, kBuiltInColorCount> kBuiltInRows{{",
    ]
    for number, ((r, g, b), name) in enumerate(rows, start=1):
        lines.append(f"    {{{r}, {g}, {b}}}, // {number} {name}")
    lines += [
        "}};",
        "",
        "} // namespace",
        "",
        "const std::array<ColorRow, kBuiltInColorCount>& builtInColors()",
        "{",
        "    return kBuiltInRows;",
        "}",
        "",
        "} // namespace graphics",
        "",
    ]
    return "\n".join(lines)


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/X11/rgb.txt"
    rows = build_rows(read_rgb_txt(source))
    check(rows)
    OUTPUT.write_text(render(rows), encoding="ascii")
    print(f"wrote {OUTPUT.relative_to(ROOT)}: {len(rows)} rows")


if __name__ == "__main__":
    main()
