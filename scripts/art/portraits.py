#!/usr/bin/env python3
"""Card portraits, composed from a handful of parameters per character.

People are assembled from the same parts (face, hair, headwear, outfit, accessories, mood) so that the
whole cast reads as one set. Anomalies and the few non-people (the desk, the post, the keeper of the
book) have their own drawings, built from the same shapes, outline and palette.

Usage: portraits.py [OUT_DIR]   (default: content/art/portraits next to this repository's scripts/)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from style import INK, Svg, bars, col, mix, odd_eye, shade  # noqa: E402

# ---------------------------------------------------------------------------------------------------
# The cast. face: oval | round | square | long | heart. hair: short | bun | long | bald | buzz |
# curly | slick | wild | receding | bob | none. head: helmet | cap | hardhat | beret | fedora |
# surgical | hood | goggles_up | goggles_on | visor | None. outfit: labcoat | suit | uniform |
# tactical | jumpsuit | overalls | sweater | robe | blouse. acc: glasses_round, glasses_square,
# sunglasses, badge, lanyard, stethoscope, mask_surgical, mask_gas, balaclava, clipboard, mug, mop,
# blueprint, notebook, folder, beard, mustache, earpiece, pin, patch, medals, armband, pen, shadowed.
# mood: neutral | worried | stern | smirk | tired | grin | calm | blank.
# ---------------------------------------------------------------------------------------------------
PEOPLE = {
    "Assistant":        dict(face="oval", skin="light", hair="bun", hair_color="chestnut", head=None,
                             outfit="blouse", cloth="sky", acc=["glasses_round", "lanyard", "mug"],
                             bg="teal", mood="worried"),
    "Scientist":        dict(face="round", skin="tan", hair="short", hair_color="black", head=None,
                             outfit="labcoat", cloth="blue_grey", acc=["glasses_square", "pen", "lanyard"],
                             bg="slate", mood="neutral"),
    "Gen_Scientist":    dict(face="long", skin="pale", hair="receding", hair_color="grey", head=None,
                             outfit="labcoat", cloth="burgundy", acc=["beard", "glasses_round", "clipboard", "pen"],
                             bg="navy", mood="calm"),
    "Cr_Scientist":     dict(face="heart", skin="light", hair="wild", hair_color="auburn", head="goggles_up",
                             outfit="labcoat", cloth="mustard", acc=["pen"], bg="rust", mood="grin"),
    "OrvanScientist":   dict(face="oval", skin="brown", hair="curly", hair_color="black", head="goggles_on",
                             outfit="labcoat", cloth="forest", acc=["clipboard", "lanyard"], bg="moss",
                             mood="grin"),
    "Gen_Medic":        dict(face="square", skin="dark", hair="none", hair_color="black", head="surgical",
                             outfit="labcoat", cloth="mint", acc=["stethoscope", "mask_surgical_down"],
                             bg="teal", mood="stern"),
    "Psy_Medic":        dict(face="oval", skin="pale", hair="bob", hair_color="blond", head=None,
                             outfit="sweater", cloth="plum", acc=["glasses_square", "notebook"],
                             bg="dusk", mood="calm"),
    "Architect":        dict(face="square", skin="tan", hair="short", hair_color="umber", head="hardhat",
                             outfit="overalls", cloth="blue_grey", acc=["mustache", "blueprint"],
                             bg="ochre", mood="smirk"),
    "Test_Subjects":    dict(face="square", skin="brown", hair="buzz", hair_color="black", head=None,
                             outfit="jumpsuit", cloth="orange", acc=["patch"], bg="ash", mood="tired"),
    "Gen_Security":     dict(face="square", skin="light", hair="buzz", hair_color="grey", head="cap",
                             outfit="uniform", cloth="navy_cloth", acc=["mustache", "medals", "badge"],
                             bg="slate", mood="stern"),
    "Security":         dict(face="round", skin="tan", hair="short", hair_color="black", head="cap",
                             outfit="uniform", cloth="charcoal", acc=["badge", "earpiece"], bg="navy",
                             mood="neutral"),
    "Solider":          dict(face="square", skin="light", hair="buzz", hair_color="chestnut", head="helmet",
                             outfit="tactical", cloth="army", acc=[], bg="olive", mood="stern"),
    "Response_Team":    dict(face="square", skin="light", hair="none", hair_color="black", head="helmet",
                             outfit="tactical", cloth="charcoal", acc=["mask_gas", "armband"], bg="void",
                             mood="blank"),
    "Guardian":         dict(face="square", skin="tan", hair="none", hair_color="black", head="visor",
                             outfit="tactical", cloth="steel", acc=["badge"], bg="ice", mood="blank"),
    "Cleaner":          dict(face="round", skin="dark", hair="short", hair_color="grey", head="cap_plain",
                             outfit="overalls", cloth="forest", acc=["mop"], bg="moss", mood="tired"),
    "FBI":              dict(face="long", skin="light", hair="slick", hair_color="black", head=None,
                             outfit="suit", cloth="charcoal", acc=["sunglasses", "earpiece", "badge"],
                             bg="slate", mood="neutral"),
    "President":        dict(face="square", skin="pale", hair="slick", hair_color="white", head=None,
                             outfit="suit", cloth="navy_cloth", acc=["pin"], bg="wine", mood="smirk"),
    "Director_Zone_21": dict(face="heart", skin="brown", hair="short", hair_color="umber", head=None,
                             outfit="suit", cloth="clay", acc=["glasses_square", "folder"], bg="rust",
                             mood="smirk"),
    "Council":          dict(face="oval", skin="grey_skin", hair="short", hair_color="black", head=None,
                             outfit="suit", cloth="charcoal", acc=["shadowed"], bg="void", mood="blank"),
    "Council_11":       dict(face="long", skin="light", hair="slick", hair_color="grey", head=None,
                             outfit="suit", cloth="charcoal", acc=["glasses_round", "half_shadow"],
                             bg="dusk", mood="smirk"),
    "Purifiers":        dict(face="square", skin="tan", hair="buzz", hair_color="umber", head="beret",
                             outfit="uniform", cloth="blue_grey", acc=["armband", "earpiece"], bg="ice",
                             mood="stern"),
    "Breakaway_Cell":   dict(face="square", skin="light", hair="none", hair_color="black", head="goggles_up",
                             outfit="tactical", cloth="khaki", acc=["balaclava"], bg="rust", mood="stern"),
    "Liberators":       dict(face="heart", skin="tan", hair="long", hair_color="black", head="hood",
                             outfit="robe", cloth="forest", acc=["tattoo"], bg="plum", mood="smirk"),
    "Sanders":          dict(face="round", skin="light", hair="curly", hair_color="auburn", head=None,
                             outfit="sweater", cloth="mustard", acc=["glasses_round", "notebook", "lanyard"],
                             bg="sand", mood="worried"),
    "MisterX":          dict(face="long", skin="grey_skin", hair="none", hair_color="black", head="fedora",
                             outfit="suit", cloth="umber", acc=["sunglasses", "collar_up"], bg="void",
                             mood="smirk"),
}


# -- the parts of a person --------------------------------------------------------------------------

CX, CY = 256, 228
FACES = {  # half width, half height, jaw width, squareness of temples, squareness of jaw
    "oval": (86, 108, 0.55, 0.58, 0.6), "round": (94, 102, 0.62, 0.6, 0.62),
    "square": (92, 106, 0.78, 0.72, 0.82), "long": (80, 118, 0.55, 0.62, 0.66),
    "heart": (90, 106, 0.36, 0.66, 0.5),
}


def face_path(w, h, jaw, k, k2, cx=CX, cy=CY):
    return ("M %d %d C %g %d %d %g %d %d C %d %g %g %d %d %d C %g %d %d %g %d %d C %d %g %g %d %d %d Z"
            % (cx, cy - h, cx + w * k, cy - h, cx + w, cy - h * k, cx + w, cy,
               cx + w, cy + h * k2, cx + w * jaw, cy + h, cx, cy + h,
               cx - w * jaw, cy + h, cx - w, cy + h * k2, cx - w, cy,
               cx - w, cy - h * k, cx - w * k, cy - h, cx, cy - h))


TORSO = "M 58 530 C 64 446 120 402 204 390 L 308 390 C 392 402 448 446 454 530 Z"


def draw_outfit(s, p):
    kind, cloth = p["outfit"], col(p["cloth"])
    if kind == "labcoat":
        s.path(TORSO, "coat")
        s.poly([(214, 392), (298, 392), (256, 478)], cloth)
        s.poly([(246, 404), (266, 404), (262, 470), (256, 480), (250, 470)], shade(cloth, -0.35), stroke=0.6)
        s.stroke_path("M 206 392 L 236 530")
        s.stroke_path("M 306 392 L 276 530")
        s.stroke_path("M 206 392 L 184 440 L 220 456", 0.8)
        s.stroke_path("M 306 392 L 328 440 L 292 456", 0.8)
        s.rect(150, 466, 52, 40, shade("coat", -0.08), rx=6, stroke=0.7)
    elif kind == "suit":
        s.path(TORSO, cloth)
        s.poly([(214, 392), (298, 392), (256, 488)], "#f1ece2")
        s.poly([(248, 402), (264, 402), (268, 476), (256, 496), (244, 476)], "red" if p["cloth"] != "umber" else "charcoal", stroke=0.6)
        s.path("M 206 392 L 186 446 L 224 462 L 246 520", shade(cloth, -0.15), stroke=0.8)
        s.path("M 306 392 L 326 446 L 288 462 L 266 520", shade(cloth, -0.15), stroke=0.8)
    elif kind == "uniform":
        s.path(TORSO, cloth)
        s.poly([(212, 390), (256, 430), (300, 390), (300, 414), (256, 446), (212, 414)], shade(cloth, -0.2), stroke=0.8)
        for y in (458, 494):
            s.circle(256, y, 6, "brass", stroke=0.5)
        s.path("M 112 438 L 176 420 L 182 436 L 118 456 Z", shade(cloth, 0.15), stroke=0.7)
        s.path("M 400 438 L 336 420 L 330 436 L 394 456 Z", shade(cloth, 0.15), stroke=0.7)
        s.rect(164, 462, 56, 14, shade(cloth, -0.15), rx=4, stroke=0.6)
        s.rect(292, 462, 56, 14, shade(cloth, -0.15), rx=4, stroke=0.6)
    elif kind == "tactical":
        s.path(TORSO, shade(cloth, -0.2))
        s.path("M 150 530 L 156 440 Q 200 420 226 406 L 286 406 Q 312 420 356 440 L 362 530 Z", cloth)
        s.path("M 212 392 Q 256 420 300 392 L 300 412 Q 256 440 212 412 Z", shade(cloth, -0.3), stroke=0.7)
        for x in (176, 222, 268, 314):
            s.rect(x, 466, 40, 48, shade(cloth, 0.12), rx=6, stroke=0.7)
            s.line(x + 6, 478, x + 34, 478, 0.5)
    elif kind == "jumpsuit":
        s.path(TORSO, cloth)
        s.path("M 212 390 L 186 420 L 232 434 L 256 400 L 280 434 L 326 420 L 300 390 Z", shade(cloth, 0.12), stroke=0.8)
        s.stroke_path("M 256 404 L 256 530", 0.7)
        s.line(248, 440, 264, 440, 0.5)
    elif kind == "overalls":
        s.path(TORSO, shade(cloth, 0.35))
        s.path("M 210 392 Q 256 424 302 392", shade(cloth, 0.35))
        s.path("M 178 530 L 184 446 L 328 446 L 334 530 Z", cloth)
        s.stroke_path("M 190 448 L 170 400", 2.2, shade(cloth, -0.2))
        s.stroke_path("M 322 448 L 342 400", 2.2, shade(cloth, -0.2))
        s.circle(196, 462, 7, "brass", stroke=0.5)
        s.circle(316, 462, 7, "brass", stroke=0.5)
        s.rect(226, 470, 60, 40, shade(cloth, -0.12), rx=6, stroke=0.7)
    elif kind == "sweater":
        s.path(TORSO, cloth)
        s.poly([(212, 392), (300, 392), (256, 460)], "#f1ece2")
        s.path("M 228 392 L 220 410 L 246 404 Z M 284 392 L 292 410 L 266 404 Z", "#f1ece2", stroke=0.6)
        s.stroke_path("M 204 392 L 256 470 L 308 392", 1.0)
        for y in (486, 514):
            s.circle(256, y, 5, shade(cloth, -0.35), stroke=False)
    elif kind == "robe":
        s.path(TORSO, cloth)
        for d in ("M 150 530 Q 170 470 200 430", "M 362 530 Q 342 470 312 430", "M 256 430 L 256 530"):
            s.stroke_path(d, 0.6, shade(cloth, -0.4))
    elif kind == "blouse":
        s.path(TORSO, cloth)
        s.path("M 214 390 Q 222 424 256 414 Q 236 436 212 424 Z", "#f1ece2", stroke=0.7)
        s.path("M 298 390 Q 290 424 256 414 Q 276 436 300 424 Z", "#f1ece2", stroke=0.7)
        for y in (444, 474, 504):
            s.circle(256, y, 5, shade(cloth, -0.35), stroke=False)


def draw_hair_back(s, p, w, h):
    hc = col(p["hair_color"])
    if p["hair"] == "long":
        s.path("M %d 420 C %d %d %d %d %d 420 Z" % (CX - w - 26, CX - w - 40, CY - h - 80,
                                                   CX + w + 40, CY - h - 80, CX + w + 26), hc)
    elif p["hair"] == "bob":
        s.path("M %d %d C %d %d %d %d %d %d Q %d %d %d %d Z" % (
            CX - w - 22, CY + 70, CX - w - 40, CY - h - 70, CX + w + 40, CY - h - 70,
            CX + w + 22, CY + 70, CX, CY + 90, CX - w - 22, CY + 70), hc)
    elif p["hair"] == "bun":
        s.circle(CX + 10, CY - h - 18, 40, hc)


def draw_hair_front(s, p, w, h):
    hc, kind = col(p["hair_color"]), p["hair"]
    top = CY - h
    dome = "M %d %d C %d %d %d %d %d %d" % (CX - w - 6, CY - 10, CX - w - 14, top - 52, CX + w + 14, top - 52,
                                          CX + w + 6, CY - 10)
    if kind in ("short", "bun", "long", "bob", "slick"):
        fringe = {
            "short": "L %d %d Q %d %d %d %d Q %d %d %d %d Z" % (CX + w - 8, CY - 26, CX + 40, top + 30, CX - 10, top + 36,
                                                             CX - w + 10, top + 40, CX - w + 8, CY - 26),
            "bun": "L %d %d Q %d %d %d %d Q %d %d %d %d Z" % (CX + w - 6, CY - 20, CX + 50, top + 40, CX + 4, top + 22,
                                                           CX - 46, top + 40, CX - w + 6, CY - 20),
            "long": "L %d %d Q %d %d %d %d Q %d %d %d %d Z" % (CX + w - 4, CY + 10, CX + 40, top + 40, CX, top + 24,
                                                            CX - 40, top + 40, CX - w + 4, CY + 10),
            "bob": "L %d %d Q %d %d %d %d L %d %d Q %d %d %d %d Z" % (CX + w - 4, CY + 20, CX + w - 10, top + 60, CX + 20,
                                                                  top + 50, CX - 20, top + 54, CX - w + 6, top + 60,
                                                                  CX - w + 4, CY + 20),
            "slick": "L %d %d Q %d %d %d %d Q %d %d %d %d Z" % (CX + w - 6, CY - 32, CX + w - 30, top + 20, CX - 20, top + 26,
                                                             CX - w + 20, top + 30, CX - w + 6, CY - 32),
        }[kind]
        s.path(dome + " " + fringe, hc)
        if kind == "slick":
            s.stroke_path("M %d %d Q %d %d %d %d" % (CX - w + 20, top + 10, CX, top - 20, CX + w - 16, top + 6), 0.5, shade(hc, 0.3))
        if kind == "short":
            s.stroke_path("M %d %d Q %d %d %d %d" % (CX - 20, top - 8, CX + 20, top + 6, CX + 40, top + 26), 0.5, shade(hc, 0.3))
    elif kind == "buzz":
        s.path("M %d %d C %d %d %d %d %d %d Q %d %d %d %d Z" % (
            CX - w - 2, CY - 30, CX - w - 6, top - 30, CX + w + 6, top - 30, CX + w + 2, CY - 30,
            CX, top + 20, CX - w - 2, CY - 30), shade(hc, 0.1), stroke=0.7)
    elif kind == "curly":
        for i in range(9):
            import math
            a = math.pi * (1.05 + i * 0.9 / 8)
            x, y = CX + (w + 4) * math.cos(a), CY - 20 + (h + 10) * math.sin(a)
            s.circle(x, y, 30, hc)
        s.path("M %d %d Q %d %d %d %d Z" % (CX - w + 4, CY - 30, CX, top - 30, CX + w - 4, CY - 30), hc, stroke=False)
    elif kind == "wild":
        pts = [(CX - w - 10, CY - 6), (CX - w - 40, top + 10), (CX - w + 10, top + 2), (CX - 50, top - 44),
               (CX - 8, top - 12), (CX + 30, top - 50), (CX + 50, top - 6), (CX + w + 30, top - 20),
               (CX + w + 4, top + 30), (CX + w + 44, top + 60), (CX + w + 8, CY - 6), (CX + w - 10, CY - 40),
               (CX + 30, top + 40), (CX - 20, top + 30), (CX - w + 14, CY - 40)]
        s.poly(pts, hc)
    elif kind == "receding":
        s.path("M %d %d Q %d %d %d %d L %d %d Z" % (CX - w - 8, CY + 10, CX - w - 14, CY - 70, CX - w + 30, top + 30,
                                                 CX - w + 16, CY - 20), hc, stroke=0.8)
        s.path("M %d %d Q %d %d %d %d L %d %d Z" % (CX + w + 8, CY + 10, CX + w + 14, CY - 70, CX + w - 30, top + 30,
                                                 CX + w - 16, CY - 20), hc, stroke=0.8)
    if kind == "bun":
        s.circle(CX + 10, CY - h - 18, 40, hc)
        s.stroke_path("M %d %d Q %d %d %d %d" % (CX - 14, CY - h - 30, CX + 10, CY - h - 48, CX + 34, CY - h - 26), 0.5, shade(hc, 0.3))


def draw_headwear(s, p, w, h):
    kind = p["head"]
    top = CY - h
    cloth = col(p["cloth"])
    if kind == "helmet":
        c = shade(cloth, 0.1)
        s.path("M %d %d C %d %d %d %d %d %d Z" % (CX - w - 22, CY - 24, CX - w - 22, top - 90, CX + w + 22, top - 90,
                                               CX + w + 22, CY - 24), c)
        s.path("M %d %d Q %d %d %d %d L %d %d Q %d %d %d %d Z" % (
            CX - w - 34, CY - 22, CX, CY - 58, CX + w + 34, CY - 22, CX + w + 30, CY - 4, CX, CY - 40,
            CX - w - 30, CY - 4), shade(c, -0.2))
        s.stroke_path("M %d %d Q %d %d %d %d" % (CX - w + 10, top - 20, CX, top - 44, CX + w - 40, top - 26), 0.6, shade(c, 0.3))
        if "mask_gas" not in p["acc"]:
            s.stroke_path("M %d %d Q %d %d %d %d" % (CX - w - 20, CY - 6, CX - w + 10, CY + h - 10, CX, CY + h + 6), 0.6)
            s.stroke_path("M %d %d Q %d %d %d %d" % (CX + w + 20, CY - 6, CX + w - 10, CY + h - 10, CX, CY + h + 6), 0.6)
    elif kind in ("cap", "cap_plain"):
        c = shade(cloth, -0.1) if kind == "cap" else shade(cloth, 0.05)
        s.path("M %d %d C %d %d %d %d %d %d Z" % (CX - w - 6, CY - 44, CX - w - 6, top - 74, CX + w + 6, top - 74,
                                               CX + w + 6, CY - 44), c)
        s.path("M %d %d Q %d %d %d %d Q %d %d %d %d Z" % (CX - w - 12, CY - 46, CX, CY - 80, CX + w + 12, CY - 46,
                                                       CX, CY - 22, CX - w - 12, CY - 46), shade(c, -0.3))
        if kind == "cap":
            s.path("M %d %d L %d %d L %d %d L %d %d Z" % (CX, top - 30, CX + 18, top - 16, CX, top + 14, CX - 18, top - 16),
                   "brass", stroke=0.6)
    elif kind == "hardhat":
        c = col("mustard")
        s.path("M %d %d C %d %d %d %d %d %d Z" % (CX - w - 12, CY - 40, CX - w - 12, top - 84, CX + w + 12, top - 84,
                                               CX + w + 12, CY - 40), c)
        s.rect(CX - w - 34, CY - 52, 2 * w + 68, 22, shade(c, -0.15), rx=11)
        s.path("M %d %d Q %d %d %d %d L %d %d Q %d %d %d %d Z" % (CX - 16, CY - 46, CX - 16, top - 50, CX, top - 56,
                                                               CX + 16, CY - 46, CX + 16, top - 50, CX, top - 56), shade(c, 0.2), stroke=0.6)
    elif kind == "beret":
        c = col("navy_cloth")
        s.path("M %d %d C %d %d %d %d %d %d Q %d %d %d %d Z" % (CX - w - 14, CY - 50, CX - w - 30, top - 60, CX + w + 50, top - 70,
                                                             CX + w + 30, CY - 70, CX, CY - 70, CX - w - 14, CY - 50), c)
        s.circle(CX - 40, CY - 78, 12, "brass", stroke=0.6)
    elif kind == "fedora":
        c = shade(col("charcoal"), -0.1)
        s.path("M %d %d Q %d %d %d %d Q %d %d %d %d Q %d %d %d %d Z" % (
            CX - w + 2, CY - 58, CX - w - 8, top - 56, CX - 20, top - 54, CX, top - 34, CX + 20, top - 54,
            CX + w + 8, top - 56, CX + w - 2, CY - 58), c)
        s.path("M %d %d L %d %d L %d %d L %d %d Z" % (CX - w + 2, CY - 80, CX + w - 2, CY - 80, CX + w - 2, CY - 58, CX - w + 2, CY - 58), "wine", stroke=0.7)
        s.ellipse(CX, CY - 54, w + 70, 20, shade(c, 0.05))
    elif kind == "surgical":
        c = col("mint")
        s.path("M %d %d C %d %d %d %d %d %d Q %d %d %d %d Z" % (CX - w - 6, CY - 36, CX - w - 14, top - 64, CX + w + 14, top - 64,
                                                             CX + w + 6, CY - 36, CX, CY - 56, CX - w - 6, CY - 36), c)
        s.stroke_path("M %d %d Q %d %d %d %d" % (CX - w + 6, CY - 50, CX, CY - 64, CX + w - 6, CY - 50), 0.6)
    elif kind == "goggles_up":
        y = top + 34
        s.stroke_path("M %d %d Q %d %d %d %d" % (CX - w - 2, y + 10, CX, y - 14, CX + w + 2, y + 10), 2.0, "charcoal")
        for dx in (-34, 34):
            s.circle(CX + dx, y - 4, 27, "brass")
            s.circle(CX + dx, y - 4, 17, "sky", stroke=0.6)
            s.circle(CX + dx - 6, y - 10, 5, "#fbf6ec", stroke=False)
    elif kind == "goggles_on":
        y = CY + 6
        s.stroke_path("M %d %d L %d %d" % (CX - w - 4, y - 4, CX + w + 4, y - 4), 2.0, "charcoal")
        for dx in (-36, 36):
            s.circle(CX + dx, y, 30, "brass")
            s.circle(CX + dx, y, 20, mix("sky", "glow", 0.5), stroke=0.6)
            s.circle(CX + dx, y, 7, INK, stroke=False)
            s.circle(CX + dx - 8, y - 8, 5, "#fbf6ec", stroke=False)
    elif kind == "visor":
        c = shade(cloth, 0.05)
        s.path("M %d %d C %d %d %d %d %d %d L %d %d Q %d %d %d %d Z" % (
            CX - w - 20, CY + 70, CX - w - 30, top - 90, CX + w + 30, top - 90, CX + w + 20, CY + 70,
            CX + w - 10, CY + h + 16, CX, CY + h + 30, CX - w + 10, CY + h + 16), c)
        s.path("M %d %d L %d %d L %d %d L %d %d L %d %d L %d %d Z" % (
            CX - w + 4, CY - 16, CX + w - 4, CY - 16, CX + w - 10, CY + 16, CX + 18, CY + 16, CX + 14, CY + 80,
            CX - 14, CY + 80), INK, stroke=0.6)
        s.poly([(CX - 14, CY + 16), (CX - w + 10, CY + 16), (CX - w + 4, CY - 16)], INK, stroke=False)
        s.stroke_path("M %d %d L %d %d" % (CX - w + 20, CY - 4, CX - 20, CY - 4), 0.5, "#7fb6c4")
        s.stroke_path("M %d %d Q %d %d %d %d" % (CX - 40, top - 30, CX, top - 46, CX + 40, top - 30), 0.6, shade(c, 0.3))


def draw_eyes_and_mouth(s, p):
    mood = p["mood"]
    ey, ex = CY + 6, 36
    skin = col(p["skin"])
    if mood == "blank":
        return
    # eyes
    for side in (-1, 1):
        x = CX + side * ex
        if mood == "calm":
            s.stroke_path("M %d %d Q %d %d %d %d" % (x - 12, ey, x, ey + 8, x + 12, ey), 0.8)
        else:
            s.ellipse(x, ey, 9, 12, INK, stroke=False)
            s.circle(x - 3, ey - 4, 3, "#fbf6ec", stroke=False)
            if mood == "tired":
                s.path("M %d %d Q %d %d %d %d L %d %d Z" % (x - 14, ey - 2, x, ey - 14, x + 14, ey - 2, x - 14, ey - 2),
                       skin, stroke=0.6)
    # brows
    by = ey - 26
    for side in (-1, 1):
        x0, x1 = CX + side * (ex - 16), CX + side * (ex + 16)
        if mood == "worried":
            y0, y1 = by - 8, by + 2
        elif mood == "stern":
            y0, y1 = by + 8, by - 4
        elif mood == "smirk" and side == 1:
            y0, y1 = by - 8, by - 6
        else:
            y0, y1 = by, by - 2
        s.stroke_path("M %d %d L %d %d" % (x0, y0, x1, y1), 1.2, shade(col(p["hair_color"]), -0.3))
    # blush, nose
    for side in (-1, 1):
        s.circle(CX + side * 56, ey + 34, 14, "#d9826f", stroke=False, fill_opacity=0.3)
    s.stroke_path("M %d %d Q %d %d %d %d" % (CX + 2, ey + 16, CX + 14, ey + 40, CX - 4, ey + 44), 0.7)
    # mouth
    my = CY + 70
    if mood == "grin":
        s.path("M %d %d Q %d %d %d %d Z" % (CX - 30, my - 6, CX, my + 34, CX + 30, my - 6), "#7c3a40", stroke=0.8)
        s.path("M %d %d Q %d %d %d %d Z" % (CX - 24, my - 4, CX, my + 4, CX + 24, my - 4), "#f4efe2", stroke=False)
    elif mood in ("smirk",):
        s.stroke_path("M %d %d Q %d %d %d %d" % (CX - 22, my + 4, CX + 6, my + 8, CX + 26, my - 6), 0.8)
    elif mood in ("stern", "tired"):
        s.stroke_path("M %d %d L %d %d" % (CX - 20, my + 2, CX + 20, my + 2), 0.8)
    elif mood == "worried":
        s.stroke_path("M %d %d Q %d %d %d %d" % (CX - 18, my + 6, CX, my - 4, CX + 18, my + 6), 0.8)
    else:
        s.stroke_path("M %d %d Q %d %d %d %d" % (CX - 20, my, CX, my + 10, CX + 20, my), 0.8)


def draw_face_accessories(s, p, w, h):
    acc = p["acc"]
    hc = col(p["hair_color"])
    ey = CY + 6
    if "beard" in acc:
        s.path("M %d %d Q %d %d %d %d Q %d %d %d %d Q %d %d %d %d Q %d %d %d %d Z" % (
            CX - w + 2, CY + 10, CX - w + 10, CY + h + 50, CX, CY + h + 40, CX + w - 10, CY + h + 50,
            CX + w - 2, CY + 10, CX + 40, CY + 70, CX, CY + 54, CX - 40, CY + 70, CX - w + 2, CY + 10), hc)
        s.path("M %d %d Q %d %d %d %d Z" % (CX - 22, CY + 72, CX, CY + 92, CX + 22, CY + 72), "#7c3a40", stroke=0.6)
    if "mustache" in acc:
        s.path("M %d %d Q %d %d %d %d Q %d %d %d %d Q %d %d %d %d Q %d %d %d %d Z" % (
            CX - 40, CY + 70, CX - 30, CY + 48, CX, CY + 54, CX + 30, CY + 48, CX + 40, CY + 70,
            CX + 20, CY + 62, CX, CY + 66, CX - 20, CY + 62, CX - 40, CY + 70), shade(hc, -0.1), stroke=0.7)
    if "tattoo" in acc:
        s.stroke_path("M %d %d Q %d %d %d %d Q %d %d %d %d" % (CX - 70, CY + 20, CX - 50, CY + 40, CX - 66, CY + 56,
                                                             CX - 80, CY + 70, CX - 60, CY + 82), 0.7, "#3f5f4a")
        s.circle(CX - 70, CY + 20, 5, "#3f5f4a", stroke=False)
    if "mask_surgical" in acc or "mask_surgical_down" in acc:
        y0 = CY + 26 if "mask_surgical" in acc else CY + 80
        s.path("M %d %d Q %d %d %d %d L %d %d Q %d %d %d %d Z" % (
            CX - w + 14, y0, CX, y0 - 14, CX + w - 14, y0, CX + w - 30, y0 + 60, CX, y0 + 76, CX - w + 30, y0 + 60), "mint")
        for dy in (20, 38):
            s.stroke_path("M %d %d Q %d %d %d %d" % (CX - 40, y0 + dy, CX, y0 + dy - 6, CX + 40, y0 + dy), 0.5)
        s.stroke_path("M %d %d L %d %d" % (CX - w + 14, y0 + 6, CX - w - 2, y0 - 30), 0.5)
        s.stroke_path("M %d %d L %d %d" % (CX + w - 14, y0 + 6, CX + w + 2, y0 - 30), 0.5)
    if "mask_gas" in acc:
        c = col("charcoal")
        s.path("M %d %d C %d %d %d %d %d %d C %d %d %d %d %d %d Z" % (
            CX - w + 4, CY - 30, CX - w - 10, CY + 60, CX - 50, CY + h + 20, CX, CY + h + 20,
            CX + 50, CY + h + 20, CX + w + 10, CY + 60, CX + w - 4, CY - 30), shade(c, 0.15))
        for dx in (-36, 36):
            s.circle(CX + dx, ey, 26, "#28303a")
            s.circle(CX + dx, ey, 18, mix("#28303a", "#7fb6c4", 0.35), stroke=False)
            s.circle(CX + dx - 7, ey - 7, 5, "#cfe3e6", stroke=False)
        s.rect(CX - 28, CY + 62, 56, 58, shade(c, -0.1), rx=14)
        for dy in (78, 92, 106):
            s.line(CX - 16, CY + dy, CX + 16, CY + dy, 0.5, "#6d7076")
    if "balaclava" in acc:
        c = col("charcoal")
        s.path(face_path(w + 8, h + 12, 0.7, 0.7, 0.85) + " M %d %d L %d %d Q %d %d %d %d Q %d %d %d %d Z" % (
            CX - 70, ey - 18, CX + 70, ey - 18, CX + 78, ey + 20, CX, ey + 24, CX - 78, ey + 20, CX - 70, ey - 18),
            c, fill_rule="evenodd")
        s.stroke_path("M %d %d Q %d %d %d %d" % (CX - 30, CY + 80, CX, CY + 90, CX + 30, CY + 80), 0.5, "#6d7076")
    for g in ("glasses_round", "glasses_square", "sunglasses"):
        if g in acc:
            for dx in (-36, 36):
                if g == "glasses_round":
                    s.circle(CX + dx, ey, 24, "#dfeff2", fill_opacity=0.25)
                elif g == "glasses_square":
                    s.rect(CX + dx - 28, ey - 20, 56, 40, "#dfeff2", rx=10, fill_opacity=0.25)
                else:
                    s.path("M %d %d L %d %d Q %d %d %d %d Q %d %d %d %d Z" % (
                        CX + dx - 30, ey - 16, CX + dx + 30, ey - 16, CX + dx + 30, ey + 22, CX + dx, ey + 22,
                        CX + dx - 30, ey + 22, CX + dx - 30, ey - 16), "#23262b")
                    s.stroke_path("M %d %d L %d %d" % (CX + dx - 16, ey - 6, CX + dx - 6, ey - 10), 0.5, "#8a96a0")
            gap = 12 if g != "glasses_round" else 14
            s.stroke_path("M %d %d Q %d %d %d %d" % (CX - gap + 2, ey - 4, CX, ey - 12, CX + gap - 2, ey - 4), 0.8)
            s.stroke_path("M %d %d L %d %d" % (CX - 60, ey - 6, CX - w, ey - 10), 0.8)
            s.stroke_path("M %d %d L %d %d" % (CX + 60, ey - 6, CX + w, ey - 10), 0.8)
    if "earpiece" in acc:
        s.stroke_path("M %d %d Q %d %d %d %d" % (CX + w + 6, CY + 18, CX + w + 20, CY + 90, CX + w - 10, CY + 170), 0.5, "#cfd6da")
        s.circle(CX + w + 4, CY + 12, 8, "#cfd6da", stroke=0.6)


def draw_chest_accessories(s, p):
    acc = p["acc"]
    if "stethoscope" in acc:
        s.stroke_path("M 214 392 Q 200 470 236 486 M 298 392 Q 316 460 296 500", 1.0, "charcoal")
        s.circle(296, 508, 14, "steel")
    if "lanyard" in acc:
        s.stroke_path("M 226 392 L 254 462 L 282 392", 0.6, "red")
        s.rect(236, 462, 38, 48, "paper", rx=5, stroke=0.7)
        s.rect(244, 472, 22, 16, "sky", stroke=False)
    if "badge" in acc:
        s.path("M 330 436 L 356 430 L 382 436 L 378 466 Q 356 490 334 466 Z", "brass", stroke=0.7)
        s.circle(356, 456, 7, shade("brass", -0.3), stroke=False)
    if "medals" in acc:
        for i, c in enumerate(("red", "sky", "mustard")):
            s.rect(152 + i * 18, 440, 16, 12, c, stroke=0.5)
    if "pin" in acc:
        s.rect(178, 442, 24, 16, "sky", stroke=0.5)
        s.line(178, 452, 202, 452, 0.4, "red")
    if "patch" in acc:
        s.rect(160, 450, 64, 36, "paper", rx=4, stroke=0.7)
        bars(s, 170, 462, 44, [1.0, 0.6], 12, 0.5)
    if "armband" in acc:
        s.path("M 96 470 L 132 454 L 140 478 L 104 494 Z", "sky", stroke=0.7)
    if "pen" in acc:
        s.rect(164, 452, 8, 34, "navy_cloth", rx=3, stroke=0.5)
        s.rect(180, 452, 8, 34, "red", rx=3, stroke=0.5)
    if "collar_up" in acc:
        c = shade(col(p["cloth"]), 0.1)
        s.path("M 204 392 L 176 330 L 210 320 L 236 412 Z", c)
        s.path("M 308 392 L 336 330 L 302 320 L 276 412 Z", c)


def hand(s, x, y, skin, r=22):
    s.ellipse(x, y, r, r * 0.8, skin)


def draw_held(s, p):
    acc, skin = p["acc"], col(p["skin"])
    if "clipboard" in acc:
        s.group("rotate(-10 390 470)")
        s.rect(330, 390, 128, 160, "#8a6a48", rx=10)
        s.rect(344, 410, 100, 130, "paper", stroke=0.6)
        bars(s, 356, 432, 76, [1, 0.8, 0.9, 0.5, 0.7], 18, 0.5)
        s.rect(368, 380, 52, 22, "steel", rx=6, stroke=0.7)
        s.end()
        hand(s, 338, 470, skin)
    if "notebook" in acc:
        s.group("rotate(8 110 470)")
        s.rect(60, 420, 100, 120, "burgundy", rx=8)
        s.rect(72, 432, 80, 100, "paper", stroke=0.6)
        bars(s, 82, 450, 60, [1, 0.7, 0.9, 0.6], 18, 0.45)
        s.end()
        hand(s, 156, 486, skin)
    if "folder" in acc:
        s.group("rotate(-6 390 470)")
        s.path("M 320 420 L 360 420 L 370 404 L 440 404 L 440 540 L 320 540 Z", "#c9a86a")
        s.rect(340, 440, 70, 14, "red", stroke=0.5)
        s.end()
        hand(s, 330, 480, skin)
    if "mug" in acc:
        s.path("M 112 440 L 180 440 L 174 520 L 118 520 Z", "paper")
        s.path("M 178 456 Q 206 456 200 480 Q 196 500 174 498", stroke=1.0)
        s.ellipse(146, 440, 34, 8, "#5a3a28", stroke=0.7)
        s.stroke_path("M 136 420 Q 128 408 138 396 M 156 420 Q 148 406 158 392", 0.5, "#efe8d6")
        hand(s, 118, 484, skin, 20)
    if "mop" in acc:
        s.line(400, 300, 350, 530, 1.5, "#8a6a48")
        s.line(400, 300, 350, 530, 0.8, "#a78560")
        hand(s, 372, 440, skin)
    if "blueprint" in acc:
        s.group("rotate(-30 380 460)")
        s.rect(300, 436, 170, 46, "#6f95b8", rx=23)
        s.ellipse(470, 459, 14, 23, "#a9c4dc")
        s.stroke_path("M 330 448 L 330 470 M 360 448 L 360 470", 0.4, "#dce8f2")
        s.end()
        hand(s, 360, 478, skin)


def person(name, p):
    s = Svg(512)
    s.vignette(col(p["bg"]))
    w, h, jaw, k, k2 = FACES[p["face"]]
    skin = col(p["skin"])
    shadowed = "shadowed" in p["acc"]
    if shadowed:
        skin = shade(col(p["bg"]), -0.35)
    if p["head"] == "hood":
        hood = shade(col(p["cloth"]), -0.1)
        s.path("M %d 530 L %d 420 C %d %d %d %d %d 420 L %d 530 Z" % (
            CX - w - 110, CX - w - 70, CX - w - 90, CY - h - 110, CX + w + 90, CY - h - 110, CX + w + 70, CX + w + 110), hood)
    draw_hair_back(s, p, w, h)
    s.rect(CX - 34, CY + 60, 68, 120, skin)
    s.ellipse(CX, CY + h + 10, 34, 16, shade(skin, -0.2), stroke=False)
    draw_outfit(s, p)
    draw_chest_accessories(s, p)
    for side in (-1, 1):
        s.ellipse(CX + side * w, CY + 14, 18, 26, skin)
    s.path(face_path(w, h, jaw, k, k2), skin)
    if shadowed:
        for dx in (-36, 36):
            s.ellipse(CX + dx, CY + 6, 14, 6, "#f3e4a1", stroke=False)
            s.glow(CX + dx, CY + 6, 30, "#f3e4a1", 0.35)
    else:
        draw_eyes_and_mouth(s, p)
    if "half_shadow" in p["acc"]:
        s.path("M %d %d C %d %d %d %d %d %d L %d %d Z" % (
            CX, CY - h, CX - w * 0.6, CY - h, CX - w, CY - h * 0.6, CX - w, CY, CX, CY + h),
            INK, stroke=False, fill_opacity=0.45)
        s.path("M %d %d C %d %d %d %d %d %d C %d %d %d %d %d %d Z" % (
            CX, CY - h, CX - w * 0.6, CY - h, CX - w, CY - h * 0.6, CX - w, CY,
            CX - w, CY + h * 0.6, CX - w * 0.55, CY + h, CX, CY + h),
            INK, stroke=False, fill_opacity=0.45)
    draw_face_accessories(s, p, w, h)
    if p["hair"] != "none" and p["head"] not in ("helmet", "visor", "hood"):
        draw_hair_front(s, p, w, h)
    if p["head"] == "hood":
        hood = col(p["cloth"])
        outer = "M %d 530 L %d 400 C %d %d %d %d %d 400 L %d 530 Z" % (
            CX - w - 90, CX - w - 48, CX - w - 60, CY - h - 90, CX + w + 60, CY - h - 90, CX + w + 48, CX + w + 90)
        inner = " M %d %d C %d %d %d %d %d %d C %d %d %d %d %d %d Z" % (
            CX, CY - h - 18, CX + w + 20, CY - h - 18, CX + w + 14, CY + h * 0.8, CX, CY + h + 20,
            CX - w - 14, CY + h * 0.8, CX - w - 20, CY - h - 18, CX, CY - h - 18)
        s.path(outer + inner, hood, fill_rule="evenodd")
        s.stroke_path("M %d 430 L %d 530" % (CX, CX), 0.6, shade(hood, -0.4))
    elif p["head"]:
        draw_headwear(s, p, w, h)
    draw_held(s, p)
    return s


# -- the non-people ---------------------------------------------------------------------------------

def king(s):
    """The keeper of the book of directors: a hood with nothing but two lights inside."""
    s.vignette(col("void"))
    s.glow(256, 250, 230, "#c5a053", 0.25)
    robe = col("wine")
    s.path("M 40 530 C 60 420 120 360 170 330 C 150 220 190 110 256 96 C 322 110 362 220 342 330 "
           "C 392 360 452 420 472 530 Z", robe)
    s.path("M 190 320 C 176 230 206 150 256 142 C 306 150 336 230 322 320 Q 256 350 190 320 Z", "#1e1b1c")
    for dx in (-30, 30):
        s.glow(256 + dx, 238, 26, "#f3e4a1", 0.6)
        s.ellipse(256 + dx, 238, 10, 5, "#f3e4a1", stroke=False)
    s.stroke_path("M 256 110 L 256 140 M 200 360 Q 256 400 312 360", 0.6, shade(robe, -0.4))
    # the book, held open at the chest
    s.path("M 150 430 Q 200 410 256 432 Q 312 410 362 430 L 362 520 Q 312 500 256 522 Q 200 500 150 520 Z", "paper")
    s.stroke_path("M 256 432 L 256 522", 0.7)
    bars(s, 170, 452, 66, [1, 0.8, 0.9], 18, 0.45)
    bars(s, 276, 452, 66, [0.9, 1, 0.6], 18, 0.45)
    s.rect(140, 424, 22, 100, "#8a6a48", rx=8, stroke=0.7)
    s.rect(350, 424, 22, 100, "#8a6a48", rx=8, stroke=0.7)


def table(s):
    s.vignette(col("ochre"))
    s.path("M 20 330 L 492 330 L 512 512 L 0 512 Z", "#7a5a40")
    s.stroke_path("M 0 360 L 512 360", 0.6, "#5e4330")
    # papers
    s.group("rotate(-8 170 300)")
    s.rect(90, 250, 150, 110, "paper")
    bars(s, 108, 276, 110, [1, 0.7, 0.9, 0.5], 20, 0.5)
    s.end()
    s.rect(120, 240, 60, 18, "red", stroke=0.6)
    # a ringing phone
    s.path("M 290 330 L 300 270 L 430 270 L 440 330 Z", "charcoal")
    s.path("M 280 250 Q 365 210 450 250 L 440 272 Q 365 250 290 272 Z", shade("charcoal", 0.2))
    s.circle(365, 300, 20, "#8b949c", stroke=0.6)
    s.circle(365, 300, 6, INK, stroke=False)
    for i, r in enumerate((60, 84)):
        s.stroke_path("M %d %d Q %d %d %d %d" % (300 - i * 20, 230 - i * 10, 365, 180 - i * 30, 430 + i * 20, 230 - i * 10), 0.7, "#f3e4a1")
    # a parcel with a label
    s.rect(180, 360, 150, 110, "#b58a58")
    s.stroke_path("M 255 360 L 255 470 M 180 410 L 330 410", 1.0, "#8a6a48")
    s.rect(270, 430, 46, 28, "paper", stroke=0.6)
    # the lamp
    s.line(80, 330, 110, 140, 1.0)
    s.path("M 60 170 L 160 110 L 180 150 L 90 200 Z", "teal")
    s.glow(120, 230, 90, "#f3e4a1", 0.35)


def mails(s):
    s.vignette(col("sand"))
    for i, (x, y, a, c) in enumerate([(150, 300, -14, "paper"), (300, 330, 10, "#e6dcc3"), (220, 230, -4, "#f1ece2")]):
        s.group("rotate(%d %d %d)" % (a, x, y))
        s.rect(x - 130, y - 80, 260, 160, c, rx=8)
        s.stroke_path("M %d %d L %d %d L %d %d" % (x - 130, y - 78, x, y + 10, x + 130, y - 78), 0.9)
        if i == 2:
            s.circle(x, y + 10, 26, "red")
            s.circle(x, y + 10, 12, shade("red", -0.3), stroke=False)
        else:
            s.rect(x + 70, y + 22, 40, 44, "sky", stroke=0.6)
            bars(s, x - 100, y + 40, 110, [1, 0.6], 18, 0.45)
        s.end()


# -- the anomalies ----------------------------------------------------------------------------------

def o001(s):  # the first thing ever filed: a trunk packed for a journey nobody has taken
    s.vignette(col("void"))
    s.glow(256, 300, 220, "#7fb6c4", 0.2)
    s.rect(90, 220, 332, 230, "#6b4a34", rx=14)
    s.path("M 90 236 Q 90 150 256 150 Q 422 150 422 236 L 422 250 L 90 250 Z", "#7a5a40")
    for x in (150, 362):
        s.rect(x - 14, 150, 28, 300, "#4a3a2e", stroke=0.6)
    s.rect(90, 246, 332, 16, "brass", stroke=0.6)
    s.rect(232, 244, 48, 56, "brass", rx=6)
    s.circle(256, 268, 7, "#1c1b1d", stroke=False)
    s.rect(270, 330, 90, 56, "paper", rx=4, stroke=0.7)
    s.stroke_path("M 282 348 L 346 348 M 282 366 L 330 366", 0.5)
    s.line(300, 330, 286, 300, 0.6, "#a78560")


def o035(s):  # a gramophone that sings at night, and the night shift learns the song
    s.vignette(col("wine"))
    s.rect(150, 380, 212, 90, "#7a5a40", rx=10)
    s.ellipse(256, 380, 120, 20, "#2e2a28")
    s.line(256, 380, 300, 250, 1.4)
    s.path("M 290 260 C 240 200 170 130 120 90 C 200 60 330 70 420 110 C 380 160 330 210 310 260 Z", "brass")
    s.ellipse(270, 100, 150, 40, shade("brass", -0.4))
    odd_eye(s, 220, 96, 24, look=(0.6, 0.5))
    odd_eye(s, 320, 104, 20, look=(-0.4, 0.5))
    s.stroke_path("M 300 150 Q 340 160 360 140", 0.7)
    for i, (x, y) in enumerate([(110, 470), (402, 470), (400, 300)]):
        s.group("rotate(%d %d %d)" % (-20 + 20 * i, x, y))
        s.rect(x - 40, y - 26, 80, 52, "paper", rx=4, stroke=0.7)
        s.stroke_path("M %d %d L %d %d L %d %d" % (x - 40, y - 24, x, y + 4, x + 40, y - 24), 0.6)
        s.path("M %d %d Q %d %d %d %d Q %d %d %d %d Z" % (x - 6, y + 10, x - 12, y + 2, x, y + 4, x + 12, y + 2, x + 6, y + 10), "red", stroke=0.4)
        s.end()


def o682(s):  # a tar-black egg in a steel cradle, warm to the touch, hatching for ninety years
    s.vignette(col("moss"))
    s.glow(256, 280, 210, "#e6b35a", 0.2)
    s.path("M 120 400 L 392 400 L 360 470 L 152 470 Z", "steel")
    s.rect(100, 470, 312, 42, shade("steel", -0.25))
    for x in (150, 206, 306, 362):
        s.line(x, 400, x + (256 - x) * 0.1, 470, 0.7)
    s.path("M 256 90 C 350 90 390 220 380 310 C 370 390 320 430 256 430 C 192 430 142 390 132 310 "
           "C 122 220 162 90 256 90 Z", "#1c1b1d")
    s.path("M 206 140 C 186 170 180 200 182 230", "none", stroke=False)
    s.stroke_path("M 196 150 C 180 180 176 210 178 240", 1.2, "#4a4d55")
    s.stroke_path("M 300 180 L 284 214 L 304 236 L 288 270", 1.0, "#e6b35a")
    s.glow(292, 226, 40, "#e6b35a", 0.5)
    for y in (420, 440):
        s.stroke_path("M 170 %d Q 256 %d 342 %d" % (y, y + 12, y), 0.5, "#c5cbd0")


def o049(s):  # a gentleman whose head is a bird cage, and the bird does the talking
    s.vignette(col("slate"))
    s.path(TORSO, "charcoal")
    s.poly([(214, 392), (298, 392), (256, 470)], "#f1ece2")
    s.rect(230, 330, 52, 70, "grey_skin")
    s.path("M 150 330 L 362 330 L 362 300 Q 362 110 256 100 Q 150 110 150 300 Z", "#c5a053", fill_opacity=0.15)
    for x in (170, 206, 242, 278, 314, 350):
        s.stroke_path("M %d 330 Q %d 150 256 104" % (x, x), 0.6, "brass")
    s.ellipse(256, 330, 112, 14, "brass")
    s.circle(256, 94, 12, "brass")
    s.ellipse(250, 250, 36, 28, "#c98a8a")
    s.circle(226, 230, 20, "#c98a8a")
    s.poly([(206, 230), (192, 236), (208, 240)], "mustard", stroke=0.5)
    s.circle(222, 226, 4, INK, stroke=False)
    s.line(170, 270, 342, 270, 0.8, "brass")


def o106(s):  # a shadow that stands up off the wall and walks the wrong way from its owner
    s.vignette(col("sand"))
    s.rect(0, 420, 512, 92, shade("sand", -0.2), stroke=False)
    s.path("M 180 420 C 170 330 186 260 210 230 C 190 210 190 160 230 150 C 270 140 290 180 276 220 "
           "C 310 250 330 330 320 420 Z", "#1e1b1c", stroke=False)
    s.path("M 250 420 C 300 440 420 470 500 500 L 512 512 L 200 512 Z", "#1e1b1c", stroke=False, fill_opacity=0.5)
    s.ellipse(226, 186, 9, 5, "#f4efe2", stroke=False)
    s.ellipse(256, 184, 9, 5, "#f4efe2", stroke=False)
    s.ellipse(300, 300, 5, 9, "#f4efe2", stroke=False)


def o096(s):  # a door that watches through its own peephole
    s.vignette(col("clay"))
    s.rect(130, 60, 252, 452, "#6b4a36")
    s.rect(152, 84, 208, 428, "#8a6448")
    for y in (110, 300):
        s.rect(176, y, 160, 160, shade("#8a6448", -0.12), rx=6, stroke=0.6)
    s.circle(256, 200, 30, "#2e2a28")
    odd_eye(s, 256, 200, 22, iris="#9a5a44", look=(0, 0.4))
    s.circle(322, 300, 16, "brass")
    s.path("M 316 330 L 328 330 L 332 372 L 312 372 Z", INK, stroke=False)
    s.stroke_path("M 300 400 Q 322 420 344 400", 0.7)


def o079(s):  # a typewriter that finishes your letters before you start them
    s.vignette(col("navy"))
    s.rect(176, 90, 160, 150, "paper", stroke=0.7)
    for i, w in enumerate((120, 100, 126, 80, 110)):
        s.stroke_path("M 192 %d L %d %d" % (116 + i * 22, 192 + w, 116 + i * 22), 0.5, "#5b6673")
    s.rect(120, 230, 272, 34, "#2e2a28", rx=14)
    s.path("M 100 262 L 412 262 L 440 420 L 72 420 Z", "#3f4045")
    s.rect(72, 420, 368, 40, "#2e2a28", rx=8)
    for r in range(3):
        for c in range(8 - r):
            s.circle(132 + r * 18 + c * 36, 300 + r * 38, 13, "bone", stroke=0.5)
    s.rect(180, 400, 152, 14, "bone", rx=6, stroke=0.5)
    s.glow(256, 160, 90, "#f3e4a1", 0.2)


def o079_1(s):  # its little offshoot: a pocket device that types along with it, one letter behind
    s.vignette(col("navy"))
    s.rect(176, 110, 160, 290, "bone", rx=24)
    s.rect(198, 140, 116, 110, "#1e2a26", rx=8)
    s.glow(256, 195, 60, "#7fc48a", 0.3)
    s.rect(226, 180, 14, 14, "#7fc48a", stroke=False)
    s.rect(272, 180, 14, 14, "#7fc48a", stroke=False)
    s.rect(236, 216, 40, 8, "#7fc48a", stroke=False)
    for r in range(3):
        for c in range(3):
            s.rect(206 + c * 36, 272 + r * 36, 26, 26, shade("bone", -0.12), rx=6, stroke=0.4)
    s.stroke_path("M 256 400 Q 240 470 300 512", 1.0)


def o058(s):  # a kettle whose steam has eyes
    s.vignette(col("teal"))
    s.path("M 150 470 C 130 360 170 300 256 300 C 342 300 382 360 362 470 Z", "steel")
    s.ellipse(256, 300, 60, 16, shade("steel", -0.2))
    s.circle(256, 282, 14, "charcoal")
    s.path("M 360 380 Q 420 350 440 300 L 454 312 Q 440 380 362 430 Z", "steel")
    s.path("M 170 330 Q 256 250 342 330", stroke=1.4)
    s.rect(140, 470, 232, 24, "charcoal", rx=10)
    for x, y, r in ((450, 250, 40), (420, 170, 50), (340, 110, 46)):
        s.circle(x, y, r, "#e6e8e6", fill_opacity=0.85, stroke=0.6)
    odd_eye(s, 420, 170, 18, look=(-0.8, 0.6))
    odd_eye(s, 340, 110, 16, look=(-0.6, 0.8))
    odd_eye(s, 452, 250, 12, look=(-1, 0.2))


def o999(s):  # a potted plant with one friendly eye for a flower
    s.vignette(col("moss"))
    s.path("M 176 380 L 336 380 L 316 500 L 196 500 Z", "clay")
    s.rect(166, 360, 180, 30, shade("clay", -0.1), rx=6)
    s.stroke_path("M 256 360 Q 240 260 256 190", 1.4, "#44584a")
    for d in ("M 250 300 Q 180 290 170 230 Q 230 240 250 300 Z", "M 256 280 Q 330 270 350 210 Q 280 220 256 280 Z"):
        s.path(d, "#7a9a62")
    for i in range(8):
        import math
        a = i * math.pi / 4
        s.ellipse(256 + 50 * math.cos(a), 160 + 50 * math.sin(a), 26, 26, "#e6b35a")
    s.circle(256, 160, 40, "#f4efe2")
    odd_eye(s, 256, 160, 30, iris="#5f8fb0")


def o148(s):  # the cold grey helmet: whoever wears it cannot speak of the site
    s.vignette(col("ash"))
    s.rect(176, 390, 160, 122, "bone")
    s.rect(160, 372, 192, 26, shade("bone", -0.1))
    s.path("M 150 372 C 140 200 190 130 256 130 C 322 130 372 200 362 372 Z", "#8b949c")
    s.path("M 180 270 Q 256 240 332 270 L 326 300 Q 256 276 186 300 Z", "#4a5058")
    for x, y in ((180, 200), (332, 200), (256, 160), (200, 340), (312, 340)):
        s.circle(x, y, 7, "#c5cbd0", stroke=0.5)
    s.stroke_path("M 200 282 Q 220 296 240 282 M 272 282 Q 292 296 312 282", 0.6, "#c5cbd0")


def o427(s):  # an ember in a jar that never cools, and once in a while rekindles a director
    s.vignette(col("dusk"))
    s.glow(256, 330, 210, "#e6b35a", 0.4)
    s.path("M 160 170 L 352 170 L 362 460 Q 256 490 150 460 Z", "#dfeff2", fill_opacity=0.35)
    s.rect(150, 140, 212, 40, "brass", rx=8)
    s.path("M 196 440 Q 256 410 316 440 Q 300 462 256 464 Q 212 462 196 440 Z", "#3f4045")
    s.path("M 256 250 C 300 310 320 370 292 420 Q 256 444 220 420 C 192 370 212 310 256 250 Z", "#e6b35a")
    s.path("M 256 320 C 276 350 282 384 268 412 Q 256 420 244 412 C 232 384 236 350 256 320 Z", "#f3e4a1", stroke=False)
    for x, y in ((200, 250), (320, 230), (336, 360)):
        s.circle(x, y, 5, "#f3e4a1", stroke=False, fill_opacity=0.7)


def o073(s):  # a shop mannequin with a painted face that changes between shifts
    s.vignette(col("plum"))
    s.path(TORSO, "bone")
    s.rect(230, 300, 52, 100, "bone")
    s.ellipse(256, 220, 84, 110, "bone")
    s.stroke_path("M 256 110 L 256 330", 0.5, shade("bone", -0.25))
    s.circle(220, 220, 16, "#f4efe2")
    s.circle(220, 220, 7, INK, stroke=False)
    s.path("M 280 212 Q 296 200 312 212", stroke=0.8)
    s.path("M 220 280 Q 256 300 300 274", "red", stroke=0.8)
    s.stroke_path("M 196 390 L 196 530 M 316 390 L 316 530", 0.6, shade("bone", -0.25))
    s.rect(320, 430, 60, 36, "paper", rx=4, stroke=0.6)
    bars(s, 330, 442, 40, [1, 0.6], 12, 0.4)


def o914(s):  # brass scales that weigh what a thing is worth to someone, and make it so
    s.vignette(col("rust"))
    s.rect(236, 140, 40, 300, "brass", stroke=0.7)
    s.path("M 176 440 L 336 440 L 356 480 L 156 480 Z", shade("brass", -0.2))
    s.circle(256, 130, 16, "brass")
    s.group("rotate(-8 256 140)")
    s.rect(90, 132, 332, 14, "brass", rx=6, stroke=0.7)
    for x, drop in ((110, 170), (402, 170)):
        s.stroke_path("M %d 146 L %d %d M %d 146 L %d %d" % (x, x - 44, 146 + drop, x, x + 44, 146 + drop), 0.5)
        s.path("M %d %d Q %d %d %d %d Z" % (x - 60, 146 + drop, x, 146 + drop + 40, x + 60, 146 + drop), "brass")
    s.rect(80, 290, 60, 20, "#8b949c", rx=3, stroke=0.6)
    s.circle(402, 298, 12, "#f3e4a1", stroke=0.6)
    s.end()
    s.glow(400, 296, 50, "#f3e4a1", 0.45)


def o076(s):  # an iron bed made up fresh every morning, by nobody, for whoever is next
    s.vignette(col("ash"))
    for x in (96, 416):
        s.rect(x - 8, 170, 16, 320, "#3f4045", rx=6)
    s.stroke_path("M 96 190 Q 256 140 416 190", 1.6, "#3f4045")
    for x in range(130, 400, 40):
        s.line(x, 180 - (x - 256) ** 2 / 2000, x, 300, 0.8, "#5b5f66")
    s.rect(96, 300, 320, 110, "#e8e4da", rx=10)
    s.path("M 96 330 L 416 330 L 416 410 L 96 410 Z", "#9db8c8")
    s.path("M 96 330 L 300 330 L 260 370 L 96 370 Z", "#dfe6ea", stroke=0.6)
    s.ellipse(180, 312, 62, 22, "paper", stroke=0.7)
    s.ellipse(180, 314, 30, 9, shade("paper", -0.12), stroke=False)
    s.rect(96, 410, 320, 18, "#3f4045")


def o082(s):  # a wardrobe, and someone looking out through the slats
    s.vignette(col("olive"))
    s.rect(120, 70, 272, 442, "#6b4a36", rx=10)
    s.stroke_path("M 256 90 L 256 512", 0.8)
    for y in range(110, 260, 24):
        s.line(140, y, 240, y, 0.7, "#3e2a20")
        s.line(272, y, 372, y, 0.7, "#3e2a20")
    for x in (206, 306):
        s.ellipse(x, 194, 14, 7, "#f4efe2", stroke=False)
        s.circle(x, 194, 4, INK, stroke=False)
    s.circle(240, 330, 10, "brass")
    s.circle(272, 330, 10, "brass")
    s.path("M 256 480 L 300 512 L 212 512 Z", "#1e1b1c", stroke=False)
    s.path("M 232 500 L 248 470 L 256 500 Z", "#e6bf9e", stroke=0.5)


def o111(s):  # a swarm of fireflies that keeps arranging itself into a face
    s.vignette(col("void"))
    import math
    pts = []
    for i in range(22):
        a = i * 2 * math.pi / 22
        pts.append((256 + 150 * math.cos(a), 250 + 170 * math.sin(a)))
    pts += [(206, 220), (306, 220), (256, 270)] + [(196 + i * 24, 330 + 14 * math.sin(i / 5 * math.pi)) for i in range(6)]
    for x, y in pts:
        s.glow(x, y, 22, "#e6e39a", 0.7)
        s.circle(x, y, 5, "#f7f3c0", stroke=False)
    for x in (206, 306):
        s.glow(x, 220, 50, "#e6e39a", 0.4)


def o990(s):  # a crescent moon that visits your sleep and takes notes
    s.vignette(col("dusk"))
    for x, y in ((90, 90), (420, 120), (380, 420), (120, 400), (460, 300)):
        s.circle(x, y, 5, "#f3e4a1", stroke=False)
    s.glow(256, 256, 220, "#f3e4a1", 0.25)
    s.path("M 300 80 C 160 90 110 260 170 360 C 220 440 330 450 380 420 C 270 400 220 300 240 210 "
           "C 250 150 270 110 300 80 Z", "#efe0a8")
    s.path("M 250 180 Q 236 186 232 198", stroke=0.8)
    s.path("M 210 250 Q 218 262 232 262", stroke=0.8)
    s.path("M 230 320 Q 240 340 262 336", stroke=0.8)
    s.path("M 300 80 L 350 40 L 360 110 Z", "red")
    s.circle(352, 36, 14, "paper")


def o1025(s):  # an atlas of countries that do not exist, and the site leaning toward whichever page is open
    s.vignette(col("wine"))
    s.path("M 120 130 L 360 100 L 392 420 L 150 450 Z", "#44584a")
    s.path("M 150 450 L 392 420 L 400 440 L 160 472 Z", "paper")
    s.path("M 120 130 L 150 450 L 160 472 L 128 150 Z", shade("#44584a", -0.3))
    s.circle(258, 260, 84, "#5f8fb0", stroke=0.8)
    s.path("M 218 220 Q 246 200 270 224 Q 306 236 292 272 Q 270 302 238 282 Q 204 256 218 220 Z", "#c9a86a", stroke=0.6)
    s.stroke_path("M 176 266 L 340 254 M 252 178 L 264 342", 0.5, "#dfeff2")
    s.rect(208, 370, 100, 20, "brass", rx=6, stroke=0.6)


def o123(s):  # a small eclipse that hovers, with something looking out of its core
    s.vignette(col("void"))
    s.glow(256, 256, 210, "#c98a8a", 0.4)
    for rx, ry, a in ((200, 40, -20), (180, 30, 30)):
        s.group("rotate(%d 256 256)" % a)
        s.ellipse(256, 256, rx, ry, "none", stroke=0.8, stroke_opacity=0.8)
        s.end()
    s.circle(256, 256, 110, "#1e1b1c")
    odd_eye(s, 256, 256, 46, iris="#b5493e")


def o158(s):  # a row of bottles on a shelf, each with a small face inside
    s.vignette(col("teal"))
    s.rect(40, 380, 432, 30, "#7a5a40")
    for i, (c, hgt) in enumerate((("#9cc2ae", 200), ("#c98a8a", 240), ("#9db8c8", 180), ("#c5a053", 220))):
        x = 100 + i * 104
        s.path("M %d 380 L %d %d Q %d %d %d %d L %d %d L %d %d L %d %d Q %d %d %d %d L %d 380 Z" % (
            x - 40, x - 40, 380 - hgt + 60, x - 40, 380 - hgt + 30, x - 14, 380 - hgt + 20, x - 14, 380 - hgt,
            x + 14, 380 - hgt, x + 14, 380 - hgt + 20, x + 40, 380 - hgt + 30, x + 40, 380 - hgt + 60, x + 40),
            c, fill_opacity=0.7)
        s.rect(x - 18, 370 - hgt, 36, 16, "#8a6a48", rx=4, stroke=0.6)
        y = 320 - hgt * 0.2
        s.circle(x - 10, y, 4, INK, stroke=False)
        s.circle(x + 10, y, 4, INK, stroke=False)
        s.stroke_path("M %d %d Q %d %d %d %d" % (x - 8, y + 16, x, y + 10 + (i % 2) * 12, x + 8, y + 16), 0.5)


def o160(s):  # a wall clock whose numbers were replaced with eyes
    import math
    s.vignette(col("sand"))
    s.circle(256, 240, 190, "#7a5a40")
    s.circle(256, 240, 162, "paper")
    for i in range(12):
        a = i * math.pi / 6
        x, y = 256 + 128 * math.sin(a), 240 - 128 * math.cos(a)
        odd_eye(s, x, y, 14, iris="#6f8f6a", look=(-math.sin(a), math.cos(a)))
    s.line(256, 240, 256, 150, 1.2)
    s.line(256, 240, 310, 270, 1.2)
    s.circle(256, 240, 10, INK, stroke=False)
    s.path("M 236 430 L 276 430 L 290 512 L 222 512 Z", "#7a5a40")


def o173(s):  # a marble hand that writes, on any paper left under it, the name of the next to open the door
    s.vignette(col("slate"))
    s.rect(90, 380, 332, 132, "#7a5a40")
    s.group("rotate(-6 256 420)")
    s.rect(140, 360, 240, 110, "paper", stroke=0.7)
    for i, w in enumerate((150, 120, 160)):
        s.stroke_path("M 164 %d L %d %d" % (392 + i * 24, 164 + w, 392 + i * 24), 0.5, "#5b6673")
    s.end()
    s.path("M 150 130 C 150 100 176 92 188 120 L 204 210 L 206 110 C 208 80 240 80 242 110 L 246 200 "
           "L 256 104 C 260 76 292 78 290 108 L 284 206 L 300 128 C 306 102 336 108 330 136 L 306 270 "
           "C 300 320 270 350 226 350 C 186 350 160 320 156 280 Z", "#e2ddd3")
    s.path("M 156 280 C 120 250 96 230 110 210 C 124 192 150 214 170 240", "#e2ddd3")
    s.stroke_path("M 204 210 L 206 240 M 246 200 L 246 236 M 284 206 L 280 240", 0.5, "#a9a39a")
    s.group("rotate(28 250 330)")
    s.rect(240, 250, 16, 150, "#2e2a28", rx=4, stroke=0.6)
    s.poly([(240, 400), (256, 400), (248, 424)], "brass", stroke=0.5)
    s.end()
    s.stroke_path("M 300 300 L 290 330 L 304 350", 0.6)


def o261(s):  # a rotary telephone with eyes in the dial
    import math
    s.vignette(col("rust"))
    s.path("M 120 420 L 160 250 L 352 250 L 392 420 Z", "#2e2a28")
    s.path("M 100 230 Q 256 150 412 230 L 400 270 Q 256 210 112 270 Z", "#3f4045")
    s.circle(256, 340, 70, "#c5cbd0")
    for i in range(8):
        a = math.pi * (0.7 + i * 0.2)
        odd_eye(s, 256 + 46 * math.cos(a), 340 + 46 * math.sin(a), 11, iris="#9a5a44")
    s.circle(256, 340, 18, "red")
    s.stroke_path("M 392 400 Q 460 420 440 480 Q 420 512 470 512", 0.8)


def o169(s):  # a hill that is, on closer reading, asleep
    s.vignette(col("ice"))
    s.path("M 0 420 C 80 240 180 160 270 170 C 380 180 450 300 512 380 L 512 512 L 0 512 Z", "#6f7a55")
    s.path("M 200 260 Q 230 280 260 260", stroke=1.0)
    s.path("M 300 264 Q 330 284 360 264", stroke=1.0)
    for x in (150, 380, 420):
        s.poly([(x, 300), (x - 20, 350), (x + 20, 350)], "#44584a", stroke=0.7)
    s.path("M 250 330 Q 280 346 310 330", stroke=0.8)
    s.rect(90, 400, 20, 24, "paper", stroke=0.5)
    s.rect(116, 408, 16, 16, "paper", stroke=0.5)


def o184(s):  # a snow globe with a city that does not exist
    s.vignette(col("navy"))
    s.path("M 150 420 L 362 420 L 382 490 L 130 490 Z", "#7a5a40")
    s.circle(256, 260, 170, "#9db8c8", fill_opacity=0.45)
    for x, hgt in ((170, 100), (210, 150), (250, 80), (290, 170), (330, 110)):
        s.rect(x - 18, 400 - hgt, 36, hgt, "#5b6673", stroke=0.6)
        s.rect(x - 6, 410 - hgt, 10, 10, "#f3e4a1", stroke=False)
    s.path("M 110 400 Q 256 430 402 400", stroke=0.8)
    odd_eye(s, 256, 160, 28, iris="#5f8fb0", look=(0, 1))
    for x, y in ((150, 220), (350, 200), (200, 290), (320, 300), (280, 120), (190, 150)):
        s.circle(x, y, 5, "#fbf6ec", stroke=False)
    s.path("M 160 160 Q 180 120 220 110", stroke=0.6, stroke_opacity=0.7)


def o204(s):  # a humming cooler, asleep until it has to be a guard
    s.vignette(col("teal"))
    s.rect(110, 250, 292, 220, "#5f8fb0", rx=24)
    s.rect(96, 220, 320, 50, "#f1ece2", rx=16)
    s.path("M 190 220 Q 256 150 322 220", stroke=1.8)
    for dx in (-50, 50):
        s.path("M %d 340 Q %d 360 %d 340" % (256 + dx - 24, 256 + dx, 256 + dx + 24), stroke=1.0)
    s.path("M 236 396 Q 256 404 276 396", stroke=0.8)
    for i, (x, y, sz) in enumerate(((400, 160, 20), (440, 110, 28), (470, 50, 34))):
        s.stroke_path("M %d %d L %d %d L %d %d L %d %d" % (x - sz / 2, y - sz / 2, x + sz / 2, y - sz / 2, x - sz / 2,
                                                         y + sz / 2, x + sz / 2, y + sz / 2), 0.7, "#f1ece2")


def o244(s):  # a block of ice with a face frozen in it, breathing frost
    s.vignette(col("ice"))
    s.poly([(130, 150), (370, 120), (400, 440), (140, 460)], "#cfe3e6", fill_opacity=0.8)
    s.poly([(130, 150), (370, 120), (340, 96), (110, 120)], "#e8f3f4")
    s.ellipse(262, 290, 80, 100, "#9db8c8", stroke=0.6)
    for dx in (-30, 30):
        s.ellipse(262 + dx, 270, 9, 12, INK, stroke=False)
    s.ellipse(262, 340, 14, 18, INK, stroke=False)
    s.stroke_path("M 150 200 L 200 240 M 340 380 L 380 330", 0.5, "#fbf6ec")
    for x, y in ((420, 200), (80, 330), (440, 400)):
        s.stroke_path("M %d %d L %d %d M %d %d L %d %d M %d %d L %d %d" % (
            x - 14, y, x + 14, y, x, y - 14, x, y + 14, x - 10, y - 10, x + 10, y + 10), 0.5, "#fbf6ec")


def o280(s):  # the dark at the end of a lit room, with eyes where eyes should not be
    s.vignette(col("void"))
    s.glow(256, 470, 200, "#f3e4a1", 0.35)
    s.path("M 60 512 C 60 300 120 120 256 100 C 392 120 452 300 452 512 Z", "#141315", stroke=False)
    for x, y, r, look in ((200, 200, 24, (0.5, 1)), (320, 170, 18, (-0.5, 1)), (140, 330, 16, (1, 0.5)),
                           (380, 290, 26, (-1, 0.6)), (260, 300, 12, (0, 1)), (300, 400, 18, (-0.3, 1)),
                           (180, 430, 14, (0.6, 0.6))):
        s.glow(x, y, r * 2.2, "#c5a053", 0.25)
        odd_eye(s, x, y, r, iris="#c5a053", look=look)


def o300(s):  # a bottle holding a small weather system
    s.vignette(col("slate"))
    s.path("M 160 480 L 160 260 Q 160 200 220 180 L 220 110 L 292 110 L 292 180 Q 352 200 352 260 L 352 480 Z",
           "#9cc2ae", fill_opacity=0.45)
    s.rect(212, 80, 88, 36, "#8a6a48", rx=8)
    for x, y, r in ((220, 300, 34), (266, 286, 44), (306, 310, 30), (250, 322, 30)):
        s.circle(x, y, r, "#8b949c", stroke=False)
    s.path("M 190 320 Q 260 340 330 320", stroke=0.6)
    s.stroke_path("M 262 340 L 246 380 L 268 380 L 250 430", 1.0, "#f3e4a1")
    for x in (206, 300, 320):
        s.line(x, 360, x - 8, 390, 0.5, "#9db8c8")


def o318(s):  # a lantern whose flame has a face, and opinions
    s.vignette(col("void"))
    s.glow(256, 270, 210, "#e6b35a", 0.45)
    s.rect(190, 120, 132, 30, "charcoal", rx=6)
    s.path("M 226 120 Q 256 60 286 120", stroke=1.2)
    s.path("M 180 150 L 332 150 L 320 400 L 192 400 Z", "#f3e4a1", fill_opacity=0.35)
    s.path("M 256 190 C 300 250 310 300 286 340 Q 256 370 226 340 C 202 300 220 250 256 190 Z", "#e6b35a")
    s.path("M 256 250 C 280 290 280 320 266 340 Q 256 350 246 340 C 232 320 236 290 256 250 Z", "#f7e3a0", stroke=False)
    s.circle(246, 300, 5, INK, stroke=False)
    s.circle(268, 300, 5, INK, stroke=False)
    s.stroke_path("M 248 320 Q 257 328 266 320", 0.5)
    s.rect(176, 400, 160, 30, "charcoal", rx=6)
    for x in (186, 326):
        s.line(x, 150, x - 4 if x < 256 else x + 4, 400, 0.8, "charcoal")


def o334(s):  # a cat made of ink, with one eye too many
    s.vignette(col("sand"))
    s.path("M 140 470 C 120 380 150 300 200 280 L 180 180 L 230 240 L 282 240 L 332 180 L 312 280 "
           "C 362 300 392 380 372 470 Z", "#1e1b1c")
    s.stroke_path("M 372 440 Q 460 420 440 320", 2.2, "#1e1b1c")
    odd_eye(s, 214, 316, 26, iris="#c5a053")
    odd_eye(s, 298, 316, 26, iris="#c5a053")
    odd_eye(s, 256, 262, 18, iris="#b5493e")
    for x, y, r in ((120, 490, 16), (400, 480, 12), (90, 440, 8), (450, 500, 20)):
        s.circle(x, y, r, "#1e1b1c", stroke=False)


def o343(s):  # a figure drawn out of stars, kind, and far too bright
    s.vignette(col("navy"))
    s.glow(256, 240, 240, "#f3e4a1", 0.35)
    s.path("M 70 530 C 80 430 140 390 200 380 C 160 350 150 290 160 240 C 170 170 210 130 256 130 "
           "C 302 130 342 170 352 240 C 362 290 352 350 312 380 C 372 390 432 430 442 530 Z", "#2b3350")
    import math
    for i in range(36):
        x = 130 + (i * 97) % 260
        y = 150 + (i * 61) % 360
        s.circle(x, y, 3 + (i % 3), "#f3e4a1", stroke=False)
    s.stroke_path("M 176 110 A 80 18 0 0 0 336 110", 0.9, "#f3e4a1")


def o372(s):  # something that is only ever seen in the corner of the eye
    s.vignette(col("ash"))
    for i, y in enumerate((180, 220, 260, 300, 340)):
        s.line(60, y, 300 - i * 20, y, 0.9, shade("ash", -0.3 + i * 0.05))
    s.path("M 300 170 C 380 150 440 220 420 290 C 400 360 330 360 300 340 Q 330 256 300 170 Z", "#3f4045")
    odd_eye(s, 370, 250, 24, iris="#b5493e", look=(0.8, 0))
    for x in (330, 350, 370, 390):
        s.line(x, 340, x - 10, 380, 0.7)


def o391(s):  # a tree with eyes in its bark, which blinks in autumn
    s.vignette(col("moss"))
    s.path("M 200 512 C 210 420 200 340 180 300 L 330 300 C 312 340 300 420 312 512 Z", "#6b4a36")
    for x, y, r in ((160, 200, 90), (260, 150, 110), (360, 210, 90), (256, 250, 90)):
        s.circle(x, y, r, "#5f7a48")
    for x, y, r in ((236, 380, 22), (282, 436, 16), (246, 478, 12)):
        odd_eye(s, x, y, r, iris="#c5a053", look=(0, -0.3))
    s.stroke_path("M 220 330 Q 240 350 230 370 M 300 350 Q 288 380 296 410", 0.6, "#4a3428")
    for x, y in ((210, 120), (320, 180), (170, 240)):
        s.circle(x, y, 10, "#b5493e")


ANOMALIES = {
    "Orvan_001": o001, "Orvan_035": o035, "Orvan_682": o682, "Orvan_049": o049, "Orvan_106": o106,
    "Orvan_096": o096, "Orvan_079": o079, "Orvan_079-1": o079_1, "Orvan_058": o058, "Orvan_999": o999,
    "Orvan_148": o148, "Orvan_427": o427, "Orvan_073": o073, "Orvan_914": o914, "Orvan_076": o076,
    "Orvan_082": o082, "Orvan_111": o111, "Orvan_990": o990, "Orvan_1025": o1025, "Orvan_123": o123,
    "Orvan_158": o158, "Orvan_160": o160, "Orvan_173": o173, "Orvan_261": o261, "Orvan_169": o169,
    "Orvan_184": o184, "Orvan_204": o204, "Orvan_244": o244, "Orvan_280": o280, "Orvan_300": o300,
    "Orvan_318": o318, "Orvan_334": o334, "Orvan_343": o343, "Orvan_372": o372, "Orvan_391": o391,
}
OTHERS = {"King": king, "Table": table, "Mails": mails}


def portrait(key):
    """The picture for a sprite key (the file name without the folder), or None when unknown."""
    if key in PEOPLE:
        return person(key, PEOPLE[key])
    draw = ANOMALIES.get(key) or OTHERS.get(key)
    if draw is None:
        return None
    s = Svg(512)
    draw(s)
    return s


def main(out_dir):
    for key in list(PEOPLE) + list(ANOMALIES) + list(OTHERS):
        portrait(key).save(os.path.join(out_dir, key + ".svg"))


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "content", "art", "portraits"))
