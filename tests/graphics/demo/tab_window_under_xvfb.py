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

import os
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


class Failure(Exception):
    pass


class Program:
    """The demo program and the lines it has logged so far."""

    def __init__(self, path):
        self.process = subprocess.Popen([path, "run"], stdout=subprocess.PIPE, text=True)
        self.lines = []
        self.lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            with self.lock:
                self.lines.append(line.strip())

    def mark(self):
        with self.lock:
            return len(self.lines)

    def since(self, mark):
        with self.lock:
            return list(self.lines[mark:])

    def wait_for(self, what, since=0, limit=20.0):
        end = time.monotonic() + limit
        while time.monotonic() < end:
            for line in self.since(since):
                if line == what or line.startswith(what + " "):
                    return line
            if self.process.poll() is not None:
                raise Failure("the program ended while waiting for " + repr(what))
            time.sleep(0.02)
        raise Failure("timed out waiting for " + repr(what))


def expect(condition, what):
    if not condition:
        raise Failure(what)
    print("ok:", what)


def click(screen, x, y):
    xtest.fake_input(screen, X.MotionNotify, x=x, y=y)
    xtest.fake_input(screen, X.ButtonPress, 1)
    xtest.fake_input(screen, X.ButtonRelease, 1)
    screen.sync()


def place(screen, window_id):
    """x, y (in its parent), width, height and whether it is mapped."""
    window = screen.create_resource_object("window", window_id)
    geometry = window.get_geometry()
    mapped = window.get_attributes().map_state == X.IsViewable
    return geometry.x, geometry.y, geometry.width, geometry.height, mapped


def root_origin(screen, window_id):
    window = screen.create_resource_object("window", window_id)
    origin = window.translate_coords(screen.screen().root, 0, 0)
    return -origin.x, -origin.y


def expect_data_page_fitted(screen, ids):
    sx, sy, sw, sh, _ = place(screen, ids["surface"])
    dx, dy, dw, dh, mapped = place(screen, ids["data"])
    print("surface %dx%d, data page at %d,%d %dx%d" % (sw, sh, dx, dy, dw, dh))
    expect(mapped, "the data page is shown")
    expect((dx, dy) == (-1, 0), "the data page lies one pixel left of the display area")
    expect((dw, dh) == (sw, sh - 1), "the data page is as wide as the display area and one pixel less high")
    return sw, sh


def run(path):
    screen = display.Display()
    program = Program(path)
    try:
        ready = program.wait_for("ready")
        ids = {key: int(value) for key, value in (part.split("=") for part in ready.split()[1:])}
        tabs = {}
        for number in range(3):
            _, index, x, y = program.wait_for("tab %d" % number).split()
            tabs[int(index)] = (int(x), int(y))
        left, top = root_origin(screen, ids["top"])
        expect(place(screen, ids["coded"])[4], "the kit page shows first")
        expect(not place(screen, ids["data"])[4], "the data page is hidden at first")

        mark = program.mark()
        click(screen, left + tabs[1][0], top + tabs[1][1])
        program.wait_for("tabselect DATA", mark)
        program.wait_for("data exitsizemove", mark)
        expect(not place(screen, ids["coded"])[4], "the kit page is hidden after the click")
        width, height = expect_data_page_fitted(screen, ids)
        program.wait_for("paint DATA", mark)

        # The frame drag: the top-level window resized step by step, as a
        # window manager does; the layer ends it after a quiet period.
        time.sleep(0.5)
        top_window = screen.create_resource_object("window", ids["top"])
        geometry = top_window.get_geometry()
        mark = program.mark()
        for step in range(1, 7):
            top_window.configure(width=geometry.width + 12 * step, height=geometry.height + 8 * step)
            screen.sync()
            time.sleep(0.04)
        program.wait_for("exitsizemove", mark)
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
        click(screen, left + tabs[0][0], top + tabs[0][1])
        program.wait_for("tabselect CODED", mark)
        expect(place(screen, ids["coded"])[4] and not place(screen, ids["data"])[4],
               "the kit page shows again after its tab is clicked")

        protocols = screen.intern_atom("WM_PROTOCOLS")
        delete = screen.intern_atom("WM_DELETE_WINDOW")
        top_window.send_event(protocol.event.ClientMessage(
            window=top_window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0])))
        screen.sync()
        status = program.process.wait(timeout=20)
        expect(status == 0, "the program ends with status 0 after the close")
    finally:
        if program.process.poll() is None:
            program.process.kill()
        print("\n".join(program.since(0)[-60:]))


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    try:
        run(sys.argv[1])
    except Failure as failure:
        print("FAILED:", failure)
        return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
