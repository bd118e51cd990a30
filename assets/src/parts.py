"""Writes the 32 part pictures as baseline JPEG files.

Pillow's JPEG writer with quality 75 and no other options gives exactly the
layout the game expects: JFIF 1.01 without density, 4:2:0 sampling, the
standard Huffman tables and a single baseline scan.
"""
import os
import sys

from face import BANDS, KINDS, band


def main(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    for kind in KINDS:
        for i in range(8):
            img = band(kind, i)
            assert img.size == (209, BANDS[kind][1])
            img.convert("RGB").save(os.path.join(out_dir, f"{kind}{i}.jpg"), quality=75)


if __name__ == "__main__":
    main(sys.argv[1])
