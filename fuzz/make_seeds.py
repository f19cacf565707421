#!/usr/bin/python3
"""Writes the fuzz targets' seed corpora into OUTPUT/<target>/: small valid PNG files of every
format the reader converts (and one it does not), with every filter type; texts with every
UTF-8 length and the font's characters; the inputs the text targets read (see each target's
source for its layout); and browser addresses for the launcher's address watch."""

import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
import launcher_values  # noqa: E402
import png_writer  # noqa: E402
from png_writer import chunk  # noqa: E402


def png(width, height, depth, colour, rows, palette=None, alpha=None, idat_parts=1, extra=b""):
    """rows: raw row bytes (without filter bytes); filter type i % 5 is applied to row i."""
    return png_writer.encode(width, height, depth, colour, rows,
                             filters=[i % 5 for i in range(len(rows))], palette=palette,
                             alpha=alpha, extra=extra, compress=lambda raw: zlib.compress(raw, 9),
                             idat_parts=idat_parts)


def pattern(width, height, channels, depth=8):
    """Rows of a gradient with some noise, `channels` samples of `depth` bits per pixel."""
    rows = []
    for y in range(height):
        bits = []
        for x in range(width):
            for c in range(channels):
                bits.append(((x * 37 + y * 91 + c * 53) ^ (x * y)) % (1 << depth))
        rows.append(bytes(bits) if depth == 8 else png_writer.pack_bits(bits, depth))
    return rows


