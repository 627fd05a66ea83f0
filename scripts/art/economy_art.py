#!/usr/bin/env python3
"""The economy's pictures: the room items the shop, crates, packs and achievements give, the pack
covers and the icons of the pack reveal.

Usage: economy_art.py ART_DIR   (content/art)

Writes room/lamp, cabinet, ficus, clock, globe, coffee, icons/pack0..2 and icons/prize, room_item,
new_character, research under ART_DIR.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from style import INK, Svg, col, shade  # noqa: E402

N = 256


def base(bg):
    s = Svg(N)
    s.vignette(bg)
    return s


def lamp():
    s = base("moss")
    s.glow(128, 150, 90, "glow", 0.5)
    s.rect(70, 200, 116, 22, "brass", rx=8)
    s.line(128, 200, 128, 120, 1.4, shade(col("brass"), -0.3))
    s.path("M 70 120 L 186 120 L 160 70 L 96 70 Z", "forest")
    s.rect(92, 118, 72, 8, "glow", rx=3, stroke=0.5)
    return s


def cabinet():
    s = base("slate")
    s.rect(72, 30, 112, 200, "steel", rx=6)
    for i in range(4):
        y = 40 + i * 47
        s.rect(82, y, 92, 40, shade(col("steel"), 0.15), rx=4, stroke=0.6)
        s.rect(114, y + 16, 28, 8, "charcoal", rx=3, stroke=0.4)
    return s


def ficus():
    s = base("ochre")
    s.path("M 92 170 L 164 170 L 154 230 L 102 230 Z", "rust")
    s.line(128, 170, 128, 90, 1.2, "umber")
    for x, y, a in ((100, 110, -30), (156, 100, 30), (108, 70, -20), (150, 62, 25), (128, 44, 0)):
        s.group("rotate(%d %d %d)" % (a, x, y))
        s.ellipse(x, y, 18, 30, "forest")
        s.end()
    return s


def clock():
    s = base("plum")
    s.circle(128, 128, 86, "bone")
    s.circle(128, 128, 72, "paper", stroke=0.5)
    for k in range(12):
        t = k * math.pi / 6
        s.line(128 + 60 * math.cos(t), 128 + 60 * math.sin(t), 128 + 68 * math.cos(t), 128 + 68 * math.sin(t), 0.6)
    s.line(128, 128, 128, 78, 1.0)
    s.line(128, 128, 166, 140, 0.8)
    s.circle(128, 128, 6, INK, stroke=False)
    return s


def globe():
    s = base("navy")
    s.path("M 70 226 L 186 226 L 160 206 L 96 206 Z", "brass")
    s.line(128, 206, 128, 184, 1.2, shade(col("brass"), -0.3))
    s.circle(128, 110, 76, "sky")
    s.path("M 92 70 Q 120 60 130 84 Q 112 110 96 100 Z", "moss", stroke=0.5)
    s.path("M 140 120 Q 170 112 178 138 Q 160 170 138 150 Z", "moss", stroke=0.5)
    s.path("M 46 110 A 82 82 0 0 0 210 110", stroke=0.8)
    return s


def coffee():
    s = base("rust")
    s.rect(66, 40, 124, 180, "charcoal", rx=10)
    s.rect(82, 60, 92, 40, "sky", rx=6, stroke=0.5)
    s.rect(96, 120, 64, 16, "steel", rx=4, stroke=0.5)
    s.rect(104, 160, 48, 44, "paper", rx=6)
    s.path("M 118 150 Q 112 140 120 130", stroke=0.6)
    s.path("M 138 150 Q 132 140 140 130", stroke=0.6)
    return s


def pack(body, band):
    s = base("void")
    s.glow(128, 128, 110, band, 0.4)
    s.rect(64, 36, 128, 184, body, rx=10)
    s.path("M 64 62 L 80 52 L 96 62 L 112 52 L 128 62 L 144 52 L 160 62 L 176 52 L 192 62", stroke=0.6)
    s.rect(64, 110, 128, 40, band, stroke=0.6)
    s.circle(128, 130, 14, "paper", stroke=0.5)
    return s


def prize():
    s = base("ash")
    s.rect(70, 110, 116, 100, "red", rx=6)
    s.rect(60, 86, 136, 30, shade(col("red"), 0.15), rx=6)
    s.rect(118, 86, 20, 124, "mustard", stroke=0.6)
    s.path("M 128 86 Q 96 50 90 76 Q 96 90 128 86 Q 160 50 166 76 Q 160 90 128 86", "mustard", stroke=0.6)
    return s


def room_item():
    s = base("sand")
    s.path("M 50 130 L 128 70 L 206 130 Z", "rust")
    s.rect(72, 130, 112, 86, "paper")
    s.rect(112, 160, 32, 56, "umber", stroke=0.6)
    return s


def new_character():
    s = base("teal")
    s.circle(128, 96, 38, "light")
    s.path("M 60 214 Q 62 148 128 146 Q 194 148 196 214 Z", "navy_cloth")
    s.circle(190, 60, 24, "mustard", stroke=0.6)
    s.line(190, 48, 190, 72, 0.8)
    s.line(178, 60, 202, 60, 0.8)
    return s


def research():
    s = base("dusk")
    s.path("M 104 40 L 152 40 L 152 60 L 144 60 L 144 110 L 196 200 Q 200 216 184 216 L 72 216 Q 56 216 60 200"
           " L 112 110 L 112 60 L 104 60 Z", "ice")
    s.path("M 86 170 L 170 170 L 190 204 Q 192 210 184 210 L 72 210 Q 64 210 66 204 Z", "mint", stroke=0.5)
    s.circle(118, 188, 7, "paper", stroke=False)
    s.circle(146, 180, 5, "paper", stroke=False)
    return s


def main(art):
    for name, draw in (("lamp", lamp), ("cabinet", cabinet), ("ficus", ficus), ("clock", clock),
                       ("globe", globe), ("coffee", coffee)):
        draw().save(os.path.join(art, "room", name + ".svg"))
    for i, (body, band) in enumerate((("rust", "brass"), ("navy", "sky"), ("wine", "red"))):
        pack(body, band).save(os.path.join(art, "icons", "pack%d.svg" % i))
    for name, draw in (("prize", prize), ("room_item", room_item), ("new_character", new_character),
                       ("research", research)):
        draw().save(os.path.join(art, "icons", name + ".svg"))


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "content", "art"))
