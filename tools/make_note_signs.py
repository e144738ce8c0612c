#!/usr/bin/env python3
"""Draws the music garden's note signs into content/pictures/: one board per melody platform with
its letter (C, D, E) over its own shape (C a circle, D a diamond, E a square), so the platforms
read apart without colour.

Standard library only:  python3 tools/make_note_signs.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picture_canvas import Canvas, hex_colour  # noqa: E402
from stroke_lettering import draw_word  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "pictures")
BOARD = hex_colour("#f6efe0")
RIM = hex_colour("#6b4a2e")
INK = hex_colour("#2a2440")
SHAPE = hex_colour("#56b4e9", 0.85)


def sign(letter, shape):
    c = Canvas(256, 256)
    c.polygon([(8, 8), (248, 8), (248, 248), (8, 248)], RIM)
    c.polygon([(20, 20), (236, 20), (236, 236), (20, 236)], BOARD)
    if shape == "circle":
        c.disc(128, 128, 92, SHAPE)
    elif shape == "diamond":
        c.polygon([(128, 30), (226, 128), (128, 226), (30, 128)], SHAPE)
    else:
        c.polygon([(42, 42), (214, 42), (214, 214), (42, 214)], SHAPE)
    draw_word(c, letter, 128, 186, 120, 16, INK)
    c.save_png(os.path.join(OUT, "NoteSign" + letter + ".png"))


def main():
    sign("C", "circle")
    sign("D", "diamond")
    sign("E", "square")


if __name__ == "__main__":
    main()
