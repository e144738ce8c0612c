#!/usr/bin/env python3
"""Draws the game's pictures into content/pictures/: the title lettering, the about panel, the
tutorial pages (one set per language), the story illustrations and the boot splash.

Standard library only:  python3 tools/make_pictures.py  (about a minute). Output is the same on
every run, so regenerated files only change when this script does.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picture_canvas import Canvas, hex_colour  # noqa: E402
from stroke_lettering import draw_word  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "pictures")

NIGHT = hex_colour("#141a3a")
DUSK = hex_colour("#3b3f7a")
WARM = hex_colour("#ffd27a")
LANTERN_GLOW = hex_colour("#ffb347", 0.55)
CREAM = hex_colour("#fff4dc")
MEADOW = hex_colour("#2f6b4f")
MEADOW_FAR = hex_colour("#24405e")
PAPER = hex_colour("#f6efe0")
INK = hex_colour("#3a2f4a")
ACCENT = hex_colour("#e07a5f")


class Rng:
    """A small fixed generator, so every run draws the same stars."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) % 2 ** 31
        return self.state / 2 ** 31


# --- Pieces of scenery

def stars(c, count, seed, bottom):
    rng = Rng(seed)
    for _ in range(count):
        x, y = rng.next() * c.width, rng.next() * bottom
        c.disc(x, y, 0.6 + rng.next() * 1.1, (1, 1, 0.92, 0.5 + rng.next() * 0.5))


def hills(c, base, amplitude, waves, phase, colour):
    c.silhouette(lambda x: base - amplitude * sum(math.sin(x / c.width * math.pi * w + phase * w) / w
                                                  for w in waves), colour)


def lantern(c, x, y, size, lit=True):
    if lit:
        c.glow(x, y, size * 3.2, LANTERN_GLOW)
    c.polygon([(x - size * 0.55, y - size * 0.6), (x + size * 0.55, y - size * 0.6),
               (x + size * 0.7, y + size * 0.7), (x - size * 0.7, y + size * 0.7)],
              WARM if lit else hex_colour("#5a5f7a"))
    c.stroke([(x - size * 0.4, y - size * 0.75), (x + size * 0.4, y - size * 0.75)], size * 0.25, INK)
    c.stroke([(x - size * 0.5, y + size * 0.85), (x + size * 0.5, y + size * 0.85)], size * 0.25, INK)
    c.ring(x, y - size * 0.95, size * 0.3, size * 0.12, INK, 0, math.pi)


def fairy(c, x, y, size):
    c.glow(x, y, size * 5, (0.75, 0.95, 1.0, 0.6))
    c.ellipse(x - size * 0.9, y - size * 0.5, size * 0.9, size * 0.45, (0.85, 0.95, 1, 0.55))
    c.ellipse(x + size * 0.9, y - size * 0.5, size * 0.9, size * 0.45, (0.85, 0.95, 1, 0.55))
    c.disc(x, y, size * 0.55, (1, 1, 1, 1))


def walker(c, x, y, size, colour=ACCENT):
    """The little traveller: a round body and head, seen from the side."""
    c.ellipse(x, y - size * 0.55, size * 0.42, size * 0.55, colour)
    c.disc(x, y - size * 1.45, size * 0.38, colour)
    c.disc(x + size * 0.14, y - size * 1.5, size * 0.07, INK)


def tree(c, x, ground, height, colour):
    c.stroke([(x, ground), (x, ground - height * 0.3)], height * 0.08, hex_colour("#5b3a29"))
    c.polygon([(x - height * 0.28, ground - height * 0.25), (x + height * 0.28, ground - height * 0.25),
               (x, ground - height)], colour)


def cube(c, x, y, size, colour):
    top = [(x, y - size), (x + size * 0.87, y - size * 0.5), (x, y), (x - size * 0.87, y - size * 0.5)]
    left = [(x - size * 0.87, y - size * 0.5), (x, y), (x, y + size), (x - size * 0.87, y + size * 0.5)]
    right = [(x, y), (x + size * 0.87, y - size * 0.5), (x + size * 0.87, y + size * 0.5), (x, y + size)]
    r, g, b, a = colour
    c.polygon(left, (r * 0.75, g * 0.75, b * 0.75, a))
    c.polygon(right, (r * 0.55, g * 0.55, b * 0.55, a))
    c.polygon(top, colour)


def arrow(c, points, width, colour):
    c.stroke(points, width, colour)
    (ax, ay), (bx, by) = points[-2], points[-1]
    angle = math.atan2(by - ay, bx - ax)
    for turn in (2.5, -2.5):
        c.stroke([(bx, by), (bx + math.cos(angle + turn) * width * 3, by + math.sin(angle + turn) * width * 3)],
                 width, colour)


def night_sky(c, bottom_colour=DUSK):
    c.vertical_gradient([(0, NIGHT), (0.7, bottom_colour), (1, bottom_colour)])


# --- The pictures

def title_logo(word, name):
    c = Canvas(800, 260)
    lantern(c, 130, 140, 34)
    draw_word(c, word, 470, 180, 110, 10, WARM, glow=(1, 0.7, 0.25, 0.18), max_width=600)
    c.save_png(os.path.join(OUT, name + ".png"))


def about(word, name):
    c = Canvas(640, 400)
    night_sky(c)
    stars(c, 70, 7, 230)
    hills(c, 310, 30, [1, 2.3], 0.4, MEADOW_FAR)
    hills(c, 350, 22, [1.4, 3.1], 1.7, MEADOW)
    lantern(c, 470, 250, 24)
    fairy(c, 540, 170, 9)
    walker(c, 420, 340, 30)
    draw_word(c, word, 200, 110, 64, 7, CREAM, glow=(1, 0.85, 0.5, 0.2))
    c.save_png(os.path.join(OUT, name + ".png"), with_alpha=False)


