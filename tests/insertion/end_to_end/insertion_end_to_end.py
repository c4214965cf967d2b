#!/usr/bin/python3
"""Drives the built program on an X server (Xvfb) through an insertion, as a user does it.

With a fresh settings folder: the data window's buttons choose the NTv2 input, a shapefile the
helper wrote and an output file, each path typed into Qt's file dialog; the run writes the
output with validity areas in the accuracy values. Then the shift-values button, a new output
(the question before it is replaced answered with Return) and a second run. Each output must
equal the file the geodetic library writes directly for the same inputs (the helper's), and
hold NaN cells, and GDAL must read it with those cells invalid in the bands the run chose
(accuracy: bands 3 and 4; shift: bands 1 and 2) and the other two bands whole. Each run opens the two result views, which are pictured into the output folder
and closed as a window manager closes them. The shell is then closed the same way.

Usage: insertion_end_to_end.py PROGRAM HELPER NTV2 REFERENCE.png OUTPUT_FOLDER
Exit status 0 passed, 1 failed, 77 skipped (no python3-xlib; failed under CI).
"""

import os
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "frame"))
try:
    from Xlib import X, XK
    from Xlib.ext import xtest
except ImportError:
    print("python3-xlib is missing")
    sys.exit(1 if os.environ.get("CI") in ("true", "1") else 77)
import shell_end_to_end as shell  # noqa: E402 (after the path and the check above)

# Button centres in the data window's canvas, as its reference picture shows them.
READ_NTV2 = (77, 39)
READ_SHAPE = (461, 39)
CREATE_OUTPUT = (77, 291)
SHIFT_VALUES = (405, 355)
RUN = (578, 400)
# The cells of the French grid's one sub-grid (156 columns, 111 rows).
FRENCH_GRID_CELLS = 156 * 111
# The captions of the two result views that a successful run opens.
VIEWS = ("Grid areas", "Validity areas")


def click(screen, x, y):
    xtest.fake_input(screen.display, X.MotionNotify, x=x, y=y)
    xtest.fake_input(screen.display, X.ButtonPress, 1)
    xtest.fake_input(screen.display, X.ButtonRelease, 1)
    screen.display.sync()


def type_text(screen, text):
    shift = screen.display.keysym_to_keycode(XK.string_to_keysym("Shift_L"))
    for char in text:
        keysym = ord(char)  # printable ASCII: the keysym is the character's code
        code = screen.display.keysym_to_keycode(keysym)
        if not code:
            raise shell.Failure("no key types %r" % char)
        shifted = screen.display.keycode_to_keysym(code, 0) != keysym
        if shifted:
            xtest.fake_input(screen.display, X.KeyPress, shift)
        xtest.fake_input(screen.display, X.KeyPress, code)
        xtest.fake_input(screen.display, X.KeyRelease, code)
        if shifted:
            xtest.fake_input(screen.display, X.KeyRelease, shift)
    screen.display.sync()


class DataWindow:
    def __init__(self, screen, run, reference):
        self.screen = screen
        self.run = run
        self.left, self.top, _, _ = shell.canvas_place(screen, run.shell, reference)

    def press(self, button):
        self.screen.focus(self.run.shell)
        click(self.screen, self.left + button[0], self.top + button[1])

    def press_until_a_window_opens(self, button, known):
        """The button pressed until a new window shows: a press that comes while the window still
        settles after the last dialog may be lost."""
        def opened():
            self.press(button)
            end = time.monotonic() + 2.0
            while time.monotonic() < end:
                window = self.screen.new_window(known)
                if window:
                    return window
                time.sleep(0.05)
            return None
        return shell.wait_for("a window from the button at %r" % (button,), opened)

    def choose_file(self, button, path, question=False):
        """Presses the button and types the path into the file dialog it opens (after answering
        the question before a loaded file is replaced with Return, Yes)."""
        known = self.screen.viewable_windows()
        opened = self.press_until_a_window_opens(button, known)
        if question:
            box = opened
            self.screen.focus(box)
            self.screen.key("Return")
            shell.wait_for("the question to close",
                           lambda: box.id not in {w.id for w in self.screen.viewable_windows()})
            dialog = shell.wait_for("the file dialog", lambda: self.screen.new_window(known))
        else:
            dialog = opened
        time.sleep(0.5)  # the dialog takes keys once it is active and has laid out its view
        self.screen.focus(dialog)
        type_text(self.screen, path)
        self.screen.key("Return")
        shell.wait_for("the file dialog to close",
                       lambda: dialog.id not in {w.id for w in self.screen.viewable_windows()})


