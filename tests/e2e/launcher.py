#!/usr/bin/python3
"""What the launcher's end-to-end sessions share: its texts and addresses from the files the
program's headers are made from, a running launcher with the stand-in browser, the frames the
screen must show and the skin images that its buttons must show.

Used by test_launcher.py and by tools/bench; Python 3 standard library only.
"""

import os
import re  # noqa: F401 (test_launcher.py uses it as lx.re)
import struct
import time
import zlib

import harness
import launcher_values  # in tools/, which harness puts on the module path
import test_browser_host as host
import test_present as present

REPO_ROOT = harness.REPO_ROOT
SKIN_DIR = os.path.join(REPO_ROOT, "resources", "skin")

STANDIN_COLOUR = host.STANDIN_COLOUR
# The stand-in writes its address along its top edge; colour checks stay below it.
TEXT_ROWS = host.TEXT_ROWS
# How long the screen may take to show a presented frame.
SETTLE_SECONDS = 10
# Without a window manager Wine waits for each window it unmaps: exits take seconds, more on a
# busy machine.
EXIT_SECONDS = 30
SCREEN = (1920, 1080)

WS_CAPTION = 0x00C00000
WS_SYSMENU = 0x00080000
WS_EX_APPWINDOW = 0x00040000
IDM_ABOUTBOX = 16


# ---------------------------------------------------------------------------------------------
# The program's own texts and addresses
# ---------------------------------------------------------------------------------------------

TEXTS = launcher_values.texts()
CAPTION = TEXTS["LAUNCHER_CAPTION"]
EXIT_QUESTION = TEXTS["LAUNCHER_EXIT_QUESTION"]
ADDRESSES = launcher_values.web_addresses()
HOME = ADDRESSES["kHomePageAddress"]
LOGIN_PREFIX = ADDRESSES["kGameLoginPrefix"]
FORUM = ADDRESSES["kForumPageAddress"]


def login_address(server):
    return "%s?from=e2e&server=%d" % (LOGIN_PREFIX, server)


# ---------------------------------------------------------------------------------------------
# Skin images
# ---------------------------------------------------------------------------------------------


