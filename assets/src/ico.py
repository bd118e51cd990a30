"""A writer for classic BMP-in-ICO icons with a palette and a 1-bit mask.

Pillow writes PNG-compressed icons, which old icon readers do not expect, so
the few bytes of the format are laid out here by hand.
"""
import struct


def write_ico(path, indices, palette, mask, bpp):
    """indices: rows of palette indices (top row first); mask: rows of bools,
    True where the icon is transparent; palette: list of (r, g, b)."""
    h = len(indices)
    w = len(indices[0])
    ncol = 1 << bpp
    pal = list(palette) + [(0, 0, 0)] * (ncol - len(palette))
    assert len(pal) == ncol

    xor_row = (w * bpp + 31) // 32 * 4
    and_row = (w + 31) // 32 * 4
    xor = bytearray()
    andm = bytearray()
    for y in reversed(range(h)):             # bitmaps are stored bottom-up
        row = bytearray(xor_row)
        bits = bytearray(and_row)
        for x in range(w):
            v = indices[y][x]
            assert 0 <= v < ncol
            if bpp == 8:
                row[x] = v
            elif bpp == 4:
                row[x // 2] |= v << (4 if x % 2 == 0 else 0)
            else:
                raise ValueError(bpp)
            if mask[y][x]:
                bits[x // 8] |= 0x80 >> (x % 8)
        xor += row
        andm += bits

    info = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, bpp, 0, len(xor) + len(andm), 0, 0, ncol, 0)
    pal_bytes = b"".join(struct.pack("BBBB", b, g, r, 0) for (r, g, b) in pal)
    image = info + pal_bytes + bytes(xor) + bytes(andm)
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", w % 256, h % 256, ncol if ncol < 256 else 0, 0, 1, bpp,
                        len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(header + entry + image)


def to_indexed(rgba, colours, keep=(), palette=None):
    """Quantises an RGBA picture to `colours` palette entries.

    Pixels with alpha below 128 become transparent (mask bit set, colour
    index of black so that old screens XOR nothing onto the background).
    `keep` lists colours that must be in the palette exactly; a complete
    `palette` can be given instead, and every pixel takes its nearest colour.
    """
    from PIL import Image

    w, h = rgba.size
    px = rgba.load()
    mask = [[px[x, y][3] < 128 for x in range(w)] for y in range(h)]
    opaque = Image.new("RGB", (w, h), (0, 0, 0))
    opaque.paste(rgba.convert("RGB"), (0, 0), rgba.split()[3].point(lambda a: 255 if a >= 128 else 0))
    if palette is None:
        fixed = [(0, 0, 0)] + [c for c in keep if c != (0, 0, 0)]
        free = colours - len(fixed)
        q = opaque.quantize(colors=free, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
        qp = q.getpalette()[: 3 * free]
        palette = fixed + [tuple(qp[i:i + 3]) for i in range(0, len(qp), 3)]
    palette = list(palette) + [(0, 0, 0)] * (colours - len(palette))
    assert palette[0] == (0, 0, 0) and len(palette) == colours
    # map every opaque pixel to the nearest palette colour (deterministic, no dithering)
    ox = opaque.load()
    cache = {}
    indices = []
    for y in range(h):
        row = []
        for x in range(w):
            if mask[y][x]:
                row.append(0)
                continue
            c = ox[x, y]
            if c not in cache:
                cache[c] = min(range(len(palette)),
                               key=lambda i: (sum((a - b) ** 2 for a, b in zip(c, palette[i])), i))
            row.append(cache[c])
        indices.append(row)
    return indices, palette, mask

