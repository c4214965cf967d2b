#!/usr/bin/env python3
"""Checks the #include lines of the sources against the project's layering rules.

Every rule is a function that looks at one include and returns why it is not
allowed, or None. Prints each include that breaks a rule as
"file:line -> target: why" and exits with 1 when there is any.

Usage: check_includes.py [checkout]   (default: the checkout this script lies in)
"""

import re
import sys
from dataclasses import dataclass
from pathlib import Path, PurePosixPath
from typing import Callable, Iterator, Optional

SCANNED_FOLDERS = ["src"]
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
INCLUDE_LINE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


@dataclass(frozen=True)
class Include:
    source: PurePosixPath  # the including file, relative to the checkout
    line: int
    target: str  # as written between the quotes or angle brackets
    quoted: bool  # "..." rather than <...>


# --- The window layer (src/platform/win) -----------------------------------

WIN_ROOT = PurePosixPath("src/platform/win")

# Its concerns from low to high. A concern may include itself and the concerns
# before it; sub-folders (gdi/objects, gdi/raster, ...) belong to their concern,
# and GDI_ORDER below orders those of gdi/.
# Printing lies right above GDI, which is all it needs, so that the print
# dialog (dialogs/) can make printer DCs. Metafiles lie above it: their DCs
# keep display lists as a printer's do, and the player draws through GDI. The
# serial port comes after menus: its watch posts messages and shows a box.
WIN_CONCERNS = [
    "core",
    "system",
    "gdi",
    "print",
    "metafile",
    "resources",
    "window",
    "message",
    "paint",
    "controls",
    "dialogs",
    "menus",
    "serial",
    "shell",
    "help",
]
# The tests' helpers may include anything; production code never includes them.
WIN_TEST = "test"
# Files at the top of win/ (the composition root and the umbrella headers) may
# include anything; no file in a folder includes them.
WIN_TOP = ""


def win_concern(path: PurePosixPath) -> Optional[str]:
    """The concern of a file below src/platform/win (WIN_TOP for the top), or None outside it."""
    try:
        inside = path.relative_to(WIN_ROOT)
    except ValueError:
        return None
    return inside.parts[0] if len(inside.parts) > 1 else WIN_TOP


def win_target(include: Include) -> Optional[PurePosixPath]:
    """The file of the window layer that a quoted include names, or None."""
    if not include.quoted:
        return None
    if include.target.startswith("win/"):
        return WIN_ROOT.parent / include.target
    beside = include.source.parent / include.target
    return beside if win_concern(beside) is not None else None


def win_concern_order(include: Include) -> Optional[str]:
    source = win_concern(include.source)
    target_path = win_target(include)
    if source is None or target_path is None:
        return None
    target = win_concern(target_path)
    if source in (WIN_TOP, WIN_TEST) or target == source:
        return None
    if target == WIN_TOP:
        return f"{source}/ may not include the top of win/ (the composition root and umbrellas)"
    if target == WIN_TEST:
        return f"{source}/ is production code and may not include test/"
    if source not in WIN_CONCERNS:
        return f"{source}/ has no place in the order of concerns"
    if target not in WIN_CONCERNS:
        return f"{target}/ has no place in the order of concerns"
    if WIN_CONCERNS.index(target) > WIN_CONCERNS.index(source):
        return f"{source}/ may not include {target}/, which lies above it"
    return None


# --- The layers of src/ -----------------------------------------------------

SRC_ROOT = PurePosixPath("src")

