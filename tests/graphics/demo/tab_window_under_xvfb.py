#!/usr/bin/python3
"""Drives the kit's tab window (tab_window_under_xvfb.cpp) on an X server (Xvfb).

The user clicks the data page's tab: the tab window hears the selection, the
data page hears the end of a size or move, and the X server has the page
one pixel left of the page surface (the display area), as wide as it and
one pixel less high, mapped, and the kit page unmapped. Then the frame is
dragged as a window manager drags it (the top-level window configured to a
new size several times in a row): the data page does not paint during the
drag and paints once after its end, the tab window's paint messages stop
(no endless paint loop), and the page fits the new display area. A click on
the kit page's tab shows it again; the window manager's close ends the
program with status 0.

Usage: tab_window_under_xvfb.py PROGRAM
Exit status 0 passed, 1 failed, 77 skipped (no python3-xlib; failed under CI).
"""

import sys
import time

import xvfb_driver
from xvfb_driver import Program, Screen, first_word


def expect(condition, what):
    xvfb_driver.expect(condition, what)
    print("ok:", what)


def wait_line(program, what, mark=0):
    """The first line from `mark` on that is `what` or goes on from it with a space."""
    return program.wait_line(repr(what), first_word(what), mark)[1]


def place(screen, window_id):
    """x, y (in its parent), width, height and whether it is mapped."""
    window = screen.window(window_id)
    return screen.geometry(window) + (screen.mapped(window),)


def expect_data_page_fitted(screen, ids):
    sx, sy, sw, sh, _ = place(screen, ids["surface"])
    dx, dy, dw, dh, mapped = place(screen, ids["data"])
    print("surface %dx%d, data page at %d,%d %dx%d" % (sw, sh, dx, dy, dw, dh))
    expect(mapped, "the data page is shown")
    expect((dx, dy) == (-1, 0), "the data page lies one pixel left of the display area")
    expect((dw, dh) == (sw, sh - 1), "the data page is as wide as the display area and one pixel less high")
    return sw, sh


def drive(path):
    screen = Screen()
    with Program([path, "run"]) as program:
        ready = wait_line(program, "ready")
        ids = {key: int(value) for key, value in (part.split("=") for part in ready.split()[1:])}
        tabs = {}
        for number in range(3):
            _, index, x, y = wait_line(program, "tab %d" % number).split()
            tabs[int(index)] = (int(x), int(y))
        top_window = screen.window(ids["top"])
        left, top = screen.on_root(top_window)
        expect(place(screen, ids["coded"])[4], "the kit page shows first")
        expect(not place(screen, ids["data"])[4], "the data page is hidden at first")

        mark = program.mark()
        screen.click(left + tabs[1][0], top + tabs[1][1])
        wait_line(program, "tabselect DATA", mark)
        wait_line(program, "data exitsizemove", mark)
        expect(not place(screen, ids["coded"])[4], "the kit page is hidden after the click")
        width, height = expect_data_page_fitted(screen, ids)
        wait_line(program, "paint DATA", mark)

        # The frame drag: the top-level window resized step by step, as a
        # window manager does; the layer ends it after a quiet period.
        time.sleep(0.5)
        mark = program.mark()
        screen.drag_frame(top_window, 6, (12, 8), 0.04)
        wait_line(program, "exitsizemove", mark)
        during = program.since(mark)
        end = during.index("exitsizemove")
        during = during[:end]
        expect("sizing" in during, "the drag came as WM_SIZING")
        expect(not any(line.startswith("paint DATA") for line in during), "the data page does not paint during the drag")
        paints_during = sum(1 for line in during if line == "tabwindow paint")
        expect(paints_during < 40, "the tab window got %d paint messages during the drag, not endlessly many"
               % paints_during)
        time.sleep(1.0)
        after = program.since(mark)[end:]
        repaints = [line for line in after if line.startswith("paint DATA")]
        expect(len(repaints) == 1, "the data page paints once after the drag (%d)" % len(repaints))
        quiet_mark = program.mark()
        time.sleep(0.6)
        expect(not any(line == "tabwindow paint" for line in program.since(quiet_mark)),
               "no paint message comes after the drag ended")
        new_width, new_height = expect_data_page_fitted(screen, ids)
        expect((new_width, new_height) == (width + 72, height + 48), "the display area follows the new frame")
        expect(repaints[0] == "paint DATA %d %d" % (new_width, new_height - 1),
               "the data page painted at its fitted size")

        mark = program.mark()
        screen.click(left + tabs[0][0], top + tabs[0][1])
        wait_line(program, "tabselect CODED", mark)
        expect(place(screen, ids["coded"])[4] and not place(screen, ids["data"])[4],
               "the kit page shows again after its tab is clicked")

        screen.close(top_window)
        status = program.exit_status(20)
        expect(status == 0, "the program ends with status 0 after the close")
        print("\n".join(program.since(0)[-60:]))
    print("passed")


if __name__ == "__main__":
    sys.exit(xvfb_driver.main(drive, __doc__, 1))
