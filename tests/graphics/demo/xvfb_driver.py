"""What the Xvfb drivers beside it share: the program under test with the lines it
writes on stdout, and the X server worked as a user (XTest) and a window manager
work it.

Importing it ends the driver with 77 (skipped) when python3-xlib is missing; under
CI with 1, so that a missing package cannot pass for a skip.
"""

import os
import subprocess
import sys
import threading
import time

try:
    from Xlib import X, display, error, protocol
    from Xlib.ext import xtest
except ImportError:
    print("python3-xlib is missing")
    sys.exit(1 if os.environ.get("CI") in ("true", "1") else 77)


class Failure(Exception):
    """A check of the driver did not hold."""


def expect(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, condition, limit=20.0):
    """The first true result of `condition`, asked again and again for `limit` seconds."""
    end = time.monotonic() + limit
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() >= end:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.02)


def equals(text):
    return lambda line: line == text


def starts(prefix):
    return lambda line: line.startswith(prefix)


def first_word(word):
    """Lines whose first word is `word` (the programs put one space between words)."""
    return lambda line: line == word or line.startswith(word + " ")


class Program:
    """The program under test and every line of its stdout so far, read as it comes.

    The lines stay in one list, so a driver can wait for a line from any mark on, or
    read on from its cursor the lines up to the one it wants. Used in a with block, it
    shows the program's last lines when a check failed and kills the program if it
    still runs, so that no program outlives its driver.
    """

    def __init__(self, arguments):
        self.process = subprocess.Popen(arguments, stdout=subprocess.PIPE, text=True)
        self.lines = []
        self.ended = False
        self.cursor = 0
        self.changed = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()

    def __enter__(self):
        return self

    def __exit__(self, kind, value, traceback):
        if kind is not None:
            print("the program's last lines:")
            print("\n".join(self.since(0)[-60:]))
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        return False

    def _read(self):
        for line in self.process.stdout:
            with self.changed:
                self.lines.append(line.rstrip("\r\n"))
                self.changed.notify_all()
        with self.changed:
            self.ended = True
            self.changed.notify_all()

    def mark(self):
        """Where the next line will stand."""
        with self.changed:
            return len(self.lines)

    def since(self, mark):
        with self.changed:
            return self.lines[mark:]

    def wait_line(self, what, predicate, mark=0, limit=20.0):
        """The index of the first line from `mark` on that satisfies `predicate`, and the line."""
        end = time.monotonic() + limit
        with self.changed:
            index = mark
            while True:
                while index < len(self.lines):
                    if predicate(self.lines[index]):
                        return index, self.lines[index]
                    index += 1
                # Once stdout has ended no line can come any more.
                if self.ended:
                    raise Failure("the program ended while waiting for %s; it said %r" % (what, self.lines[mark:]))
                left = end - time.monotonic()
                if left <= 0:
                    raise Failure("timed out waiting for %s; the program said %r" % (what, self.lines[mark:]))
                self.changed.wait(left)

    def until(self, what, predicate, limit=20.0):
        """The lines from the cursor up to and with the first that satisfies `predicate`.

        The cursor moves on past them.
        """
        index, _ = self.wait_line(what, predicate, self.cursor, limit)
        got = self.since(self.cursor)[: index + 1 - self.cursor]
        self.cursor = index + 1
        return got

    def quiet(self, seconds):
        """The lines from the cursor on that have come when `seconds` have passed; the cursor moves past them."""
        time.sleep(seconds)
        got = self.since(self.cursor)
        self.cursor += len(got)
        return got

    def exit_status(self, limit=20.0, message="the program did not end after the close"):
        """The program's exit status; a failure when it has not ended within `limit` seconds."""
        try:
            return self.process.wait(timeout=limit)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failure(message)


class Screen:
    """The X server, worked as a user works it (XTest) and as a window manager does."""

    def __init__(self):
        self.display = display.Display()
        self.root = self.display.screen().root

    def window(self, xid):
        return self.display.create_resource_object("window", xid)

    def window_named(self, name, prefix=False):
        """The viewable top-level window whose WM_NAME is `name` (or begins with it), or None."""
        for window in self.root.query_tree().children:
            try:
                title = window.get_wm_name()
                named = title and (title.startswith(name) if prefix else title == name)
                if named and window.get_attributes().map_state == X.IsViewable:
                    return window
            except error.XError:  # gone meanwhile
                pass
        return None

    def geometry(self, window):
        """Place in the parent and size, as the server has them."""
        g = window.get_geometry()
        return (g.x, g.y, g.width, g.height)

    def mapped(self, window):
        return window.get_attributes().map_state == X.IsViewable

    def on_root(self, window):
        """The window's origin on the root window."""
        origin = window.translate_coords(self.root, 0, 0)
        return (-origin.x, -origin.y)

    def move(self, x, y):
        xtest.fake_input(self.display, X.MotionNotify, x=int(x), y=int(y))
        self.display.sync()

    def press(self, x, y):
        self.move(x, y)
        xtest.fake_input(self.display, X.ButtonPress, 1)
        self.display.sync()

    def release(self):
        xtest.fake_input(self.display, X.ButtonRelease, 1)
        self.display.sync()

    def click(self, x, y):
        self.press(x, y)
        time.sleep(0.05)
        self.release()

    def drag(self, start, end, steps=12):
        """Presses the button at `start` and moves to `end` in `steps` steps before the release."""
        (x, y), (to_x, to_y) = start, end
        self.move(x, y)
        time.sleep(0.1)
        self.press(x, y)
        time.sleep(0.05)
        for step in range(1, steps + 1):
            self.move(x + (to_x - x) * step // steps, y + (to_y - y) * step // steps)
            time.sleep(0.03)
        self.release()

    def drag_frame(self, window, steps, grow, pause):
        """Drags the window's frame as a window manager does without one on the server.

        The window is configured `steps` times in a row, each time `grow` (width, height)
        larger, `pause` seconds apart.
        """
        geometry = window.get_geometry()
        for step in range(1, steps + 1):
            window.configure(width=geometry.width + grow[0] * step, height=geometry.height + grow[1] * step)
            self.display.sync()
            time.sleep(pause)

    def close(self, window):
        """Asks the window to close as a window manager does (WM_DELETE_WINDOW)."""
        protocols = self.display.intern_atom("WM_PROTOCOLS")
        delete = self.display.intern_atom("WM_DELETE_WINDOW")
        window.send_event(protocol.event.ClientMessage(window=window, client_type=protocols,
                                                       data=(32, [delete, X.CurrentTime, 0, 0, 0])))
        self.display.sync()

    def pixel(self, x, y):
        """The root window's pixel at x, y as red, green, blue."""
        data = self.root.get_image(int(x), int(y), 1, 1, X.ZPixmap, 0xFFFFFFFF).data
        return data[2], data[1], data[0]


def main(drive, usage, arguments):
    """Runs `drive` with the command line's `arguments` arguments; the driver's exit status.

    0 when every check held, 1 when one failed, 2 (with the usage) on a wrong command line.
    """
    if len(sys.argv) != arguments + 1:
        print(usage)
        return 2
    try:
        drive(*sys.argv[1:])
    except Failure as failure:
        print("FAILED: %s" % failure)
        return 1
    return 0