# The top folders of src/ from the bottom up, as their libraries link (see
# src/*/CMakeLists.txt). A folder includes its own headers and those of the
# floors below it; the folders of one floor do not include each other. The
# geodetic library writes its files through the POSIX helpers and uses nothing
# else of ours. The picture writers lie below the graphics kit, whose saving
# objects use them; the frame is the program's base, the shell the top
# library, main() its user.
LAYERS: list[tuple[str, ...]] = [
    ("platform/posix",),
    ("sondrik", "platform/win", "platform/rt"),
    ("platform/gui",),
    ("pictures",),
    ("graphics",),
    ("frame",),
    ("dialogs",),
    ("views",),
    ("insertion",),
    ("shell",),
    ("main.cpp",),
]
# How an include names each layer: the folder its library exports (or, for
# sondrik, its one public header). Other includes (a folder's own neighbours,
# resources, system headers) are no concern of the layers.
LAYER_OF_SPELLING = {
    "sondrik.h": "sondrik",
    "posix": "platform/posix",
    "win": "platform/win",
    "rt": "platform/rt",
    "gui": "platform/gui",
    "pictures": "pictures",
    "graphics": "graphics",
    "frame": "frame",
    "dialogs": "dialogs",
    "views": "views",
    "insertion": "insertion",
    "shell": "shell",
}


def floor_of(floors: list[tuple[str, ...]], folder: str) -> Optional[int]:
    return next((number for number, floor in enumerate(floors) if folder in floor), None)


def source_layer(path: PurePosixPath) -> Optional[str]:
    """The layer of a file below src/ ("" when it has none), or None outside src/."""
    try:
        inside = path.relative_to(SRC_ROOT).as_posix()
    except ValueError:
        return None
    for floor in LAYERS:
        for layer in floor:
            if inside == layer or inside.startswith(layer + "/"):
                return layer
    return ""


def layer_order(include: Include) -> Optional[str]:
    """No file includes a header of a layer above its own or beside it."""
    source = source_layer(include.source)
    if source is None or not include.quoted:
        return None
    target = LAYER_OF_SPELLING.get(PurePosixPath(include.target).parts[0])
    if source == "":
        top = include.source.relative_to(SRC_ROOT).parts[0]
        return f"src/{top} has no place in the order of layers"
    if target is None or target == source:
        return None
    below, above = floor_of(LAYERS, target), floor_of(LAYERS, source)
    if below == above:
        return f"{source}/ may not include {target}/, which lies beside it"
    if below > above:
        return f"{source}/ may not include {target}/, which lies above it"
    return None


# --- Sub-folders of a library in an order ------------------------------------


@dataclass(frozen=True)
class FolderOrder:
    root: PurePosixPath  # the library's folder
    spelled: str  # how includes name the root, as "gui/"
    floors: list[tuple[str, ...]]  # its sub-folders from the bottom up
    # Whether the folders of one floor include each other.
    floor_shared: bool
    why: str  # what the rule keeps, for its message

    def folder(self, path: PurePosixPath) -> Optional[str]:
        """The sub-folder of a file below the root ("" at its top), or None outside it."""
        try:
            inside = path.relative_to(self.root)
        except ValueError:
            return None
        return inside.parts[0] if len(inside.parts) > 1 else ""

    def check(self, include: Include) -> Optional[str]:
        source = self.folder(include.source)
        if source is None or not include.quoted or not include.target.startswith(self.spelled):
            return None
        target = self.folder(self.root / include.target[len(self.spelled) :])
        if target == source:
            return None
        for folder in (source, target):
            if floor_of(self.floors, folder) is None:
                return f"{self.spelled}{folder} has no place in the order of {self.spelled}'s folders"
        below, above = floor_of(self.floors, target), floor_of(self.floors, source)
        if below == above and self.floor_shared:
            return None
        if below >= above:
            where = "beside" if below == above else "above"
            return f"{self.spelled}{source}/ may not include {self.spelled}{target}/, which lies {where} it ({self.why})"
        return None


# The GUI class library: the drawing tools, then the printer, then the window
# with all that a window holds (its controls' base and the status bar, slider,
# menu and help display it knows by type), then the controls it does not know,
# then the dialogs, then the files and devices (the log file, the serial
# port), which no window knows.
GUI_ORDER = FolderOrder(
    root=PurePosixPath("src/platform/gui"),
    spelled="gui/",
    floors=[("drawing",), ("printing",), ("windows",), ("controls",), ("dialogs",), ("io",)],
    floor_shared=False,
    why="gui's folders include only those before them",
)

