#!/usr/bin/env python3
"""Menu and book pictures: the page of a director's file, stamp, clip, buttons, badges, the action
button of the intro, the directors' portraits and the room's document cover and gallery frames.

Usage: menus_art.py ART_DIR   (content/art)

Writes book/, achievements/badge_1..40, ui/, portraits/director_0..13 and room/ under ART_DIR.
"""
import math
import os
import sys

# Runs from scripts/art/ beside style.py and portraits.py.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from style import INK, Svg, bars, col, mix, shade  # noqa: E402
import portraits  # noqa: E402


class Sheet(Svg):
    """A picture that is not square."""

    def __init__(self, w, h, outline=None):
        super().__init__(max(w, h), outline)
        self.w, self.h = w, h

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                % (self.w, self.h, self.w, self.h))
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return head + "\n" + defs + ("\n" if defs else "") + "\n".join(self.parts) + "\n</svg>\n"


def frame(s, x, y, w, h, rx, color, width, opacity=1.0):
    """An unfilled rectangle drawn with a pen of its own colour."""
    s.el("rect", False, x=x, y=y, width=w, height=h, rx=rx, fill="none", stroke=color, stroke_width=width,
         stroke_opacity=opacity)


def page():
    s = Sheet(560, 760, outline=6)
    paper = col("paper")
    s.rect(0, 0, 560, 760, shade(paper, -0.25), rx=18, stroke=False)
    s.rect(6, 6, 548, 748, s.radial([(0, shade(paper, 0.25), 1), (0.7, paper, 1), (1, shade(paper, -0.12), 1)]),
           rx=14, stroke=False)
    # the file's header band and its rule
    s.rect(6, 6, 548, 44, shade(col("sand"), 0.15), rx=14, stroke=False)
    s.rect(6, 36, 548, 14, shade(col("sand"), 0.15), stroke=False)
    s.line(30, 50, 530, 50, 0.5, shade(col("sand"), -0.4))
    # hole punches along the spine
    for y in (120, 380, 640):
        s.circle(24, y, 9, shade(paper, -0.35), stroke=0.4)
    # the graph's field at the foot
    s.rect(40, 560, 480, 170, col("charcoal"), rx=10, stroke=0.4)
    for i in range(1, 4):
        s.line(52, 560 + i * 42.5, 508, 560 + i * 42.5, 0.2, shade(col("charcoal"), 0.15))
    return s


def cover():
    s = Sheet(560, 760, outline=6)
    c = col("wine")
    s.rect(0, 0, 560, 760, shade(c, -0.5), rx=22, stroke=False)
    s.rect(8, 4, 548, 748, s.radial([(0, shade(c, 0.18), 1), (0.7, c, 1), (1, shade(c, -0.35), 1)]), rx=18)
    s.rect(8, 4, 40, 748, shade(c, -0.3), stroke=False)  # the spine
    frame(s, 70, 40, 450, 680, 12, col("brass"), 4, 0.8)
    # the emblem: a ring around an eye, in brass
    brass = col("brass")
    s.circle(295, 270, 120, "none", stroke=False)
    frame_ring = dict(fill="none", stroke=brass, stroke_width=10)
    s.el("circle", False, cx=295, cy=270, r=120, **frame_ring)
    s.el("circle", False, cx=295, cy=270, r=92, fill="none", stroke=brass, stroke_width=4)
    for a in range(0, 360, 45):
        x1 = 295 + 120 * math.cos(math.radians(a)); y1 = 270 + 120 * math.sin(math.radians(a))
        x2 = 295 + 150 * math.cos(math.radians(a)); y2 = 270 + 150 * math.sin(math.radians(a))
        s.line(x1, y1, x2, y2, 1.6, brass)
    s.path("M 225 270 Q 295 205 365 270 Q 295 335 225 270 Z", brass, stroke=False)
    s.circle(295, 270, 26, shade(c, -0.2), stroke=False)
    return s


def stamp():
    s = Sheet(340, 96, outline=4)
    red = col("red")
    frame(s, 6, 6, 328, 84, 10, red, 7, 0.9)
    frame(s, 16, 16, 308, 64, 6, red, 2.5, 0.8)
    # worn ink: pale flecks across the frame
    for x, y, r in ((40, 8, 5), (170, 90, 6), (300, 10, 4), (332, 54, 5), (8, 64, 4), (240, 88, 3)):
        s.circle(x, y, r, col("paper"), stroke=False, fill_opacity=0.7)
    return s


