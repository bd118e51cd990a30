"""The face: one outline shared by all bands, and the eight variants of each band.

Every band is a horizontal window onto the same face. Board coordinates below
put the head band at y=0, the eye band at 85, the nose band at 129 and the
mouth band at 162 (each lower band overlaps the one above by two or three
rows). Between the crown and the chin the cheek lines are straight verticals
at x=LEFT and x=RIGHT, so any head, eye, nose and mouth meet without a step,
whatever the overlap and whatever the vertical scale they are drawn at.
"""
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from pen import (BLACK, WHITE, Pen, bezier, canvas, ellipse_pts, quad,
                 shrink, soft_spot, star_pts)

WIDTH = 209
CX = 104                      # middle column of a 209 px band
LEFT, RIGHT = 24, 184         # cheek lines (centre of the stroke)
LINE = 3.0                    # face outline thickness

# kind -> (top in board coordinates, height)
BANDS = {
    "head": (0, 89),
    "eye": (85, 46),
    "nose": (129, 36),
    "mouth": (162, 55),
}
KINDS = ("head", "eye", "nose", "mouth")

# The crown is the upper half of this ellipse; it reaches its widest point
# (the cheek lines) at row 76 of the head, so the last 13 rows of a head,
# which other bands cover or which get cut off, hold nothing but cheek lines.
CROWN = (CX, 76, (RIGHT - LEFT) / 2, 62)
# The chin is the lower half of this one; it starts at row 12 of the mouth
# band, well below the 3 rows the nose band hangs over it.
CHIN = (CX, 162 + 12, (RIGHT - LEFT) / 2, 38)

SKIN = (255, 236, 170)
SKIN_SHADE = (247, 214, 146)
BLUSH = (255, 140, 140)
MOUTH_RED = (180, 40, 50)
TONGUE = (250, 130, 140)


def outline_pts():
    cx, cy, rx, ry = CROWN
    top = ellipse_pts(cx, cy, rx, ry, 180, 360, 120)
    cx, cy, rx, ry = CHIN
    bottom = ellipse_pts(cx, cy, rx, ry, 0, 180, 120)
    return top + bottom          # closed: the polygon joins the ends with the cheek lines


_shade_cache = {}


def _shade_mask(scale):
    """Where the warm shadow along the right cheek and the chin falls, for the whole face.

    It is the face minus the face moved a little up and left, softened; on the
    straight cheek lines it is a plain vertical stripe, so it lines up across
    band joins just like the outline does.
    """
    if scale not in _shade_cache:
        w, h = WIDTH * scale, 220 * scale
        face = Image.new("L", (w, h), 0)
        ImageDraw.Draw(face).polygon([(x * scale, y * scale) for x, y in outline_pts()], fill=255)
        lit = Image.new("L", (w, h), 0)
        ImageDraw.Draw(lit).polygon([((x - 8) * scale, (y - 5) * scale) for x, y in outline_pts()], fill=255)
        shade = ImageChops.subtract(face, lit).filter(ImageFilter.GaussianBlur(1.5 * scale))
        _shade_cache[scale] = ImageChops.multiply(shade, face)
    return _shade_cache[scale]


