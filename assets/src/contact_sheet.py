"""A contact sheet of every part picture and of sample faces put together the
way the game puts them together, read back from the committed JPEG files."""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

KINDS = ("head", "eye", "nose", "mouth")
FONT = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"
BG = (236, 233, 216)
INK = (0, 0, 0)
# head, eye, nose and mouth digits of the sample faces
SAMPLES = ["0000", "1111", "2222", "3333", "4444", "5555", "6666", "7777",
           "3071", "5162", "2740", "6415", "1357", "7531", "0246", "4623"]
BOARDS = ["0000", "7777", "3071", "5162", "2740", "6415", "1357", "4623"]
PAD = 12


def load(parts, kind, i):
    return Image.open(os.path.join(parts, f"{kind}{i}.jpg")).convert("RGB")


def small_face(parts, combo):
    """The picture to remember: every band squeezed to 84 px wide, drawn from x = -1,
    each one over the lowest two rows of the one above."""
    box = Image.new("RGB", (89, 89), BG)
    rects = [(0, 35), (33, 53), (51, 67), (65, 89)]
    for kind, d, (y0, y1) in zip(KINDS, combo, rects):
        p = load(parts, kind, int(d)).resize((84, y1 - y0), Image.BILINEAR)
        box.paste(p, (-1, y0))
    return box


def board(parts, combo):
    """The board: a white panel with a raised edge and the four slots."""
    panel = Image.new("RGB", (211, 219), (255, 255, 255))
    slots = [(1, 87), (86, 46), (130, 36), (163, 55)]
    for kind, d, (y, h) in zip(KINDS, combo, slots):
        p = load(parts, kind, int(d)).crop((0, 0, 209, h))
        panel.paste(p, (1, y))
    dr = ImageDraw.Draw(panel)
    dr.line((0, 0, 210, 0), fill=(255, 255, 255))
    dr.line((0, 0, 0, 218), fill=(255, 255, 255))
    dr.line((0, 218, 210, 218), fill=(128, 128, 128))
    dr.line((210, 0, 210, 218), fill=(128, 128, 128))
    return panel


def main(parts, out):
    font = ImageFont.truetype(FONT, 14)
    big = ImageFont.truetype(FONT, 18)
    cols = 4
    cell_w = 209 + PAD
    row_h = 89 + 24
    width = PAD + cols * (cell_w + PAD)
    y_parts = 40
    y_small = y_parts + 8 * row_h + 16
    y_zoom = y_small + 30 + 2 * (89 + 26)
    y_boards = y_zoom + 30 + 2 * (178 + 26)
    height = y_boards + 30 + 2 * (219 + 26) + PAD
    sheet = Image.new("RGB", (width, height), BG)
    d = ImageDraw.Draw(sheet)

    d.text((PAD, 10), "part pictures", font=big, fill=INK)
    for c, kind in enumerate(KINDS):
        for i in range(8):
            x = PAD + c * (cell_w + PAD)
            y = y_parts + i * row_h
            d.text((x, y), f"{kind}{i}", font=font, fill=INK)
            sheet.paste(load(parts, kind, i), (x, y + 18))

    d.text((PAD, y_small), "faces to remember, as shown (0.4 scale; digits: head eye nose mouth)", font=big, fill=INK)
    for n, combo in enumerate(SAMPLES):
        x = PAD + (n % 8) * 116
        y = y_small + 30 + (n // 8) * (89 + 26)
        d.text((x, y), combo, font=font, fill=INK)
        sheet.paste(small_face(parts, combo), (x, y + 18))

    d.text((PAD, y_zoom), "some of them enlarged 2x", font=big, fill=INK)
    for n, combo in enumerate(SAMPLES[8:]):
        x = PAD + (n % 4) * (cell_w + PAD)
        y = y_zoom + 30 + (n // 4) * (178 + 26)
        d.text((x, y), combo, font=font, fill=INK)
        sheet.paste(small_face(parts, combo).resize((178, 178), Image.NEAREST), (x, y + 18))

    d.text((PAD, y_boards), "the board (head cut at 87 rows, each part drawn over the one above)", font=big, fill=INK)
    for n, combo in enumerate(BOARDS):
        x = PAD + (n % cols) * (cell_w + PAD)
        y = y_boards + 30 + (n // cols) * (219 + 26)
        d.text((x, y), combo, font=font, fill=INK)
        sheet.paste(board(parts, combo), (x, y + 18))
    sheet.save(out)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
