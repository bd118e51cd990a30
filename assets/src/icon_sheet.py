"""A contact sheet of the program icon at every size the desktop is given, read back from the
committed files: each at 1:1 on a light and on a dark panel, as menus and docks show them, and
the small ones magnified with every pixel a square, beside the window's own caption icon."""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"
SIZES = (16, 24, 32, 48, 64, 128, 256)
MAGNIFIED = 192                          # the small pictures are enlarged to about this size
PAD = 16
LABEL = 20                               # room for a label above each picture
PAGE = (255, 255, 255)
LIGHT = (236, 236, 236)
DARK = (45, 45, 53)
INK = (0, 0, 0)


def pictures(icons):
    """(label, RGBA picture) for every desktop size, then the window's caption icon."""
    shown = [(f"{size}×{size}", Image.open(os.path.join(icons, f"program-{size}.png")).convert("RGBA"))
             for size in SIZES]
    caption = Image.open(os.path.join(icons, "mainicon.ico")).convert("RGBA")
    return shown + [("window 32×32", caption)]


def on(panel, picture, box):
    """The picture centred on a square panel of the colour given, box pixels wide."""
    tile = Image.new("RGBA", (box, box), panel + (255,))
    tile.alpha_composite(picture, ((box - picture.width) // 2, (box - picture.height) // 2))
    return tile


def row(sheet, draw, font, y, title, tiles):
    """A titled row of labelled tiles; returns the y below it."""
    draw.text((PAD, y), title, font=font, fill=INK)
    y += LABEL + 4
    x = PAD
    for label, tile in tiles:
        draw.text((x, y), label, font=font, fill=INK)
        sheet.paste(tile, (x, y + LABEL))
        x += max(tile.width, int(draw.textlength(label, font=font))) + PAD
    return y + LABEL + max(tile.height for _, tile in tiles) + PAD


def main(icons, out):
    font = ImageFont.truetype(FONT, 15)
    shown = pictures(icons)
    one_to_one = {panel: [(label, on(panel, p, p.width + 8)) for label, p in shown] for panel in (LIGHT, DARK)}
    small = [(label, p) for label, p in shown if p.width < 64]
    magnified = [(f"{label} ×{MAGNIFIED // p.width}",
                  on(LIGHT, p.resize((p.width * (MAGNIFIED // p.width),) * 2, Image.NEAREST), MAGNIFIED + 8))
                 for label, p in small]

    width = max(PAD + sum(max(t.width, 100) + PAD for _, t in tiles)
                for tiles in (one_to_one[LIGHT], magnified))
    height = 3 * (LABEL + 4 + LABEL + PAD) + 2 * (256 + 8) + MAGNIFIED + 8 + PAD
    sheet = Image.new("RGBA", (width, height), PAGE + (255,))
    draw = ImageDraw.Draw(sheet)
    y = PAD
    y = row(sheet, draw, font, y, "1:1 on a light panel", one_to_one[LIGHT])
    y = row(sheet, draw, font, y, "1:1 on a dark panel", one_to_one[DARK])
    y = row(sheet, draw, font, y, "the small sizes magnified, each pixel a square", magnified)
    sheet.crop((0, 0, width, y)).convert("RGB").save(out, optimize=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