def paperclip():
    s = Sheet(60, 150, outline=1)
    d = "M 38 40 L 38 120 Q 38 138 26 138 Q 14 138 14 120 L 14 22 Q 14 8 30 8 Q 46 8 46 22 L 46 110"
    s.stroke_path(d, 6, "#6f767d")
    s.stroke_path(d, 3, "#b9c0c6")
    return s


def button(icon, color):
    """A wide pill with its icon in a disc at the left; the label sits on the rest."""
    s = Sheet(460, 110, outline=5)
    c = col(color)
    s.rect(4, 8, 452, 98, shade(c, -0.45), rx=46, stroke=False)
    s.rect(4, 4, 452, 96, s.radial([(0, shade(c, 0.25), 1), (1, c, 1)], 0.5, 0.3, 0.9), rx=46)
    s.circle(54, 52, 34, shade(c, -0.3), stroke=False)
    light = "#fbf6ec"
    if icon == "play":
        s.poly([(44, 34), (44, 70), (74, 52)], light, stroke=False)
    elif icon == "page":
        s.rect(38, 34, 26, 34, light, rx=3, stroke=False)
        s.poly([(62, 40), (76, 52), (62, 64)], light, stroke=False)
    elif icon == "hire":
        s.circle(54, 42, 10, light, stroke=False)
        s.path("M 36 72 Q 36 54 54 54 Q 72 54 72 72 Z", light, stroke=False)
        s.rect(68, 30, 4, 16, light, stroke=False)
        s.rect(62, 36, 16, 4, light, stroke=False)
    return s


def newest():
    s = Svg(128, outline=3)
    c = col("slate")
    s.circle(64, 66, 58, shade(c, -0.45), stroke=False)
    s.circle(64, 62, 58, s.radial([(0, shade(c, 0.25), 1), (1, c, 1)], 0.5, 0.3, 0.9))
    for dx in (-14, 10):
        s.poly([(44 + dx, 40), (44 + dx, 84), (70 + dx, 62)], "#fbf6ec", stroke=False)
    return s


BADGE_COLORS = ["brass", "steel", "rust", "teal", "plum"]


