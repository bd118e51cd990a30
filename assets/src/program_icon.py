"""The program icon: the cartoon face with the game's name in red across its lower half.

One drawing, made at any pixel size (each drawn larger and shrunk, never enlarged from a small
one) and as an SVG picture for the desktop's scalable icon.
"""
from PIL import Image, ImageDraw, ImageFont

import face
from pen import BLACK, Pen, bezier, ellipse_pts
from svg_pen import SvgPen

UNITS = 32                               # the drawing's coordinates run from 0 to 32
FONT = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"
NAME = "ピポ吉"
NAME_CENTRE = (16, 24.5)
NAME_SIZE = 11
NAME_RED = (215, 0, 25, 255)
WHITE = (255, 255, 255, 255)
WHITE_RIM = 1.75                         # how far the white edge round the name reaches
RED_RIM = 0.5                            # a heavier stroke for the name itself


def draw_face(pen):
    ink = BLACK + (255,)
    skin = face.SKIN + (255,)
    hair, hair_dark = (125, 78, 40, 255), (85, 50, 25, 255)
    # ears, then the head: a rounded box like the big face
    for x in (2.6, 29.4):
        pen.oval(x, 14, 2.3, 2.8, skin, 1.1, ink)
    head = ellipse_pts(16, 13, 13.2, 11.5, 180, 360, 40) + ellipse_pts(16, 19, 13.2, 11.8, 0, 180, 40)
    pen.shape(head, skin, 1.3, ink)
    top = ellipse_pts(16, 13, 14.0, 12.3, 185, 355, 40)
    pen.shape(top + bezier((29.9, 11.9), (25, 10), (18, 9), (11, 3.8), 16)
              + bezier((11, 3.8), (8, 7), (5, 9), (2.1, 11.9), 10), hair, 1.1, ink)
    pen.stroke(bezier((13, 3.5), (18, 6.5), (23, 6.8), (27, 8), 8), 0.6, hair_dark)
    # at small sizes plain dark eyes read better than white ones with pupils
    for x in (10.5, 21.5):
        pen.disc(x, 14.0, 1.9, 2.4, ink)
        pen.stroke(ellipse_pts(x, 10.0, 2.8, 1.3, 200, 340, 8), 0.8, ink)
    for x in (6.0, 26.0):
        pen.disc(x, 17.6, 2.6, 1.4, (255, 150, 150, 255))


def raster(size):
    """The icon as an RGBA picture of size x size pixels. The face is drawn at least 256 pixels
    wide and the name at least 128 (eight and four times the 32-pixel icon), then shrunk."""
    big = 8 * max(size, UNITS)
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw_face(Pen(img, 0, 0, big // UNITS))
    icon = img.resize((size, size), Image.LANCZOS)

    t = 4 * max(size, UNITS) // UNITS    # name pixels per unit
    text = Image.new("RGBA", (UNITS * t, UNITS * t), (0, 0, 0, 0))
    d = ImageDraw.Draw(text)
    font = ImageFont.truetype(FONT, NAME_SIZE * t)
    at = (NAME_CENTRE[0] * t, NAME_CENTRE[1] * t)
    d.text(at, NAME, font=font, fill=WHITE, anchor="mm",
           stroke_width=int(WHITE_RIM * t + 0.5), stroke_fill=WHITE)
    d.text(at, NAME, font=font, fill=NAME_RED, anchor="mm",
           stroke_width=int(RED_RIM * t + 0.5), stroke_fill=NAME_RED)
    icon.alpha_composite(text.resize((size, size), Image.LANCZOS))
    return icon


def svg(shown):
    """The icon as an SVG document, `shown` pixels wide by default."""
    pen = SvgPen()
    draw_face(pen)
    pen.text(FONT, NAME, NAME_CENTRE, NAME_SIZE, WHITE, WHITE_RIM, WHITE)
    pen.text(FONT, NAME, NAME_CENTRE, NAME_SIZE, NAME_RED, RED_RIM, NAME_RED)
    return pen.svg(UNITS, shown)
