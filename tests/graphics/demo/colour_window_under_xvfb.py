#!/usr/bin/python3
"""Drives the colour window (colour_window_under_xvfb.cpp) on an X server
(Xvfb) with XTest, as a user would.

A click on colour 17, found where the layout rules put it, makes 17 current:
the X window's WM_NAME names it, the window repaints only its box, and the
box shows colour 17. Then the frame is dragged (the window's size configured
several times in a row, as a window manager does): nothing is painted during
the drag, the window repaints once at its end, and no paint follows after
that. Closing the window as a window manager does ends the program with 0.

Usage: colour_window_under_xvfb.py PROGRAM FACTS_SCRIPT_DIR
Exit status 0 passed, 1 failed, 77 skipped (no python3-xlib; failed under CI).
"""

import sys

import xvfb_driver
from xvfb_driver import Program, Screen, expect, starts, wait_for

CAPTION = "Color Window - Current color number is "
COLOURS = 411


def drive(program_path, facts_dir):
    sys.path.insert(0, facts_dir)
    from colour_grid_facts import layout

    screen = Screen()
    with Program([program_path]) as program:
        ready = program.until("the line 'ready'", starts("ready"))[-1].split()
        width, height, left, top = (int(v) for v in ready[1:5])
        window = wait_for("the colour window", lambda: screen.window_named(CAPTION, prefix=True))
        expect(window.get_wm_name() == CAPTION + "16", "caption at start: %r" % window.get_wm_name())

        # A real click in the middle of colour 17.
        cells, _ = layout(COLOURS, width, height)
        x, cell_top, w, h = cells[16]
        cx, cy = x + w // 2, cell_top - h // 2
        screen.click(left + cx, top + height - 1 - cy)
        after_click = program.until("the line 'box'", starts("box"))
        expect([l for l in after_click if l.startswith("paint")] == ["paint box"],
               "the click repainted more than the box: %s" % after_click)
        expect("colour 17" in after_click, "no COLORCHANGED(17): %s" % after_click)
        _, shown, wanted = after_click[-1].split()
        expect(shown == wanted, "the box shows %s, colour 17 is %s" % (shown, wanted))
        wait_for("the caption naming 17", lambda: window.get_wm_name() == CAPTION + "17")
        print("click: caption %r, box %s" % (window.get_wm_name(), shown))

        # A frame drag: sizes in a row, faster than the quiet period that ends it.
        screen.drag_frame(window, 8, (10, 6), 0.03)
        during = program.until("the line 'exitsizemove'", starts("exitsizemove"))
        expect("sizing" in during, "no WM_SIZING during the drag: %s" % during)
        expect(not any(l.startswith("paint") for l in during[during.index("sizing"):]),
               "painted during the drag: %s" % during)
        settled = program.quiet(2.0)
        paints = [l for l in settled if l.startswith("paint")]
        new_size = "paint full %d %d" % (width + 80, height + 48)
        expect(paints == [new_size], "after the drag, not one full repaint of the new size: %s" % settled)
        print("drag: %s, then %s" % (during[during.index("sizing"):], settled))

        # Closed as a window manager closes it.
        screen.close(window)
        status = program.exit_status(20)
        expect(status == 0, "the program ended with status %d" % status)


if __name__ == "__main__":
    sys.exit(xvfb_driver.main(drive, __doc__, 2))