def badge(v):
    s = Svg(128, outline=3)
    c = col(BADGE_COLORS[(v - 1) // 8 % len(BADGE_COLORS)])
    symbol = (v - 1) % 8
    # ribbon, then the medal
    s.poly([(40, 4), (58, 4), (70, 50), (52, 50)], col("wine"), stroke=2)
    s.poly([(88, 4), (70, 4), (58, 50), (76, 50)], col("navy"), stroke=2)
    s.circle(64, 78, 46, s.radial([(0, shade(c, 0.35), 1), (0.7, c, 1), (1, shade(c, -0.3), 1)]))
    s.circle(64, 78, 34, "none", stroke=1.2)
    ink = shade(c, -0.6)
    if symbol == 0:  # star
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            r = 22 if i % 2 == 0 else 9
            pts.append((64 + r * math.cos(a), 78 + r * math.sin(a)))
        s.poly(pts, ink, stroke=False)
    elif symbol == 1:  # eye
        s.path("M 42 78 Q 64 58 86 78 Q 64 98 42 78 Z", ink, stroke=False)
        s.circle(64, 78, 7, shade(c, 0.4), stroke=False)
    elif symbol == 2:  # shield
        s.path("M 48 62 L 80 62 L 80 80 Q 80 94 64 100 Q 48 94 48 80 Z", ink, stroke=False)
    elif symbol == 3:  # coin
        s.circle(64, 78, 17, ink, stroke=False)
        s.rect(61, 66, 6, 24, shade(c, 0.4), stroke=False)
    elif symbol == 4:  # key
        s.circle(54, 78, 10, ink, stroke=False)
        s.rect(60, 75, 26, 6, ink, stroke=False)
        s.rect(78, 75, 5, 13, ink, stroke=False)
    elif symbol == 5:  # flask
        s.path("M 58 58 L 70 58 L 70 70 L 84 96 L 44 96 L 58 70 Z", ink, stroke=False)
    elif symbol == 6:  # clock
        s.circle(64, 78, 20, ink, stroke=False)
        s.stroke_path("M 64 78 L 64 64 M 64 78 L 74 84", 0.9, shade(c, 0.4))
    else:  # crown
        s.poly([(44, 92), (44, 64), (54, 76), (64, 60), (74, 76), (84, 64), (84, 92)], ink, stroke=False)
    return s


def action_button():
    s = Svg(256, outline=5)
    c = col("slate")
    s.circle(128, 134, 118, shade(c, -0.5), stroke=False)
    s.circle(128, 128, 118, s.radial([(0, shade(c, 0.3), 1), (1, c, 1)], 0.5, 0.3, 0.9))
    s.circle(128, 128, 92, "none", stroke=1.0)
    # an eye: look, then press
    s.path("M 62 128 Q 128 66 194 128 Q 128 190 62 128 Z", "#f4efe2")
    s.circle(128, 128, 28, col("teal"))
    s.circle(128, 128, 12, INK, stroke=False)
    return s


DIRECTOR_LOOKS = [
    dict(face="square", skin="light", hair="slick", hair_color="chestnut", acc=["pin"], cloth="charcoal", bg="slate", mood="stern"),
    dict(face="oval", skin="tan", hair="bob", hair_color="black", acc=["glasses_square"], cloth="navy_cloth", bg="teal", mood="calm"),
    dict(face="long", skin="pale", hair="receding", hair_color="grey", acc=["mustache"], cloth="umber", bg="sand", mood="tired"),
    dict(face="round", skin="brown", hair="short", hair_color="black", acc=["badge"], cloth="charcoal", bg="moss", mood="neutral"),
    dict(face="heart", skin="light", hair="bun", hair_color="auburn", acc=["glasses_round"], cloth="burgundy", bg="dusk", mood="smirk"),
    dict(face="square", skin="dark", hair="buzz", hair_color="black", acc=["beard"], cloth="navy_cloth", bg="ochre", mood="stern"),
    dict(face="oval", skin="light", hair="long", hair_color="blond", acc=["pin"], cloth="forest", bg="ice", mood="calm"),
    dict(face="long", skin="tan", hair="slick", hair_color="umber", acc=["sunglasses"], cloth="charcoal", bg="void", mood="smirk"),
    dict(face="round", skin="pale", hair="curly", hair_color="chestnut", acc=["glasses_square", "pen"], cloth="blue_grey", bg="navy", mood="worried"),
    dict(face="square", skin="brown", hair="receding", hair_color="white", acc=["mustache", "medals"], cloth="navy_cloth", bg="wine", mood="stern"),
    dict(face="heart", skin="dark", hair="bob", hair_color="black", acc=["earpiece"], cloth="clay", bg="rust", mood="neutral"),
    dict(face="oval", skin="grey_skin", hair="short", hair_color="grey", acc=["glasses_round"], cloth="charcoal", bg="olive", mood="tired"),
    dict(face="long", skin="light", hair="wild", hair_color="auburn", acc=["pen"], cloth="mustard", bg="plum", mood="grin"),
    dict(face="square", skin="tan", hair="buzz", hair_color="umber", acc=["badge", "earpiece"], cloth="steel", bg="ash", mood="calm"),
]


def director(i):
    p = dict(DIRECTOR_LOOKS[i])
    p.update(head=None, outfit="suit")
    return portraits.person("director_%d" % i, p)


def documents():
    s = Sheet(512, 384, outline=6)
    c = col("ochre")
    s.rect(8, 8, 496, 368, s.radial([(0, shade(c, 0.3), 1), (1, c, 1)]), rx=14)
    s.rect(40, 40, 200, 120, col("paper"), rx=6, stroke=0.5)
    bars(s, 60, 70, 160, [1, 0.8, 0.9, 0.5], 20, 0.5)
    frame(s, 300, 250, 170, 80, 8, col("red"), 6)
    s.line(320, 290, 450, 290, 0.8, col("red"))
    return s


GALLERY = [("teal", "Gen_Scientist"), ("wine", "Test_Subjects"), ("navy", "Guardian")]


def gallery(i):
    bg, _ = GALLERY[i]
    s = Sheet(384, 512, outline=6)
    s.rect(0, 0, 384, 512, shade(col("brass"), -0.2), stroke=False)
    s.rect(18, 18, 348, 476, s.radial([(0, shade(col(bg), 0.3), 1), (1, shade(col(bg), -0.3), 1)]), stroke=0.5)
    if i == 0:  # a containment cell under a lamp
        s.glow(192, 120, 120, "#f3e4a1", 0.5)
        s.rect(90, 230, 204, 200, shade(col("steel"), -0.2))
        for x in range(110, 290, 30):
            s.line(x, 240, x, 420, 0.8)
    elif i == 1:  # a moon over the site's fence
        s.circle(250, 150, 60, col("bone"))
        s.circle(275, 135, 52, shade(col(bg), 0.0), stroke=False)
        s.rect(18, 380, 348, 114, shade(col("void"), 0.1), stroke=False)
        for x in range(40, 360, 36):
            s.line(x, 340, x, 400, 0.7)
        s.line(30, 350, 354, 350, 0.6)
    else:  # a great eye in the dark
        s.path("M 70 256 Q 192 130 314 256 Q 192 382 70 256 Z", "#f4efe2")
        s.circle(192, 256, 56, col("mint"))
        s.circle(192, 256, 24, INK, stroke=False)
    return s


def app_icon():
    """The game's icon in the desktop's menu: a card held over a second one, the site's eye on it."""
    s = Svg(256, outline=5)
    c = col("wine")
    s.rect(8, 8, 240, 240, s.radial([(0, shade(c, 0.25), 1), (1, shade(c, -0.3), 1)]), rx=44)
    s.group("rotate(-12 128 136)")
    s.rect(70, 52, 112, 156, shade(col("paper"), -0.2), rx=12)
    s.end()
    s.group("rotate(8 128 136)")
    s.rect(78, 46, 112, 160, col("paper"), rx=12)
    brass = col("brass")
    s.el("circle", False, cx=134, cy=112, r=34, fill="none", stroke=brass, stroke_width=7)
    s.path("M 110 112 Q 134 90 158 112 Q 134 134 110 112 Z", brass, stroke=False)
    s.circle(134, 112, 8, shade(c, -0.2), stroke=False)
    bars(s, 100, 162, 68, [1, 0.7], 14, 0.5)
    s.end()
    return s


def card_back():
    """The picture a card shows before its character's is set: the site's eye on a dark field."""
    s = Svg(512, outline=6)
    c = col("slate")
    s.rect(0, 0, 512, 512, s.radial([(0, shade(c, 0.1), 1), (1, shade(c, -0.45), 1)]), stroke=False)
    brass = col("brass")
    frame(s, 28, 28, 456, 456, 10, brass, 4, 0.6)
    s.el("circle", False, cx=256, cy=256, r=110, fill="none", stroke=brass, stroke_width=12, stroke_opacity=0.8)
    s.el("circle", False, cx=256, cy=256, r=84, fill="none", stroke=brass, stroke_width=4, stroke_opacity=0.8)
    for a in range(0, 360, 45):
        x1 = 256 + 110 * math.cos(math.radians(a)); y1 = 256 + 110 * math.sin(math.radians(a))
        x2 = 256 + 140 * math.cos(math.radians(a)); y2 = 256 + 140 * math.sin(math.radians(a))
        s.line(x1, y1, x2, y2, 1.6, brass)
    s.path("M 192 256 Q 256 196 320 256 Q 256 316 192 256 Z", brass, stroke=False)
    s.circle(256, 256, 22, shade(c, -0.35), stroke=False)
    return s


def reticle():
    s = Svg(64, outline=1)
    s.el("circle", False, cx=32, cy=32, r=24, fill="none", stroke="#2a2521", stroke_width=8, stroke_opacity=0.5)
    s.el("circle", False, cx=32, cy=32, r=24, fill="none", stroke="#fbf6ec", stroke_width=4)
    s.circle(32, 32, 4, "#fbf6ec", stroke=False)
    return s


def main(art):
    reticle().save(os.path.join(art, "ui", "reticle.svg"))
    app_icon().save(os.path.join(art, "icons", "director.svg"))
    card_back().save(os.path.join(art, "ui", "card_back.svg"))
    page().save(os.path.join(art, "book", "page.svg"))
    cover().save(os.path.join(art, "book", "cover.svg"))
    stamp().save(os.path.join(art, "book", "stamp.svg"))
    paperclip().save(os.path.join(art, "book", "paperclip.svg"))
    button("play", "moss").save(os.path.join(art, "book", "button_start.svg"))
    button("page", "slate").save(os.path.join(art, "book", "button_page.svg"))
    button("hire", "ochre").save(os.path.join(art, "book", "button_hire.svg"))
    newest().save(os.path.join(art, "book", "button_newest.svg"))
    for v in range(1, 41):
        badge(v).save(os.path.join(art, "achievements", "badge_%d.svg" % v))
    action_button().save(os.path.join(art, "ui", "action_button.svg"))
    for i in range(len(DIRECTOR_LOOKS)):
        director(i).save(os.path.join(art, "portraits", "director_%d.svg" % i))
    documents().save(os.path.join(art, "room", "documents.svg"))
    for i in range(3):
        gallery(i).save(os.path.join(art, "room", "gallery%d.svg" % i))


if __name__ == "__main__":
    main(sys.argv[1])
