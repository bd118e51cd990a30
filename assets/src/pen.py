"""Small drawing helpers on top of Pillow's ImageDraw.

Everything is drawn at SCALE times the final size and shrunk afterwards with
a Lanczos filter, which gives smooth anti-aliased lines without needing a
vector library. Coordinates handed to a Pen are in final-size pixels.
"""
import math

from PIL import Image, ImageDraw, ImageFilter

SCALE = 4

BLACK = (24, 20, 20)
WHITE = (255, 255, 255)


class Pen:
    """Draws on a high-resolution canvas; (ox, oy) is subtracted from every point."""

    def __init__(self, img, ox=0.0, oy=0.0, scale=SCALE):
        self.img = img
        self.d = ImageDraw.Draw(img)
        self.ox = ox
        self.oy = oy
        self.s = scale

    def at(self, ox, oy):
        return Pen(self.img, ox, oy, self.s)

    def p(self, x, y):
        return ((x - self.ox) * self.s, (y - self.oy) * self.s)

    def pts(self, points):
        return [self.p(x, y) for x, y in points]

    def w(self, width):
        return max(1, int(round(width * self.s)))

    # -- primitives -------------------------------------------------------
    def poly(self, points, fill):
        self.d.polygon(self.pts(points), fill=fill)

    def stroke(self, points, width, colour=BLACK, caps=True):
        q = self.pts(points)
        self.d.line(q, fill=colour, width=self.w(width), joint="curve")
        if caps:
            r = self.w(width) / 2
            for (x, y) in (q[0], q[-1]):
                self.d.ellipse((x - r, y - r, x + r, y + r), fill=colour)

    def shape(self, points, fill, width=2.5, colour=BLACK):
        """A closed filled shape with an outline centred on its edge."""
        self.poly(points, fill)
        self.stroke(list(points) + [points[0], points[1]], width, colour, caps=False)

    def disc(self, cx, cy, rx, ry, fill):
        x0, y0 = self.p(cx - rx, cy - ry)
        x1, y1 = self.p(cx + rx, cy + ry)
        self.d.ellipse((x0, y0, x1, y1), fill=fill)

    def oval(self, cx, cy, rx, ry, fill, width=2.5, colour=BLACK):
        """A filled ellipse whose outline is centred on the ellipse."""
        h = width / 2
        self.disc(cx, cy, rx + h, ry + h, colour)
        if fill is not None:
            self.disc(cx, cy, rx - h, ry - h, fill)

    def ring(self, cx, cy, rx, ry, width=2.5, colour=BLACK):
        self.stroke(ellipse_pts(cx, cy, rx, ry, 0, 360, 96), width, colour, caps=False)


# -- paths ----------------------------------------------------------------
def ellipse_pts(cx, cy, rx, ry, a0, a1, n=48):
    """Points on an ellipse from angle a0 to a1 (degrees, 0 = right, 90 = down)."""
    out = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


def bezier(p0, p1, p2, p3, n=32):
    out = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        out.append((u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
                    u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1]))
    return out


def quad(p0, c, p1, n=24):
    out = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        out.append((u * u * p0[0] + 2 * u * t * c[0] + t * t * p1[0],
                    u * u * p0[1] + 2 * u * t * c[1] + t * t * p1[1]))
    return out


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


# -- canvases ---------------------------------------------------------------
def canvas(w, h, scale=SCALE, colour=WHITE):
    return Image.new("RGB", (w * scale, h * scale), colour)


def shrink(img, w, h):
    return img.resize((w, h), Image.LANCZOS)


def soft_spot(img, pen, cx, cy, rx, ry, colour, blur, opacity):
    """A blurred coloured ellipse blended onto img (cheek blush, shine)."""
    mask = Image.new("L", img.size, 0)
    md = ImageDraw.Draw(mask)
    x0, y0 = pen.p(cx - rx, cy - ry)
    x1, y1 = pen.p(cx + rx, cy + ry)
    md.ellipse((x0, y0, x1, y1), fill=int(255 * opacity))
    mask = mask.filter(ImageFilter.GaussianBlur(blur * pen.s))
    img.paste(Image.new("RGB", img.size, colour), (0, 0), mask)
