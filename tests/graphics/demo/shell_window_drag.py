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

import os
import re
import subprocess
import sys
import threading
import time

try:
    from Xlib import X, display, protocol
except ImportError:
    print("python3-xlib is missing")
    sys.exit(1 if os.environ.get("CI") in ("true", "1") else 77)

CAPTION = "Kit shell drag"
STEPS = 6


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


class Lines:
    """The program's stdout, line by line, as it comes."""

    def __init__(self, stream):
        self.lines = []
        self.changed = threading.Condition()
        threading.Thread(target=self._read, args=(stream,), daemon=True).start()

    def _read(self, stream):
        for line in stream:
            with self.changed:
                self.lines.append(line.rstrip("\n"))
                self.changed.notify_all()

    def wait_for(self, wanted, after=0, limit=30.0):
        """The index of the first line `wanted` at or after `after`."""
        end = time.monotonic() + limit
        with self.changed:
            while True:
                for index in range(after, len(self.lines)):
                    if self.lines[index] == wanted:
                        return index
                left = end - time.monotonic()
                if left <= 0:
                    raise Failure("timed out waiting for %r; the program said %r" % (wanted, self.lines[after:]))
                self.changed.wait(left)

    def snapshot(self):
        with self.changed:
            return list(self.lines)


def window_named(root, name, limit=30.0):
    end = time.monotonic() + limit
    while time.monotonic() < end:
        for window in root.query_tree().children:
            try:
                if window.get_attributes().map_state == X.IsViewable and window.get_wm_name() == name:
                    return window
            except Exception:  # gone meanwhile
                pass
        time.sleep(0.05)
    raise Failure("no window named %r" % name)


def close_as_window_manager(screen, window):
    event = protocol.event.ClientMessage(
        window=window, client_type=screen.intern_atom("WM_PROTOCOLS"),
        data=(32, [screen.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
    window.send_event(event)
    screen.sync()


def count(lines, wanted):
    return sum(1 for line in lines if line == wanted)


def check(lines, ready, settled):
    first = next((i for i in range(ready, settled) if lines[i] == "shell WM_SIZING"), None)
    expect(first is not None, "the shell heard of no frame sizing: %r" % lines[ready:settled])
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


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    process = subprocess.Popen([sys.argv[1], "drag"], stdout=subprocess.PIPE, text=True)
    lines = Lines(process.stdout)
    screen = display.Display()
    try:
        ready = lines.wait_for("ready")
        shell = window_named(screen.screen().root, CAPTION)
        geometry = shell.get_geometry()
        for step in range(1, STEPS + 1):
            shell.configure(width=geometry.width + 12 * step, height=geometry.height + 8 * step)
            screen.sync()
            time.sleep(0.03)
        settled = lines.wait_for("settled", after=ready)
        # A paint loop would show in the lines that come meanwhile.
        time.sleep(0.5)
        said = lines.snapshot()
        close_as_window_manager(screen, shell)
        try:
            status = process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            process.kill()
            raise Failure("the program did not end after the close")
        expect(status == 0, "the program ended with status %d" % status)
        check(said, ready, settled)
    except Failure as failure:
        if process.poll() is None:
            process.kill()
        print("FAILED: %s" % failure)
        return 1
    print("the frame was dragged: nothing painted during the drag, one repaint after it, no paint loop")
    return 0


if __name__ == "__main__":
    sys.exit(main())
