#!/usr/bin/env python3
"""The card backs a director can win: one picture per back, square, a pattern on a dark field framed
like the site's own back (ui/card_back, back 0, drawn by menus_art.py).

Usage: backs_art.py ART_DIR   (content/art)

Writes backs/back_1..4 under ART_DIR.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from style import INK, Svg, col, shade  # noqa: E402

N = 512


def field(color, trim):
    """The shared base: a radial field and a double frame in the trim colour."""
    s = Svg(N, outline=6)
    c = col(color)
    s.rect(0, 0, N, N, s.radial([(0, shade(c, 0.1), 1), (1, shade(c, -0.45), 1)]), stroke=False)
    t = col(trim)
    for inset, width, opacity in ((28, 4, 0.6), (44, 2, 0.45)):
        s.el("rect", False, x=inset, y=inset, width=N - 2 * inset, height=N - 2 * inset, rx=10, fill="none",
             stroke=t, stroke_width=width, stroke_opacity=opacity)
    return s, c, t


def ledger():
    """The audit: stacked coins under a ledger's ruled lines, for the director who had it all."""
    s, c, t = field("wine", "brass")
    for i in range(9):
        y = 96 + i * 40
        s.line(84, y, 428, y, 0.35, t, stroke_opacity=0.35)
    for x, h in ((176, 5), (256, 8), (336, 6)):
        for j in range(h):
            y = 392 - j * 26
            s.ellipse(x, y + 8, 46, 14, shade(t, -0.5), stroke=False)
            s.ellipse(x, y, 46, 14, shade(t, 0.1 if j % 2 else -0.05), stroke=0.5)
    s.el("circle", False, cx=256, cy=116, r=34, fill="none", stroke=t, stroke_width=6)
    s.line(256, 96, 256, 136, 0.8, t)
    s.stroke_path("M 244 104 Q 256 96 268 104 Q 268 116 256 116 Q 244 116 244 128 Q 256 136 268 128", 0.6, t)
    return s


def tiles():
    """The clean floor: a sluice grate of white tiles, one drain in the middle, a bucket's ring."""
    s, c, t = field("ice", "bone")
    for i in range(6):
        for j in range(6):
            x, y = 76 + i * 60, 76 + j * 60
            s.rect(x + 2, y + 2, 56, 56, shade(c, 0.35 if (i + j) % 2 else 0.2), rx=4, stroke=0.35,
                   fill_opacity=0.9)
    s.circle(256, 256, 46, shade(c, -0.5))
    for a in range(0, 180, 30):
        dx, dy = 40 * math.cos(math.radians(a)), 40 * math.sin(math.radians(a))
        s.line(256 - dx, 256 - dy, 256 + dx, 256 + dy, 0.5, shade(c, 0.3))
    s.el("circle", False, cx=256, cy=256, r=130, fill="none", stroke=t, stroke_width=5, stroke_opacity=0.5)
    return s


def sprout():
    """The new beginning: a shoot through a crack in concrete, under a rising half-sun."""
    s, c, t = field("moss", "glow")
    s.glow(256, 300, 200, "glow", 0.35)
    for r, op in ((150, 0.5), (118, 0.7)):
        s.el("path", False, d="M %d 330 A %d %d 0 0 1 %d 330" % (256 - r, r, r, 256 + r), fill="none",
             stroke=t, stroke_width=6, stroke_opacity=op)
    s.rect(60, 330, 392, 120, shade(col("ash"), -0.1), stroke=False)
    s.stroke_path("M 256 330 L 240 362 L 262 390 L 246 450", 0.7, INK)
    s.stroke_path("M 256 332 Q 250 270 258 210", 1.2, shade(col("mint"), -0.3))
    s.path("M 258 246 Q 206 224 196 186 Q 246 190 258 246 Z", col("mint"))
    s.path("M 258 226 Q 306 196 322 158 Q 270 166 258 226 Z", shade(col("mint"), 0.15))
    return s


def redacted():
    """The file nobody may read: bars of black ink under a stamp."""
    s, c, t = field("slate", "red")
    s.rect(96, 84, 320, 344, col("paper"), rx=6, stroke=0.6)
    widths = (0.9, 0.7, 1.0, 0.55, 0.85, 0.95, 0.6, 0.8)
    for i, w in enumerate(widths):
        y = 120 + i * 36
        s.rect(120, y, 272 * w, 18, INK, rx=3, stroke=False)
    s.group("rotate(-18 256 270)")
    s.el("rect", False, x=150, y=232, width=212, height=76, rx=10, fill="none", stroke=t, stroke_width=9,
         stroke_opacity=0.85)
    s.el("rect", False, x=162, y=244, width=188, height=52, rx=6, fill="none", stroke=t, stroke_width=3,
         stroke_opacity=0.75)
    s.end()
    return s


BACKS = [ledger, tiles, sprout, redacted]


def main(art):
    for i, draw in enumerate(BACKS, start=1):
        draw().save(os.path.join(art, "backs", "back_%d.svg" % i))


if __name__ == "__main__":
    main(sys.argv[1])