def draw_face(img, pen):
    """Skin, shadow and outline of the whole face, seen through the pen's window."""
    pts = outline_pts()
    pen.poly(pts, SKIN)
    s = pen.s
    top = int(round(pen.oy * s))
    mask = _shade_mask(s).crop((0, top, img.width, top + img.height))
    img.paste(Image.new("RGB", img.size, SKIN_SHADE), (0, 0), mask.point(lambda v: v * 3 // 4))
    pen.stroke(pts + pts[:2], LINE, BLACK, caps=False)


# ---------------------------------------------------------------------------
# hair (head band; local rows == board rows)
# ---------------------------------------------------------------------------
def hair_shape(pen, pts, colour, width=2.5):
    pen.shape(pts, colour, width)


def strands(pen, lines, colour, width=1.6):
    for ln in lines:
        pen.stroke(ln, width, colour)


def head0(img, pen):
    """Brown hair combed to one side from a parting on the left."""
    c, dark, light = (125, 78, 40), (85, 50, 25), (170, 115, 65)
    outer = ellipse_pts(CX, 76, 85, 67, 186, 354, 80)
    inner = ([(178, 70), (178, 58)]
             + bezier((178, 58), (150, 58), (98, 52), (66, 26), 30)
             + bezier((66, 26), (54, 36), (38, 44), (31, 56), 16)
             + [(31, 70)])
    hair_shape(pen, outer + inner, c)
    strands(pen, [
        bezier((70, 22), (100, 40), (140, 50), (168, 54), 24),
        bezier((78, 16), (110, 30), (150, 38), (176, 46), 24),
        bezier((92, 11), (124, 20), (156, 28), (180, 40), 24),
        bezier((60, 20), (46, 26), (36, 36), (30, 48), 16),
    ], dark, 1.8)
    strands(pen, [bezier((82, 26), (108, 38), (130, 44), (150, 47), 16)], light, 2.2)
    pen.stroke([(66, 26), (71, 17)], 1.8, dark)


def head1(img, pen):
    """Orange spikes all round."""
    c, dark = (250, 140, 35), (205, 95, 15)
    top = []
    tips = [196, 214, 232, 251, 270, 289, 308, 326, 344]
    for i, a in enumerate(tips):
        ra, rb = (96, 76) if i % 2 == 0 else (98, 74)
        top.append((CX + ra * math.cos(math.radians(a)), max(2, 76 + rb * math.sin(math.radians(a)))))
        if i + 1 < len(tips):
            m = math.radians((a + tips[i + 1]) / 2)
            top.append((CX + 82 * math.cos(m), 74 + 60 * math.sin(m)))
    fringe = [(178, 66), (176, 50), (162, 57), (150, 42), (136, 54), (122, 40),
              (106, 53), (92, 40), (78, 54), (64, 42), (50, 56), (36, 48), (31, 66)]
    pts = [(20, 66)] + top + [(188, 66)] + fringe
    hair_shape(pen, pts, c)
    for i, a in enumerate(tips[1:-1]):
        t = math.radians(a)
        strands(pen, [[(CX + 64 * math.cos(t), 76 + 50 * math.sin(t)),
                       (CX + 78 * math.cos(t), 76 + 61 * math.sin(t))]], dark, 1.8)
    strands(pen, [[(150, 46), (146, 34)], [(92, 44), (96, 32)], [(122, 44), (120, 30)],
                  [(64, 46), (70, 34)]], dark, 1.6)


def head2(img, pen):
    """Bald, with three curly hairs on top and a shine on the head."""
    soft_spot(img, pen, 70, 34, 16, 9, WHITE, 2.5, 0.85)
    c = (60, 40, 30)
    strands(pen, [
        bezier((CX, 15), (CX - 2, 6), (CX + 12, 0), (CX + 12, 7), 24)
        + bezier((CX + 12, 7), (CX + 12, 12), (CX + 4, 12), (CX + 5, 7), 12),
        bezier((CX - 14, 16), (CX - 18, 8), (CX - 30, 6), (CX - 30, 12), 24),
        bezier((CX + 14, 16), (CX + 20, 8), (CX + 32, 8), (CX + 30, 14), 24),
    ], c, 2.4)
    # wrinkles of a surprised forehead read as "no hair at all" even when small
    strands(pen, [bezier((86, 50), (94, 47), (114, 47), (122, 50), 12),
                  bezier((90, 58), (98, 55), (110, 55), (118, 58), 12)], (225, 180, 110), 1.6)


def head3(img, pen):
    """A big round curly afro."""
    c, dark = (78, 48, 30), (45, 26, 16)
    bumps = []
    for i in range(15):
        a = math.radians(186 + i * (168 / 14))
        bumps.append((CX + 84 * math.cos(a), 70 + 58 * math.sin(a), 14))
    fringe = [(170 - i * 16.5, 40 + (4 if i in (0, 8) else 0), 10.5) for i in range(9)]
    allb = bumps + fringe
    for x, y, r in allb:
        pen.disc(x, y, r + 1.25, r + 1.25, BLACK)
    for x, y, r in allb:
        pen.disc(x, y, r - 1.25, r - 1.25, c)
    core = [(x, y) for x, y, r in bumps] + [(x, y) for x, y, r in fringe]
    pen.poly(core, c)
    for x, y, r in bumps + fringe[1:-1]:
        pen.stroke(ellipse_pts(x + 1, y + 1, r * 0.45, r * 0.4, 200, 430, 16), 1.5, dark)
    for x, y in [(70, 20), (104, 18), (138, 20), (54, 34), (86, 30), (122, 30), (154, 34)]:
        pen.stroke(ellipse_pts(x, y, 5, 4, 160, 420, 16), 1.5, dark)


def head4(img, pen):
    """Light brown hair in two bunches tied with red bows."""
    c, dark = (200, 120, 55), (150, 80, 30)
    red, red_dark = (230, 40, 60), (160, 20, 40)
    for s in (-1, 1):
        tail = (bezier((CX + s * 70, 28), (CX + s * 96, 22), (CX + s * 108, 50), (CX + s * 100, 70), 24)
                + bezier((CX + s * 100, 70), (CX + s * 92, 58), (CX + s * 84, 48), (CX + s * 76, 44), 16))
        hair_shape(pen, tail, c)
        strands(pen, [bezier((CX + s * 80, 34), (CX + s * 94, 36), (CX + s * 99, 50), (CX + s * 97, 62), 16)],
                dark, 1.6)
    outer = ellipse_pts(CX, 76, 84, 66, 190, 350, 80)
    scallop = []
    xs = [178, 156, 130, 104, 78, 52, 30]
    for i in range(len(xs) - 1):
        scallop += quad((xs[i], 48 if i else 62), ((xs[i] + xs[i + 1]) / 2, 58), (xs[i + 1], 48 if i < len(xs) - 2 else 62), 10)
    hair_shape(pen, outer + scallop, c)
    pen.stroke([(CX, 12), (CX, 30)], 1.6, dark)
    strands(pen, [bezier((CX - 4, 16), (CX - 30, 18), (CX - 50, 28), (CX - 60, 44), 16),
                  bezier((CX + 4, 16), (CX + 30, 18), (CX + 50, 28), (CX + 60, 44), 16),
                  bezier((CX - 6, 26), (CX - 20, 30), (CX - 26, 40), (CX - 26, 50), 12),
                  bezier((CX + 6, 26), (CX + 20, 30), (CX + 26, 40), (CX + 26, 50), 12)], dark, 1.6)
    for s in (-1, 1):
        bx, by = CX + s * 78, 30
        for k in (-1, 1):
            wing = [(bx, by), (bx + k * 13, by - 9), (bx + k * 14, by + 9)]
            pen.shape(wing, red, 2.0)
        pen.oval(bx, by, 4.5, 4.5, red_dark, 2.0)


def head5(img, pen):
    """A golden bowl cut with a dead straight fringe."""
    c, dark = (246, 190, 40), (205, 140, 10)
    outer = ellipse_pts(CX, 76, 87, 69, 186, 354, 80)
    pts = outer + [(178, 70), (178, 46), (30, 46), (30, 70)]
    hair_shape(pen, pts, c)
    for x in range(38, 176, 12):
        top = 76 - 69 * math.sqrt(max(0.0, 1 - ((x - CX) / 87) ** 2)) + 8
        pen.stroke(quad((x, top), ((x + CX) / 2 * 0.1 + x * 0.9, (top + 44) / 2), (x + (x - CX) * 0.05, 42), 10), 1.6, dark)
    for s in (-1, 1):
        pen.stroke([(CX + s * 80, 52), (CX + s * 80, 66)], 1.6, dark)


def head6(img, pen):
    """Shaved sides and a purple mohawk."""
    c, dark = (150, 70, 215), (100, 35, 160)
    # stubble on the shaved sides
    for i in range(60):
        a = math.radians(200 + (i * 37) % 140)
        r = 0.55 + 0.4 * ((i * 53) % 17) / 17
        x, y = CX + 80 * r * math.cos(a), 76 + 62 * r * math.sin(a)
        if abs(x - CX) > 26 and y < 62:
            pen.disc(x, y, 1.0, 1.0, (200, 185, 150))
    crest = ([(CX - 24, 40), (CX - 34, 22), (CX - 42, 5), (CX - 21, 15), (CX - 17, 0), (CX, 12),
              (CX + 17, 0), (CX + 21, 15), (CX + 42, 5), (CX + 34, 22), (CX + 24, 40)]
             + quad((CX + 24, 40), (CX, 48), (CX - 24, 40), 12)[1:-1])
    hair_shape(pen, crest, c)
    strands(pen, [[(CX, 20), (CX, 40)], [(CX - 12, 26), (CX - 18, 8)], [(CX + 12, 26), (CX + 18, 8)],
                  [(CX - 16, 36), (CX - 30, 14)], [(CX + 16, 36), (CX + 30, 14)]], dark, 1.7)
    strands(pen, [[(CX - 6, 30), (CX - 9, 18)], [(CX + 6, 30), (CX + 9, 18)]], (200, 150, 250), 1.6)


def head7(img, pen):
    """Long black hair parted in the middle, glossy, with flicked ends and a pink flower."""
    c, light, shine = (42, 38, 55), (100, 95, 130), (88, 84, 118)
    outer = ellipse_pts(CX, 76, 92, 72, 190, 350, 80)
    right = [(CX + 92 * math.cos(math.radians(350)), 76 + 72 * math.sin(math.radians(350))), (194, 73), (178, 71)]
    left = [(30, 71), (14, 73)]
    inner = (right + [(166, 70)]
             + bezier((166, 70), (160, 52), (126, 40), (CX, 32), 28)
             + bezier((CX, 32), (82, 40), (48, 52), (42, 70), 28)
             + left)
    hair_shape(pen, outer + inner, c)
    # a glossy ring across the crown
    ring = []
    for i in range(21):
        a = 222 + i * 4.8
        r = 0.86 if i % 2 == 0 else 0.82
        ring.append((CX + 92 * r * math.cos(math.radians(a)), 76 + 72 * r * math.sin(math.radians(a))))
    top = ellipse_pts(CX, 76, 92 * 0.92, 72 * 0.92, 318, 222, 30)
    pen.poly(ring + top, shine)
    strands(pen, [bezier((CX - 3, 12), (74, 16), (36, 30), (22, 66), 20),
                  bezier((CX + 3, 12), (134, 16), (172, 30), (186, 66), 20),
                  bezier((CX - 3, 20), (76, 26), (44, 42), (34, 66), 16),
                  bezier((CX + 3, 20), (132, 26), (164, 42), (174, 66), 16)], light, 1.6)
    pen.stroke([(CX, 7), (CX, 32)], 1.8, light)
    fx, fy = 144, 32
    for k in range(5):
        a = math.radians(-90 + k * 72)
        pen.oval(fx + 7 * math.cos(a), fy + 7 * math.sin(a), 5, 5, (255, 150, 190), 1.8)
    pen.oval(fx, fy, 3.5, 3.5, (255, 215, 60), 1.6)


# ---------------------------------------------------------------------------
# eyes (eye band; local rows 0..45; rows 0..7 and 38..45 hold only the cheeks)
# ---------------------------------------------------------------------------
EYE_Y = 24
EYES = (CX - 34, CX + 34)


def ears(pen):
    pen.oval(LEFT, 25, 12, 12, SKIN, LINE)
    pen.oval(RIGHT, 25, 12, 12, SKIN, LINE)
    fold = (215, 160, 90)
    pen.stroke(ellipse_pts(LEFT - 2, 25, 5.5, 6.5, 100, 260, 16), 1.8, fold)
    pen.stroke(ellipse_pts(RIGHT + 2, 25, 5.5, 6.5, -80, 80, 16), 1.8, fold)


def brow(pen, cx, y, half=10, lift=4, width=2.5, tilt=0):
    pen.stroke(quad((cx - half, y + tilt), (cx, y - lift), (cx + half, y - tilt), 16), width)


def round_eye(pen, cx, cy, rx=11.5, ry=13, look=0):
    pen.oval(cx, cy, rx, ry, WHITE, 2.6)
    pen.disc(cx + look, cy + 2.5, 6.5, 7.2, BLACK)
    pen.disc(cx + look - 2.5, cy - 1, 2.4, 2.4, WHITE)
    pen.disc(cx + look + 2.5, cy + 5, 1.1, 1.1, WHITE)


def eye0(img, pen):
    """Plain round eyes."""
    for x in EYES:
        round_eye(pen, x, EYE_Y + 1)
        brow(pen, x, 9, 11, 3)


def eye1(img, pen):
    """Closed, smiling arcs with a couple of lashes."""
    for s, x in ((-1, EYES[0]), (1, EYES[1])):
        pen.stroke(ellipse_pts(x, EYE_Y + 9, 13, 12, 192, 348, 24), 4.0)
        for k, a in enumerate((198, 214, 230) if s < 0 else (342, 326, 310)):
            px, py = ellipse_pts(x, EYE_Y + 9, 13, 12, a, a, 1)[0]
            pen.stroke([(px, py), (px + s * (5 - k), py - 4.5 - k * 0.5)], 2.2)
        brow(pen, x, 10, 10, 3, 2.4)


def eye2(img, pen):
    """A wink: one open eye, one squeezed shut."""
    l, r = EYES
    round_eye(pen, l, EYE_Y + 1, look=1)
    brow(pen, l, 8.5, 11, 4)
    pen.stroke(quad((r + 11, EYE_Y - 8), (r + 1, EYE_Y - 1), (r - 9, EYE_Y + 1), 12)
               + quad((r - 9, EYE_Y + 1), (r + 1, EYE_Y + 3), (r + 11, EYE_Y + 10), 12), 4.0)
    brow(pen, r, 12, 11, 1, 2.6, tilt=2)


def eye3(img, pen):
    """Big sparkly eyes with lashes."""
    blue, blue_dark = (70, 140, 230), (30, 70, 160)
    for s, x in ((-1, EYES[0]), (1, EYES[1])):
        pen.oval(x, EYE_Y + 1, 12.5, 13.5, WHITE, 2.6)
        pen.disc(x, EYE_Y + 3, 9, 10, blue_dark)
        pen.disc(x, EYE_Y + 3, 7.5, 8.5, blue)
        pen.disc(x, EYE_Y + 4, 4.2, 4.7, BLACK)
        pen.disc(x - 3, EYE_Y - 1, 2.6, 2.6, WHITE)
        pen.disc(x + 3, EYE_Y + 7, 1.4, 1.4, WHITE)
        for k in range(3):
            a = ellipse_pts(x, EYE_Y + 1, 12.5, 13.5, -90 + s * (30 + 25 * k), 0, 1)[0]
            pen.stroke([a, (a[0] + s * (3 + 2 * k), a[1] - 5 + k)], 2.2)


def eye4(img, pen):
    """Little dot eyes under big bushy eyebrows."""
    for s, x in ((-1, EYES[0]), (1, EYES[1])):
        pen.disc(x, EYE_Y + 4, 4.5, 5, BLACK)
        pen.disc(x - 1.5, EYE_Y + 2.5, 1.3, 1.3, WHITE)
        bw = bezier((x - 15, 17), (x - 8, 10), (x + 8, 9), (x + 15, 14), 20)
        pen.stroke(bw, 7.0)
        for k in range(6):
            px, py = bw[2 + k * 3]
            pen.stroke([(px, py - 3.5), (px + 2, py - 5)], 2.0)


def eye5(img, pen):
    """Round glasses."""
    frame = (40, 70, 170)
    l, r = EYES
    for x in EYES:
        pen.disc(x, EYE_Y, 13, 13, (225, 240, 255))
        pen.disc(x - 5, EYE_Y - 5, 3, 2, WHITE)
        pen.disc(x, EYE_Y + 1, 4, 4.5, BLACK)
        pen.ring(x, EYE_Y, 13, 13, 3.4, frame)
    pen.stroke(quad((l + 13, EYE_Y - 2), (CX, EYE_Y - 9), (r - 13, EYE_Y - 2), 12), 3.2, frame)
    pen.stroke([(l - 13, EYE_Y - 3), (LEFT + 2, EYE_Y - 5)], 3.0, frame)
    pen.stroke([(r + 13, EYE_Y - 3), (RIGHT - 2, EYE_Y - 5)], 3.0, frame)


def eye6(img, pen):
    """Sleepy half-shut eyes."""
    lid = (245, 205, 130)
    for s, x in ((-1, EYES[0]), (1, EYES[1])):
        cy = EYE_Y + 2
        pen.oval(x, cy, 11, 10, WHITE, 2.5)
        pen.disc(x, cy + 4, 5, 5, BLACK)
        upper = ellipse_pts(x, cy, 11 + 1.2, 10 + 1.2, 180, 360, 24)
        pen.poly(upper + [(x + 12, cy + 1), (x - 12, cy + 1)], lid)
        pen.stroke(ellipse_pts(x, cy, 11, 10, 180, 360, 24), 2.5)
        pen.stroke([(x - 13, cy + 1), (x + 13, cy + 1)], 3.4)
        pen.stroke([(x + s * 12, cy + 1), (x + s * 14, cy + 4)], 2.0)
        pen.stroke([(x - s * 10, 10), (x + s * 10, 14)], 2.5)


def eye7(img, pen):
    """Shining star eyes."""
    gold, orange = (255, 205, 30), (240, 150, 0)
    for x in EYES:
        pts = star_pts(x, EYE_Y + 1.5, 16.5, 8)
        pen.shape(pts, gold, 2.6)
        pen.poly(star_pts(x, EYE_Y + 1.5, 8, 3.9), orange)
        pen.disc(x - 4, EYE_Y - 3, 2.2, 2.2, WHITE)


# ---------------------------------------------------------------------------
# noses (nose band; local rows 0..35; rows 0..6 and 29..35 hold only the cheeks)
# ---------------------------------------------------------------------------
NOSE_Y = 18


def blush(img, pen):
    """Big round rosy cheeks with little strokes and a shine, and a few freckles."""
    for x in (50, 158):
        soft_spot(img, pen, x, 18, 20, 9.5, BLUSH, 2.5, 0.6)
        pen.ring(x, 18, 18.5, 10, 2.2, (205, 70, 90))
        for k in (-1.5, -0.5, 0.5, 1.5):
            pen.stroke([(x + k * 7 + 2.5, 13), (x + k * 7 - 2.5, 23)], 2.0, (215, 70, 95))
        pen.disc(x - 10, 12.5, 2.6, 1.8, WHITE)
        s = -1 if x < CX else 1
        for dx, dy in ((-25, -5), (-29, 1), (-25, 7)):
            pen.disc(x + s * dx, 18 + dy, 1.6, 1.5, (185, 115, 70))


class NosePen(Pen):
    """Draws a nose a little larger than its coordinates say, about its middle."""

    K = 1.15
    MID = 16.5

    def p(self, x, y):
        return Pen.p(self, CX + (x - CX) * self.K, self.MID + (y - self.MID) * self.K)

    def w(self, width):
        return Pen.w(self, width * self.K)


def cast_shadow(pen, cx, cy, rx, ry):
    """The flat shadow a nose throws on the skin below it."""
    pen.disc(cx + rx * 0.25, cy + ry * 0.35, rx, ry, (238, 196, 128))


def lump(pen, cx, cy, rx, ry, base, shade, shine, width=2.5):
    """A round, outlined blob with a darker crescent at the lower right and a shine."""
    pen.disc(cx, cy, rx, ry, shade)
    pen.disc(cx - rx * 0.12, cy - ry * 0.16, rx * 0.86, ry * 0.8, base)
    pen.disc(cx - rx * 0.4, cy - ry * 0.4, rx * 0.28, ry * 0.22, shine)
    pen.ring(cx, cy, rx, ry, width)


NOSE_SKIN = (250, 206, 140)
NOSE_SHADE = (232, 172, 100)
NOSE_SHINE = (255, 244, 220)


def nostrils(pen, y, gap, rx=2.2, ry=1.8, colour=(90, 50, 35)):
    for s in (-1, 1):
        pen.disc(CX + s * gap, y, rx, ry, colour)


def nose0(img, pen):
    """A little round button."""
    cast_shadow(pen, CX, NOSE_Y, 12.5, 11)
    lump(pen, CX, NOSE_Y, 12.5, 11, NOSE_SKIN, NOSE_SHADE, NOSE_SHINE, 2.7)
    nostrils(pen, NOSE_Y + 5, 5, 2.8, 2.2)
    pen.disc(CX + 6, NOSE_Y - 4, 1.3, 1.3, (255, 250, 235))


def nose1(img, pen):
    """A red clown ball."""
    cast_shadow(pen, CX, NOSE_Y, 14.5, 11.5)
    lump(pen, CX, NOSE_Y, 14.5, 11.5, (235, 40, 45), (175, 15, 30), (255, 215, 215))
    pen.disc(CX + 6, NOSE_Y + 5, 1.8, 1.6, (255, 150, 150))


def nose2(img, pen):
    """A pointed triangle."""
    pts = [(CX, 6), (CX - 16, 28.5), (CX + 16, 28.5)]
    pen.poly([(CX, 6), (CX + 21, 28.5), (CX, 28.5)], (238, 196, 128))
    pen.poly(pts, NOSE_SKIN)
    pen.poly([(CX, 6), (CX + 3, 28.5), (CX + 16, 28.5)], NOSE_SHADE)
    pen.stroke([(CX - 2.5, 13), (CX - 7, 22)], 2.2, NOSE_SHINE)
    pen.stroke(pts + pts[:2], 2.6, caps=False)
    nostrils(pen, 24.5, 6, 2.8, 1.8)
    pen.stroke([(CX + 6, 14), (CX + 9, 20)], 1.6, (205, 140, 80))


def nose3(img, pen):
    """A hooked line nose, drawn in one stroke, with a little shading."""
    soft_spot(img, pen, CX + 6, 21, 8, 7, NOSE_SHADE, 2.0, 0.7)
    for k in range(3):
        pen.stroke([(CX + 14 + k * 3.5, 14 + k), (CX + 11 + k * 3.5, 20 + k)], 1.6, (200, 130, 80))
    pen.stroke(bezier((CX + 4, 6.5), (CX + 3, 15), (CX - 14, 23), (CX - 6, 28), 24)
               + bezier((CX - 6, 28), (CX + 1, 31), (CX + 12, 27.5), (CX + 13, 22), 12), 3.2)
    pen.disc(CX + 4.5, 24.5, 2.2, 1.8, BLACK)
    pen.stroke(quad((CX + 14, 19), (CX + 18.5, 23), (CX + 15, 27.5), 8), 2.2)
    pen.stroke(quad((CX - 9, 20), (CX - 14, 23.5), (CX - 10, 27.5), 8), 2.2)


def nose4(img, pen):
    """Just two nostrils between the curves of the nose wings."""
    soft_spot(img, pen, CX, 17, 12, 8, NOSE_SHADE, 2.5, 0.45)
    pen.stroke(ellipse_pts(CX, 16, 8, 7, 205, 335, 12), 2.4)
    for s in (-1, 1):
        pen.stroke(quad((CX + s * 10, 12), (CX + s * 18, 20), (CX + s * 10, 27), 12), 2.6)
        pen.disc(CX + s * 5, NOSE_Y + 4, 3.2, 4.2, (55, 30, 25))


def nose5(img, pen):
    """A big potato nose with freckles on it."""
    cast_shadow(pen, CX, NOSE_Y, 21, 11)
    lump(pen, CX, NOSE_Y, 21, 11, (245, 188, 118), (220, 150, 80), (255, 228, 190))
    for s in (-1, 1):
        pen.stroke(ellipse_pts(CX + s * 9, NOSE_Y + 4, 4.5, 3.5, 200, 340, 10), 2.0)
    for dx, dy in ((-4, -5), (3, -6), (9, -3), (-11, -1), (0, -1)):
        pen.disc(CX + dx, NOSE_Y + dy, 1.2, 1.2, (180, 110, 60))


def nose6(img, pen):
    """A pink pig snout."""
    cast_shadow(pen, CX, NOSE_Y, 16, 11)
    lump(pen, CX, NOSE_Y, 16, 11, (255, 165, 190), (235, 120, 155), (255, 220, 230))
    for s in (-1, 1):
        pen.oval(CX + s * 6, NOSE_Y + 1, 3, 4.8, (120, 40, 70), 1.0, (90, 20, 50))


def nose7(img, pen):
    """A cat's nose with whiskers."""
    for s in (-1, 1):
        for dy, ey in ((-4, -9), (0, 0), (4, 8)):
            pen.stroke([(CX + s * 22, NOSE_Y + dy), (CX + s * 60, NOSE_Y + ey)], 1.8)
    pts = quad((CX - 11, 11), (CX, 6), (CX + 11, 11), 10) + quad((CX + 11, 11), (CX + 6, 20), (CX, 23), 8)[1:] \
        + quad((CX, 23), (CX - 6, 20), (CX - 11, 11), 8)[1:-1]
    pen.shape(pts, (235, 95, 135), 2.3)
    pen.disc(CX - 3, 11, 2.5, 1.5, (255, 200, 215))
    pen.stroke([(CX, 23), (CX, 28)], 2.0)


# ---------------------------------------------------------------------------
# mouths (mouth band; local rows 0..54; the chin closes the face)
# ---------------------------------------------------------------------------
MOUTH_Y = 20


def chin(pen):
    """A faint curve under the lip, shared by every mouth."""
    pen.stroke(quad((CX - 8, 42), (CX, 45.5), (CX + 8, 42), 10), 1.8, (222, 170, 105))


def mouth0(img, pen):
    """A wide smile."""
    pen.stroke(ellipse_pts(CX, 6, 32, 21, 22, 158, 32), 3.4)
    for s in (-1, 1):
        x, y = CX + s * 32 * math.cos(math.radians(22)), 6 + 21 * math.sin(math.radians(22))
        pen.stroke([(x - s * 2.5, y - 3.5), (x + s * 3.5, y + 2.5)], 2.6)
    pen.stroke(quad((CX - 9, 33), (CX, 36), (CX + 9, 33), 10), 2.2)


def mouth1(img, pen):
    """A big open laugh."""
    arc = ellipse_pts(CX, 10, 28, 24, 0, 180, 40)
    pen.poly(arc, MOUTH_RED)
    pen.poly([(CX - 26, 10), (CX + 26, 10), (CX + 24.5, 16.5), (CX - 24.5, 16.5)], WHITE)
    lower = [p for p in ellipse_pts(CX, 10, 28, 24, 0, 180, 80) if p[1] >= 25.5]
    pen.poly(lower + quad((lower[-1][0], 25.5), (CX, 17), (lower[0][0], 25.5), 16), TONGUE)
    pen.stroke([(CX, 24), (CX, 29)], 1.5, (205, 80, 95))
    pen.stroke(arc + [arc[0], arc[1]], 2.8, caps=False)
    pen.stroke([(CX - 24.5, 16.5), (CX + 24.5, 16.5)], 1.5)


def mouth2(img, pen):
    """A round 'oh!'"""
    pen.oval(CX, MOUTH_Y + 1, 14, 16, (240, 120, 130), 2.6)
    pen.oval(CX, MOUTH_Y + 1, 8.5, 10.5, MOUTH_RED, 2.2)
    pen.disc(CX, MOUTH_Y + 6.5, 5.5, 3.5, TONGUE)
    pen.disc(CX - 8, MOUTH_Y - 7, 2.4, 1.8, (255, 200, 205))


def mouth3(img, pen):
    """Sticking the tongue out."""
    t = (bezier((CX - 12, 16), (CX - 14, 32), (CX - 10, 39), (CX + 1, 39), 16)
         + bezier((CX + 1, 39), (CX + 12, 39), (CX + 14, 30), (CX + 12, 16), 16))
    pen.shape(t, TONGUE, 2.5)
    pen.stroke([(CX, 22), (CX + 0.5, 31)], 1.7, (200, 70, 90))
    pen.stroke(ellipse_pts(CX, 1, 28, 19, 30, 150, 28), 3.4)


def mouth4(img, pen):
    """A wobbly wavy line."""
    pts = [(CX - 36 + i, MOUTH_Y + 5 * math.sin(i / 72 * 4 * math.pi)) for i in range(0, 73, 2)]
    pen.stroke(pts, 3.6)


def mouth5(img, pen):
    """A toothy grin."""
    top = quad((CX - 34, 10), (CX, 14), (CX + 34, 10), 20)
    bottom = ellipse_pts(CX, 10, 34, 20, 0, 180, 40)
    shape = top + bottom[1:-1]
    pen.poly(shape, WHITE)
    mid = quad((CX - 32, 18), (CX, 22), (CX + 32, 18), 20)
    pen.stroke(mid, 1.8)
    for k in range(-3, 4):
        x = CX + k * 9
        y0 = 12 + 2 * (1 - (k / 4) ** 2)
        y1 = 18 + 4 * (1 - (k / 4) ** 2)
        pen.stroke([(x, y0), (x, y1)], 1.5)
        if abs(k) < 3:
            xl = x + 4.5
            pen.stroke([(xl, y1 + 0.5), (xl, y1 + 5 + 2 * (1 - abs(k) / 3))], 1.5)
    pen.stroke(shape + shape[:2], 2.8, caps=False)


def mouth6(img, pen):
    """A little cat mouth."""
    for s in (-1, 1):
        pen.stroke(ellipse_pts(CX + s * 10.5, 15, 10.5, 10, 8, 172, 24), 3.2)
        for dx, dy in ((26, 10), (31, 15), (27, 20)):
            pen.disc(CX + s * dx, dy, 1.5, 1.5, (110, 70, 50))
    pen.stroke([(CX, 7), (CX, 15)], 2.8)


def mouth7(img, pen):
    """A grand curly moustache over a small smile."""
    c, dark = (120, 65, 30), (80, 40, 15)
    for s in (-1, 1):
        pts = (bezier((CX, 11), (CX + s * 12, 7), (CX + s * 30, 9), (CX + s * 40, 18), 20)
               + bezier((CX + s * 40, 18), (CX + s * 46, 22), (CX + s * 50, 14), (CX + s * 45, 12), 12)
               + bezier((CX + s * 45, 12), (CX + s * 47, 19), (CX + s * 36, 26), (CX + s * 26, 23), 14)
               + bezier((CX + s * 26, 23), (CX + s * 14, 20), (CX + s * 6, 21), (CX, 19), 14))
        pen.shape(pts, c, 2.4)
        strands(pen, [bezier((CX + s * 6, 15), (CX + s * 16, 13), (CX + s * 26, 15), (CX + s * 34, 19), 12)], dark, 1.4)
    pen.stroke(ellipse_pts(CX, 22, 12, 10, 30, 150, 16), 3.0)


VARIANTS = {
    "head": [head0, head1, head2, head3, head4, head5, head6, head7],
    "eye": [eye0, eye1, eye2, eye3, eye4, eye5, eye6, eye7],
    "nose": [nose0, nose1, nose2, nose3, nose4, nose5, nose6, nose7],
    "mouth": [mouth0, mouth1, mouth2, mouth3, mouth4, mouth5, mouth6, mouth7],
}


def band_hires(kind, index, scale=4):
    """The picture of one band variant at `scale` times its final size."""
    top, h = BANDS[kind]
    img = canvas(WIDTH, h, scale)
    board = Pen(img, 0, top, scale)
    if kind == "eye":
        ears(board.at(0, 0))
    draw_face(img, board)
    local = board.at(0, 0)
    if kind == "nose":
        blush(img, local)
        local = NosePen(img, 0, 0, scale)
    elif kind == "mouth":
        chin(local)
    VARIANTS[kind][index](img, local)
    return img


def band(kind, index):
    top, h = BANDS[kind]
    return shrink(band_hires(kind, index), WIDTH, h)
