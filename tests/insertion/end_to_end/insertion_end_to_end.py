#!/usr/bin/python3
"""Drives the built program on an X server (Xvfb) through an insertion, as a user does it.

With a fresh settings folder (the menu bar showing its titles): the data window's buttons
choose the NTv2 input, a shapefile the helper wrote and an output file, each path typed into
Qt's file dialog; the run writes the
output with validity areas in the accuracy values. Then the shift-values button, a new output
(the question before it is replaced answered with Return) and a second run. Each output must
equal the file the geodetic library writes directly for the same inputs (the helper's), and
hold NaN cells, and GDAL must read it with those cells invalid in the bands the run chose
(accuracy: bands 3 and 4; shift: bands 1 and 2) and the other two bands whole. Each run opens the two result views, which are pictured into the output folder.
After the first run they are closed as a window manager closes them; after the second,
Actions > "Save windows as pictures" saves every listed window (the shell and both views) into a
folder typed into Qt's folder dialog, once as GIF and once as BMP: each file must be named after
its window's picture stem, be read by giftopnm or bmptopnm, and have the size of the window's X
window in the frame the program draws; the BMP of the window left on top must hold what the
screen shows of it. No message follows a save. The views and the shell are then closed as a
window manager closes them.

Usage: insertion_end_to_end.py PROGRAM HELPER NTV2 REFERENCE.png OUTPUT_FOLDER
Exit status 0 passed, 1 failed, 77 skipped (no python3-xlib; failed under CI).
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "shell"))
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
# The window-output dialog: its caption, its width and the height of its template in dialog
# units, the centre of its "Output" button in dialog units from the left and from the bottom.
OUTPUT_DIALOG = "Print or save windows"
DIALOG_UNITS = (235, 17)
OUTPUT_BUTTON = (197, 9.5)
# The rows' layout in pixels, and the room the saving mode adds above the buttons for n rows.
ROW_STEP, ROW_HEIGHT, FORMAT_GAP, SAVE_ROOM_BELOW_ROWS = 19, 18, 5, 42
# The windows the dialog lists, by caption, and the stems of their picture files.
PICTURE_STEMS = {shell.CAPTION: "tsq_MainWin", "Grid areas": "pvx_Areas", "Validity areas": "pvx_PolyAreas"}
# A saved picture is the whole window: the X window (the client area) in the frame the program
# draws around it as a window manager would, a sizing border of 4 pixels and a caption of 23.
BORDER, CAPTION_HEIGHT = 4, 23
# The height of a view's bar of buttons at its foot.
VIEW_BUTTON_BAR = 30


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


def picture_result_views(screen, out_folder, number):
    """Waits for both views the run opens and pictures the screen with them; gives the views."""
    views = [shell.wait_for("the view \"%s\" to open" % caption, lambda c=caption: screen.window_named(c))
             for caption in VIEWS]
    time.sleep(1.0)  # the validity view paints its cells while it processes events
    picture_screen(screen, os.path.join(out_folder, "views_after_run%d.png" % number))
    return views


def close_result_views(screen, views):
    for view in views:
        screen.close_as_window_manager(view)
    shell.wait_for("the views to close", lambda: not any(screen.window_named(c) for c in VIEWS))


def picture_screen(screen, path):
    width, height = screen.root.get_geometry().width, screen.root.get_geometry().height
    shell.write_png(path, width, height, screen.picture(0, 0, width, height))


def read_ppm(data):
    """Width, height and rows of RGB bytes of a netpbm colour picture (P6, 8 bits a channel)."""
    if not data.startswith(b"P6"):
        raise shell.Failure("not a netpbm colour picture: %r" % data[:2])
    fields, position = [], 2
    while len(fields) < 3:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position)
            continue
        start = position
        while not data[position:position + 1].isspace():
            position += 1
        fields.append(int(data[start:position]))
    width, height, most = fields
    if most != 255:
        raise shell.Failure("a netpbm picture of %d levels" % (most + 1))
    position += 1  # the one white-space character before the pixels
    return width, height, [data[position + row * width * 3:position + (row + 1) * width * 3]
                           for row in range(height)]


def decoded(path):
    """The picture as giftopnm or bmptopnm read it: width, height and rows of RGB bytes."""
    tool = "giftopnm" if path.endswith(".gif") else "bmptopnm"
    run = subprocess.run([tool, path], capture_output=True)
    if run.returncode != 0:
        raise shell.Failure("%s cannot read %s: %s" % (tool, os.path.basename(path),
                                                         run.stderr.decode(errors="replace").strip()))
    return read_ppm(run.stdout)


def open_save_windows_dialog(screen, run):
    """Actions (Alt+A), then its fourth entry, "Save windows as pictures"."""
    def opened():
        known = screen.viewable_windows()
        screen.focus(run.shell)
        screen.key("a", "Alt_L")
        popup = shell.wait_for("the Actions menu", lambda: screen.new_window(known), limit=2.0)
        for _ in range(3):
            screen.key("Down")
        screen.key("Return")
        end = time.monotonic() + 2.0
        while time.monotonic() < end:
            dialog = screen.window_named(OUTPUT_DIALOG)
            if dialog:
                return dialog
            time.sleep(0.05)
        if popup.id in {w.id for w in screen.viewable_windows()}:
            screen.key("Escape")
        return None
    return shell.wait_for("the dialog \"%s\"" % OUTPUT_DIALOG, opened)


def save_windows(screen, run, folder, extension, out_folder):
    """Saves every window the dialog lists into `folder` as `extension` pictures: the rows and
    the format marked with the mouse (the marked dialog pictured into `out_folder`), the folder
    typed into the folder dialog."""
    known = screen.viewable_windows()
    dialog = open_save_windows_dialog(screen, run)
    time.sleep(0.5)  # the dialog takes clicks once it has laid out its controls
    left, top, width, height = screen.geometry(dialog)
    rows = len(PICTURE_STEMS)
    # Dialog units: the template's width is the window's; its height is what the rows left.
    unit_x = width / DIALOG_UNITS[0]
    unit_y = (height - rows * ROW_STEP - SAVE_ROOM_BELOW_ROWS) / DIALOG_UNITS[1]
    for row in range(rows):
        click(screen, left + 15, top + row * ROW_STEP + 1 + ROW_HEIGHT // 2)
    format_row = 0 if extension == "gif" else 1
    click(screen, left + 15, top + rows * ROW_STEP + 1 + FORMAT_GAP + format_row * ROW_STEP + ROW_HEIGHT // 2)
    time.sleep(0.2)
    picture_screen(screen, os.path.join(out_folder, "dialog_%s.png" % extension))
    with_dialog = screen.viewable_windows()
    click(screen, left + int(OUTPUT_BUTTON[0] * unit_x), top + height - int(OUTPUT_BUTTON[1] * unit_y))
    chooser = shell.wait_for("the folder dialog", lambda: screen.new_window(with_dialog))
    time.sleep(0.5)  # the dialog takes keys once it is active and has laid out its view
    screen.focus(chooser)
    type_text(screen, folder)

    def closed():
        # Return may first only close the completer's list of folders.
        screen.key("Return")
        end = time.monotonic() + 1.0
        while time.monotonic() < end:
            if chooser.id not in {w.id for w in screen.viewable_windows()}:
                return True
            time.sleep(0.05)
        return False
    shell.wait_for("the folder dialog to close", closed, limit=5.0)
    files = [os.path.join(folder, stem + "." + extension) for stem in PICTURE_STEMS.values()]
    shell.wait_for("the %s pictures to be saved" % extension.upper(),
                   lambda: all(os.path.exists(f) for f in files) and
                   dialog.id not in {w.id for w in screen.viewable_windows()})
    time.sleep(1.0)  # a message would show by now
    message = screen.new_window(known)
    shell.expect(message is None, "a window followed the save: %r" % (message and message.get_wm_name(),))
    for path in files:
        shutil.copy(path, out_folder)
    for caption, stem in PICTURE_STEMS.items():
        window = screen.window_named(caption)
        shell.expect(window is not None, "the window \"%s\" went" % caption)
        width, height, rows = decoded(os.path.join(folder, stem + "." + extension))
        x, y, inner_width, inner_height = screen.geometry(window)
        expected = (inner_width + 2 * BORDER, inner_height + 2 * BORDER + CAPTION_HEIGHT)
        shell.expect((width, height) == expected, "%s.%s is %dx%d, its framed window %dx%d"
                     % ((stem, extension, width, height) + expected))
        if extension == "bmp" and caption == list(PICTURE_STEMS)[-1]:
            # The last window saved stays on top: its BMP picture, inside the frame, is what the
            # screen shows (the GIF's colours are the halftone table's). Not the bar of buttons
            # at its foot: a button's focus frame comes when the view is active again.
            top, compared = BORDER + CAPTION_HEIGHT, inner_height - VIEW_BUTTON_BAR
            inside = [row[BORDER * 3:(BORDER + inner_width) * 3] for row in rows[top:top + compared]]
            shown = screen.picture(x, y, inner_width, compared)
            differing = sum(1 for got, want in zip(inside, shown)
                            for px in range(inner_width) if got[px * 3:px * 3 + 3] != want[px * 3:px * 3 + 3])
            shell.expect(differing == 0, "%d pixels of %s.bmp differ from the screen" % (differing, stem))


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
            shell.expect_menu_titles(screen, run.shell, reference)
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
                views = picture_result_views(screen, out_folder, number)
                if number == 2:
                    folder = os.path.join(files, "pictures")
                    os.makedirs(folder)
                    for extension in ("gif", "bmp"):
                        save_windows(screen, run, folder, extension, out_folder)
                    stems = {name.rsplit(".", 1)[0] for name in os.listdir(folder)}
                    shell.expect(stems == set(PICTURE_STEMS.values()), "the pictures saved: %r" % sorted(stems))
                close_result_views(screen, views)
            run.close_with_question()
        except (shell.Failure, subprocess.CalledProcessError) as failure:
            picture_screen(screen, os.path.join(out_folder, "failure_screen.png"))
            print("FAILED: %s (the program's output is in %s)" % (failure, log.name))
            return 1
    print("two insertions through the data window wrote what the library writes directly;"
          " the windows were saved as GIF and BMP pictures")
    return 0


if __name__ == "__main__":
    sys.exit(main())