class SkinImage:
    """An 8-bit RGB or RGBA PNG of the skin, rows top first: width, height, rgba(x, y)."""

    def __init__(self, name):
        with open(os.path.join(SKIN_DIR, name), "rb") as f:
            data = f.read()
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise harness.HarnessError("%s is no PNG file" % name)
        pos, idat, header = 8, [], None
        while pos < len(data):
            length, kind = struct.unpack(">I4s", data[pos:pos + 8])
            body = data[pos + 8:pos + 8 + length]
            if kind == b"IHDR":
                header = struct.unpack(">IIBBBBB", body)
            elif kind == b"IDAT":
                idat.append(body)
            pos += 12 + length
        width, height, depth, colour, _, _, interlace = header
        if depth != 8 or colour not in (2, 6) or interlace:
            raise harness.HarnessError("%s: only 8-bit RGB(A) without interlace is read" % name)
        channels = 4 if colour == 6 else 3
        raw = zlib.decompress(b"".join(idat))
        stride = width * channels
        rows, previous = [], bytearray(stride)
        for y in range(height):
            kind = raw[y * (stride + 1)]
            line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b = previous[i]
                c = previous[i - channels] if i >= channels else 0
                if kind == 1:
                    line[i] = (line[i] + a) & 0xFF
                elif kind == 2:
                    line[i] = (line[i] + b) & 0xFF
                elif kind == 3:
                    line[i] = (line[i] + (a + b) // 2) & 0xFF
                elif kind == 4:
                    p = a + b - c
                    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                    pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                    line[i] = (line[i] + pred) & 0xFF
            rows.append(bytes(line))
            previous = line
        self.name, self.width, self.height, self.channels = name, width, height, channels
        self.rows = rows

    def rgba(self, x, y):
        o = x * self.channels
        px = self.rows[y][o:o + self.channels]
        return tuple(px) if self.channels == 4 else tuple(px) + (255,)


def expect_skin_pixels(s, shot, image, x0, y0, what, covered=(0, 0, 0, 0)):
    """Every opaque pixel of the skin image shows unchanged at screen (x0, y0) onwards, but
    where the screen rectangle `covered` (the browser's pop-up) lies over it."""
    cx, cy, cw, ch = covered
    wrong = []
    for y in range(image.height):
        for x in range(image.width):
            r, g, b, a = image.rgba(x, y)
            if cx <= x0 + x < cx + cw and cy <= y0 + y < cy + ch:
                continue
            if a == 255 and shot.pixel(x0 + x, y0 + y) != (r, g, b):
                wrong.append(((x, y), (r, g, b), shot.pixel(x0 + x, y0 + y)))
    s.check(not wrong, "%s: the opaque pixels of %s show unchanged%s" %
            (what, image.name, "" if not wrong else "; wrong: %s" % wrong[:5]))


# ---------------------------------------------------------------------------------------------
# Expected frames
# ---------------------------------------------------------------------------------------------


class ExpectedFrames:
    """The frames of the expected-frames program, made once per server number."""

    def __init__(self, s, exe):
        self.s = s
        self.exe = os.path.abspath(exe)
        self.dirs = {}

    def frame(self, name, server=12):
        if server not in self.dirs:
            folder = os.path.join(self.s.work_dir, "expected-%d" % server)
            os.makedirs(folder, exist_ok=True)
            code, out = self.s.run_sync(self.exe, [harness.windows_path(folder), "--server",
                                                   str(server), "--screen", str(SCREEN[0]),
                                                   str(SCREEN[1])])
            if code != 0:
                raise harness.HarnessError("the expected-frames program failed (%d): %s" %
                                           (code, out))
            self.dirs[server] = folder
        return present.Frame(os.path.join(self.dirs[server], name + ".bin"))


def blank(rgb, width, rect):
    """A copy of an RGB image with the rectangle (x, y, w, h) set to 0."""
    out = bytearray(rgb)
    x, y, w, h = rect
    for row in range(max(y, 0), y + h):
        o = (row * width + max(x, 0)) * 3
        out[o:o + (x + w - max(x, 0)) * 3] = bytes((x + w - max(x, 0)) * 3)
    return bytes(out)


def _fills(rgb, width, rect, colour):
    x, y, w, h = rect
    line = bytes(colour) * w
    return all(rgb[(row * width + x) * 3:(row * width + x + w) * 3] == line
               for row in range(y, y + h))


def frame_differences(launcher, expected_rgb, shot):
    """(x, y) of the window's pixels on the screenshot that differ from the expected colours,
    the browser's pop-up aside."""
    x, y, w, h = launcher.rect()
    px, py, pw, ph = launcher.popup_rect()
    popup = (px - x, py - y, pw, ph)
    region = shot.crop(x, y, w, h).rgb
    return present.differences(w, h, blank(expected_rgb, w, popup), blank(region, w, popup))


def expect_frame(s, launcher, name, frame, keep_as=None):
    """Screenshots until the launcher's window shows the frame exactly, the browser's pop-up
    aside, and the pop-up the stand-in's colour below its address text. The pointer must be
    where the frame expects it. Returns the last screenshot."""
    x, y, w, h = launcher.rect()
    s.check((w, h) == (frame.width, frame.height),
            "%s: the window is %d x %d like the frame" % (name, w, h))
    px, py, pw, ph = launcher.popup_rect()
    popup = (px - x, py - y, pw, ph)
    expected = blank(frame.rgb(), w, popup)
    below_text = (popup[0], popup[1] + TEXT_ROWS, pw, ph - TEXT_ROWS)
    deadline = time.monotonic() + SETTLE_SECONDS
    attempt = 0
    while True:
        attempt += 1
        shot = s.screenshot(name)
        region = shot.crop(x, y, w, h).rgb
        diffs = present.differences(w, h, expected, blank(region, w, popup), limit=1000)
        stand_in = _fills(region, w, below_text, STANDIN_COLOUR)
        if not diffs and stand_in:
            break
        if time.monotonic() > deadline:
            harness.write_png(os.path.join(s.work_dir, name + "-expected.png"), w, h, expected)
            raise harness.CheckFailed(
                "%s: the screen is not the expected frame:\n%s\nstand-in colour over the "
                "pop-up: %s" % (name, present.describe(diffs, expected, region, w), stand_in))
        time.sleep(0.3)
    s.check(True, "%s: the window shows the expected frame outside the pop-up and the stand-in "
            "inside it (screenshot %d)" % (name, attempt))
    if keep_as:
        shot.crop(x, y, w, h).save_png(os.path.join(s.work_dir, keep_as))
        s.log("kept the window's picture as %s" % keep_as)
    return shot


# ---------------------------------------------------------------------------------------------
# System dialogs on the screen
# ---------------------------------------------------------------------------------------------


def dialog_layout(tool, dialog):
    """The dialog's client area and its visible controls' rectangles, (x, y, w, h) on the
    screen. Without a window manager Wine draws no title bar: the client area is what shows."""
    info = tool.info(dialog)
    client = (info["client_x"], info["client_y"], info["client_width"], info["client_height"])
    controls = []
    for child in tool.child_windows(dialog):
        c = tool.info(child["window"])
        if c["visible"]:
            controls.append((c["x"], c["y"], c["width"], c["height"]))
    return client, controls


def dialog_pixel_problems(shot, client, controls, face):
    """What keeps the screenshot from showing the dialog's own pixels: its client area must be
    its background colour `face` outside its controls, and each control must show something of
    its own (text, an icon, a button's edges)."""
    cx, cy, cw, ch = client
    inside = lambda x, y, r: r[0] <= x < r[0] + r[2] and r[1] <= y < r[1] + r[3]
    wrong = []
    for y in range(cy, cy + ch):
        for x in range(cx, cx + cw):
            if not any(inside(x, y, r) for r in controls) and shot.pixel(x, y) != face:
                wrong.append((x, y))
    problems = []
    if wrong:
        problems.append("%d pixels of the client area are not its background %s, first %s "
                        "showing %s" % (len(wrong), face, wrong[0], shot.pixel(*wrong[0])))
    for r in controls:
        if all(shot.pixel(x, y) == face for y in range(r[1], r[1] + r[3])
               for x in range(r[0], r[0] + r[2])):
            problems.append("the control at %s shows nothing" % (r,))
    return problems


def expect_dialog_on_screen(s, tool, dialog, name, timeout=SETTLE_SECONDS):
    """Screenshots until the dialog's own pixels are on the screen (dialog_pixel_problems);
    returns the screenshot."""
    face = tool.syscolor(harness.COLOR_3DFACE)
    client, controls = dialog_layout(tool, dialog)
    deadline = time.monotonic() + timeout
    while True:
        shot = s.screenshot(name)
        problems = dialog_pixel_problems(shot, client, controls, face)
        if not problems:
            break
        if time.monotonic() > deadline:
            raise harness.CheckFailed("%s: the dialog's pixels are not on the screen: %s" %
                                      (name, "; ".join(problems)))
        time.sleep(0.3)
    s.check(True, "%s: the dialog's own pixels are on the screen" % name)
    return shot


def text_columns(shot, rect, background):
    """The ink of dark text on `background` in the screen rectangle, one tuple of booleans per
    column, left to right (faint anti-aliasing fringes are no ink)."""
    x0, y0, w, h = rect
    return [tuple(sum(abs(a - b) for a, b in zip(shot.pixel(x, y), background)) > 150
                  for y in range(y0, y0 + h)) for x in range(x0, x0 + w)]


def glyph_shapes(columns):
    """The shapes between blank columns: usually one glyph each, or a part of one."""
    shapes, current = [], []
    for column in columns + [()]:
        if any(column):
            current.append(column)
        elif current:
            shapes.append(tuple(current))
            current = []
    return shapes


def longest_repeated_cell_run(columns, widest=24):
    """How many identical cells at most follow each other without a blank column between them.
    A font without a character's glyph draws the same box for it, and boxes touch: a row of
    missing glyphs is one cell repeated. Cells of one repeated column (a horizontal stroke) do
    not count."""
    best = 1
    n = len(columns)
    for width in range(2, widest + 1):
        for start in range(n - 2 * width + 1):
            cell = columns[start:start + width]
            if not all(any(c) for c in cell) or len(set(cell)) < 2:
                continue
            count = 1
            while columns[start + count * width:start + (count + 1) * width] == cell:
                count += 1
            best = max(best, count)
    return best


def expect_chinese_text(s, shot, rect, background, text, what):
    """The line of text in the screen rectangle shows its characters, not the boxes of missing
    glyphs: no cell drawn three times in a row, and as many distinct shapes as a text of its
    characters has (some glyphs fall into two)."""
    columns = text_columns(shot, rect, background)
    shapes = glyph_shapes(columns)
    distinct = len(set(shapes))
    repeated = longest_repeated_cell_run(columns)
    wanted = len(set(text.replace(" ", ""))) // 2
    s.check(repeated < 3 and distinct >= wanted,
            "%s shows the characters of %r, not boxes (%d distinct shapes, at least %d wanted; "
            "a cell repeated %d times in a row)" % (what, text, distinct, wanted, repeated))


# ---------------------------------------------------------------------------------------------
# A running launcher
# ---------------------------------------------------------------------------------------------


class Launcher:
    """One launcher process of a session, with its own stand-in log and command file, and a
    recording xdg-open first on PATH."""

    def __init__(self, s, tool, exe, name):
        self.s, self.tool, self.name = s, tool, name
        self.log = os.path.join(s.work_dir, name + "-standin-log.txt")
        self.commands = os.path.join(s.work_dir, name + "-standin-commands.txt")
        self.opened = os.path.join(s.work_dir, name + "-xdg-open.txt")
        for path in (self.log, self.opened):
            if os.path.exists(path):
                os.remove(path)
        open(self.commands, "w").close()
        bin_dir = os.path.join(s.work_dir, "bin")
        os.makedirs(bin_dir, exist_ok=True)
        recorder = os.path.join(bin_dir, "xdg-open")
        with open(recorder, "w") as f:
            # Each argument in brackets, so a blank at its end can be seen.
            f.write('#!/bin/sh\nfor a in "$@"; do printf "[%s]\\n" "$a"; done >> "$XDG_OPEN_LOG"\n')
        os.chmod(recorder, 0o755)
        env = {"STANDIN_BROWSER_LOG": harness.windows_path(self.log),
               "STANDIN_BROWSER_COMMANDS": harness.windows_path(self.commands),
               "XDG_OPEN_LOG": self.opened,
               "PATH": bin_dir + os.pathsep + os.environ.get("PATH", "")}
        started = time.monotonic()
        self.process = s.run(exe, env=env, name=name)
        # Its creation presents the first frame, which makes the window layered; the caption
        # comes with the dialog's initialisation, and the dialog manager shows it after that.
        self.window = s.wait_for("the launcher's window", self._find_main, 60, interval=0.05,
                                 process=self.process)
        s.wait_for("the launcher's window visible with its first frame (layered style)",
                   self._shown_with_frame, 30, interval=0.05, process=self.process)
        self.first_frame_seconds = time.monotonic() - started
        with open(os.path.join(s.work_dir, "first-frame.txt"), "a") as f:
            f.write("%s: %.2f s from the start to the window shown with its first frame "
                    "(visible and layered, polled)\n" % (name, self.first_frame_seconds))
        popups = tool.find(cls="ControlClass", owner=self.window)
        s.check(len(popups) == 1, "%s: one pop-up control window owned by the launcher" % name)
        self.popup = popups[0]
        self.at = 0  # where the next log expectation starts

    def _find_main(self):
        for window in self.tool.find(title=CAPTION):
            if self.tool.info(window)["owner"] == 0:
                return window
        return None

    def _shown_with_frame(self):
        info = self.info()
        return info["visible"] and info["exstyle"] & harness.WS_EX_LAYERED

    def info(self, window=None):
        return self.tool.info(window or self.window)

    def rect(self):
        return self.tool.rect(self.window)

    def popup_rect(self):
        return self.tool.rect(self.popup)

    def running(self):
        return self.process.running()

    def navigate(self, address):
        """The stand-in goes to the address as a page would."""
        host.append(self.commands, "navigate " + address)
        self.s.log("%s: the page navigates to %s" % (self.name, address))

    def expect_log(self, what, patterns, timeout=20):
        self.at = host.expect_log(self.s, self, what, patterns, self.at, timeout)

    def opened_addresses(self):
        return [line[1:-1] for line in host.read_lines(self.opened)]

    def wait_rect(self, rect, what, window=None):
        window = window or self.window
        self.s.wait_for("%s at %s" % (what, rect), lambda: self.tool.rect(window) == rect, 15,
                        process=self.process)
        self.s.check(True, "%s is at %s" % (what, rect))

    def expect_popup_over(self, browser_rect, what):
        """The pop-up covers the browser rectangle (relative to the window, clipped at its
        edges) and lies above its owner."""
        x, y, w, h = self.rect()
        left, top, right, bottom = browser_rect
        want = (x + left, y + top, min(right, w) - left, min(bottom, h) - top)
        self.wait_rect(want, "%s: the pop-up" % what, self.popup)
        self.s.wait_for("%s: the pop-up above its owner" % what,
                        lambda: self.tool.above(self.popup, self.window), 10)
        self.s.check(True, "%s: the pop-up lies above its owner" % what)

    def wait_shown_at(self, x, y, what):
        """Waits until the screen shows the window at (x, y), not the black root: a click must
        not come before the presentation after a layout change, since Wine passes the pointer
        through where the window shows nothing."""
        self.s.wait_for("the window shown under %s at (%d, %d)" % (what, x, y),
                        lambda: self.s.screenshot("before-click").pixel(x, y) != (0, 0, 0), 15,
                        interval=0.2, process=self.process)

    def wait_exit(self, what, code=0):
        got = self.process.wait(EXIT_SECONDS)
        self.s.check(got == code, "%s ends the launcher with exit code %d (got %d)" %
                     (what, code, got))

    def button_centre(self, left, top, width, height):
        """The screen point in the middle of a button at window position (left, top)."""
        x, y, _, _ = self.rect()
        return x + left + width // 2, y + top + height // 2
