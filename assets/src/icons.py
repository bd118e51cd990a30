"""Draws the life markers (an apple, and the same apple crossed out) and the program icon: the
icon file the windows show, and the pictures the desktop shows in its menus at every size."""
import os
import sys

from PIL import Image

import program_icon
import program_icon_small
from ico import to_indexed, write_ico
from pen import Pen, bezier

S = 8                                   # drawn at 256 x 256, shown at 32 x 32
DESKTOP_SIZES = (16, 24, 32, 48, 64, 128, 256)


def apple(crossed):
    img = Image.new("RGBA", (32 * S, 32 * S), (0, 0, 0, 0))
    pen = Pen(img, 0, 0, S)
    dark = (110, 10, 20, 255)
    red = (225, 30, 40, 255)
    # body: two overlapping lobes make the dip at the top and the one at the bottom
    body = (bezier((16, 9), (12, 5.5), (3, 6.5), (3, 16), 24)
            + bezier((3, 16), (3, 25), (9, 30.5), (12.5, 30), 24)
            + bezier((12.5, 30), (14.5, 29.5), (17.5, 29.5), (19.5, 30), 8)
            + bezier((19.5, 30), (23, 30.5), (29, 25), (29, 16), 24)
            + bezier((29, 16), (29, 6.5), (20, 5.5), (16, 9), 24))
    pen.shape(body, red, 1.6, dark)
    # shading on the right, shine on the left
    pen.poly(bezier((24, 9), (29, 13), (29, 24), (21, 29), 16) + bezier((21, 29), (25, 22), (26, 14), (24, 9), 16),
             (170, 15, 30, 255))
    pen.disc(9.5, 13.5, 2.4, 3.6, (255, 200, 200, 255))
    pen.disc(9.5, 13.5, 1.3, 2.2, (255, 255, 255, 255))
    # stem and leaf
    pen.stroke(bezier((16, 10), (16, 6), (15.5, 4), (14, 2), 12), 2.0, (100, 60, 20, 255))
    leaf = bezier((16.5, 6), (19, 1), (25, 1), (28, 3), 16) + bezier((28, 3), (25, 7), (20, 8), (16.5, 6), 16)
    pen.shape(leaf, (70, 180, 50, 255), 1.2, (20, 90, 20, 255))
    pen.stroke(bezier((17.5, 5.5), (20, 4), (23, 3.5), (26, 3.2), 8), 0.7, (20, 110, 20, 255))
    if crossed:
        for a, b in (((4, 4), (28, 28)), ((28, 4), (4, 28))):
            pen.stroke([a, b], 4.6, (0, 0, 0, 255))
    return img.resize((32, 32), Image.LANCZOS)


# Sixteen colours chosen for the apple rather than left to a quantiser, which
# would spend them on edge shades and lose the shine.
APPLE_PALETTE = [
    (0, 0, 0), (110, 10, 20), (225, 30, 40), (170, 15, 30), (198, 22, 35), (255, 190, 190),
    (255, 255, 255), (100, 60, 20), (70, 180, 50), (20, 90, 20), (240, 100, 105), (140, 12, 25),
    (45, 135, 35), (150, 105, 60), (60, 40, 40), (120, 120, 120),
]


def main(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    for name, crossed in (("life.ico", False), ("lost-life.ico", True)):
        ind, pal, mask = to_indexed(apple(crossed), 16, palette=APPLE_PALETTE)
        write_ico(os.path.join(out_dir, name), ind, pal, mask, 4)
    ind, pal, mask = to_indexed(program_icon.raster(32), 256, keep=[(255, 255, 255), (215, 0, 25)])
    write_ico(os.path.join(out_dir, "mainicon.ico"), ind, pal, mask, 8)
    for size in DESKTOP_SIZES:
        drawing = program_icon_small if size in program_icon_small.SIZES else program_icon
        drawing.raster(size).save(os.path.join(out_dir, "program-%d.png" % size))
    with open(os.path.join(out_dir, "program.svg"), "w", encoding="utf-8") as f:
        f.write(program_icon.svg(128))


if __name__ == "__main__":
    main(sys.argv[1])