def tutorial_page(number, word, name):
    c = Canvas(640, 400, PAPER)
    c.stroke([(24, 24), (616, 24), (616, 376), (24, 376), (24, 24)], 6, INK)
    draw_word(c, word, 320, 104, 58, 7, INK)
    if number == 1:  # the joystick walks the traveller
        c.disc(190, 270, 70, (0.23, 0.18, 0.29, 0.25))
        c.disc(220, 250, 30, (0.23, 0.18, 0.29, 0.8))
        arrow(c, [(300, 270), (380, 270)], 7, ACCENT)
        walker(c, 470, 320, 60)
    elif number == 2:  # a tap picks a cube up and sets it down
        cube(c, 230, 260, 48, hex_colour("#7fb3d5"))
        for r in (26, 44, 62):
            c.ring(420, 260, r, 5, (0.88, 0.48, 0.37, 1 - r / 90))
        c.disc(420, 260, 10, ACCENT)
    else:  # a tap at a ledge climbs it
        c.polygon([(330, 250), (560, 250), (560, 340), (330, 340)], hex_colour("#8c9a6a"))
        c.polygon([(80, 340), (560, 340), (560, 350), (80, 350)], hex_colour("#6d7a50"))
        walker(c, 260, 340, 52)
        arrow(c, [(300, 300), (330, 215), (400, 215)], 7, ACCENT)
    c.save_png(os.path.join(OUT, name + ".png"), with_alpha=False)


def story_opening():
    c = Canvas(640, 360)
    night_sky(c)
    stars(c, 110, 3, 220)
    c.disc(520, 70, 26, hex_colour("#fff1c1"))
    hills(c, 250, 40, [1, 2.1], 0.2, MEADOW_FAR)
    hills(c, 300, 28, [1.6, 3.3], 1.1, MEADOW)
    for x, y, s in ((140, 230, 10), (250, 250, 8), (390, 238, 9), (470, 265, 7)):
        lantern(c, x, y, s, lit=False)  # the valley's lanterns have gone dark
    tree(c, 70, 320, 90, hex_colour("#1d4a3a"))
    tree(c, 590, 330, 110, hex_colour("#1d4a3a"))
    walker(c, 300, 330, 26)
    lantern(c, 318, 318, 4)  # only the traveller's own small lantern still burns
    fairy(c, 340, 275, 6)
    c.save_png(os.path.join(OUT, "StoryOpening.png"), with_alpha=False)


def story_interlude():
    c = Canvas(640, 360)
    c.vertical_gradient([(0, hex_colour("#8ec5e8")), (0.75, hex_colour("#f3e3c3")), (1, hex_colour("#f3e3c3"))])
    for i, colour in enumerate(("#e4572e", "#f3a712", "#f6d743", "#6bbf59", "#3f88c5", "#7b5ea7")):
        c.ring(320, 330, 250 - i * 16, 16, hex_colour(colour, 0.85), 0, math.pi)
    hills(c, 290, 26, [1.2, 2.7], 0.9, hex_colour("#5d9b62"))
    hills(c, 325, 18, [1.8, 3.9], 2.3, hex_colour("#3f7d4f"))
    for x, colour in ((180, "#e4572e"), (260, "#f6d743"), (380, "#3f88c5"), (460, "#7b5ea7")):
        cube(c, x, 300, 14, hex_colour(colour))
    walker(c, 320, 335, 26)
    fairy(c, 355, 285, 6)
    c.save_png(os.path.join(OUT, "StoryInterlude.png"), with_alpha=False)


def story_ending():
    c = Canvas(640, 360)
    c.vertical_gradient([(0, hex_colour("#22285a")), (0.55, hex_colour("#e58f65")), (1, hex_colour("#f7d08a"))])
    stars(c, 50, 11, 120)
    c.glow(320, 150, 120, (1, 0.9, 0.5, 0.7))
    star = [(320 + math.cos(math.radians(90 + i * 36)) * (34 if i % 2 == 0 else 14),
             150 - math.sin(math.radians(90 + i * 36)) * (34 if i % 2 == 0 else 14)) for i in range(10)]
    c.polygon(star, hex_colour("#ffe066"))
    hills(c, 290, 30, [1, 2.4], 0.6, hex_colour("#3d5a4a"))
    walker(c, 290, 320, 24)
    fairy(c, 330, 268, 6)
    c.save_png(os.path.join(OUT, "StoryEnding.png"), with_alpha=False)


def splash():
    c = Canvas(320, 320)
    lantern(c, 160, 170, 44)
    c.save_png(os.path.join(OUT, "Splash.png"))


def main():
    os.makedirs(OUT, exist_ok=True)
    title_logo("LANTERNVALE", "TitleLogo_ENG")
    title_logo("등불골", "TitleLogo_KOR")
    about("ABOUT", "About_ENG")
    about("소개", "About_KOR")
    for number, english, korean in ((1, "WALK", "걷기"), (2, "CARRY", "나르기"), (3, "CLIMB", "오르기")):
        tutorial_page(number, english, "Tutorial%d_ENG" % number)
        tutorial_page(number, korean, "Tutorial%d_KOR" % number)
    story_opening()
    story_interlude()
    story_ending()
    splash()


if __name__ == "__main__":
    main()
