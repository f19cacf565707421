#!/usr/bin/python3
"""End-to-end: the layered window shows exactly the back buffer the compositor computed.

Runs PresentProgram under Wine on a private Xvfb display with a black root window. There a
window's screen pixels are the colour channels of its premultiplied pixels, so every pixel of
the window must equal the program's back buffer (frame1.bin). After a click the program moves
a sprite and renders again; the screen must then equal frame2.bin, and every pixel that changed
on the screen must lie inside the repainted rectangle.

With --tamper X,Y the program spoils one bit of pixel (X, Y) in frame1.bin; the test then
passes only if the comparison finds that pixel and no other.
"""

import argparse
import os
import struct
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

TITLE = "Launcher present test"
# How long the screen may take to show a presented frame.
SETTLE_SECONDS = 10


class Frame:
    """A frame file written by PresentProgram."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        if data[:4] != b"FRM1" or len(data) < 36:
            raise harness.HarnessError("%s is not a frame file" % path)
        (self.x, self.y, self.width, self.height,
         left, top, right, bottom) = struct.unpack("<8i", data[4:36])
        self.dirty = (left, top, right, bottom)
        count = self.width * self.height
        if len(data) != 36 + 4 * count:
            raise harness.HarnessError("%s: %d bytes of pixels for %d x %d" %
                                       (path, len(data) - 36, self.width, self.height))
        self.pixels = data[36:]

    def rgb(self):
        """The colour channels as the screen shows them: bytes B, G, R of each word, reordered."""
        out = bytearray(self.width * self.height * 3)
        out[0::3] = self.pixels[2::4]
        out[1::3] = self.pixels[1::4]
        out[2::3] = self.pixels[0::4]
        return bytes(out)

    def alpha(self, x, y):
        return self.pixels[(y * self.width + x) * 4 + 3]


def differences(width, height, a, b, limit=None):
    """(x, y) of the pixels whose RGB triples differ between two images of one size."""
    found = []
    if a == b:
        return found
    stride = width * 3
    for row in range(height):
        start = row * stride
        if a[start:start + stride] == b[start:start + stride]:
            continue
        for col in range(width):
            o = start + col * 3
            if a[o:o + 3] != b[o:o + 3]:
                found.append((col, row))
                if limit is not None and len(found) >= limit:
                    return found
    return found


def describe(diffs, expected, shown, width):
    lines = ["%d pixel(s) differ" % len(diffs)]
    for x, y in diffs[:10]:
        o = (y * width + x) * 3
        lines.append("  (%d, %d): expected %s, screen %s" %
                     (x, y, tuple(expected[o:o + 3]), tuple(shown[o:o + 3])))
    if diffs:
        xs = [x for x, _ in diffs]
        ys = [y for _, y in diffs]
        lines.append("  within (%d, %d) .. (%d, %d)" % (min(xs), min(ys), max(xs), max(ys)))
    return "\n".join(lines)


def window_on_screen(session, name, frame, wanted):
    """Screenshots until the window region differs from the frame in exactly `wanted` pixels
    (all of them when wanted is None: none may differ). Returns the region's RGB bytes."""
    expected = frame.rgb()
    deadline = time.monotonic() + SETTLE_SECONDS
    attempt = 0
    while True:
        attempt += 1
        shot = session.screenshot(name)
        region = shot.crop(frame.x, frame.y, frame.width, frame.height).rgb
        diffs = differences(frame.width, frame.height, expected, region, limit=100000)
        if diffs == (wanted or []):
            session.log("%s: the window matches %s (screenshot %d)" %
                        (name, "except %s" % wanted if wanted else "exactly", attempt))
            return region
        if time.monotonic() > deadline:
            harness.write_png(os.path.join(session.work_dir, name + "-expected.png"),
                              frame.width, frame.height, expected)
            raise harness.CheckFailed("%s: the window does not show the back buffer:\n%s" %
                                      (name, describe(diffs, expected, region, frame.width)))
        time.sleep(0.3)


def opaque_point(frame):
    """A fully opaque pixel near the middle, where a click surely reaches the window."""
    cx, cy = frame.width // 2, frame.height // 2
    for radius in range(0, max(frame.width, frame.height)):
        for x, y in ((cx + radius, cy), (cx - radius, cy), (cx, cy + radius), (cx, cy - radius)):
            if 0 <= x < frame.width and 0 <= y < frame.height and frame.alpha(x, y) == 255:
                return x, y
    raise harness.HarnessError("the frame has no opaque pixel to click")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--exe", required=True)
    parser.add_argument("--work-dir", required=True)
    parser.add_argument("--prefix", required=True)
    parser.add_argument("--tamper", help="X,Y: expect exactly this pixel to differ")
    parser.add_argument("--timeout", type=int, default=240)
    parser.add_argument("-v", "--verbose", action="store_true")
    options = parser.parse_args(argv)

    os.makedirs(options.work_dir, exist_ok=True)
    for stale in ("frame1.bin", "frame2.bin"):
        if os.path.exists(os.path.join(options.work_dir, stale)):
            os.remove(os.path.join(options.work_dir, stale))
    args, tampered = [], None
    if options.tamper:
        args = ["--tamper", options.tamper]
        tampered = [tuple(int(v) for v in options.tamper.split(","))]

    try:
        with harness.Session(options.work_dir, options.prefix, options.timeout,
                             options.verbose) as s:
            program = s.run(options.exe, args)
            frame1 = Frame(s.wait_file("frame1.bin", timeout=60, process=program))
            window = s.wait_window(TITLE, timeout=30, process=program)
            s.check(s.geometry(window) == (frame1.x, frame1.y, frame1.width, frame1.height),
                    "the window is where the program put it, with the buffer's size")
            s.check(frame1.dirty == (0, 0, frame1.width, frame1.height),
                    "the first frame repainted the whole window")
            half = sum(1 for a in frame1.pixels[3::4] if 0 < a < 255)
            s.check(half > 0, "the frame has %d half-transparent pixel(s), whose colour the "
                    "screen shows premultiplied" % half)
            # The pointer stays off the window while the screen is read.
            s.move(1919, 1079)
            first = window_on_screen(s, "present-1", frame1, tampered)
            if tampered:
                s.check(True, "a one-bit change of one pixel was found, and nothing else")
                return 0

            x, y = opaque_point(frame1)
            s.click(frame1.x + x, frame1.y + y)
            s.move(1919, 1079)
            frame2 = Frame(s.wait_file("frame2.bin", timeout=30, process=program))
            left, top, right, bottom = frame2.dirty
            s.check(right > left and bottom > top and frame2.dirty != frame1.dirty,
                    "the second frame repainted part of the window: %s" % (frame2.dirty,))
            second = window_on_screen(s, "present-2", frame2, None)

            changed = differences(frame2.width, frame2.height, first, second)
            outside = [(px, py) for px, py in changed
                       if not (left <= px < right and top <= py < bottom)]
            s.check(changed, "the move changed %d pixel(s) on the screen" % len(changed))
            s.check(not outside, "every changed pixel lies in the repainted rectangle %s%s" %
                    (frame2.dirty, "" if not outside else "; outside: %s" % outside[:10]))

            s.click(frame1.x + x, frame1.y + y)
            code = program.wait(30)
            s.check(code == 0, "the program ended with exit code 0 (got %d)" % code)
        return 0
    except harness.HarnessError as error:
        print("FAILED: %s" % error)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
