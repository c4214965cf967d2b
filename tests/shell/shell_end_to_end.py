#!/usr/bin/python3
"""Drives the built program on an X server (Xvfb) as a user would.

First run, with a fresh settings folder: the menu bar shows its titles and the
Program menu its hint in the status bar, texts of the language files (not the
"-" that stands for a missing one); the shell shows the data window over
its canvas (the screenshot above the status bar must equal the headless
reference picture),
the keyboard opens Program > Language, German is chosen in the language
dialog, and the shell is closed as a window manager closes it (the question
before the end answered with Return). The program must end with status 0 and
have written every [Config] key, the language "ger" among them.

Second run, after colours were stored in the settings: the shell opens where
it was, and closing it keeps the language, the placement and the colours.

Usage: shell_end_to_end.py PROGRAM REFERENCE.png OUTPUT_FOLDER
Exit status 0 passed, 1 failed, 77 skipped (no python3-xlib; failed under CI).
"""

import os
import struct
import subprocess
import sys
import tempfile
import time
import zlib

try:
    from Xlib import X, XK, display, protocol
    from Xlib.ext import xtest
except ImportError:
    print("python3-xlib is missing")
    sys.exit(1 if os.environ.get("CI") in ("true", "1") else 77)

CAPTION = "Tessaric 7.01"
STATUS_BAR_HEIGHT = 20  # a menu bar's height
# The menu bar's titles: Program, Actions, Window, Help, Web. A title's letters lie closer
# together than TITLE_GAP pixels, two titles farther apart; the narrowest title ("Web") is
# wider than NARROWEST_TITLE pixels, the "-" that stands for a text missing from the language
# files is not.
MENU_TITLES = 5
TITLE_GAP = 8
NARROWEST_TITLE = 15
# The Program menu's hint in the status bar is a long sentence; "-" is a few pixels.
SHORTEST_HINT = 100
# A pixel of text: black, or dark where the text is smoothed.
INK = 120
CONFIG_KEYS = ["Farben", "Gradient", "GradDir", "Ansicht", "Sprache", "Tooltip", "Begruessung",
               "EndeNachfrage", "PfadNtv2", "PfadShape", "PfadPoly", "PfadAusgabe", "PfadProto",
               "PfadBmp", "PolyTypGen"]
# Five colours of three-digit components, as the colours dialog stores them.
CHOSEN_COLOURS = "200100050" * 5


class Failure(Exception):
    pass


def wait_for(what, condition, limit=30.0):
    """Polls `condition` until it gives something true; fails after `limit` seconds."""
    end = time.monotonic() + limit
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    raise Failure("timed out waiting for " + what)


# --- PNG, enough for the pictures here (8-bit RGB or RGBA, not interlaced) ---

