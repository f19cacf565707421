#!/usr/bin/python3
"""Draws the launcher's skin: the 34 embedded PNG files and the application icon.

The outputs are committed (resources/skin/*.png, resources/launcher.ico), so the product build
needs no Python. Running this again gives the same bytes.

usage: generate.py [--skin DIR] [--icon FILE] [--preview DIR] [--check]
  --check    compare with the files on disk instead of writing them; exit 1 on a difference
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import buttons  # noqa: E402
import frame  # noqa: E402
import icon  # noqa: E402
import launcher  # noqa: E402
import pngout  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, "..", ".."))

# The image table: name, pixel size, format. The program's table lists the same names in the
# same order (resources/CMakeLists.txt).
TABLE = [
    ("bk.png", (1379, 702), "RGBA"),
    ("bk1.png", (182, 50), "RGBA"),
    ("bk2.png", (50, 50), "RGBA"),
    ("bk3.png", (50, 50), "RGBA"),
    ("bk4.png", (50, 50), "RGBA"),
    ("bk6.png", (50, 50), "RGBA"),
    ("bk7.png", (50, 50), "RGBA"),
    ("bk8.png", (50, 50), "RGBA"),
    ("bk9.png", (50, 50), "RGBA"),
    ("bktile.png", (6, 6), "P1"),
    ("btnc.png", (31, 31), "RGB"),
    ("btnclose.png", (24, 30), "RGBA"),
    ("btncloseon.png", (24, 30), "RGBA"),
    ("btncon.png", (31, 31), "RGB"),
    ("btnmax.png", (24, 30), "RGBA"),
    ("btnmaxon.png", (24, 30), "RGBA"),
    ("btnmin.png", (27, 30), "RGBA"),
    ("btnminon.png", (27, 30), "RGBA"),
    ("btnon_03.png", (174, 44), "RGBA"),
    ("btnon_04.png", (174, 44), "RGBA"),
    ("btnon_05.png", (174, 44), "RGBA"),
    ("btnon_06.png", (174, 44), "RGBA"),
    ("btnon_09.png", (92, 31), "RGB"),
    ("btnon_10.png", (92, 31), "RGB"),
    ("btnrestore.png", (24, 30), "RGBA"),
    ("btnrestoreon.png", (24, 30), "RGBA"),
    ("btns.png", (31, 31), "RGB"),
    ("btnson.png", (31, 31), "RGB"),
    ("btn_03.png", (174, 44), "RGBA"),
    ("btn_04.png", (174, 44), "RGBA"),
    ("btn_05.png", (174, 44), "RGBA"),
    ("btn_06.png", (174, 44), "RGBA"),
    ("btn_09.png", (92, 31), "RGB"),
    ("btn_10.png", (92, 31), "RGB"),
]


def draw_skin():
    """{name: PNG bytes} of every table entry, each checked against its size and format."""
    canvases = {}
    canvases.update(launcher.draw_all())
    canvases.update(frame.draw_pieces())
    canvases.update(frame.draw_buttons())
    canvases.update(frame.draw_text_buttons())
    canvases.update(buttons.draw_all())
    files = {}
    for name, size, fmt in TABLE:
        if fmt == "P1":
            data = pngout.encode(None, fmt, palette=buttons.TILE_COLOURS, bits=buttons.tile_bits())
        else:
            c = canvases.pop(name)
            if (c.width, c.height) != size:
                sys.exit("%s: drawn %dx%d, want %dx%d" % (name, c.width, c.height, *size))
            data = pngout.encode(c, fmt)
        pngout.check(name, data, size, fmt)
        files[name] = data
    if canvases:
        sys.exit("drawn but not in the table: " + ", ".join(sorted(canvases)))
    return files


def write_or_check(path, data, check):
    if check:
        try:
            with open(path, "rb") as f:
                same = f.read() == data
        except OSError:
            same = False
        if not same:
            print("differs: " + path)
        return same
    with open(path, "wb") as f:
        f.write(data)
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--skin", default=os.path.join(REPO, "resources", "skin"))
    parser.add_argument("--icon", default=os.path.join(REPO, "resources", "launcher.ico"))
    parser.add_argument("--preview")
    parser.add_argument("--font", help="font for the preview's label")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()

    files = draw_skin()
    ico = icon.ico_bytes(icon.draw_all())

    ok = True
    if not args.check:
        os.makedirs(args.skin, exist_ok=True)
    for name, data in files.items():
        ok = write_or_check(os.path.join(args.skin, name), data, args.check) and ok
    ok = write_or_check(args.icon, ico, args.check) and ok

    if args.preview:
        import preview
        os.makedirs(args.preview, exist_ok=True)
        preview.launcher(args.skin).convert("RGB").save(os.path.join(args.preview, "launcher.png"))
        preview.ingame(args.skin, args.font).convert("RGB").save(
            os.path.join(args.preview, "ingame.png"))
        preview.sheet(args.skin).convert("RGB").save(os.path.join(args.preview, "sheet.png"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
