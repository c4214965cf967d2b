#!/usr/bin/python3
"""The kit's scroll window on a real X server, worked as a user works it.

Starts kit_scroll_window_demo (its log lines are described in
scroll_window_demo.cpp), then with XTest: drags the horizontal thumb to the
middle, clicks the right arrow, the channel right of the thumb and the
vertical channel above its thumb; after each, the window's log tells the
offsets and the area pixel its canvas shows from the layer's pixels, and the
screen must show that same area pixel. Then the frame is dragged (the window
is configured several times in a row, as a window manager does while the
user drags, and the layer's tracker ends the drag after its quiet period):
the paint messages stay few, the area is never painted again, and once the
drag has ended the window is quiet. Finally it is closed as a window manager
closes it and must end by itself.

Arguments: the demo program, and where it writes the window's picture.
Exit status 0 passed, 1 failed, 77 skipped (no python3-xlib; failed under CI).
"""

import os
import sys

import xvfb_driver
from xvfb_driver import Program, Screen, expect, first_word, wait_for

SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN, SB_THUMBPOSITION, SB_THUMBTRACK, SB_ENDSCROLL = 1, 2, 3, 4, 5, 8


def words_until(demo, first, limit=10.0):
    """The demo's lines, as words, up to and including the first whose first word is `first`."""
    return [line.split() for line in demo.until(repr(first), first_word(first), limit)]


def quiet_words(demo, seconds):
    """Whatever the demo says within the time, as words."""
    return [line.split() for line in demo.quiet(seconds)]


def decoded(rgb):
    """The area pixel a coded colour names: low bytes in red and green, high nibbles in blue."""
    red, green, blue = rgb
    return red | ((blue & 0xF) << 8), green | ((blue >> 4) << 8)


def codes(lines, direction):
    return [int(words[2]) for words in lines if words[:2] == ["scroll", direction]]


def last_view(lines):
    views = [words for words in lines if words and words[0] == "view"]
    expect(views, "no view line in %s" % lines)
    offset_x, offset_y, thumb_h, thumb_v, shown_x, shown_y = (int(w) for w in views[-1][1:7])
    return {"offset": (offset_x, offset_y), "thumbs": (thumb_h, thumb_v), "shown": (shown_x, shown_y)}


def drive(program, picture):
    screen = Screen()
    with Program([program, picture]) as demo:
        work(screen, demo, picture)