# The window layer's GDI: its objects, the DCs' state, the raster painter and
# the text include each other (a DC's state holds the data of the objects
# selected into it, objects are made and selected through the state, the
# painter and the text draw with both); the drawing calls lie on top of them.
GDI_ORDER = FolderOrder(
    root=WIN_ROOT / "gdi",
    spelled="win/gdi/",
    floors=[("objects", "state", "raster", "text"), ("drawing",)],
    floor_shared=True,
    why="nothing in GDI below its drawing calls includes them",
)


# The graphics kit's library (its four folders include each other) and, on top
# of it, the charts, a library of their own that only the charts' users link.
KIT_ORDER = FolderOrder(
    root=PurePosixPath("src/graphics"),
    spelled="graphics/",
    floors=[("context", "objects", "shapefile", "windows"), ("charts",)],
    floor_shared=True,
    why="the kit's library lies below the charts",
)


def gui_folder_order(include: Include) -> Optional[str]:
    return GUI_ORDER.check(include)


def kit_folder_order(include: Include) -> Optional[str]:
    return KIT_ORDER.check(include)


def charts_draw_through_the_context(include: Include) -> Optional[str]:
    """The charts draw only through the drawing context, never through the
    window layer's calls."""
    if not include.source.is_relative_to(SRC_ROOT / "graphics/charts"):
        return None
    if not include.quoted or not include.target.startswith("win/"):
        return None
    return "graphics/charts/ draws through the drawing context, never through win/"


def gdi_folder_order(include: Include) -> Optional[str]:
    return GDI_ORDER.check(include)


# --- Qt and the layers above the window layer --------------------------------


def qt_outside_window_layer(include: Include) -> Optional[str]:
    """Only the window layer and the program's main() include Qt; every other
    layer reaches Qt through the window layer's own calls."""
    if not re.match(r"Q[A-Za-z]", PurePosixPath(include.target).parts[0]):
        return None
    if win_concern(include.source) is not None or include.source == PurePosixPath("src/main.cpp"):
        return None
    return "only src/platform/win and src/main.cpp may include Qt"


def win_test_outside_tests(include: Include) -> Optional[str]:
    """The window layer's test helpers are their own library that only tests
    link; no source outside win/ names them."""
    if win_concern(include.source) is not None or not include.target.startswith("win/test/"):
        return None
    return "win/test/ belongs to the tests"


def climbs_out(include: Include) -> Optional[str]:
    """An include path with ".." would step around the include folders that
    each library exports."""
    if ".." not in PurePosixPath(include.target).parts:
        return None
    return 'includes name headers from an include folder, never with ".."'


RULES: list[Callable[[Include], Optional[str]]] = [
    layer_order,
    win_concern_order,
    gdi_folder_order,
    gui_folder_order,
    kit_folder_order,
    charts_draw_through_the_context,
    qt_outside_window_layer,
    win_test_outside_tests,
    climbs_out,
]


# --- Scanning ----------------------------------------------------------------


def includes_of(checkout: Path) -> Iterator[Include]:
    for folder in SCANNED_FOLDERS:
        for file in sorted((checkout / folder).rglob("*")):
            if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
                continue
            source = PurePosixPath(file.relative_to(checkout).as_posix())
            text = file.read_text(encoding="utf-8", errors="replace")
            for number, line in enumerate(text.splitlines(), start=1):
                match = INCLUDE_LINE.match(line)
                if match:
                    yield Include(source, number, match.group(2), match.group(1) == '"')


def main(arguments: list[str]) -> int:
    checkout = Path(arguments[0]) if arguments else Path(__file__).resolve().parent.parent
    broken = 0
    for include in includes_of(checkout):
        for rule in RULES:
            why = rule(include)
            if why:
                print(f"{include.source}:{include.line} -> {include.target}: {why}")
                broken += 1
    if broken:
        print(f"{broken} include(s) break the layering rules", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
