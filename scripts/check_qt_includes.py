#!/usr/bin/env python3
"""Checks that only the window layer (src/platform/win) and the program's
main() (src/main.cpp) include Qt headers; every other layer reaches Qt through
the window layer's own calls. Tests may include Qt freely.

Usage: check_qt_includes.py [checkout]   (default: this script's checkout)
Prints one line per offending include and exits 1 when there is any.
"""

import re
import sys
from pathlib import Path

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inc"}
QT_INCLUDE = re.compile(r'^\s*#\s*include\s*[<"](Q[^>"]*)[>"]')


def qt_includes_outside_window_layer(root: Path) -> list[str]:
    """Every include of a Qt header in src/ outside src/platform/win and
    src/main.cpp, as "path:line: message"."""
    problems = []
    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        relative = path.relative_to(root).as_posix()
        if relative.startswith("src/platform/win/") or relative == "src/main.cpp":
            continue
        lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
        for number, line in enumerate(lines, start=1):
            match = QT_INCLUDE.match(line)
            if match:
                problems.append(
                    f"{relative}:{number}: includes <{match.group(1)}>; "
                    "only src/platform/win and src/main.cpp may include Qt"
                )
    return problems


RULES = [qt_includes_outside_window_layer]


def main(argv: list[str]) -> int:
    root = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parent.parent
    problems = [problem for rule in RULES for problem in rule(root)]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