def write_png(path, width, height, rgb_rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\x00" + row for row in rgb_rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def read_png(path):
    """Width, height and rows of RGB bytes."""
    with open(path, "rb") as source:
        data = source.read()
    position, idat = 8, b""
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour_type not in (2, 6):
                raise Failure("unexpected PNG format in " + path)
        elif kind == b"IDAT":
            idat += body
        position += 12 + length
    channels = 3 if colour_type == 2 else 4
    stride = width * channels
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
                line[i] = (line[i] + predictor) & 0xFF
        previous = line
        rows.append(bytes(line) if channels == 3 else
                    bytes(b for x in range(width) for b in line[x * 4:x * 4 + 3]))
    return width, height, rows


# --- The X server ---

class Screen:
    def __init__(self):
        self.display = display.Display()
        self.root = self.display.screen().root
        self.protocols = self.display.intern_atom("WM_PROTOCOLS")
        self.delete_window = self.display.intern_atom("WM_DELETE_WINDOW")

    def viewable_windows(self):
        found = []
        for window in self.root.query_tree().children:
            try:
                if window.get_attributes().map_state == X.IsViewable:
                    found.append(window)
            except Exception:  # gone meanwhile
                pass
        return found

    def window_named(self, name):
        for window in self.viewable_windows():
            try:
                if window.get_wm_name() == name:
                    return window
            except Exception:
                pass
        return None

    def new_window(self, known):
        ids = {w.id for w in known}
        for window in self.viewable_windows():
            if window.id not in ids:
                return window
        return None

    def geometry(self, window):
        g = window.get_geometry()
        origin = window.translate_coords(self.root, 0, 0)
        return (-origin.x, -origin.y, g.width, g.height)

    def focus(self, window):
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.display.sync()

    def key(self, name, modifier=None):
        code = self.display.keysym_to_keycode(XK.string_to_keysym(name))
        held = self.display.keysym_to_keycode(XK.string_to_keysym(modifier)) if modifier else None
        if held:
            xtest.fake_input(self.display, X.KeyPress, held)
        xtest.fake_input(self.display, X.KeyPress, code)
        xtest.fake_input(self.display, X.KeyRelease, code)
        if held:
            xtest.fake_input(self.display, X.KeyRelease, held)
        self.display.sync()

    def close_as_window_manager(self, window):
        event = protocol.event.ClientMessage(window=window, client_type=self.protocols,
                                             data=(32, [self.delete_window, X.CurrentTime, 0, 0, 0]))
        window.send_event(event)
        self.display.sync()

    def picture(self, x, y, width, height):
        image = self.root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
        data = image.data
        rows = []
        for row in range(height):
            line = data[row * width * 4:(row + 1) * width * 4]
            rows.append(bytes(b for px in range(width) for b in (line[4 * px + 2], line[4 * px + 1], line[4 * px])))
        return rows


# --- One run of the program ---

class Run:
    def __init__(self, screen, program, appdata, log):
        self.screen = screen
        environment = dict(os.environ, APPDATA=appdata)
        self.process = subprocess.Popen([program], env=environment, stdout=log, stderr=log)
        self.shell = wait_for("the shell", lambda: self.screen.window_named(CAPTION))

    def open_program_menu(self):
        """Alt+P until the Program popup opens: the shell refuses input during its start-up pause."""
        def opened():
            known = self.screen.viewable_windows()
            self.screen.focus(self.shell)
            self.screen.key("p", "Alt_L")
            end = time.monotonic() + 0.5
            while time.monotonic() < end:
                popup = self.screen.new_window(known)
                if popup:
                    return popup
                time.sleep(0.05)
            self.screen.key("Escape")
            return None
        return wait_for("the Program menu", opened, limit=20.0)

    def leave_menu(self, popup):
        """Escape closes the popup and leaves its header selected in the bar; Escape again leaves the bar."""
        self.screen.key("Escape")
        wait_for("the menu to close", lambda: popup.id not in {w.id for w in self.screen.viewable_windows()})
        self.screen.key("Escape")

    def close_with_question(self):
        known = self.screen.viewable_windows()
        self.screen.close_as_window_manager(self.shell)
        question = wait_for("the question before the end", lambda: self.screen.new_window(known))
        self.screen.focus(question)
        self.screen.key("Return")
        try:
            status = self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failure("the program did not end after the close")
        if status != 0:
            raise Failure("the program ended with status %d" % status)


def settings(appdata):
    """The [Config] keys and values of tessaric.ini, in the file's order."""
    keys, section = [], None
    with open(os.path.join(appdata, "tessaric", "tessaric.ini"), encoding="utf-8") as source:
        for line in source:
            line = line.strip()
            if line.startswith("["):
                section = line
            elif section == "[Config]" and "=" in line:
                key, value = line.split("=", 1)
                keys.append((key, value))
    return keys


def expect(condition, message):
    if not condition:
        raise Failure(message)


def canvas_place(screen, shell, reference):
    """Where the shell's canvas above the status bar (the reference picture's size) lies on the
    screen: at the bottom of the window, on the status bar, under the menu bar."""
    ref_width, ref_height, _ = read_png(reference)
    x, y, width, height = screen.geometry(shell)
    return x + (width - ref_width), y + height - STATUS_BAR_HEIGHT - ref_height, ref_width, ref_height


def status_text_shown(screen, shell, reference):
    """Whether the status bar's message area shows a text: a row through it is not all one colour."""
    left, top, width, height = canvas_place(screen, shell, reference)
    row = screen.picture(left + 5, top + height + STATUS_BAR_HEIGHT // 2, width // 2, 1)[0]
    return len({row[i:i + 3] for i in range(0, len(row), 3)}) > 1


def ink_spans(rows, gap):
    """The columns of the picture's rows that hold text, as (first, last) runs: columns with
    ink closer than `gap` make one run."""
    width = len(rows[0]) // 3
    inked = [x for x in range(width) if any(max(row[3 * x:3 * x + 3]) < INK for row in rows)]
    spans = []
    for x in inked:
        if spans and x - spans[-1][1] < gap:
            spans[-1][1] = x
        else:
            spans.append([x, x])
    return [tuple(span) for span in spans]


def menu_title_spans(screen, shell, reference):
    """The runs of text in the menu bar, the strip between the window's top and the canvas."""
    x, y, width, _ = screen.geometry(shell)
    _, top, _, _ = canvas_place(screen, shell, reference)
    return ink_spans(screen.picture(x, y, width, top - y), TITLE_GAP)


def expect_menu_titles(screen, shell, reference):
    """The menu bar shows its titles from the language files, not "-" for each."""
    seen = []

    def titles_shown():
        seen[:] = menu_title_spans(screen, shell, reference)
        return len(seen) == MENU_TITLES and all(last - first >= NARROWEST_TITLE for first, last in seen)
    try:
        wait_for("the menu titles", titles_shown, limit=5.0)
    except Failure:
        raise Failure("the menu bar does not show its %d titles (are the language files in ProgData?);"
                      " the runs of text in it: %r"
                      % (MENU_TITLES, seen))


def status_text_width(screen, shell, reference):
    """How wide the text in the status bar's message area is, in pixels (0 without one): the rows
    around the bar's middle, where status_text_shown looks."""
    left, top, width, height = canvas_place(screen, shell, reference)
    rows = screen.picture(left + 5, top + height + STATUS_BAR_HEIGHT // 2 - 4, width // 2, 8)
    spans = ink_spans(rows, width)
    return spans[0][1] - spans[0][0] + 1 if spans else 0


def compare_with_reference(screen, shell, reference, out_folder):
    """The shell's canvas above the status bar against the headless picture of the data window."""
    _, _, ref_rows = read_png(reference)
    left, top, ref_width, ref_height = canvas_place(screen, shell, reference)
    shot_rows = screen.picture(left, top, ref_width, ref_height)
    write_png(os.path.join(out_folder, "shell_data_window_screenshot.png"), ref_width, ref_height, shot_rows)
    differing = sum(1 for row in range(ref_height)
                    for px in range(ref_width)
                    if shot_rows[row][3 * px:3 * px + 3] != ref_rows[row][3 * px:3 * px + 3])
    expect(differing == 0, "%d pixels of the data window differ from the reference" % differing)
    # Facts of the screen around it: the menu bar's light row above the canvas,
    # the status bar's light strip at its bottom.
    above = screen.picture(left + ref_width // 2, top - 5, 1, 1)[0]
    expect(min(above) > 200, "no light menu bar above the canvas: %r" % (above,))
    bar = screen.picture(left + 5, top + ref_height + STATUS_BAR_HEIGHT - 5, 1, 1)[0]
    expect(min(bar) > 180, "no status bar at the bottom of the canvas: %r" % (bar,))


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    program, reference, out_folder = sys.argv[1:]
    os.makedirs(out_folder, exist_ok=True)
    screen = Screen()
    with tempfile.TemporaryDirectory() as appdata, \
            open(os.path.join(out_folder, "program_output.txt"), "w") as log:
        try:
            first = Run(screen, program, appdata, log)
            expect_menu_titles(screen, first.shell, reference)
            popup = first.open_program_menu()
            wait_for("the menu's hint in the status bar",
                     lambda: status_text_shown(screen, first.shell, reference), limit=5.0)
            hint = status_text_width(screen, first.shell, reference)
            expect(hint >= SHORTEST_HINT, "the menu's hint in the status bar is %d pixels wide" % hint)
            first.leave_menu(popup)
            # The menu's hint showed in the status bar while the menu was open, and went with it.
            wait_for("the menu's hint to leave the status bar",
                     lambda: not status_text_shown(screen, first.shell, reference), limit=5.0)
            placement = screen.geometry(first.shell)
            compare_with_reference(screen, first.shell, reference, out_folder)

            # Program > Language (its letter L), then German, the row below English (and the last).
            popup = first.open_program_menu()
            known = screen.viewable_windows()
            screen.key("l")
            dialog = wait_for("the language dialog", lambda: screen.window_named("Language"))

            def chose_german():
                # The dialog may take the keys only once it is active; Down stays on the last row.
                screen.focus(dialog)
                screen.key("Down")
                screen.key("Return")
                end = time.monotonic() + 1.0
                while time.monotonic() < end:
                    if dialog.id not in {w.id for w in screen.viewable_windows()}:
                        return True
                    time.sleep(0.05)
                return False
            wait_for("German to be chosen in the language dialog", chose_german, limit=15.0)
            first.close_with_question()

            stored = settings(appdata)
            expect([key for key, _ in stored] == CONFIG_KEYS, "the [Config] keys: %r" % (stored,))
            values = dict(stored)
            expect(values["Sprache"] == "ger", "the language stored is %r" % values["Sprache"])
            expect(values["Farben"] == "", "the default colours are stored as %r" % values["Farben"])

            # Colours as the colours dialog stores them, then the second run.
            ini = os.path.join(appdata, "tessaric", "tessaric.ini")
            with open(ini, encoding="utf-8", newline="") as source:
                lines = source.read().splitlines(keepends=True)
            with open(ini, "w", encoding="utf-8", newline="") as out:
                out.writelines("Farben=" + CHOSEN_COLOURS + line[len("Farben="):]
                               if line.rstrip("\r\n") == "Farben=" else line for line in lines)

            second = Run(screen, program, appdata, log)
            popup = second.open_program_menu()
            second.leave_menu(popup)
            expect(screen.geometry(second.shell) == placement,
                   "the shell opened at %r, not at %r" % (screen.geometry(second.shell), placement))
            second.close_with_question()

            again = dict(settings(appdata))
            expect(again["Sprache"] == "ger", "the language became %r" % again["Sprache"])
            expect(again["Ansicht"] == values["Ansicht"], "the placement became %r" % again["Ansicht"])
            expect(again["Farben"] == CHOSEN_COLOURS, "the colours became %r" % again["Farben"])
        except Failure as failure:
            width, height = screen.root.get_geometry().width, screen.root.get_geometry().height
            write_png(os.path.join(out_folder, "failure_screen.png"), width, height,
                      screen.picture(0, 0, width, height))
            print("FAILED: %s (the program's output is in %s)" % (failure, log.name))
            return 1
    print("the shell started, switched to German, closed and kept its settings")
    return 0


if __name__ == "__main__":
    sys.exit(main())
