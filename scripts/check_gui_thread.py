#!/usr/bin/env python3
"""Checks that every entry point of the window layer checks the thread first.

An entry point is a function with a Win32 name (a capital first letter)
defined in namespace win, outside detail and anonymous namespaces, in a .cpp
file below src/platform/win (but test/). Its body's first statement
must be `if (!detail::checkGuiThread())`, unless it is one of the calls meant for any
thread (THREAD_SAFE). Prints each entry point without the check as
"file:line name" and exits with 1 when there is any.

Usage: check_gui_thread.py [checkout]   (default: the checkout this script lies in)
"""

import re
import sys
from dataclasses import dataclass
from pathlib import Path, PurePosixPath
from typing import Iterator

WIN_ROOT = PurePosixPath("src/platform/win")
TEST_FOLDER = "test"
GUARD = "if (!detail::checkGuiThread())"

# Calls meant for any thread: they touch neither Qt nor the GUI thread's state,
# or reach the GUI thread themselves. Whole files by their path below win/,
# single functions by name.
THREAD_SAFE_FILES = {
    "core/last_error.cpp",
    "system/code_pages.cpp",
    "system/profile.cpp",
    "system/system_info.cpp",
    "system/user_language.cpp",
    # The serial port is a device, used by its owner's thread and its watch.
    "serial/comm_names.cpp",
    "serial/comm_port.cpp",
}
THREAD_SAFE = {
    "GetSysColor",
    "PostMessageA",
    "PostQuitMessage",
    "SendMessageA",
    "MessageBoxA",
    "CommDlgExtendedError",
    # Another thread sleeps without pumping and reads the real clock.
    "Sleep",
    "GetTickCount",
}

NAMESPACE_OPEN = re.compile(r"^namespace\s*([\w:]*)\s*\{")
DEFINITION = re.compile(r"^[A-Za-z][\w:<>,\s\*&]*?\b([A-Z]\w*)\(")


@dataclass(frozen=True)
class EntryPoint:
    source: PurePosixPath
    line: int
    name: str
    checked: bool


def entry_points_of(source: PurePosixPath, text: str) -> Iterator[EntryPoint]:
    """The entry points a .cpp file defines, relying on the project's format:
    namespaces open at the start of a line, a definition starts there too and
    its body's brace stands alone on a line."""
    lines = text.splitlines()
    namespaces: list[tuple[str, int]] = []  # name and the depth it opened at
    depth = 0
    pending = None
    for number, line in enumerate(lines, start=1):
        opened = NAMESPACE_OPEN.match(line)
        if opened:
            namespaces.append((opened.group(1) or "<anonymous>", depth))
            depth += 1
            continue
        at_namespace_scope = bool(namespaces) and depth == len(namespaces)
        if at_namespace_scope and namespaces[-1][0] == "win" and not line.rstrip().endswith(";"):
            definition = DEFINITION.match(line)
            if definition and "::" not in line.split("(")[0]:
                pending = (number, definition.group(1))
        if line == "{" and pending:
            statements = (each.strip() for each in lines[number:])
            body = next((each for each in statements if each and not each.startswith("//")), "")
            yield EntryPoint(source, pending[0], pending[1], body == GUARD)
            pending = None
        depth += line.count("{") - line.count("}")
        while namespaces and depth <= namespaces[-1][1]:
            namespaces.pop()


def entry_points(checkout: Path) -> Iterator[EntryPoint]:
    root = checkout / WIN_ROOT
    for file in sorted(root.rglob("*.cpp")):
        inside = file.relative_to(root).as_posix()
        if inside.startswith(TEST_FOLDER + "/") or inside in THREAD_SAFE_FILES:
            continue
        yield from entry_points_of(PurePosixPath(file.relative_to(checkout).as_posix()), file.read_text())


def unchecked(found: list[EntryPoint]) -> list[EntryPoint]:
    return [each for each in found if not each.checked and each.name not in THREAD_SAFE]


def main(arguments: list[str]) -> int:
    checkout = Path(arguments[0]) if arguments else Path(__file__).resolve().parent.parent
    found = list(entry_points(checkout))
    if not found:
        print(f"no entry points found below {WIN_ROOT}: the scan no longer fits the sources", file=sys.stderr)
        return 1
    missing = unchecked(found)
    for each in missing:
        print(f"{each.source}:{each.line} {each.name} does not start with {GUARD}")
    if missing:
        print(f"{len(missing)} entry point(s) of {len(found)} do not check the thread", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
