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

import os
import queue
import subprocess
import sys
import threading
import time

try:
    from Xlib import X, display, protocol
    from Xlib.ext import xtest
except ImportError:
    print("python3-xlib is missing")
    sys.exit(1 if os.environ.get("CI") in ("true", "1") else 77)

CAPTION = "Color Window - Current color number is "
COLOURS = 411


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


class Program:
    """The demo, its stdout lines collected as they come."""

    def __init__(self, path):
        self.process = subprocess.Popen([path], stdout=subprocess.PIPE, text=True)
        self.lines = queue.Queue()
        self.seen = []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.strip())

    def next_line(self, limit=20.0):
        try:
            line = self.lines.get(timeout=limit)
        except queue.Empty:
            raise Failure("no line from the program; so far: %s" % self.seen)
        self.seen.append(line)
        return line

    def until(self, prefix, limit=20.0):
        """The lines up to and with the first one that starts with `prefix`."""
        got = []
        end = time.monotonic() + limit
        while time.monotonic() < end:
            got.append(self.next_line(end - time.monotonic()))
            if got[-1].startswith(prefix):
                return got
        raise Failure("no line %r; so far: %s" % (prefix, self.seen))

    def quiet(self, seconds):
        """The lines that come within `seconds`."""
        got = []
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            try:
                got.append(self.lines.get(timeout=max(0.01, end - time.monotonic())))
            except queue.Empty:
                break
        self.seen.extend(got)
        return got


def window_named(root, prefix):
    for window in root.query_tree().children:
        try:
            name = window.get_wm_name()
            if name and name.startswith(prefix) and window.get_attributes().map_state == X.IsViewable:
                return window
        except Exception:
            pass
    return None


def wait_for(what, condition, limit=20.0):
    end = time.monotonic() + limit
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    raise Failure("timed out waiting for " + what)


def main():
    program_path, facts_dir = sys.argv[1], sys.argv[2]
    sys.path.insert(0, facts_dir)
    from colour_grid_facts import layout

    program = Program(program_path)
    try:
        ready = program.until("ready")[-1].split()
        width, height, left, top = (int(v) for v in ready[1:5])
        screen = display.Display()
        root = screen.screen().root
        window = wait_for("the colour window", lambda: window_named(root, CAPTION))
        expect(window.get_wm_name() == CAPTION + "16", "caption at start: %r" % window.get_wm_name())

        # A real click in the middle of colour 17.
        cells, _ = layout(COLOURS, width, height)
        x, cell_top, w, h = cells[16]
        cx, cy = x + w // 2, cell_top - h // 2
        xtest.fake_input(screen, X.MotionNotify, x=left + cx, y=top + height - 1 - cy)
        xtest.fake_input(screen, X.ButtonPress, 1)
        xtest.fake_input(screen, X.ButtonRelease, 1)
        screen.sync()
        after_click = program.until("box")
        expect([l for l in after_click if l.startswith("paint")] == ["paint box"],
               "the click repainted more than the box: %s" % after_click)
        expect("colour 17" in after_click, "no COLORCHANGED(17): %s" % after_click)
        _, shown, wanted = after_click[-1].split()
        expect(shown == wanted, "the box shows %s, colour 17 is %s" % (shown, wanted))
        wait_for("the caption naming 17", lambda: window.get_wm_name() == CAPTION + "17")
        print("click: caption %r, box %s" % (window.get_wm_name(), shown))

        # A frame drag: sizes in a row, faster than the quiet period that ends it.
        geometry = window.get_geometry()
        for step in range(1, 9):
            window.configure(width=geometry.width + 10 * step, height=geometry.height + 6 * step)
            screen.sync()
            time.sleep(0.03)
        during = program.until("exitsizemove")
        expect("sizing" in during, "no WM_SIZING during the drag: %s" % during)
        expect(not any(l.startswith("paint") for l in during[during.index("sizing"):]),
               "painted during the drag: %s" % during)
        settled = program.quiet(2.0)
        paints = [l for l in settled if l.startswith("paint")]
        new_size = "paint full %d %d" % (width + 80, height + 48)
        expect(paints == [new_size], "after the drag, not one full repaint of the new size: %s" % settled)
        print("drag: %s, then %s" % (during[during.index("sizing"):], settled))

        # Closed as a window manager closes it.
        event = protocol.event.ClientMessage(
            window=window, client_type=screen.intern_atom("WM_PROTOCOLS"),
            data=(32, [screen.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        window.send_event(event)
        screen.sync()
        status = program.process.wait(timeout=20)
        expect(status == 0, "the program ended with status %d" % status)
    except Failure as failure:
        print("FAILED:", failure)
        print("lines:", program.seen)
        program.process.kill()
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
