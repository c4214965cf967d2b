#!/usr/bin/python3
"""Drags the frame of the kit's shell window on an X server (Xvfb) as a user does.

The program (shell_window_under_xvfb.cpp, scenario "drag") shows a shell with one
maximised and one normal kit document and tells on stdout every message of a drag and
every repaint. Without a window manager the frame is dragged as one would drag it:
the window is configured to a new size several times in a row; the window layer makes
WM_SIZING of each new size and WM_EXITSIZEMOVE after its quiet period.

What must follow: while the frame is dragged nothing paints, only the maximised
document hears of the drag, and each paint message of the MDI client is answered
(validated) at once; after the drag the shell and the maximised document paint once
each, the normal one not at all, the client copies once, the maximised document shows
its picture at its new size, and no paint message comes any more (no paint loop).
The shell is then closed as a window manager closes it; the program must end with 0.

Usage: shell_window_drag.py PROGRAM
Exit status 0 passed, 1 failed, 77 skipped (no python3-xlib; failed under CI).
"""

import re
import sys
import time

import xvfb_driver
from xvfb_driver import Program, Screen, equals, expect, wait_for

CAPTION = "Kit shell drag"
STEPS = 6


def count(lines, wanted):
    return sum(1 for line in lines if line == wanted)


def check(lines, ready, settled):
    first = next((i for i in range(ready, settled) if lines[i] == "shell WM_SIZING"), None)
    expect(first is not None, "the shell heard of no frame sizing: %r" % lines[ready:settled])
    expect("shell WM_EXITSIZEMOVE" in lines[first:], "the shell heard of no end of the drag: %r" % lines[first:])
    end = lines.index("shell WM_EXITSIZEMOVE", first)
    during, after, later = lines[first:end], lines[end:settled], lines[settled + 1:]
    print("during the drag: %r" % during)
    print("after it: %r" % after)

    expect(not [line for line in during if line.startswith("PAINT")],
           "something painted during the drag: %r" % during)
    sizings = count(during, "shell WM_SIZING")
    expect(count(during, "max WM_SIZING") == sizings,
           "the maximised document heard of %d of the shell's %d sizings"
           % (count(during, "max WM_SIZING"), sizings))
    expect(not [line for line in lines[ready:] if line.startswith("normal ")],
           "the normal document heard of the drag")
    # Each paint message of the client is answered at once: at most one a new size.
    expect(count(during, "WM_PAINT client") <= sizings + 1,
           "%d paint messages of the client during %d sizings" % (count(during, "WM_PAINT client"), sizings))

    expect(count(after, "max WM_EXITSIZEMOVE") == 1, "the maximised document did not hear of the drag's end")
    expect(count(after, "PAINT shell") == 1, "the shell painted %d times after the drag" % count(after, "PAINT shell"))
    expect(count(after, "PAINT max") == 1,
           "the maximised document painted %d times after the drag" % count(after, "PAINT max"))
    expect(count(after, "PAINT normal") == 0, "the normal document painted after the drag")
    expect(count(after, "WM_PAINT client") == 1,
           "the client had %d paint messages after the drag" % count(after, "WM_PAINT client"))
    facts = [line for line in after if line.startswith("max shows ")]
    expect(len(facts) == 1 and re.fullmatch(r"max shows \d+x\d+ with 0 wrong cells", facts[0]),
           "the maximised document's picture: %r" % facts)
    expect(not [line for line in later if "PAINT" in line], "paints kept coming after the drag: %r" % later)


def drive(path):
    screen = Screen()
    with Program([path, "drag"]) as program:
        ready, _ = program.wait_line(repr("ready"), equals("ready"), limit=30.0)
        shell = wait_for("a window named %r" % CAPTION, lambda: screen.window_named(CAPTION), limit=30.0)
        screen.drag_frame(shell, STEPS, (12, 8), 0.03)
        settled, _ = program.wait_line(repr("settled"), equals("settled"), ready, limit=30.0)
        # A paint loop would show in the lines that come meanwhile.
        time.sleep(0.5)
        said = program.since(0)
        screen.close(shell)
        status = program.exit_status(20)
        expect(status == 0, "the program ended with status %d" % status)
        check(said, ready, settled)
    print("the frame was dragged: nothing painted during the drag, one repaint after it, no paint loop")


if __name__ == "__main__":
    sys.exit(xvfb_driver.main(drive, __doc__, 1))
