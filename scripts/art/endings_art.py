#!/usr/bin/env python3
"""The pictures of the endings: the card screen darkens under one of them as an ending begins, and the
third ending's monologue is read over its own.

Usage: endings_art.py [ART_DIR]   (default: the art folder of this repository's content)
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from style import INK, Svg, bars, col, odd_eye, shade  # noqa: E402
from scenes import chair, cup, desk, door, figure  # noqa: E402


def chair_ending(s):  # the council's empty chair at the head of a long table, cards in the air
    s.vignette(col("wine"))
    s.glow(256, 150, 220, "#f3e4a1", 0.45)
    s.path("M 40 512 L 200 300 L 312 300 L 472 512 Z", "#5a3a28")
    s.stroke_path("M 200 300 L 312 300", 0.8, shade("#5a3a28", -0.3))
    for i, (x, y) in enumerate(((150, 380), (362, 380), (110, 450), (402, 450))):
        s.rect(x - 26, y - 40, 52, 40, shade("charcoal", 0.1), rx=10)
    chair(s, 256, 280, "burgundy", 0.8)
    for x, y, a in ((90, 110, -18), (420, 90, 14), (360, 200, -8), (140, 220, 10), (256, 60, 4)):
        s.group("rotate(%d %d %d)" % (a, x, y))
        s.rect(x - 22, y - 30, 44, 60, "paper", rx=4)
        s.rect(x - 14, y - 20, 28, 26, "sky", stroke=0.4)
        s.end()


def eternal_ending(s):  # the office on B-4: a desk, a lamp, the coffee still warm, a clock without hands
    s.vignette(col("dusk"))
    s.glow(330, 230, 170, "#f3e4a1", 0.6)
    s.circle(256, 110, 62, "bone")
    s.circle(256, 110, 6, INK, stroke=False)
    for k in range(12):
        a = math.radians(k * 30)
        s.line(256 + 50 * math.sin(a), 110 - 50 * math.cos(a), 256 + 56 * math.sin(a), 110 - 56 * math.cos(a), 0.5)
    desk(s, 360, "#6b4a36")
    s.path("M 330 360 L 300 250 L 360 250 Z", "mustard")
    s.line(330, 250, 330, 230, 0.8)
    s.rect(300, 350, 60, 12, "brass", rx=4)
    cup(s, 180, 356, 0.9)
    s.rect(220, 330, 70, 26, "brass", rx=4)
    bars(s, 230, 343, 50, (1,), 10, 0.5)


def jailed_ending(s):  # the cell on level D: a barred window, a bunk, a deck of cards
    s.vignette(col("slate"))
    s.rect(196, 70, 120, 80, "sky")
    for x in (220, 244, 268, 292):
        s.line(x, 70, x, 150, 0.8)
    s.glow(256, 110, 120, "#fbf6ec", 0.5)
    s.path("M 0 400 L 512 400 L 512 512 L 0 512 Z", shade("slate", -0.35))
    s.rect(40, 330, 230, 40, "steel", rx=6)
    s.rect(50, 316, 200, 20, "forest", rx=6)
    s.rect(330, 340, 120, 14, "#6b4a36")
    s.line(390, 354, 390, 430, 1.2)
    for i in range(4):
        s.group("rotate(%d 380 330)" % (i * 9 - 12))
        s.rect(362, 300, 30, 40, "paper", rx=3)
        s.end()
    bars(s, 70, 200, 90, (1, 1, 1, 1, 0.6), 14, 0.5, shade("slate", -0.45))


PICTURES = {"chair": chair_ending, "eternal": eternal_ending, "jailed": jailed_ending}


def main(art):
    for name, draw in PICTURES.items():
        svg = Svg()
        draw(svg)
        svg.save(os.path.join(art, "endings", name + ".svg"))
    print("wrote %d ending pictures under %s" % (len(PICTURES), os.path.join(art, "endings")))
    return 0


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "content", "art")))