def same_file(path, expected):
    try:
        with open(path, "rb") as got, open(expected, "rb") as want:
            return got.read() == want.read()
    except OSError:
        return False


def nan_cells(path):
    """How many accuracy or shift values of the NTv2 file are NaN (little-endian SECONDS files)."""
    with open(path, "rb") as source:
        data = source.read()
    count = 0
    offset = 11 * 16  # the overview header
    while offset + 16 <= len(data) and data[offset:offset + 8] != b"END     ":
        gs_count = struct.unpack_from("<i", data, offset + 10 * 16 + 8)[0]
        offset += 11 * 16
        for node in range(gs_count):
            for value in struct.unpack_from("<4f", data, offset + node * 16):
                count += value != value
        offset += gs_count * 16
    return count


def gdal_valid_percents(path):
    """STATISTICS_VALID_PERCENT of each band of the file's first sub-grid, as gdalinfo gives it."""
    listed = subprocess.run(["gdalinfo", "-stats", path], capture_output=True, text=True, check=True)
    return [float(line.split("=")[1]) for line in listed.stdout.splitlines()
            if line.strip().startswith("STATISTICS_VALID_PERCENT=")]


def expect_gdal_reads(path, number, nan_count, cells):
    percents = gdal_valid_percents(path)
    shell.expect(len(percents) == 4, "GDAL gave no statistics of four bands for out%d.gsb: %r" % (number, percents))
    marked = (2, 3) if number == 1 else (0, 1)
    invalid_share = 100.0 * (nan_count / 2) / cells
    for band, percent in enumerate(percents):
        want = 100.0 - invalid_share if band in marked else 100.0
        shell.expect(abs(percent - want) < 0.01,
                     "GDAL finds %.3f %% valid cells in band %d of out%d.gsb, not %.3f" % (percent, band + 1, number, want))


def close_result_views(screen, out_folder, number):
    """Waits for both views the run opens, pictures the screen with them, and closes them."""
    views = [shell.wait_for("the view \"%s\" to open" % caption, lambda c=caption: screen.window_named(c))
             for caption in VIEWS]
    time.sleep(1.0)  # the validity view paints its cells while it processes events
    width, height = screen.root.get_geometry().width, screen.root.get_geometry().height
    shell.write_png(os.path.join(out_folder, "views_after_run%d.png" % number), width, height,
                    screen.picture(0, 0, width, height))
    for view in views:
        screen.close_as_window_manager(view)
    shell.wait_for("the views to close", lambda: not any(screen.window_named(c) for c in VIEWS))


def main():
    if len(sys.argv) != 6:
        print(__doc__)
        return 2
    program, helper, grid, reference, out_folder = sys.argv[1:]
    os.makedirs(out_folder, exist_ok=True)
    screen = shell.Screen()
    with tempfile.TemporaryDirectory() as appdata, tempfile.TemporaryDirectory() as files, \
            open(os.path.join(out_folder, "program_output.txt"), "w") as log:
        try:
            subprocess.run([helper, files, grid], check=True)
            shape = os.path.join(files, "areas.shp")
            run = shell.Run(screen, program, appdata, log)
            # The shell takes input once its start-up pause is over.
            run.leave_menu(run.open_program_menu())
            window = DataWindow(screen, run, reference)

            window.choose_file(READ_NTV2, grid)
            window.choose_file(READ_SHAPE, shape)
            for number, button, question in ((1, None, False), (2, SHIFT_VALUES, True)):
                if button:
                    window.press(button)
                output = os.path.join(files, "out%d.gsb" % number)
                window.choose_file(CREATE_OUTPUT, output, question)
                shell.wait_for("the chosen output to be made", lambda: os.path.exists(output))
                window.press(RUN)
                direct = os.path.join(files, "direct%d.gsb" % number)
                shell.wait_for("out%d.gsb to equal the library's direct output" % number,
                               lambda: same_file(output, direct))
                nan_count = nan_cells(output)
                shell.expect(nan_count > 0, "out%d.gsb has no NaN cells" % number)
                expect_gdal_reads(output, number, nan_count, FRENCH_GRID_CELLS)
                close_result_views(screen, out_folder, number)
            run.close_with_question()
        except (shell.Failure, subprocess.CalledProcessError) as failure:
            width, height = screen.root.get_geometry().width, screen.root.get_geometry().height
            shell.write_png(os.path.join(out_folder, "failure_screen.png"), width, height,
                            screen.picture(0, 0, width, height))
            print("FAILED: %s (the program's output is in %s)" % (failure, log.name))
            return 1
    print("two insertions through the data window wrote what the library writes directly")
    return 0


if __name__ == "__main__":
    sys.exit(main())
