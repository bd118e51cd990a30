"""The title picture: a face cut into its four strips, each in a frame of its
own and pushed a little sideways, as if waiting to be put back together."""
import sys

from PIL import Image, ImageDraw

import face
from pen import Pen, star_pts

W, H = 139, 121
SCALE = 0.45
# variant of each strip, its sideways push, and its frame colour
STRIPS = [("head", 4, -6, (235, 90, 120)),
          ("eye", 3, 5, (60, 140, 225)),
          ("nose", 0, -4, (80, 175, 80)),
          ("mouth", 1, 6, (240, 160, 30))]
# rows of each band that the board shows (the next band covers the rest)
VISIBLE = {"head": 87, "eye": 44, "nose": 33, "mouth": 55}
GAP = 3


def sparkle(img, x, y, r, colour):
    big = Image.new("RGBA", (W * 4, H * 4), (0, 0, 0, 0))
    Pen(big, 0, 0, 4).poly(star_pts(x, y, r, r * 0.3, 4), colour + (255,))
    img.alpha_composite(big.resize((W, H), Image.LANCZOS))


def main(path):
    img = Image.new("RGBA", (W, H), (255, 255, 255, 255))
    pieces = []
    for kind, idx, dx, frame in STRIPS:
        hi = face.band_hires(kind, idx, 4)
        rows = VISIBLE[kind]
        hi = hi.crop((0, 0, hi.width, rows * 4))
        pieces.append((hi.resize((round(face.WIDTH * SCALE), round(rows * SCALE)), Image.LANCZOS), dx, frame))
    total = sum(p.height + 2 for p, _, _ in pieces) + GAP * (len(pieces) - 1)
    y = (H - total) // 2 + 1
    d = ImageDraw.Draw(img)
    for p, dx, frame in pieces:
        x = (W - p.width) // 2 + dx
        d.rectangle((x, y, x + p.width + 1, y + p.height + 1), fill=(215, 215, 215))      # soft shadow
        d.rectangle((x - 1, y - 1, x + p.width, y + p.height), outline=frame)
        img.paste(p, (x, y))
        y += p.height + 2 + GAP
    for x, y, r, c in ((9, 12, 6, (255, 200, 40)), (130, 30, 4.5, (255, 150, 190)),
                       (8, 96, 4.5, (120, 190, 255)), (131, 108, 6, (255, 200, 40))):
        sparkle(img, x, y, r, c)
    img.convert("RGB").save(path, "BMP")


if __name__ == "__main__":
    main(sys.argv[1])
