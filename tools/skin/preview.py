#!/usr/bin/python3
"""Composes preview pictures of the skin, to judge the design by eye.

From the skin files as they are stored (not from the generator's canvases), it writes:
  launcher.png  the launcher window on a 1920 x 1080 desktop, page area mocked up;
  ingame.png    the in-game frame filling a 1920 x 1080 screen, buttons and label in place;
  sheet.png     every image at its own size, normal and hover state side by side.

usage: preview.py SKIN_DIR OUT_DIR [--font FONT.ttf]
"""

import argparse
import os

from PIL import Image, ImageDraw, ImageFont

SCREEN = (1920, 1080)
CJK = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2)


def load(skin, name):
    return Image.open(os.path.join(skin, name)).convert("RGBA")


def desktop():
    """A plain dark wallpaper with a faint vertical gradient."""
    w, h = SCREEN
    top, bottom = (52, 60, 72), (18, 22, 28)
    column = Image.new("RGB", (1, h))
    for y in range(h):
        t = y / (h - 1)
        column.putpixel((0, y), tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)))
    return column.resize((w, h)).convert("RGBA")


def mock_page(size, title):
    """A stand-in for the web page the browser shows: a light site with a banner and blocks."""
    w, h = size
    page = Image.new("RGBA", size, (236, 232, 222, 255))
    d = ImageDraw.Draw(page)
    d.rectangle([0, 0, w, 56], fill=(120, 40, 30, 255))
    f = ImageFont.truetype(CJK[0], 22, index=CJK[1])
    d.text((20, 28), title, font=f, fill=(255, 240, 210, 255), anchor="lm")
    small = ImageFont.truetype(CJK[0], 14, index=CJK[1])
    cols = max(1, (w - 40) // 200)
    for i in range(cols * 3):
        x = 20 + (i % cols) * 200
        y = 80 + (i // cols) * 120
        if y + 100 > h:
            break
        d.rounded_rectangle([x, y, x + 180, y + 100], 6, fill=(252, 250, 244, 255),
                            outline=(200, 190, 170, 255))
        d.text((x + 12, y + 16), "服务器 %d" % (i + 1), font=small, fill=(80, 60, 40, 255))
    return page


def launcher(skin):
    screen = desktop()
    bk = load(skin, "bk.png")
    ox, oy = (SCREEN[0] - bk.width) // 2, (SCREEN[1] - bk.height) // 2
    window = bk.copy()
    window.alpha_composite(load(skin, "btns.png"), (1115, 148))
    window.alpha_composite(load(skin, "btnc.png"), (1083, 148))
    screen.alpha_composite(window, (ox, oy))
    # The browser is a separate window above the layered one.
    screen.alpha_composite(mock_page((1098 - 454, 622 - 203), "游戏主页"), (ox + 454, oy + 203))
    return screen


def nine_slice(pieces, width, height):
    """The frame as the nine-slice widget draws it: corners as they are, edges stretched."""
    out = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    p = pieces
    half_w, half_h = width // 2, height // 2
    w0, h0 = min(half_w, p[0].width), min(half_h, p[0].height)
    w2, h2 = min(half_w, p[2].width), min(half_h, p[2].height)
    w6, h6 = min(half_w, p[6].width), min(half_h, p[6].height)
    w8, h8 = min(half_w, p[8].width), min(half_h, p[8].height)
    w3, w5 = min(half_w, p[3].width), min(half_w, p[5].width)
    plan = [
        (0, (0, 0, w0, h0), (0, 0, w0, h0)),
        (1, (w0, 0, width - w2, h0), (0, 0, p[1].width, h0)),
        (2, (width - w2, 0, width, h2), (p[2].width - w2, 0, p[2].width, h2)),
        (3, (0, h0, w3, height - h6), (0, 0, w3, p[3].height)),
        (5, (width - w5, h2, width, height - h8), (p[5].width - w5, 0, p[5].width, p[5].height)),
        (6, (0, height - h6, w6, height), (0, p[6].height - h6, w6, p[6].height)),
        (7, (w6, height - h6, width - w8, height), (0, p[7].height - h6, p[7].width, p[7].height)),
        (8, (width - w8, height - h8, width, height),
         (p[8].width - w8, p[8].height - h8, p[8].width, p[8].height)),
    ]
    for index, dst, src in plan:
        dw, dh = dst[2] - dst[0], dst[3] - dst[1]
        if dw <= 0 or dh <= 0:
            continue
        piece = p[index].crop(src).resize((dw, dh), Image.NEAREST)
        out.alpha_composite(piece, (dst[0], dst[1]))
    return out


def ingame(skin, font_path):
    w, h = SCREEN
    screen = desktop()
    names = ["bk1.png", "bk2.png", "bk3.png", "bk4.png", None, "bk6.png", "bk7.png", "bk8.png",
             "bk9.png"]
    pieces = [load(skin, n) if n else Image.new("RGBA", (0, 0)) for n in names]
    window = nine_slice(pieces, w, h - 40)
    # Buttons as the switch to the in-game layout places them.
    for name, x, y in (("btnmin.png", w - 82, 0), ("btnmax.png", w - 58, 0),
                       ("btnclose.png", w - 34, 0), ("btn_09.png", w - 276, 2),
                       ("btn_10.png", w - 184, 2)):
        window.alpha_composite(load(skin, name), (x, y))
    label = ImageFont.truetype(font_path, 13) if font_path else \
        ImageFont.truetype(CJK[0], 13, index=CJK[1])
    ImageDraw.Draw(window).text((80, 13), "双线1服", font=label, fill=(255, 255, 255, 255),
                                anchor="ls")
    screen.alpha_composite(window, (0, 0))
    screen.alpha_composite(mock_page((w - 26, h - 53 - 31), "游戏"), (13, 31))
    return screen


def sheet(skin):
    """All images on a checkerboard: normal state left, hover state right."""
    pairs = [("bk1.png", None), ("bk2.png", "bk3.png"), ("bk4.png", "bk6.png"),
             ("bk7.png", "bk8.png"), ("bk9.png", "bktile.png"),
             ("btnc.png", "btncon.png"), ("btns.png", "btnson.png"),
             ("btnmin.png", "btnminon.png"), ("btnmax.png", "btnmaxon.png"),
             ("btnrestore.png", "btnrestoreon.png"), ("btnclose.png", "btncloseon.png"),
             ("btn_09.png", "btnon_09.png"), ("btn_10.png", "btnon_10.png"),
             ("btn_03.png", "btnon_03.png"), ("btn_04.png", "btnon_04.png"),
             ("btn_05.png", "btnon_05.png"), ("btn_06.png", "btnon_06.png")]
    scale = 3
    rows = []
    for a, b in pairs:
        ims = [load(skin, n) for n in (a, b) if n]
        rows.append(ims)
    row_h = [max(i.height for i in r) * scale + 12 for r in rows]
    width = 2 * (182 * scale + 24) + 24
    out = Image.new("RGBA", (width, sum(row_h) + 12), (0, 0, 0, 255))
    d = ImageDraw.Draw(out)
    for y in range(0, out.height, 8):
        for x in range(0, out.width, 8):
            if (x // 8 + y // 8) % 2:
                d.rectangle([x, y, x + 7, y + 7], fill=(96, 96, 96, 255))
            else:
                d.rectangle([x, y, x + 7, y + 7], fill=(140, 140, 140, 255))
    y = 12
    for r, rh in zip(rows, row_h):
        for i, im in enumerate(r):
            big = im.resize((im.width * scale, im.height * scale), Image.NEAREST)
            out.alpha_composite(big, (24 + i * (182 * scale + 24), y))
        y += rh
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("skin")
    parser.add_argument("out")
    parser.add_argument("--font")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    launcher(args.skin).convert("RGB").save(os.path.join(args.out, "launcher.png"))
    ingame(args.skin, args.font).convert("RGB").save(os.path.join(args.out, "ingame.png"))
    sheet(args.skin).convert("RGB").save(os.path.join(args.out, "sheet.png"))


if __name__ == "__main__":
    main()
