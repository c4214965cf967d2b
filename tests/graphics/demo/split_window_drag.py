#!/usr/bin/python3
"""Drags the kit split window's splitter and frame on an X server (Xvfb), as a user would.

The program (split_window_under_xvfb) shows two kit panes side by side and tells on stdout
what happens (see its source). The X server is asked for the panes' geometry, never the
program: at first the panes share the window's width with the 4-pixel splitter between them;
the splitter dragged 120 pixels to the right with the mouse (XTest) widens the left pane by
exactly that and narrows the right one, the panes repaint only after the release, for their
new sizes; then the window's frame is dragged wider and higher (configured several times in a
row, as a window manager does): the panes repaint nothing until the drag ends, then fill the
new size with the left pane keeping its share, and paint once. Every WM_PAINT stops once
everything has painted (no paint loop). Closed as a window manager closes it, the program ends
with 0.

Usage: split_window_drag.py PROGRAM
Exit status 0 passed, 1 failed, 77 skipped (no python3-xlib; failed under CI).
"""

import sys
import time

import xvfb_driver
from xvfb_driver import Program, Screen, equals, expect, starts, wait_for

SPLITTER = 4
DRAG = 120


def expect_panes_fill(screen, panes, top, left_width=None):
    """The panes side by side over the whole client area, the splitter between them."""
    _, _, width, height = screen.geometry(top)
    one = screen.geometry(panes[0])
    two = screen.geometry(panes[1])
    expect(one[:2] == (0, 0), "pane 1 lies at %s" % (one[:2],))
    expect(two[0] == one[2] + SPLITTER and two[1] == 0, "pane 2 lies at %s after pane 1 %s" % (two[:2], one))
    expect(two[0] + two[2] == width, "pane 2 ends at %d in a window %d wide" % (two[0] + two[2], width))
    expect(one[3] == height and two[3] == height, "panes %d and %d high in a window %d high"
           % (one[3], two[3], height))
    if left_width is not None:
        expect(one[2] == left_width, "pane 1 is %d wide, not %d" % (one[2], left_width))
    return one, two, width, height


def paints_between(lines):
    return [line for line in lines if line.startswith("paint pane")]


def drive(path):
    screen = Screen()
    with Program([path]) as program:
        drive_program(screen, program)


def drive_program(screen, program):
    program.wait_line("the program to be ready", equals("ready"))
    lines = program.since(0)
    first = [line for line in lines if line.startswith("picture ")]
    expect(first and first[0].startswith("picture ok"), "the first picture: %s" % first)
    ids = {}
    for line in lines:
        if " window 0x" in line:
            name, xid = line.rsplit(" window ", 1)
            ids[name] = int(xid, 16)
    panes = [screen.window(ids["pane 1"]), screen.window(ids["pane 2"])]
    splitter = screen.window(ids["splitter"])
    top = screen.window(ids["top"])
    # The native windows are made at "ready": give the server a moment to map them.
    wait_for("the panes on the server", lambda: screen.geometry(panes[1])[2] > 0)

    one, two, width, height = expect_panes_fill(screen, panes, top)
    expect(abs(one[2] - two[2]) <= 1, "the panes start equal: %d and %d" % (one[2], two[2]))
    expect(screen.geometry(splitter) == (one[2], 0, SPLITTER, height),
           "the splitter lies at %s" % (screen.geometry(splitter),))

    def expect_repainted(since, when, left, width, height):
        """From `since` on both panes repaint for their new sizes, pane 1 `left` wide, as the server has them."""
        right = width - left - SPLITTER
        program.wait_line("pane 1's repaint", equals("paint pane 1 %dx%d" % (left, height)), since)
        program.wait_line("pane 2's repaint", equals("paint pane 2 %dx%d" % (right, height)), since)
        _, verdict = program.wait_line("the picture after " + when, starts("picture "), since)
        expect(verdict == "picture ok pane 1 %dx%d" % (left, height), verdict)
        expect_panes_fill(screen, panes, top, left)

    # The splitter dragged with the mouse.
    mark = program.mark()
    sx, sy = screen.on_root(splitter)
    screen.drag((sx + 1, sy + height // 2), (sx + 1 + DRAG, sy + height // 2))
    moved, _ = program.wait_line("GWM_SPLITTERMOVED", equals("splitter-moved"), mark)
    expect(not paints_between(program.since(mark)[:moved - mark]), "a pane painted during the splitter's drag")
    left = one[2] + DRAG
    expect_repainted(moved, "the release", left, width, height)

    # The frame dragged wider and higher.
    mark = program.mark()
    share = left / (width - SPLITTER)
    new_width, new_height = width + 100, height + 50
    screen.drag_frame(top, 5, (20, 10), 0.04)
    ended, _ = program.wait_line("the end of the frame drag", equals("exitsizemove"), mark)
    during = program.since(mark)[:ended - mark]
    expect("sizing" in during, "no WM_SIZING during the frame drag: %s" % during[:20])
    expect(not paints_between(during), "a pane painted during the frame drag: %s" % paints_between(during))
    # The line after the drag's end may still be on its way.
    program.wait_line("a line after the end of the frame drag", lambda line: True, ended + 1)
    after = program.since(ended)
    expect(after[:2] == ["exitsizemove", "size 0"], "after the drag: %s" % after[:5])
    left = int(share * (new_width - SPLITTER) + 0.5)
    expect_repainted(ended, "the frame drag", left, new_width, new_height)
    expect(len(paints_between(program.since(ended))) == 2,
           "the panes painted more than once each: %s" % paints_between(program.since(ended)))

    # Nothing keeps asking for paints.
    time.sleep(0.5)
    settled = program.mark()
    time.sleep(1.0)
    late = [line for line in program.since(settled) if line.startswith("wm_paint")]
    expect(not late, "paint messages go on after everything painted: %s" % late[:10])

    screen.close(top)
    status = program.exit_status(20)
    expect(status == 0, "the program ended with status %d" % status)
    print("passed: %d lines of the program" % program.mark())


if __name__ == "__main__":
    sys.exit(xvfb_driver.main(drive, __doc__, 1))