def png_seeds():
    palette = [(i * 15 % 256, i * 40 % 256, 255 - i * 7 % 256) for i in range(16)]
    return {
        "rgb8.png": png(7, 6, 8, 2, pattern(7, 6, 3)),
        "rgba8.png": png(5, 6, 8, 6, pattern(5, 6, 4)),
        "palette8_trns.png": png(6, 5, 8, 3, pattern(6, 5, 1, 8),
                                 palette=[(i, 255 - i, i // 2) for i in range(256)],
                                 alpha=[0, 128, 255]),
        "palette4_odd_width.png": png(5, 5, 4, 3, pattern(5, 5, 1, 4), palette=palette,
                                      alpha=[0]),
        "palette1.png": png(6, 6, 1, 3, pattern(6, 6, 1, 1), palette=[(0, 0, 0), (255, 255, 255)]),
        "grey8.png": png(4, 5, 8, 0, pattern(4, 5, 1)),
        "rgba8_split_idat_text.png": png(9, 5, 8, 6, pattern(9, 5, 4), idat_parts=3,
                                         extra=chunk(b"tEXt", b"Comment\0seed")),
        "one_pixel.png": png(1, 1, 8, 6, [b"\x01\x02\x03\x04"]),
        "no_chunks.png": b"\x89PNG\r\n\x1a\n",
    }


TEXTS = {
    "ascii": b"abc",
    "two_bytes": "aé#b".encode(),
    "three_bytes": "双线12服".encode(),
    "four_bytes": "A\U0001F600B".encode(),
    "every_length": "a\u00e9\u4e2d\U0001F600".encode(),
    "line_break_inside": b"\xe4\xb8\x0d\x0a\x20\xad\xe4\xb8\x0d\xad",
    "missing_continuation": b"\x41\xc3",
    "stray_continuation": b"\x41\x80\x42",
    "overlong_nul": b"\x41\xc0\x80\x42",
    "long_leads": b"\xf8\x88\x80\x80\x80\xfc\x84\x80\x80\x80\x80\xfe\xff",
}


def text_seeds():
    return {name + ".txt": text for name, text in TEXTS.items()}


def split_seeds():
    """Text, a NUL byte, the delimiter."""
    cases = [(b"a,b", b","), (b"a,,b,", b","), (b",a", b","), (b"", b","), (b"x||y", b"||"),
             (b"a|", b"||"), ("双,线,12服".encode(), b","), ("线双线".encode(), "线".encode()),
             (b"a\xf0\x9f\x98\x80b", "\U0001F600".encode()), (b"abc", b"")]
    return {"split%d" % i: text + b"\0" + delimiter for i, (text, delimiter) in enumerate(cases)}


def service_seeds():
    """Character index (signed byte), search start (signed byte), text, a NUL byte, needle."""
    out = {}
    for i, (name, text) in enumerate(TEXTS.items()):
        out["services_" + name] = bytes([i % 5, 0]) + text + b"\0" + text[-2:]
    out["services_negative"] = b"\xff\xfe" + "a中b".encode() + b"\0b"
    out["services_empty_needle"] = b"\x03\x03abc\0"
    return out


def number_seeds():
    """A 32-bit integer, a radix byte, a 32-bit float (all big-endian), then a text."""
    cases = [(0, 10, 0.0, b"0"), (-1, 16, -1.5, b"  -123abc"), (255, 16, 3.4028235e38, b"+42"),
             (-2147483648, 10, 1e-45, b"-2147483649"), (2147483647, 8, float("inf"), b"1e40"),
             (10, 2, float("nan"), b"nan"), (7, 0, 0.1, b"0x1F"), (3, 36, -0.0, b"\t\n 12.5e-3x")]
    return {"numbers%d" % i: struct.pack(">iBf", n, radix, f) + text
            for i, (n, radix, f, text) in enumerate(cases)}


def compositor_seeds():
    """Sizes, rectangles, clip and pixel bytes as CompositorTarget.cpp reads them."""
    def case(sw, sh, dw, dh, d, s, clip, clipped, pixels):
        head = bytes([sw - 1, sh - 1, dw - 1, dh - 1])
        rects = b"".join(struct.pack("4b", *r) for r in (d, s, clip))
        return head + rects + bytes([clipped]) + pixels
    runs = bytes([0] * 9 + [3] * 11 + [6, 7, 0x1B, 0x9F] * 5) * 40
    return {
        "copy_runs": case(24, 20, 30, 24, (2, 1, 26, 21), (0, 0, 24, 20), (0, 0, 0, 0), 0, runs),
        "copy_clipped": case(20, 20, 32, 32, (-5, 4, 15, 24), (0, 0, 20, 20), (0, 6, 12, 30), 1,
                             runs),
        "stretch": case(2, 2, 9, 5, (0, 0, 9, 5), (0, 0, 2, 2), (0, 0, 0, 0), 0, runs),
        "shrink": case(30, 7, 10, 10, (1, 1, 8, 4), (3, 0, 29, 7), (0, 0, 5, 5), 1, runs),
        "outside_source": case(8, 8, 16, 16, (0, 0, 16, 16), (-4, -4, 12, 12), (0, 0, 0, 0), 0,
                               runs),
    }


def markup_seeds():
    """Rich-text label inputs: a flags byte (1 wrap, 2 size to the text, 4 editable, 8 no
    markup), a byte for the label's width (8 + value), then the text."""
    def tok(letter, value=0):
        return "&%s%08X" % (letter, value)

    texts = {
        "plain": "launcher",
        "colour": tok("C", 0xFF0000) + "red" + tok("C") + "white",
        "atlas_colour": tok("C", 0xFF0000) + "x" + tok("E", 0xFFFFFFFF) + "y",
        "styles": tok("B") + "bold" + tok("B") + tok("T") + tok("S", 24) + tok("G", 7) +
                  tok("R", 0x123456) + "big",
        "font": tok("F") + "'Tahoma'ab" + tok("F") + "Sans" + tok("D") + "x",
        "link": "see " + tok("D") + "'go'here" + tok("D") + " now",
        "unquoted_link": tok("D") + "two words" + tok("D"),
        "open_link": tok("D") + "'u'never closed",
        "argument_with_tokens": tok("D") + "a\n" + tok("C", 0xFF) + "b" + tok("D"),
        "object": "a" + tok("I") + "'file=bk.png|width=16|height=16'b",
        "objects": tok("I") + "'file=btnmin.png'" + tok("I") + "'file=btnclose.png|tooltip=t'",
        "typed_object": tok("I") + "'type=7|width=5|height=6|text=t|value'",
        "unknown_type": tok("I") + "'type=99|file=bk.png'y",
        "object_in_link": tok("D") + "'k'a" + tok("I") + "'width=3|height=4'b" + tok("D"),
        "many_parts": tok("I") + "'" + "|".join("width=%d" % i for i in range(1, 12)) +
                      "|height=3'",
        "huge_sizes": tok("I") + "'width=-5|height=99999999999'" + tok("S", 0x7FFFFFFF) + "z",
        "broken_tokens": "&c00FF0000 &X00FF0000 &C00FG0000 &C00F\u30000000 &C00FF000",
        "open_quote": tok("F") + "'Tah" + tok("D") + "x",
        "wide": "\u53cc\u7ebf12\u670d \U0001F600 \u00e9",
    }
    seeds = {}
    for name, text in texts.items():
        seeds[name] = bytes([0, 92]) + text.encode()
    seeds["wrapped_link"] = bytes([1, 12]) + ("x" + tok("D") + "'go'abcdef" + tok("D")).encode()
    seeds["sized"] = bytes([3, 40]) + texts["objects"].encode()
    seeds["editable"] = bytes([4, 92]) + texts["link"].encode()
    seeds["editable_empty"] = bytes([6, 0])
    seeds["no_sign"] = bytes([8, 92]) + texts["colour"].encode()
    return seeds
def address_watch_seeds():
    """A flag byte (1: in game), then the address in UTF-16LE."""
    addresses = launcher_values.web_addresses()
    home, login = addresses["kHomePageAddress"], addresses["kGameLoginPrefix"]
    cases = [(False, login + "?a=3&sid=12"), (False, login + "12"), (False, login + "?sid="),
             (False, login + "?sid=-99999999999"), (False, login + "?sid= \t+7x"),
             (False, "x" + login + "?sid=3"), (False, ""), (False, home), (True, home),
             (True, home + "?from=game"), (True, login + "?sid=5"),
             (False, login + "?sid=\U0001F600\u00a05"), (False, addresses["kForumPageAddress"])]
    return {"watch%d" % i: bytes([in_game]) + text.encode("utf-16-le")
            for i, (in_game, text) in enumerate(cases)}


def skin_atlas_seeds():
    """Skin atlas texts: records of name, record text and rectangle lines."""
    example = "按钮正常1\nbtn_03.png\n0,0,12,12\n#默认按钮\n按钮正常1,按钮正常2,按钮正常3\n0,0,0,0"
    return {
        "example": example.encode(),
        "example_crlf": example.replace("\n", "\r\n").encode(),
        "last_line_open": b"a\nb\n1,2,3,4",
        "two_lines": b"a\nb",
        "five_lines": b"a\nb\n1,2,3,4\nc\nd",
        "odd_numbers": b"a\nb\n 7,x,-9,+10px,11,\r\n\n\n,,,\n",
        "same_name": b"a\nold.png\n9,9,9,9\na\nb\n1,2,3,4\n",
        "empty_lines": b"\n\n\n\n\n\n",
        "big_numbers": b"n\nt\n2147483648,-2147483649,99999999999,0x10\n",
        "four_bytes": "\U0001F600\n\u00e9.png\n1,2,3,4\n".encode(),
        "stray_bytes": b"a\x80\nb\xc3\n1,2\xff,3\n",
        "cut_at_nul": b"a\nb\n1,2,3,4\n\0c\nd\n5,6,7,8",
    }


def ui_root_seeds():
    """Operations on a UI system (see UiRootTarget.cpp): a clock start, then one byte per
    operation followed by its arguments."""
    def small(n):  # a number the target reads from two bytes
        return bytes([3, n & 0xFF])

    def large(n):  # a number the target reads from five bytes
        return bytes([2]) + struct.pack(">i", n)

    def create(code, parent=0, recyclable=1, key=0):
        return bytes([0, 1, code & 0xFF, parent, recyclable, key & 0xFF])

    def dispose(which=0):
        return bytes([1, which])

    def work(action, value=0):
        return bytes([2, action]) + small(value)

    def loop(action, value=0, owner=0):
        return bytes([3, action]) + small(value) + bytes([owner])

    def frame(ms):
        return bytes([4, 0]) if ms == 0 else bytes([4, 1]) + struct.pack(">I", ms)

    def mouse(x, y, code):  # code: 0 move, 1 press, 2 release
        return bytes([5]) + small(x) + small(y) + bytes([code])

    def click(x, y):
        return mouse(x, y, 0) + mouse(x, y, 1) + mouse(x, y, 2)

    every_code = b"".join(create(code, recyclable=code % 2, key=code) for code in range(32))
    return {
        "factory": struct.pack(">I", 1000) + every_code + dispose(3) + dispose(0) + every_code,
        "pool": struct.pack(">I", 1000) + create(9, key=9) + dispose(0) + create(9, key=9) +
        create(26, key=30) + dispose(1) + create(26, key=30) + frame(16),
        "frames_at_sign_change": struct.pack(">I", 0x7FFFFFF0) + work(1, 20) + work(2) +
        work(5, 3) + loop(3) + loop(4) + frame(5) + frame(16) + frame(0xFFFFFFF0),
        "frames_at_wrap": struct.pack(">I", 0xFFFFFFF0) + work(8) + bytes([9]) + frame(40) * 7,
        "mouse": struct.pack(">I", 1000) + create(9, key=9) + create(4) + create(2) +
        click(10, 10) + click(120, 60) + mouse(-5, 700, 0) + bytes([5, 0, 1, 2]),
        "hover_fade": struct.pack(">I", 1000) + create(7) + bytes([6, 0]) + small(10) +
        small(10) + small(50) + small(50) + bytes([7, 0, 1]) + mouse(20, 20, 0) +
        frame(40) * 3 + mouse(100, 100, 0) + frame(40),
        "hit_test": struct.pack(">I", 1000) + create(7) + bytes([8]) + small(5) + small(5) +
        bytes([3]) + small(-120) + small(5) + small(5) + bytes([8]) + large(-2**31) +
        large(2**31 - 1) + bytes([0]) + small(1) + large(2**31 - 1) + small(0),
        "popups": struct.pack(">I", 1000) + bytes([10, 1, 1, 10, 0, 0, 11, 1, 11, 0]) +
        bytes([10, 0, 0]) + click(700, 500) + bytes([10, 1, 0, 11, 3]) + small(2) +
        bytes([11, 2]),
    }


def scroll_geometry_seeds():
    """Operation sequences: an opcode byte and its numbers (see ScrollGeometryTarget.cpp)."""
    def length(v):
        return bytes([v >> 3, (v & 7) << 5])
    def far(k):
        return bytes([224 + k])
    def i32(v):
        return struct.pack(">i", v)
    def size_view(w, h):
        return b"\x00" + w + h
    def size_client(w, h):
        return b"\x01" + w + h
    skin = b"".join(b"\x02" + bytes([i, 14 + i, 16 - i]) for i in range(4))
    skin += b"\x03\x01\x0c\x0a" + b"\x03\x00\x0b\x09"
    both = size_view(length(200), length(100)) + size_client(length(400), length(300))
    return {
        "both_bars": skin + both + b"\x04" + i32(-1000) + i32(-1000) + b"\x05" + i32(2),
        "fits": skin + size_view(length(200), length(100)) + size_client(length(50), length(50)),
        "mirrors": skin + b"\x08\x04\x01\x08\x05\x01" + both + b"\x06\x01" + i32(3) + i32(10),
        "always_short_track": skin + b"\x08\x02\x01" + size_view(length(200), length(40)) +
                              size_client(length(50), length(30)) + b"\x06\x01" + i32(0) + i32(5),
        "arrows": skin + both + b"\x07\x00\x07\x01\x07\x02\x07\x03\x07\x04",
        "thumb_ready": skin + both + b"\x06\x01" + i32(0) + i32(10) + b"\x0b\x01\x0b\x00",
        "huge": skin + size_view(far(0), far(0)) + size_client(far(0), far(1)) + b"\x04" +
                i32(-2**31) + i32(-2**31) + b"\x05" + i32(-2**31) + b"\x09" + i32(-2**31) +
                i32(2**31 - 1) + b"\x0a",
        "negative": size_view(far(5), far(6)) + size_client(far(7), far(5)) + b"\x04" + i32(5) +
                    i32(5),
    }


def ani_image_spec_seeds():
    """Frame interval / 4, options, frame steps and their deltas, then the image list."""
    def seed(interval, options, deltas, spec):
        return bytes([interval & 255, options, len(deltas)]) + bytes(deltas) + spec.encode()
    return {
        "sheet": seed(25, 0, [40] * 8, "fire.png,4,2"),
        "list": seed(25, 1, [100] * 6, "a.png,b.png,c.png"),
        "file_then_count": seed(25, 0, [50], "a.png,b.png"),
        "zero_columns": seed(25, 0, [50], "a.png,0"),
        "failing_frames": seed(25, 0, [10, 20], "x.png,y.png"),
        "hidden": seed(25, 4, [100, 255, 100, 100], "a.png,3"),
        "interval_zero": seed(0, 1, [100, 100], "a.png,2"),
        "interval_negative": seed(-3, 1, [100, 100], "a.png,2"),
        "many_cells": seed(25, 0, [1], "a.png,64,64"),
        "too_many_cells": seed(25, 0, [1], "a.png,65,64"),
        "beyond_32_bits": seed(25, 0, [1], "a.png,100000,100000"),
        "huge_count": seed(25, 0, [1], "a.png,2147483647,2147483647"),
        "blanks": seed(25, 2, [250, 250], " a.png , 2 , 3 "),
        "empty": seed(25, 0, [], ""),
    }


def image_list_seeds():
    """A flags byte (SplitBy's part count and blank dropping, SplitList's count and repeat), a
    delimiter byte, then an image list."""
    lists = ["bk.png", "bk1.png, bk2.png", "bk1.png,,bk2.png", ",,", "color^-16777216", "null",
             "bk1.png^10^10^30^20", "bk1.png^10^10^10^20", "btnc.png^-1^2^2^3",
             "btnc.png^-1^0^2^0", "nothere.png", "#默认按钮", "按钮正常1,按钮正常2",
             " a \t|b|\r\nc ", "a^1^2^3^4^5^6", "color^-1,bk2.png^0^0^5^5,\u6309\u94ae"]
    return {"list%d" % i: bytes([(i * 37) & 0xFF, i % 6]) + text.encode()
            for i, text in enumerate(lists)}


def input_filter_seeds():
    """Edit-box filter inputs: a rules byte (1 numbers only, 2 digit grouping, 4 line feeds
    allowed), four big-endian int32 values (length limit, smallest and largest value,
    selection end), then the typed text."""
    def case(rules, text, limit=-1, low=-2**31, high=2**31 - 1, end=0):
        return struct.pack(">Biiii", rules, limit, low, high, end) + text.encode()

    return {
        "letters_in_number": case(1, "12ab-3"),
        "leading_zeros": case(1, "-007"),
        "above_range": case(1, "2147483648"),
        "below_range": case(1, "-2147483649"),
        "many_nines": case(1, "9" * 25),
        "grouped": case(3, "1,2345"),
        "grouped_negative": case(3, "-1234567"),
        "narrow_range": case(3, "150", low=0, high=100),
        "crossed_range": case(1, "5", low=10, high=0),
        "line_feeds": case(0, "a\nb\n\n"),
        "line_feeds_allowed": case(4, "a\nb"),
        "limit_inside": case(0, "abcdef", limit=5, end=3),
        "limit_end_beyond": case(0, "abcdef", limit=5, end=99),
        "limit_wide": case(0, "\u4e2d\u6587\u5b57", limit=2, end=1),
        "limit_grouped": case(3, "12345", limit=4, end=5),
    }


def menu_items_seeds():
    """Menu texts: the item separator, the level separator, then the text."""
    def case(text, item=",", level="|"):
        return (item + level + text).encode()

    return {
        "plain": case("a,b,c"),
        "sub_menu": case("x|y,x|z"),
        "empty_rest": case("x|"),
        "deep": case("x|y|z,x|y|w,v"),
        "shared": case("A|B|C,A|D,E"),
        "late_sub_menu": case("x,x|y,x|,x||q"),
        "empties": case(",,||,|"),
        "other_separators": case("a;b/c;b/d", item=";", level="/"),
        "wide": case("\u53cc\u7ebf|\u670d,\U0001F600"),
        "same_separators": case("a,b", item="|", level="|"),
    }


def hostile_skin_seeds():
    """A skin and operations on widgets made with it (see HostileSkinTarget.cpp): a record count,
    records of name index, text kind and four numbers, then operations, each an opcode, a widget
    index and a depth of 0 (the widget itself), and the operation's arguments."""
    lo, hi = -2**31, 2**31 - 1

    def num(v):
        if v == lo:
            return bytes([0])
        if v == hi:
            return bytes([1])
        if -128 <= v <= 127:
            return bytes([5, v & 0xFF])
        if hi - 255 <= v:
            return bytes([3, hi - v])
        if v <= lo + 255:
            return bytes([4, v - lo])
        return bytes([2]) + struct.pack(">i", v)

    # The first part names of the target's list: the parts read as layout values.
    caption, edit_padding, thumb, icon, window_content, window_title = range(6)
    first_nine_slice = 23  # "按钮正常1", the nine-slice names follow the named parts
    missing, image = 1, 2  # record texts: a missing file, an embedded image

    def record(name, text, left, top, right, bottom):
        return bytes([name, text]) + num(left) + num(top) + num(right) + num(bottom)

    def skin(*records):
        return bytes([len(records)]) + b"".join(records)

    # Widgets in the order the target makes them.
    list_box, image_box, edit_box, h3, v3, menu, sizing_edit_box = 8, 6, 4, 18, 19, 21, 22

    def op(code, widget, *args):  # each argument a byte value or encoded bytes
        return bytes([code, widget, 0]) + b"".join(
            bytes([a]) if isinstance(a, int) else a for a in args)

    def every(code, *args, parts=False):  # on every widget made, or on those and their parts
        return bytes([code, 192 if parts else 224]) + b"".join(
            bytes([a]) if isinstance(a, int) else a for a in args)

    def size(widget, w, h):
        return op(0, widget, num(w), num(h))

    def move(widget, x, y):
        return op(1, widget, num(x), num(y))

    def drag(widget, press, *moves):
        out = op(3, widget, num(press[0]), num(press[1]), bytes([len(moves) - 1]))
        out += b"".join(num(x) + num(y) for x, y in moves)
        return out + num(0) + num(0)

    def style(widget, index, on=1):
        return op(6, widget, index, on)

    def text(widget, index):
        return op(7, widget, index)

    def special(widget, *args):
        return op(9, widget, *args)

    every_offset_at_the_top = skin(*(record(n, missing, hi, hi, 0, 0) for n in range(6)))
    every_offset_at_the_bottom = skin(*(record(n, missing, lo, lo, hi, hi) for n in range(6)))
    return {
        "empty_skin": skin(),
        "offsets_at_the_top": every_offset_at_the_top + text(sizing_edit_box, 1) +
        style(sizing_edit_box, 1) + size(sizing_edit_box, 200, 10) + text(2, 2) + size(1, 300, 200),
        "offsets_at_the_bottom": every_offset_at_the_bottom + text(sizing_edit_box, 3) +
        size(edit_box, 100, 20) + style(edit_box, 13) + size(1, 300, 200),
        "parts_wider_than_the_range": skin(
            record(first_nine_slice, image, lo, lo, hi, hi),
            record(first_nine_slice + 1, missing, hi, hi, lo, lo)) +
        op(13, h3, 1, first_nine_slice) + op(13, v3, 1, first_nine_slice) +
        size(h3, 100, 20) + size(2, 100, 30),
        "drag_at_the_end": skin() + style(image_box, 2) + move(image_box, hi - 10, lo + 10) +
        drag(image_box, (0, 0), (100, -100), (hi, lo)),
        "list_box_columns": skin() + special(list_box, 4, 0, 3) +
        special(list_box, 1, 1, num(hi)) + special(list_box, 2, 1, num(hi)) +
        style(list_box, 7) + special(list_box, 1, 3, num(hi)) +
        op(2, list_box, num(0), num(hi - 5), num(0), num(0)) + size(list_box, 300, 200),
        "menu_at_the_edge": skin() + move(menu, hi - 1, hi - 1) + special(menu, 0, 2) +
        special(menu, 1, num(lo)) + special(menu, 2),
        # Everything at once: moved to the end of the range, opened, dragged, sized, padded.
        "everything_at_the_end": every_offset_at_the_top + every(1, num(hi - 5), num(hi - 5)) +
        every(9, 1, num(0)) + every(3, num(0), num(0), 1, num(hi), num(lo), num(lo), num(hi),
                                    num(0), num(0)) +
        every(0, num(hi), num(hi), parts=True) + every(2, num(lo), num(hi), num(lo), num(hi)) +
        every(8, 0, num(lo), num(lo)),
    }


def main():
    output = sys.argv[1]
    corpora = {
        "png_decoder": png_seeds(),
        "text_conversion": text_seeds(),
        "split": split_seeds(),
        "string_services": service_seeds(),
        "number_conversions": number_seeds(),
        "compositor": compositor_seeds(),
        "markup": markup_seeds(),
        "address_watch": address_watch_seeds(),
        "skin_atlas": skin_atlas_seeds(),
        "ui_root": ui_root_seeds(),
        "scroll_geometry": scroll_geometry_seeds(),
        "ani_image_spec": ani_image_spec_seeds(),
        "image_list": image_list_seeds(),
        "text_rasteriser": dict(text_seeds(), **{
            "font_ideographs.txt": "不删档1服 体内测试验 双线12服".encode(),
            "western.txt": " a\u00a0\u00ff\u2014\u201c\u2022\u2026\u20ac\u2122 ~".encode()}),
        "input_filter": input_filter_seeds(),
        "menu_items": menu_items_seeds(),
        "hostile_skin": hostile_skin_seeds(),
    }
    for target, files in corpora.items():
        folder = os.path.join(output, target)
        os.makedirs(folder, exist_ok=True)
        for name, data in files.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
