#!/usr/bin/env python3
"""Draws the rainbow bridge's colour symbols into content/pictures/: RainbowPips1.png (red) to
RainbowPips7.png (purple), one to seven pips, so the order reads without telling colours apart.
Each pip is white inside a dark rim, which shows on light and dark tiles alike.

Standard library only:  python3 tools/make_rainbow_symbols.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picture_canvas import Canvas, hex_colour  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "pictures")
SIZE = 128
RIM = hex_colour("#1c1a2e")
PIP = hex_colour("#fffaf0")


def layout(count):
    """Pip centres in the unit square, like dice faces; seven is a ring of six round a centre."""
    c, lo, hi = 0.5, 0.24, 0.76
    if count == 7:
        ring = [(c + 0.3 * math.cos(math.radians(90 + 60 * i)), c + 0.3 * math.sin(math.radians(90 + 60 * i)))
                for i in range(6)]
        return ring + [(c, c)]
    return {
        1: [(c, c)],
        2: [(lo, lo), (hi, hi)],
        3: [(lo, lo), (c, c), (hi, hi)],
        4: [(lo, lo), (hi, lo), (lo, hi), (hi, hi)],
        5: [(lo, lo), (hi, lo), (c, c), (lo, hi), (hi, hi)],
        6: [(lo, lo), (hi, lo), (lo, c), (hi, c), (lo, hi), (hi, hi)],
    }[count]


def main():
    os.makedirs(OUT, exist_ok=True)
    for count in range(1, 8):
        c = Canvas(SIZE, SIZE)
        radius = 13 if count < 7 else 11
        for x, y in layout(count):
            c.disc(x * SIZE, y * SIZE, radius + 4, RIM)
            c.disc(x * SIZE, y * SIZE, radius, PIP)
        c.save_png(os.path.join(OUT, "RainbowPips%d.png" % count))


if __name__ == "__main__":
    main()
