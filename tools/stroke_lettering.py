"""Hand-drawn stroke lettering for the few words our pictures carry, in English and Korean.

Glyphs are polylines in a unit box (x right, y up). Latin capitals are drawn letter by letter;
Hangul syllables are composed from their letters (jamo) in the usual blocks: an initial consonant,
a vowel to its right (ㅏ ㅐ ㅓ ㅣ) or below it (ㅗ ㅜ ㅡ), and an optional final consonant at the
bottom.
"""
import math


def _ellipse(cx, cy, rx, ry, start=0.0, end=360.0, steps=28):
    return [(cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a)))
            for a in (start + (end - start) * i / steps for i in range(steps + 1))]


# Latin capitals: (advance width, [polylines]).
LATIN = {
    "A": (0.72, [[(0, 0), (0.36, 1), (0.72, 0)], [(0.13, 0.36), (0.59, 0.36)]]),
    "B": (0.66, [[(0, 0), (0, 1), (0.42, 1), (0.58, 0.9), (0.58, 0.64), (0.42, 0.53), (0, 0.53)],
                 [(0.42, 0.53), (0.64, 0.42), (0.64, 0.11), (0.48, 0), (0, 0)]]),
    "C": (0.7, [_ellipse(0.38, 0.5, 0.38, 0.5, 40, 320)]),
    "D": (0.7, [[(0, 0), (0, 1), (0.34, 1), (0.6, 0.84), (0.7, 0.5), (0.6, 0.16), (0.34, 0), (0, 0)]]),
    "E": (0.6, [[(0.6, 1), (0, 1), (0, 0), (0.6, 0)], [(0, 0.52), (0.48, 0.52)]]),
    "I": (0.3, [[(0.15, 0), (0.15, 1)]]),
    "K": (0.64, [[(0, 0), (0, 1)], [(0.62, 1), (0, 0.42)], [(0.2, 0.6), (0.64, 0)]]),
    "L": (0.58, [[(0, 1), (0, 0), (0.56, 0)]]),
    "M": (0.86, [[(0, 0), (0, 1), (0.43, 0.36), (0.86, 1), (0.86, 0)]]),
    "N": (0.7, [[(0, 0), (0, 1), (0.7, 0), (0.7, 1)]]),
    "O": (0.82, [_ellipse(0.41, 0.5, 0.41, 0.5, 0, 360, 40)]),
    "R": (0.66, [[(0, 0), (0, 1), (0.44, 1), (0.62, 0.88), (0.62, 0.64), (0.44, 0.52), (0, 0.52)],
                 [(0.3, 0.52), (0.66, 0)]]),
    "T": (0.72, [[(0, 1), (0.72, 1)], [(0.36, 1), (0.36, 0)]]),
    "U": (0.68, [[(0, 1), (0, 0.3), (0.09, 0.08), (0.34, 0), (0.59, 0.08), (0.68, 0.3), (0.68, 1)]]),
    "V": (0.72, [[(0, 1), (0.36, 0), (0.72, 1)]]),
    "W": (0.96, [[(0, 1), (0.24, 0), (0.48, 0.72), (0.72, 0), (0.96, 1)]]),
    "Y": (0.72, [[(0, 1), (0.36, 0.5), (0.72, 1)], [(0.36, 0.5), (0.36, 0)]]),
}

