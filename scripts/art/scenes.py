#!/usr/bin/env python3
"""Death pictures (512), item and event icons (256) and the four parameter icons, in the portrait style.

Each drawing is a small function keyed by the file name it produces. The tables at the bottom map the
content's sprite names to these functions; build_art.py reads the sprite names from the content itself.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from style import INK, Svg, bars, col, odd_eye, shade  # noqa: E402


# -- shared props (512 space unless scaled by a group) ----------------------------------------------

def chair(s, x, y, c="burgundy", k=1.0):
    """An office chair, its seat centred at (x, y)."""
    s.rect(x - 70 * k, y - 170 * k, 140 * k, 170 * k, shade(c, -0.1), rx=30 * k)
    s.rect(x - 84 * k, y - 16 * k, 168 * k, 40 * k, c, rx=16 * k)
    s.line(x, y + 24 * k, x, y + 90 * k, 1.4)
    s.stroke_path("M %g %g L %g %g M %g %g L %g %g" % (x - 60 * k, y + 110 * k, x + 60 * k, y + 110 * k,
                                                     x, y + 90 * k, x, y + 110 * k), 1.4)


def desk(s, y=380, c="#7a5a40"):
    s.path("M 0 %d L 512 %d L 512 512 L 0 512 Z" % (y, y), c)
    s.stroke_path("M 0 %d L 512 %d" % (y + 26, y + 26), 0.6, shade(c, -0.25))


def cup(s, x, y, k=1.0, steam=True):
    s.path("M %g %g L %g %g L %g %g L %g %g Z" % (x - 34 * k, y - 60 * k, x + 34 * k, y - 60 * k,
                                                 x + 28 * k, y, x - 28 * k, y), "paper")
    s.path("M %g %g Q %g %g %g %g" % (x + 32 * k, y - 48 * k, x + 58 * k, y - 40 * k, x + 30 * k, y - 14 * k))
    s.ellipse(x, y - 60 * k, 34 * k, 8 * k, "#5a3a28", stroke=0.7)
    if steam:
        s.stroke_path("M %g %g Q %g %g %g %g M %g %g Q %g %g %g %g" % (
            x - 10 * k, y - 76 * k, x - 20 * k, y - 96 * k, x - 6 * k, y - 116 * k,
            x + 12 * k, y - 76 * k, x + 2 * k, y - 100 * k, x + 16 * k, y - 124 * k), 0.6, "#efe8d6")


def figure(s, x, y, suit="charcoal", skin="light", k=1.0, face=True):
    """A small standing director: head, shoulders, a tie."""
    s.path("M %g %g C %g %g %g %g %g %g Z" % (x - 70 * k, y + 150 * k, x - 66 * k, y + 30 * k, x + 66 * k, y + 30 * k,
                                             x + 70 * k, y + 150 * k), suit)
    s.poly([(x - 10 * k, y + 44 * k), (x + 10 * k, y + 44 * k), (x, y + 100 * k)], "red", stroke=0.6)
    s.circle(x, y, 40 * k, skin)
    s.path("M %g %g C %g %g %g %g %g %g Q %g %g %g %g Z" % (x - 40 * k, y - 4 * k, x - 44 * k, y - 54 * k, x + 44 * k,
                                                          y - 54 * k, x + 40 * k, y - 4 * k, x, y - 30 * k, x - 40 * k,
                                                          y - 4 * k), "umber", stroke=0.8)
    if face:
        s.circle(x - 14 * k, y + 6 * k, 4 * k, INK, stroke=False)
        s.circle(x + 14 * k, y + 6 * k, 4 * k, INK, stroke=False)


def paper(s, x, y, w, h, a=0, rows=(1, 0.7, 0.9, 0.5)):
    s.group("rotate(%g %g %g)" % (a, x + w / 2, y + h / 2))
    s.rect(x, y, w, h, "paper", rx=4)
    bars(s, x + w * 0.12, y + h * 0.2, w * 0.76, rows, h * 0.62 / max(1, len(rows) - 1), 0.5)
    s.end()


def door(s, x, y, w, h, c="#6b4a36", open_=0.0):
    s.rect(x, y, w, h, "#1e1b1c")
    if open_ < 1:
        s.rect(x, y, w * (1 - open_), h, c)
        s.circle(x + w * (1 - open_) - 22, y + h * 0.55, 9, "brass")


# -- deaths -----------------------------------------------------------------------------------------

def d_none(s):
    s.vignette(col("ash"))
    s.rect(156, 100, 200, 300, "paper", rx=10)
    s.stroke_path("M 216 250 L 296 250", 1.2, shade("ash", -0.2))


def d_breach(s):  # the thing on the stairs reached the office first
    s.vignette(col("wine"))
    s.glow(256, 80, 200, "#e0574a", 0.5)
    s.rect(196, 40, 120, 30, "red", rx=10)
    door(s, 126, 130, 260, 382, open_=0.0)
    for x in (180, 220, 260):
        s.stroke_path("M %d 200 Q %d 300 %d 380" % (x, x + 30, x + 10), 1.6, "#1e1b1c")
    s.path("M 300 512 L 330 300 L 386 260 L 386 512 Z", "#1e1b1c", stroke=False)
    odd_eye(s, 350, 330, 18, iris="#c5a053", look=(-1, 0))
    paper(s, 60, 420, 110, 80, -12)


def d_exposed(s):  # the whole world knows
    s.vignette(col("slate"))
    for i, (x, y, a) in enumerate(((70, 120, -10), (210, 90, 6), (130, 230, -3))):
        s.group("rotate(%d %d %d)" % (a, x + 130, y + 100))
        s.rect(x, y, 260, 200, "paper", rx=4)
        s.rect(x + 20, y + 20, 220, 36, INK, stroke=False)
        s.rect(x + 20, y + 70, 100, 90, "sky", stroke=0.6)
        odd_eye(s, x + 70, y + 115, 26)
        bars(s, x + 136, y + 80, 100, (1, 0.8, 1, 0.6, 0.9), 18, 0.45)
        s.end()
    s.glow(420, 100, 120, "#fbf6ec", 0.8)


def d_bankrupt(s):  # listed in the inventory between the desk and the coffee machine
    s.vignette(col("sand"))
    chair(s, 256, 330, "burgundy")
    s.stroke_path("M 316 200 Q 360 230 370 260", 0.6)
    s.group("rotate(16 390 300)")
    s.path("M 350 260 L 420 260 L 440 280 L 440 330 L 350 330 Z", "paper")
    s.circle(366, 276, 7, "sand", stroke=0.5)
    bars(s, 372, 300, 54, (1, 0.6), 16, 0.45)
    s.end()
    s.rect(60, 300, 90, 150, "steel", rx=8)
    s.rect(80, 330, 50, 40, INK, stroke=False)


def d_dismissed(s):  # someone else sits in your chair; the keycard is cut
    s.vignette(col("navy"))
    s.group("rotate(-14 200 260)")
    s.rect(110, 190, 170, 110, "paper", rx=12)
    s.rect(130, 210, 50, 60, "sky", stroke=0.6)
    bars(s, 196, 222, 64, (1, 0.6, 0.8), 18, 0.5)
    s.end()
    s.group("rotate(10 330 330)")
    s.rect(270, 280, 170, 110, "paper", rx=12)
    s.rect(290, 300, 40, 16, "red", stroke=0.5)
    s.end()
    s.stroke_path("M 250 160 L 300 420", 0.8, "#f3e4a1", stroke_dasharray="16 14")


def d_sealed(s):  # replaced by a padlock
    s.vignette(col("ash"))
    chair(s, 256, 380, "burgundy", 1.1)
    s.path("M 196 250 L 196 190 Q 196 120 256 120 Q 316 120 316 190 L 316 250", stroke=3.2)
    s.stroke_path("M 196 250 L 196 190 Q 196 120 256 120 Q 316 120 316 190 L 316 250", 1.6, "steel")
    s.rect(166, 240, 180, 150, "brass", rx=20)
    s.circle(256, 300, 18, INK, stroke=False)
    s.rect(248, 300, 16, 44, INK, stroke=False)


def d_forgotten(s):  # the world forgot the site, then forgot you
    s.vignette(col("ice"))
    chair(s, 256, 380, "#9aa6ae", 1.1)
    s.stroke_path("M 186 380 C 186 300 200 270 256 270 C 312 270 326 300 326 380", 0.8, "#fbf6ec",
                  stroke_dasharray="12 16")
    s.stroke_path("M 256 170 m -44 0 a 44 44 0 1 0 88 0 a 44 44 0 1 0 -88 0", 0.8, "#fbf6ec",
                  stroke_dasharray="12 16")


def d_audited(s):  # the auditors found the money
    s.vignette(col("olive"))
    for i in range(5):
        s.rect(80, 400 - i * 48, 200, 44, ("#c9a86a", "#b58a58", "#c9a86a", "#a07848", "#c9a86a")[i], rx=4)
        s.rect(100, 412 - i * 48, 40, 18, "paper", stroke=0.5)
    s.circle(350, 220, 80, "#dfeff2", fill_opacity=0.35, stroke=1.6)
    s.line(404, 280, 470, 360, 3.0, "#5a3a28")
    s.ellipse(344, 214, 22, 30, "#7fa65f", stroke=0.7)
    s.stroke_path("M 344 194 L 344 234 M 332 204 Q 344 196 354 206 Q 334 218 354 226 Q 344 232 332 224", 0.5)


def d_coffee(s):  # the coffee was excellent; the council sent flowers
    s.vignette(col("wine"))
    desk(s)
    cup(s, 210, 400, 1.6)
    s.path("M 336 400 L 350 300 L 420 300 L 434 400 Z", "#9db8c8", fill_opacity=0.7)
    for x, y, c in ((360, 250, "paper"), (400, 240, "red"), (380, 210, "paper"), (420, 280, "paper")):
        s.line(385, 300, x, y + 20, 0.6, "#44584a")
        s.circle(x, y, 22, c)
        s.circle(x, y, 8, "mustard", stroke=0.5)


def d_collapse(s):  # everything failed at once
    s.vignette(col("rust"))
    s.path("M 60 512 L 60 250 L 200 200 L 230 260 L 300 180 L 452 240 L 452 512 Z", "#8b949c")
    s.stroke_path("M 200 200 L 220 320 L 190 400 L 230 512", 1.0)
    s.stroke_path("M 300 180 L 310 280 L 350 340 L 330 440", 1.0)
    for x, y in ((100, 300), (100, 380), (380, 300), (380, 380)):
        s.rect(x, y, 40, 44, "#f3e4a1", stroke=0.7)
    for x, y, r in ((150, 140, 30), (380, 130, 22), (260, 110, 18)):
        s.circle(x, y, r, "#6d7076", stroke=0.7)
    paper(s, 330, 420, 120, 80, 8, rows=(0.4,))


def d_ascension(s):  # something more than a director; coffee left before the empty chair
    s.vignette(col("dusk"))
    s.glow(256, 160, 240, "#f3e4a1", 0.6)
    chair(s, 256, 330, "burgundy")
    s.stroke_path("M 186 120 A 70 16 0 0 0 326 120 A 70 16 0 0 0 186 120", 1.0, "#f3e4a1")
    desk(s, 420)
    cup(s, 256, 470, 1.0)


def d_shell(s):  # the shell opened; what was inside looked first
    s.vignette(col("void"))
    s.path("M 80 360 C 80 220 160 160 240 150 L 210 250 L 260 280 Z", "#6d7076")
    s.path("M 432 360 C 432 220 352 160 272 150 L 300 240 L 262 280 Z", "#6d7076")
    s.path("M 80 360 C 100 470 412 470 432 360 Q 256 300 80 360 Z", "#6d7076")
    s.glow(256, 300, 150, "#f3e4a1", 0.6)
    odd_eye(s, 256, 310, 70, iris="#c5a053", look=(0, 0.5))


def d_dinner(s):  # the restaurant does not exist
    s.vignette(col("plum"))
    s.ellipse(256, 380, 230, 80, "#e6dcc3", stroke=False, fill_opacity=0.5)
    s.ellipse(256, 340, 150, 50, "paper")
    s.ellipse(256, 330, 110, 34, "#c98a5a")
    s.path("M 180 320 Q 220 310 240 330", stroke=0.5)
    s.line(420, 260, 430, 420, 1.0, "steel")
    s.ellipse(420, 250, 20, 30, "steel")
    s.rect(90, 200, 30, 120, "paper")
    s.path("M 105 160 Q 120 180 105 200 Q 90 180 105 160 Z", "#e6b35a")
    s.glow(105, 180, 60, "#f3e4a1", 0.5)
    s.stroke_path("M 60 440 L 460 440", 0.8, "#fbf6ec", stroke_dasharray="10 14")


def d_riot(s):  # Block D rose at dawn; they got their television
    s.vignette(col("slate"))
    s.rect(170, 120, 180, 140, "charcoal", rx=16)
    s.rect(190, 138, 140, 104, "#7fb6c4", rx=10)
    s.stroke_path("M 220 120 L 190 80 M 300 120 L 330 80", 0.8)
    for x in (80, 170, 260, 350, 440):
        s.path("M %d 512 L %d 380 Q %d 340 %d 340 Q %d 340 %d 380 L %d 512 Z" % (x - 40, x - 40, x - 40, x, x + 40, x + 40, x + 40), "#cf7a3c")
        s.rect(x - 22, 290, 44, 50, "#cf7a3c", rx=12)
    for x in (80, 260, 440):
        s.line(x + 30, 340, x + 44, 250, 1.6, "#cf7a3c")
        s.circle(x + 46, 240, 18, "#cf7a3c")
    s.rect(30, 200, 80, 40, "brass", rx=4)


def d_inside(s):  # the scanner's map is beautiful, and you are on it
    s.vignette(col("navy"))
    s.rect(86, 86, 340, 340, "paper", rx=10)
    s.stroke_path(" ".join("M %d %d L %d %d" % (120 + i * 30, 110, 120 + i * 30, 400) for i in range(10)), 0.3, "#9db8c8")
    d = "M 256 256"
    for i in range(1, 40):
        a, r = i * 0.5, 4 + i * 3.6
        d += " L %.1f %.1f" % (256 + r * math.cos(a), 256 + r * math.sin(a))
    s.stroke_path(d, 0.8, "#5b6673")
    s.circle(256, 256, 10, "red")
    s.rect(360, 380, 90, 60, "charcoal", rx=8)
    s.circle(380, 410, 8, "#7fc48a", stroke=False)


def d_heart(s):  # between two signatures
    s.vignette(col("wine"))
    paper(s, 100, 200, 200, 260, -6, rows=(1, 0.8, 0.9, 0.7, 0.4))
    s.stroke_path("M 60 140 L 180 140 L 200 100 L 224 190 L 250 60 L 276 170 L 296 140 L 460 140", 1.2, "#7fc48a")
    s.path("M 370 300 C 370 260 420 250 430 290 C 440 250 490 260 490 300 C 490 340 450 360 430 390 "
           "C 410 360 370 340 370 300 Z", "red")
    s.stroke_path("M 430 290 L 420 320 L 440 340 L 428 370", 0.7)
    s.group("rotate(40 260 380)")
    s.rect(200, 370, 130, 18, "navy_cloth", rx=8, stroke=0.7)
    s.end()


def d_office(s):  # sitting down across from yourself
    s.vignette(col("teal"))
    desk(s, 400)
    figure(s, 150, 250, k=1.2)
    figure(s, 362, 250, k=1.2)
    s.circle(362, 256, 16, "#1e1b1c", stroke=False, fill_opacity=0.2)
    s.rect(226, 60, 60, 40, "paper", stroke=0.7)
    bars(s, 236, 80, 40, (0.8,), 10, 0.5)


def d_coup(s):  # the general arrived with his staff
    s.vignette(col("olive"))
    chair(s, 256, 380, "burgundy")
    s.path("M 170 240 Q 256 160 342 240 Z", "army")
    s.path("M 150 250 Q 256 220 362 250 L 352 270 Q 256 250 160 270 Z", shade("army", -0.3))
    s.rect(200, 230, 112, 14, "brass", stroke=0.6)
    for x in (226, 256, 286):
        s.poly([(x, 186), (x + 6, 200), (x + 16, 200), (x + 8, 208), (x + 11, 220), (x, 212), (x - 11, 220), (x - 8, 208), (x - 16, 200), (x - 6, 200)], "mustard", stroke=0.4)
    for x in (60, 452):
        s.path("M %d 512 L %d 380 Q %d 330 %d 330 Q %d 330 %d 380 L %d 512 Z" % (x - 50, x - 50, x - 50, x, x + 50, x + 50, x + 50), "army")
        s.path("M %d 320 Q %d 260 %d 320 Z" % (x - 40, x, x + 40), shade("army", 0.1))


def d_arrested(s):  # the tax office took the bribe, then you
    s.vignette(col("slate"))
    s.group("rotate(-8 256 300)")
    s.rect(150, 230, 210, 140, "paper", rx=6)
    s.stroke_path("M 150 232 L 255 310 L 360 232", 0.9)
    s.rect(310, 250, 36, 40, "mustard", stroke=0.6)
    s.end()
    for x in range(70, 480, 62):
        s.rect(x, 40, 24, 440, "#6d7076", rx=12)
    s.rect(40, 40, 432, 28, "#5b5f66", rx=8)
    s.rect(40, 452, 432, 28, "#5b5f66", rx=8)


def d_drawer(s):  # the drawer held a second test
    s.vignette(col("ochre"))
    s.rect(90, 280, 332, 232, "#7a5a40")
    s.path("M 60 260 L 452 260 L 422 380 L 90 380 Z", "#a07848")
    s.rect(226, 330, 60, 16, "brass", rx=6)
    for i, (x, y, a) in enumerate(((160, 190, -20), (250, 130, 10), (330, 180, 24), (200, 80, -6))):
        s.group("rotate(%d %d %d)" % (a, x, y))
        s.rect(x - 50, y - 32, 100, 64, "paper", rx=4, stroke=0.8)
        s.stroke_path("M %d %d L %d %d L %d %d" % (x - 50, y - 30, x, y + 2, x + 50, y - 30), 0.6)
        s.end()


def d_recalled(s):  # back a week later, smiling, remembering nothing
    s.vignette(col("sky"))
    s.path("M 140 512 C 140 420 180 390 256 390 C 332 390 372 420 372 512 Z", "charcoal")
    s.circle(256, 240, 120, "light")
    s.circle(216, 230, 14, "#f4efe2", stroke=0.6)
    s.circle(296, 230, 14, "#f4efe2", stroke=0.6)
    s.path("M 206 290 Q 256 340 306 290", stroke=1.0)
    d = "M 256 150"
    for i in range(1, 26):
        a, r = i * 0.55, i * 2.2
        d += " L %.1f %.1f" % (256 + r * math.cos(a), 130 + r * math.sin(a) * 0.6)
    s.stroke_path(d, 0.6, "#5b6673")


def d_corridor(s):  # the east corridor of level D is spotless now
    s.vignette(col("void"))
    s.poly([(0, 0), (200, 200), (200, 300), (0, 512)], "#4a4d55")
    s.poly([(512, 0), (312, 200), (312, 300), (512, 512)], "#4a4d55")
    s.poly([(0, 512), (200, 300), (312, 300), (512, 512)], "#8b949c")
    s.poly([(0, 0), (200, 200), (312, 200), (512, 0)], "#3f4045")
    s.rect(200, 200, 112, 100, "#141315", stroke=0.6)
    s.glow(256, 270, 50, "#f3e4a1", 0.8)
    s.rect(250, 262, 12, 26, "paper", stroke=0.4)
    s.path("M 256 244 Q 262 254 256 262 Q 250 254 256 244 Z", "#e6b35a", stroke=False)
    s.path("M 330 470 L 350 400 L 410 400 L 430 470 Z", "#5f8fb0")
    s.line(300, 250, 380, 470, 1.0, "#a78560")
    s.stroke_path("M 120 480 Q 200 440 300 470", 0.5, "#dfeff2")


def d_double(s):  # a director just like you sat in your chair
    s.vignette(col("moss"))
    chair(s, 340, 380, "burgundy")
    figure(s, 340, 250, k=1.1)
    s.path("M 326 268 Q 340 280 354 268", stroke=0.6)
    door(s, 40, 130, 150, 382, open_=0.6)
    figure(s, 150, 280, k=1.1)
    s.rect(170, 400, 90, 70, "#a07848", rx=8)
    s.rect(200, 388, 30, 16, "none", rx=6, stroke=0.8)
    s.path("M 136 300 Q 150 292 164 300", stroke=0.6)


DEATHS = {
    "None": d_none, "Breach": d_breach, "Exposed": d_exposed, "Bankrupt": d_bankrupt, "Dismissed": d_dismissed,
    "Sealed": d_sealed, "Forgotten": d_forgotten, "Audited": d_audited, "Coffee": d_coffee, "Collapse": d_collapse,
    "Ascension": d_ascension, "Shell": d_shell, "Dinner": d_dinner, "Riot": d_riot, "Inside": d_inside,
    "Heart": d_heart, "Office": d_office, "Coup": d_coup, "Arrested": d_arrested, "Drawer": d_drawer,
    "Recalled": d_recalled, "Corridor": d_corridor, "Double": d_double,
}


# -- items and events (256) -------------------------------------------------------------------------

def icon_base(s, bg):
    s.vignette(col(bg))


def jar(s, c="#dfeff2"):
    s.path("M 78 70 L 178 70 L 186 210 Q 128 226 70 210 Z", c, fill_opacity=0.4)
    s.rect(72, 52, 112, 24, "brass", rx=6)


def i_empty_slot(s):
    icon_base(s, "ash")
    s.rect(58, 50, 140, 160, "paper", rx=6)
    for i, w in enumerate((100, 70, 110, 60)):
        s.rect(74, 74 + i * 30, w, 16, INK, stroke=False)


def i_blank(s):
    icon_base(s, "ash")
    s.path("M 60 90 L 150 90 L 196 128 L 150 166 L 60 166 Z", "paper")
    s.circle(160, 128, 8, "ash", stroke=0.6)


def i_empty(s):
    icon_base(s, "void")
    s.stroke_path("M 68 68 L 188 68 L 188 188 L 68 188 Z", 0.6, "#8b949c", stroke_dasharray="10 10")


def i_withheld(s):
    icon_base(s, "wine")
    s.path("M 50 80 L 100 80 L 112 64 L 206 64 L 206 200 L 50 200 Z", "#c9a86a")
    s.rect(60, 116, 136, 34, "red", stroke=0.7)
    s.rect(76, 128, 104, 10, "paper", stroke=False)


def i_148(s):
    icon_base(s, "ash")
    s.path("M 56 190 C 50 100 86 56 128 56 C 170 56 206 100 200 190 Z", "#8b949c")
    s.path("M 72 136 Q 128 116 184 136 L 180 154 Q 128 136 76 154 Z", "#4a5058")
    for x, y in ((80, 100), (176, 100), (128, 74)):
        s.circle(x, y, 5, "#c5cbd0", stroke=0.5)


def i_427(s):
    icon_base(s, "dusk")
    s.glow(128, 170, 90, "#e6b35a", 0.5)
    jar(s)
    s.path("M 100 200 Q 128 184 156 200 Q 150 212 128 212 Q 106 212 100 200 Z", "#3f4045")
    s.path("M 128 120 C 150 150 160 176 146 196 Q 128 206 110 196 C 96 176 108 150 128 120 Z", "#e6b35a")
    s.path("M 128 156 C 138 170 140 184 132 194 Q 128 198 122 194 C 116 184 120 170 128 156 Z", "#f3e4a1", stroke=False)


def i_500(s):
    icon_base(s, "teal")
    s.group("rotate(-12 128 128)")
    s.rect(48, 70, 160, 116, "#c5cbd0", rx=14)
    for r in range(2):
        for c in range(3):
            s.ellipse(82 + c * 46, 104 + r * 48, 16, 14, "paper", stroke=0.7)
    s.end()


def book(s, c, x=60, y=50, w=136, h=160):
    s.rect(x, y, w, h, c, rx=6)
    s.rect(x, y + h - 18, w, 18, "paper", stroke=0.7)
    s.rect(x, y, 18, h, shade(c, -0.3), stroke=0.7)


def i_141(s):
    icon_base(s, "plum")
    book(s, "burgundy")
    s.stroke_path("M 110 110 Q 130 90 150 110 Q 130 130 110 110 Z", 0.6, "brass")
    s.group("rotate(30 170 90)")
    s.rect(160, 30, 16, 100, "brass", rx=4, stroke=0.6)
    s.poly([(160, 130), (176, 130), (168, 150)], "paper", stroke=0.5)
    s.end()


def i_420j(s):
    icon_base(s, "moss")
    s.path("M 60 196 C 60 110 120 60 200 56 C 196 140 150 196 60 196 Z", "#a39a5a")
    s.stroke_path("M 60 196 Q 130 130 190 66", 0.7)
    s.circle(176, 176, 24, "brass")
    s.circle(176, 176, 13, shade("brass", -0.2), stroke=0.5)


def i_1025(s):
    icon_base(s, "wine")
    book(s, "#44584a")
    s.circle(136, 118, 34, "#5f8fb0", stroke=0.7)
    s.path("M 116 100 Q 130 92 142 104 Q 158 112 150 128 Q 136 140 122 130 Q 108 116 116 100 Z", "#c9a86a", stroke=0.5)
    s.stroke_path("M 102 118 L 170 118 M 136 84 L 136 152", 0.4, "#dfeff2")


def i_amnesiac(s):
    icon_base(s, "sky")
    s.group("rotate(-40 128 128)")
    s.rect(100, 40, 56, 150, "#dfeff2", rx=8, fill_opacity=0.8)
    s.rect(100, 110, 56, 80, "#9cc2ae", rx=4, stroke=0.6)
    s.rect(92, 32, 72, 20, "steel", rx=4)
    s.line(128, 190, 128, 236, 0.6, "steel")
    s.end()


def i_155(s):
    icon_base(s, "navy")
    s.rect(46, 50, 164, 124, "bone", rx=14)
    s.rect(62, 64, 132, 94, "#1e2a26", rx=8)
    s.stroke_path("M 86 96 L 150 96 M 86 112 L 170 112 M 86 128 L 130 128 M 150 128 L 170 128", 0.5, "#7fc48a")
    s.rect(86, 174, 84, 34, "bone")
    s.path("M 100 196 L 156 196 L 156 244 L 150 238 L 142 244 L 134 238 L 126 244 L 118 238 L 110 244 L 100 238 Z", "paper", stroke=0.6)
    s.stroke_path("M 108 208 L 146 208 M 108 220 L 136 220", 0.4)


def i_tear(s):
    icon_base(s, "wine")
    s.path("M 128 40 C 150 90 186 120 186 160 C 186 194 160 214 128 214 C 96 214 70 194 70 160 "
           "C 70 120 106 90 128 40 Z", "#8c2f30")
    s.stroke_path("M 100 160 Q 98 130 114 110", 0.6, "#d98a7f")


def i_dagger(s):
    icon_base(s, "plum")
    s.group("rotate(-35 128 128)")
    s.path("M 120 40 Q 150 80 136 150 L 120 150 Q 130 90 120 40 Z", "#c5cbd0")
    s.rect(100, 148, 56, 14, "brass", rx=6)
    s.rect(118, 162, 20, 50, "#5a3a28", rx=6)
    s.circle(128, 218, 10, "red")
    s.end()


def cap_icon(s, c):
    s.path("M 56 160 C 50 60 206 60 200 160 Z", c)
    s.stroke_path("M 128 70 L 128 158", 0.5, shade(c, -0.3))
    s.circle(128, 68, 8, c, stroke=0.7)
    s.path("M 50 156 Q 128 140 206 156 Q 214 200 128 196 Q 42 200 50 156 Z", shade(c, -0.3))


def i_268(s):
    icon_base(s, "ash")
    cap_icon(s, "#8a8a80")
    s.stroke_path("M 70 120 L 186 120", 0.5, "#b0b0a8", stroke_dasharray="6 8")


def i_217(s):
    icon_base(s, "rust")
    for a in (-1, 1):
        for i in range(4):
            s.stroke_path("M 128 130 L %d %d L %d %d" % (128 + a * 60, 100 + i * 20, 128 + a * 90, 120 + i * 28), 0.6)
    s.circle(128, 130, 40, "brass")
    s.circle(128, 130, 18, shade("brass", -0.3), stroke=0.6)
    s.stroke_path("M 128 112 L 128 90 M 118 90 L 138 90", 0.7)


def i_399(s):
    icon_base(s, "sand")
    s.circle(128, 140, 70, "brass")
    s.circle(128, 140, 56, "paper", stroke=0.7)
    s.line(128, 140, 128, 96, 0.8)
    s.line(128, 140, 150, 130, 0.8)
    s.rect(116, 54, 24, 20, "brass", rx=4, stroke=0.7)


def i_262(s):
    icon_base(s, "teal")
    s.stroke_path("M 128 60 L 128 36 Q 128 24 140 26", 0.9, "steel")
    s.path("M 80 60 L 176 60 L 200 210 L 56 210 Z", "#44584a")
    s.path("M 80 64 L 52 190 L 72 194 L 92 104", "#44584a")
    s.path("M 176 64 L 204 190 L 184 194 L 164 104", "#44584a")
    s.stroke_path("M 110 60 L 128 120 L 146 60", 0.7)
    for y in (136, 164, 192):
        s.circle(128, y, 5, "brass", stroke=0.5)


def i_308(s):
    icon_base(s, "plum")
    s.path("M 56 80 Q 128 50 200 80 Q 210 170 128 214 Q 46 170 56 80 Z", "paper")
    s.path("M 82 116 Q 98 102 114 116 Q 98 124 82 116 Z M 142 116 Q 158 102 174 116 Q 158 124 142 116 Z", INK, stroke=False)
    s.path("M 96 160 Q 128 190 160 160", stroke=0.8)


def i_350(s):
    icon_base(s, "sand")
    s.ellipse(128, 140, 80, 62, "#c98a8a")
    s.ellipse(206, 140, 14, 20, "#c98a8a")
    for x in (90, 160):
        s.rect(x, 186, 18, 26, "#c98a8a", rx=6, stroke=0.8)
    s.rect(106, 80, 44, 8, INK, stroke=False)
    s.circle(178, 126, 5, INK, stroke=False)
    s.path("M 70 100 L 60 70 L 90 88 Z", "#c98a8a", stroke=0.8)


def i_436(s):
    icon_base(s, "olive")
    s.path("M 70 200 L 70 120 Q 70 50 128 50 Q 186 50 186 120 L 186 200 L 150 200 L 150 120 Q 150 86 128 86 "
           "Q 106 86 106 120 L 106 200 Z", "steel")
    for x, y in ((88, 180), (88, 140), (168, 180), (168, 140), (110, 70), (146, 70)):
        s.circle(x, y, 4, INK, stroke=False)


def i_813(s):
    icon_base(s, "slate")
    s.rect(84, 66, 88, 150, "#b5493e", rx=14)
    s.rect(94, 40, 68, 30, "steel", rx=6)
    s.rect(84, 110, 88, 20, shade("#b5493e", -0.3), stroke=0.6)
    s.stroke_path("M 110 36 Q 100 20 112 8 M 144 36 Q 134 20 146 8", 0.5, "#efe8d6")


def i_912(s):
    icon_base(s, "navy")
    s.circle(80, 128, 40, "brass")
    s.circle(80, 128, 16, "navy", stroke=0.7)
    s.rect(116, 118, 100, 20, "brass", rx=6)
    s.rect(180, 138, 14, 26, "brass", stroke=0.8)
    s.rect(200, 138, 14, 18, "brass", stroke=0.8)


def i_184(s):
    icon_base(s, "navy")
    s.path("M 64 200 L 192 200 L 204 232 L 52 232 Z", "#7a5a40")
    s.circle(128, 120, 90, "#9db8c8", fill_opacity=0.45)
    for x, h in ((90, 50), (114, 80), (140, 40), (164, 66)):
        s.rect(x - 10, 190 - h, 20, h, "#5b6673", stroke=0.6)
    for x, y in ((90, 70), (170, 90), (120, 60)):
        s.circle(x, y, 4, "#fbf6ec", stroke=False)


def gor_box(s, c="steel"):
    s.rect(52, 80, 152, 120, c, rx=8)
    s.rect(44, 64, 168, 30, shade(c, 0.1), rx=6)
    s.rect(98, 120, 60, 40, "mustard", stroke=0.7)
    s.poly([(112, 150), (128, 128), (144, 150)], INK, stroke=False)


def i_gor(s):
    icon_base(s, "moss")
    gor_box(s)


def i_gor_story(s):
    icon_base(s, "moss")
    s.path("M 50 80 L 100 80 L 112 64 L 206 64 L 206 200 L 50 200 Z", "#c9a86a")
    s.rect(96, 110, 64, 44, "mustard", stroke=0.7)
    s.poly([(110, 146), (128, 120), (146, 146)], INK, stroke=False)


def i_gor_fragment(s):
    icon_base(s, "moss")
    s.poly([(60, 90), (150, 60), (196, 120), (160, 200), (80, 186)], "steel")
    s.poly([(100, 140), (128, 110), (156, 140)], "mustard", stroke=0.7)
    s.stroke_path("M 150 60 L 140 110 L 196 120", 0.5)


def i_204m(s):
    icon_base(s, "ice")
    s.rect(64, 40, 128, 176, "#a07848", rx=60)
    s.rect(78, 54, 100, 148, "#cfe3e6", rx=48)
    s.stroke_path("M 100 90 L 130 70 M 100 130 L 150 90", 0.6, "#fbf6ec")
    s.rect(92, 68, 72, 112, "none", rx=36, stroke=0.5, stroke_dasharray="6 8")


def glasses_icon(s):
    for x in (84, 172):
        s.circle(x, 128, 36, "#dfeff2", fill_opacity=0.4)
    s.stroke_path("M 120 124 Q 128 114 136 124", 0.8)
    s.stroke_path("M 48 124 L 28 110 M 208 124 L 228 110", 0.8)


def i_215(s):
    icon_base(s, "slate")
    glasses_icon(s)
    for x in (84, 172):
        s.circle(x, 128, 30, "#eef2f4", stroke=False, fill_opacity=0.85)
        s.stroke_path("M %d 116 L %d 108 M %d 132 L %d 120" % (x - 14, x - 4, x - 10, x + 6), 0.4, "#ffffff")


def i_207(s):
    icon_base(s, "teal")
    s.rect(40, 150, 176, 70, "#a07848", rx=6)
    for x in (70, 110, 150, 190):
        s.path("M %d 150 L %d 100 Q %d 86 %d 80 L %d 56 L %d 56 L %d 80 Q %d 86 %d 100 L %d 150 Z" % (
            x - 14, x - 14, x - 14, x - 5, x - 5, x + 5, x + 5, x + 14, x + 14, x + 14), "#eef2f4", fill_opacity=0.55, stroke=0.7)
        s.rect(x - 6, 52, 12, 6, "paper", rx=2, stroke=0.4)
    s.stroke_path("M 40 176 L 216 176", 0.6)


def i_523(s):
    icon_base(s, "dusk")
    s.poly([(128, 40), (206, 84), (206, 172), (128, 216), (50, 172), (50, 84)], "paper")
    s.stroke_path("M 50 84 L 128 128 L 206 84 M 128 128 L 128 216", 0.8)


def i_696(s):
    icon_base(s, "rust")
    s.rect(60, 30, 136, 200, "#b5493e", rx=10)
    s.rect(76, 48, 76, 120, "#dfeff2", fill_opacity=0.6, stroke=0.7)
    for r in range(3):
        s.line(80, 80 + r * 36, 148, 80 + r * 36, 0.5)
    s.rect(164, 60, 18, 40, "steel", rx=4, stroke=0.6)
    s.rect(80, 186, 96, 24, INK, stroke=False)
    s.glow(114, 120, 40, "#f3e4a1", 0.4)


def i_714(s):
    icon_base(s, "plum")
    s.ellipse(128, 150, 66, 56, "none", stroke=3.6)
    s.stroke_path("M 62 150 A 66 56 0 1 0 194 150 A 66 56 0 1 0 62 150", 2.0, "brass")
    s.poly([(128, 60), (156, 90), (128, 110), (100, 90)], "#9db8c8")


def i_769(s):
    icon_base(s, "olive")
    s.circle(128, 132, 80, "brass")
    s.circle(128, 132, 64, "paper", stroke=0.7)
    s.poly([(128, 80), (140, 132), (128, 184), (116, 132)], "none", stroke=0.6)
    s.poly([(128, 80), (140, 132), (116, 132)], "red", stroke=0.6)
    s.poly([(140, 132), (128, 184), (116, 132)], "steel", stroke=0.6)
    s.circle(128, 44, 12, "brass", stroke=0.8)


def i_832(s):
    icon_base(s, "sky")
    s.poly([(40, 150), (128, 120), (216, 70), (150, 160), (128, 200)], "paper")
    s.stroke_path("M 128 120 L 128 200 M 128 120 L 150 160", 0.6)
    s.poly([(40, 150), (70, 110), (90, 140)], "paper", stroke=0.8)


def i_874(s):
    icon_base(s, "sand")
    s.poly([(44, 60), (212, 44), (200, 212), (56, 200)], "paper")
    for i in range(8):
        s.line(64, 72 + i * 16, 190 - (i % 3) * 20, 66 + i * 16, 0.35)
    s.circle(170, 170, 18, "brass", stroke=0.7)


def i_935(s):
    icon_base(s, "wine")
    s.rect(80, 150, 96, 34, "#5a3a28", rx=6)
    s.rect(108, 80, 40, 74, "#7a5a40", rx=8)
    s.circle(128, 70, 26, "#7a5a40")
    s.rect(60, 196, 136, 28, "#f1ece2", stroke=0.8)
    s.rect(70, 204, 116, 12, "red", stroke=False)


def i_330(s):
    icon_base(s, "dusk")
    s.path("M 50 130 L 60 70 L 196 70 L 206 130 Z", "#7c3a40")
    s.path("M 64 124 L 72 82 L 184 82 L 192 124 Z", "#c9a86a", stroke=0.5)
    s.rect(44, 130, 168, 76, "#a05a4a", rx=6)
    s.rect(44, 130, 168, 14, "#7c3a40", stroke=0.6)
    s.rect(112, 160, 32, 20, "brass", rx=4, stroke=0.6)
    s.stroke_path("M 212 170 L 232 170 M 232 160 L 232 180", 0.8, "brass")
    for x, y in ((100, 50), (150, 36)):
        s.circle(x, y, 7, "paper", stroke=0.6)
        s.line(x + 6, y, x + 6, y - 24, 0.7, "paper")


def i_204(s):
    icon_base(s, "teal")
    s.rect(46, 100, 164, 110, "#5f8fb0", rx=14)
    s.rect(38, 82, 180, 30, "#f1ece2", rx=10)
    s.path("M 92 82 Q 128 40 164 82", stroke=1.2)
    s.path("M 90 150 Q 104 160 118 150 M 138 150 Q 152 160 166 150", stroke=0.7)


def i_code_list(s):
    icon_base(s, "navy")
    s.rect(60, 36, 136, 184, "paper", rx=6)
    for i in range(6):
        s.rect(76, 58 + i * 26, 30, 12, INK, stroke=False)
        s.line(116, 64 + i * 26, 176 - (i % 2) * 20, 64 + i * 26, 0.45)
    s.rect(150, 176, 36, 36, "red", rx=18, stroke=0.7)


def i_blank_story(s):
    icon_base(s, "ash")
    s.rect(50, 90, 156, 110, "#b58a58", rx=6)
    s.stroke_path("M 128 90 L 128 200 M 50 140 L 206 140", 0.9, "#8a6a48")
    s.rect(140, 160, 50, 28, "paper", stroke=0.6)


ITEMS = {
    "empty_slot": i_empty_slot, "orvan148": i_148, "orvan427": i_427, "orvan500": i_500, "orvan141": i_141,
    "orvan420j": i_420j, "orvan1025": i_1025, "blank": i_blank, "amnesiac": i_amnesiac, "orvan155": i_155,
    "bloody_tear": i_tear, "ritual_dagger": i_dagger, "orvan268": i_268, "orvan217": i_217, "orvan399": i_399,
    "orvan262": i_262, "orvan308": i_308, "orvan350": i_350, "orvan436": i_436, "orvan813": i_813,
    "orvan912": i_912, "orvan184": i_184, "gor": i_gor, "orvan204m": i_204m, "orvan215": i_215,
    "orvan207": i_207, "orvan523": i_523, "withheld": i_withheld, "orvan696": i_696, "orvan714": i_714,
    "orvan769": i_769, "orvan832": i_832, "orvan874": i_874, "orvan935": i_935, "orvan330": i_330,
    "orvan204": i_204, "gor_story": i_gor_story, "blank_story": i_blank_story, "gor_fragment": i_gor_fragment,
    "code_list": i_code_list, "empty": i_empty,
}


def coin(s, x, y, r=22):
    s.ellipse(x, y, r, r * 0.42, "brass")


def e_placeholder(s):
    icon_base(s, "ash")
    s.circle(128, 128, 60, "paper", stroke=0.8)
    s.stroke_path("M 128 96 L 128 134", 1.2)
    s.circle(128, 160, 7, INK, stroke=False)


def e_state(s):
    icon_base(s, "navy")
    s.poly([(40, 100), (128, 50), (216, 100)], "bone")
    for x in (64, 106, 150, 192):
        s.rect(x - 10, 104, 20, 80, "bone", stroke=0.8)
    s.rect(36, 184, 184, 22, "bone")
    coin(s, 190, 210, 26)


def e_council(s):
    icon_base(s, "void")
    for i, x in enumerate((64, 128, 192)):
        s.circle(x, 100 - (i == 1) * 14, 26, "#1e1b1c", stroke=0.8)
        s.path("M %d 200 Q %d %d %d 200 Z" % (x - 40, x, 110 - (i == 1) * 14, x + 40), "#1e1b1c", stroke=0.8)
    for x in (56, 72, 120, 136, 184, 200):
        s.circle(x, 100 - (x in (120, 136)) * 14, 3, "#f3e4a1", stroke=False)
    coin(s, 128, 220, 28)


def e_liberators(s):
    icon_base(s, "plum")
    s.stroke_path("M 60 200 C 20 150 120 140 110 100 C 100 60 160 50 190 80", 3.2, "#44584a")
    s.stroke_path("M 60 200 C 20 150 120 140 110 100 C 100 60 160 50 190 80", 1.6, "#7fa65f")
    s.ellipse(196, 84, 24, 16, "#7fa65f")
    s.circle(202, 78, 4, INK, stroke=False)
    s.stroke_path("M 218 88 L 234 84 M 218 88 L 232 96", 0.5, "red")


def e_500(s):
    icon_base(s, "teal")
    s.rect(40, 170, 176, 40, "steel", rx=6)
    for x in (70, 110, 150, 190):
        s.ellipse(x, 160, 16, 12, "paper", stroke=0.7)
    s.rect(90, 60, 76, 80, "#5b6673", rx=6)
    s.path("M 110 140 L 128 160 L 146 140 Z", "#5b6673", stroke=0.8)
    s.stroke_path("M 108 50 Q 100 30 114 20 M 146 50 Q 138 30 152 20", 0.5, "#efe8d6")


def e_disease(s):
    icon_base(s, "moss")
    for a in range(8):
        x, y = 128 + 74 * math.cos(a * math.pi / 4), 128 + 74 * math.sin(a * math.pi / 4)
        s.line(128, 128, x, y, 0.8)
        s.circle(x, y, 10, "#b5c46a", stroke=0.7)
    s.circle(128, 128, 52, "#b5c46a")
    for x, y in ((110, 112), (146, 118), (124, 150)):
        s.circle(x, y, 9, shade("#b5c46a", -0.3), stroke=False)


def e_no_hands(s):
    icon_base(s, "ash")
    for i, x in enumerate((56, 100, 144, 188)):
        solid = i < 2
        c = "blue_grey" if solid else "none"
        if solid:
            s.circle(x, 110, 20, "light")
            s.path("M %d 200 Q %d 130 %d 200 Z" % (x - 30, x, x + 30), c)
        else:
            s.stroke_path("M %d 110 m -20 0 a 20 20 0 1 0 40 0 a 20 20 0 1 0 -40 0" % x, 0.6, "#dcd6cc", stroke_dasharray="6 7")
            s.stroke_path("M %d 200 Q %d 130 %d 200" % (x - 30, x, x + 30), 0.6, "#dcd6cc", stroke_dasharray="6 7")


def e_declassified(s):
    icon_base(s, "rust")
    s.rect(40, 70, 176, 130, "charcoal", rx=14)
    s.rect(54, 84, 148, 94, "#7fb6c4", rx=8)
    s.path("M 74 160 L 74 120 L 106 100 L 138 120 L 138 160 Z", "bone", stroke=0.7)
    s.circle(172, 120, 14, "red", stroke=0.7)
    s.rect(84, 200, 88, 16, "charcoal", rx=4)


def e_robots(s):
    icon_base(s, "slate")
    s.rect(70, 70, 116, 96, "steel", rx=14)
    for x in (100, 156):
        s.circle(x, 112, 14, "#7fb6c4", stroke=0.7)
    s.rect(104, 140, 48, 10, INK, stroke=False)
    s.line(128, 70, 128, 44, 0.8)
    s.circle(128, 40, 8, "red", stroke=0.7)
    s.path("M 60 220 L 70 176 L 186 176 L 196 220 Z", "steel")


def e_trade(s):
    icon_base(s, "olive")
    s.rect(44, 110, 110, 90, "#b58a58", rx=6)
    s.stroke_path("M 44 150 L 154 150 M 99 110 L 99 200", 0.8, "#8a6a48")
    for i in range(3):
        coin(s, 186, 206 - i * 16, 26)
    s.path("M 40 60 L 120 60 L 120 40 L 160 76 L 120 112 L 120 92 L 40 92 Z", "paper", stroke=0.8)


def e_insomnia(s):
    icon_base(s, "dusk")
    s.circle(128, 130, 80, "paper")
    for dx in (-30, 30):
        odd_eye(s, 128 + dx, 120, 22, iris="#b5493e")
        s.stroke_path("M %d 150 Q %d 160 %d 150" % (128 + dx - 20, 128 + dx, 128 + dx + 20), 0.5, "#9a6a9a")
    s.path("M 100 176 L 156 176", stroke=0.8)
    s.ellipse(200, 60, 20, 20, "#f3e4a1", stroke=0.7)


EVENTS = {
    "placeholder": e_placeholder, "state_sponsorship": e_state, "council_sponsorship": e_council,
    "liberators_raid": e_liberators, "orvan500_production": e_500, "disease": e_disease, "no_hands": e_no_hands,
    "declassified_base": e_declassified, "robot_staff": e_robots, "illegal_trade": e_trade, "insomnia": e_insomnia,
}


# -- the four parameters: on a transparent ground so that the bar behind them shows -------------------

def p_safety(s):
    s.path("M 128 28 L 212 58 Q 216 170 128 228 Q 40 170 44 58 Z", "#e6dcc3")
    s.path("M 128 56 L 186 78 Q 186 156 128 198 Z", "#b9b09a", stroke=False)


def p_influence(s):
    s.path("M 40 110 L 120 76 L 196 40 L 196 196 L 120 160 L 40 150 Z", "#e6dcc3")
    s.rect(64, 150, 36, 60, "#e6dcc3", rx=10)
    s.stroke_path("M 218 90 Q 236 118 218 146", 0.9, "#e6dcc3")


def p_money(s):
    for i in range(4):
        s.ellipse(118, 200 - i * 30, 70, 24, "#e6dcc3")
    s.ellipse(188, 196, 44, 44, "#e6dcc3")
    s.circle(188, 196, 26, "#b9b09a", stroke=0.6)


def p_secrecy(s):
    s.path("M 24 128 Q 128 36 232 128 Q 128 220 24 128 Z", "#e6dcc3")
    s.circle(128, 128, 36, "#b9b09a")
    s.circle(128, 128, 14, INK, stroke=False)
    s.line(52, 212, 204, 44, 1.6)


PARAMETERS = {"safety": p_safety, "influence": p_influence, "money": p_money, "secrecy": p_secrecy}


# --- Spy devices: the listening devices hidden in the director's room ---

def d_bug(s):
    s.glow(128, 128, 100, "#c94a3a", 0.35)
    s.circle(128, 132, 78, "#2e2a28")
    s.circle(128, 132, 56, "#4a4542")
    for a in range(8):
        x = 128 + 40 * math.cos(a * math.pi / 4)
        y = 132 + 40 * math.sin(a * math.pi / 4)
        s.circle(x, y, 5, "#1e1b1c", stroke=False)
    s.circle(128, 132, 16, "#c94a3a")
    s.stroke_path("M 170 70 L 206 30", 1.2, "#2e2a28")


def d_camera(s):
    s.rect(50, 84, 156, 96, "#2e2a28", rx=14)
    s.circle(128, 132, 40, "#4a4542")
    s.circle(128, 132, 24, "#1e2a33")
    s.circle(118, 122, 7, "#9db8c8", stroke=False)
    s.circle(186, 100, 7, "#c94a3a", stroke=False)
    s.rect(110, 180, 36, 40, "#4a4542")


def d_chip(s):
    for i in range(5):
        x = 70 + i * 29
        s.rect(x, 50, 12, 30, "#a8a398")
        s.rect(x, 176, 12, 30, "#a8a398")
    s.rect(52, 76, 152, 104, "#2e2a28", rx=8)
    s.circle(92, 128, 14, "#c94a3a")
    s.rect(120, 108, 60, 40, "#4a4542", rx=4)


DEVICES = {"bug": d_bug, "camera": d_camera, "chip": d_chip}


def drawing(folder, key):
    """The picture for content/art/<folder>/<key>.svg, or None when nothing is drawn for it."""
    table, size = {"deaths": (DEATHS, 512), "items": (ITEMS, 256), "events": (EVENTS, 256),
                   "icons": (PARAMETERS, 256), "devices": (DEVICES, 256)}.get(folder, ({}, 0))
    draw = table.get(key)
    if draw is None:
        return None
    s = Svg(size)
    draw(s)
    return s