def work(screen, demo, picture):
    ready = words_until(demo, "ready")[-1]
    numbers = [int(word) for word in ready[1:]]
    client_x, client_y, canvas_w, canvas_h = numbers[0:4]
    hbar = numbers[4:8]
    vbar = numbers[8:12]
    thumb = numbers[12:16]
    expect((canvas_w, canvas_h) == (400, 300), "the canvas is %dx%d, not 400x300" % (canvas_w, canvas_h))
    view = last_view(words_until(demo, "view"))
    expect(view["offset"] == (0, 0) and view["thumbs"] == (0, 100) and view["shown"] == (0, 0),
           "the window does not start at the area's lower-left part: %s" % view)
    window = wait_for("the demo's window on the screen", lambda: screen.window_named("Kit scroll window"), limit=10.0)

    def screen_shows():
        """The area pixel the screen shows at the canvas's lower-left pixel."""
        return decoded(screen.pixel(client_x, client_y + canvas_h - 1))

    def settled(action, direction, wanted_codes):
        lines = words_until(demo, "view")
        while SB_ENDSCROLL not in codes(lines, direction):
            lines += words_until(demo, "view")
        got = codes(lines, direction)
        expect(all(code in got for code in wanted_codes) and got[-1] == SB_ENDSCROLL,
               "%s sent %s" % (action, got))
        view = last_view(lines)
        expect(view["shown"] == view["offset"],
               "%s: the window shows %s at offset %s" % (action, view["shown"], view["offset"]))
        quiet_words(demo, 0.3)
        expect(screen_shows() == view["offset"],
               "%s: the screen shows %s, the window's offset is %s" % (action, screen_shows(), view["offset"]))
        print("%s: %s" % (action, view))
        return view

    # The horizontal thumb dragged to the middle of its groove.
    groove_left, groove_right = hbar[0] + hbar[3], hbar[0] + hbar[2] - hbar[3]
    start_x, bar_y = thumb[0] + thumb[2] // 2, hbar[1] + hbar[3] // 2
    target_x = groove_left + thumb[2] // 2 + (groove_right - groove_left - thumb[2]) // 2
    screen.drag((start_x, bar_y), (target_x, bar_y), steps=8)
    view = settled("thumb dragged", "h", [SB_THUMBTRACK, SB_THUMBPOSITION])
    expect(abs(view["offset"][0] - 300) <= 12 and abs(view["thumbs"][0] - 50) <= 2,
           "the middle of the groove is not the middle of the area: %s" % view)
    dragged = view

    # The right arrow: one step, 6 pixels of the 600 the area is wider.
    screen.click(hbar[0] + hbar[2] - hbar[3] // 2, bar_y)
    view = settled("right arrow", "h", [SB_LINEDOWN])
    expect(view["thumbs"][0] == dragged["thumbs"][0] + 1, "the arrow moved the thumb to %s" % view)
    expect(view["offset"][0] == int(600 * view["thumbs"][0] / 100 + 0.5),
           "offset %s for thumbs %s" % (view["offset"], view["thumbs"]))
    arrowed = view

    # The channel right of the thumb: a page, a tenth of the range.
    screen.click(groove_right - 4, bar_y)
    view = settled("channel", "h", [SB_PAGEDOWN])
    expect(view["thumbs"][0] == arrowed["thumbs"][0] + 10, "the page moved the thumb to %s" % view)

    # The vertical channel above its thumb, which lies at the bottom.
    screen.click(vbar[0] + vbar[2] // 2, vbar[1] + vbar[2] + 4)
    view = settled("vertical channel", "v", [SB_PAGEUP])
    expect(view["thumbs"][1] == 90 and view["offset"][1] == 50, "a page up shows %s" % view)

    # The frame dragged: the window's size configured several times in a row.
    quiet_words(demo, 0.5)
    screen.drag_frame(window, 6, (20, 10), 0.05)
    during = words_until(demo, "exitsizemove", limit=10.0)
    expect(any(words == ["sizing"] for words in during), "the drag sent no WM_SIZING: %s" % during)
    after = quiet_words(demo, 1.5)
    later = quiet_words(demo, 1.0)
    paints_during = sum(1 for words in during if words == ["paint"])
    paints_after = sum(1 for words in after if words == ["paint"])
    print("frame drag: %d paint messages during the drag, %d after it, %d in the next second"
          % (paints_during, paints_after, sum(1 for words in later if words == ["paint"])))
    expect(paints_during <= 12, "%d paint messages during a drag of 6 steps" % paints_during)
    expect(1 <= paints_after <= 3, "%d paint messages after the drag" % paints_after)
    expect(not any(words == ["paint"] for words in later), "the window keeps painting: %s" % later)
    expect(not any(words and words[0] == "PAINT" for words in during + after + later),
           "the drag painted the area again")
    view = last_view(after)
    expect(view["shown"] == view["offset"],
           "after the drag the window shows %s at %s" % (view["shown"], view["offset"]))

    # Closed as a window manager closes it: the program ends by itself.
    screen.close(window)
    code = demo.exit_status(10, "the demo did not end when its window was closed")
    expect(code == 0, "the demo ended with %d" % code)
    expect(os.path.getsize(picture) > 0, "no picture of the window")
    print("the scroll window works as it must")


if __name__ == "__main__":
    sys.exit(xvfb_driver.main(drive, __doc__, 2))