# Hangul letters, each in its own unit box.
CONSONANTS = {
    "ㄱ": [[(0.05, 1), (0.9, 1), (0.9, 0)]],
    "ㄴ": [[(0.1, 1), (0.1, 0), (0.95, 0)]],
    "ㄷ": [[(0.9, 1), (0.1, 1), (0.1, 0), (0.92, 0)]],
    "ㄹ": [[(0.08, 1), (0.9, 1), (0.9, 0.52), (0.1, 0.52), (0.1, 0), (0.92, 0)]],
    "ㅂ": [[(0.1, 1), (0.1, 0), (0.9, 0), (0.9, 1)], [(0.1, 0.5), (0.9, 0.5)]],
    "ㅅ": [[(0.5, 1), (0.05, 0)], [(0.5, 0.72), (0.95, 0)]],
    "ㅇ": [_ellipse(0.5, 0.5, 0.44, 0.48, 0, 360, 36)],
}
VERTICAL_VOWELS = {  # drawn to the right of the initial
    "ㅏ": [[(0.35, 1), (0.35, 0)], [(0.35, 0.52), (0.9, 0.52)]],
    "ㅐ": [[(0.2, 1), (0.2, 0)], [(0.2, 0.52), (0.55, 0.52)], [(0.75, 1), (0.75, 0)]],
    "ㅓ": [[(0.7, 1), (0.7, 0)], [(0.1, 0.52), (0.7, 0.52)]],
    "ㅣ": [[(0.5, 1), (0.5, 0)]],
}
HORIZONTAL_VOWELS = {  # drawn below the initial
    "ㅗ": [[(0.5, 0.95), (0.5, 0.3)], [(0, 0.3), (1, 0.3)]],
    "ㅜ": [[(0, 0.75), (1, 0.75)], [(0.5, 0.75), (0.5, 0.05)]],
    "ㅡ": [[(0, 0.5), (1, 0.5)]],
}

# Initial, vowel and final of each syllable our words use.
SYLLABLES = {
    "등": ("ㄷ", "ㅡ", "ㅇ"), "불": ("ㅂ", "ㅜ", "ㄹ"), "골": ("ㄱ", "ㅗ", "ㄹ"),
    "소": ("ㅅ", "ㅗ", None), "개": ("ㄱ", "ㅐ", None),
    "걷": ("ㄱ", "ㅓ", "ㄷ"), "기": ("ㄱ", "ㅣ", None),
    "나": ("ㄴ", "ㅏ", None), "르": ("ㄹ", "ㅡ", None),
    "오": ("ㅇ", "ㅗ", None),
}


def _place(lines, x0, y0, x1, y1):
    return [[(x0 + (x1 - x0) * x, y0 + (y1 - y0) * y) for x, y in line] for line in lines]


def _syllable(char):
    initial, vowel, final = SYLLABLES[char]
    out = []
    if vowel in VERTICAL_VOWELS:
        bottom = 0.42 if final else 0.0
        out += _place(CONSONANTS[initial], 0.0, bottom + 0.06, 0.56, 1.0)
        out += _place(VERTICAL_VOWELS[vowel], 0.52, bottom, 1.0, 1.0)
        if final:
            out += _place(CONSONANTS[final], 0.12, 0.0, 0.82, 0.34)
    else:
        if final:
            out += _place(CONSONANTS[initial], 0.2, 0.72, 0.8, 1.0)
            out += _place(HORIZONTAL_VOWELS[vowel], 0.0, 0.42, 1.0, 0.72)
            out += _place(CONSONANTS[final], 0.15, 0.0, 0.85, 0.36)
        else:
            out += _place(CONSONANTS[initial], 0.15, 0.52, 0.85, 1.0)
            out += _place(HORIZONTAL_VOWELS[vowel], 0.0, 0.0, 1.0, 0.55)
    return 1.0, out


def word_strokes(text, spacing=0.18):
    """Polylines of the whole word in units of its height, and the word's width."""
    lines, x = [], 0.0
    for char in text:
        if char == " ":
            x += 0.5
            continue
        width, glyph = LATIN[char] if char in LATIN else _syllable(char)
        lines += [[(x + px, py) for px, py in line] for line in glyph]
        x += width + spacing
    return lines, x - spacing


def draw_word(canvas, text, centre_x, baseline_y, height, width, colour, glow=None, max_width=None):
    """Draws the word centred on centre_x with its bottom at baseline_y (pixels, y down); a word
    wider than max_width is drawn smaller (the stroke width stays)."""
    lines, units = word_strokes(text)
    if max_width and units * height > max_width:
        height = max_width / units
    left = centre_x - units * height / 2
    placed = [[(left + x * height, baseline_y - y * height) for x, y in line] for line in lines]
    if glow:
        for line in placed:
            canvas.stroke(line, width * 2.4, glow)
    for line in placed:
        canvas.stroke(line, width, colour)
