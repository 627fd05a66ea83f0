"""Shared drawing vocabulary for the game's flat SVG art.

Every picture is plain shapes with inline attributes only (no CSS, text, masks, clips or filters),
so that the small SVG rasteriser the game ships with draws exactly what a browser draws.
"""

import os

INK = "#2a2521"

# The muted palette. Names are used by the tables in the generators.
PALETTE = {
    # backgrounds
    "teal": "#4f7a78", "slate": "#5b6673", "ochre": "#a9864f", "plum": "#6e5468",
    "moss": "#67744f", "rust": "#9a5a44", "navy": "#3d4a66", "sand": "#b5a283",
    "ash": "#7a7670", "wine": "#6b3f45", "void": "#2f3138", "ice": "#7f97a0",
    "olive": "#6f6a45", "dusk": "#574f6e", "clay": "#a07564",
    # skin
    "pale": "#f0d6c0", "light": "#e6bf9e", "tan": "#c9976f", "brown": "#9a6a48",
    "dark": "#6e4a33", "grey_skin": "#b9b4aa",
    # hair
    "black": "#2e2a28", "chestnut": "#6a4630", "blond": "#c9a862", "auburn": "#8c4a32",
    "grey": "#a19d96", "white": "#e2ddd3", "umber": "#4a3a2e",
    # cloth
    "coat": "#e8e3d7", "orange": "#cf7a3c", "khaki": "#8a8157", "army": "#5f6b45",
    "navy_cloth": "#35405a", "charcoal": "#3f4045", "blue_grey": "#66788a", "cream": "#e6dcc3",
    "burgundy": "#7c3a40", "mustard": "#c29a45", "forest": "#44584a", "steel": "#8b949c",
    "brass": "#c5a053", "paper": "#efe8d6", "red": "#b5493e", "bone": "#ddd3bd",
    "glow": "#f3e4a1", "mint": "#9cc2ae", "sky": "#9db8c8", "rose": "#c98a8a",
}


def col(name):
    """A palette name or a literal #rrggbb."""
    return PALETTE.get(name, name)


def _rgb(h):
    h = col(h).lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Blend colour a toward colour b by t in [0, 1]."""
    ra, rb = _rgb(a), _rgb(b)
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ra, rb))


def shade(c, t):
    """Darken (t < 0, toward ink) or lighten (t > 0, toward warm white) a colour."""
    return mix(c, INK, -t) if t < 0 else mix(c, "#fbf6ec", t)


def _fmt(v):
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return s if s not in ("", "-0") else "0"
    return str(v)


class Svg:
    """A picture under construction: shapes are appended in painting order."""

    def __init__(self, size=512, outline=None):
        self.size = size
        self.sw = outline if outline is not None else size / 51.2  # 10 at 512, 5 at 256
        self.defs = []
        self.parts = []
        self._ids = 0

    # -- raw output -------------------------------------------------------------------------------
    def el(self, tag, outline=True, **a):
        """Append one element; underscores in attribute names become hyphens.
        outline=True gives the house outline, a number a thinner or thicker one, False none."""
        attrs = {}
        if outline is not False and "stroke" not in a:
            attrs["stroke"] = INK
            attrs["stroke-width"] = _fmt(self.sw if outline is True else outline * self.sw)
            attrs["stroke-linejoin"] = "round"
            attrs["stroke-linecap"] = "round"
        for k, v in a.items():
            if v is None:
                continue
            k = k.rstrip("_").replace("_", "-")
            attrs[k] = col(v) if k in ("fill", "stroke", "stop-color") else _fmt(v)
        if "fill" not in attrs:
            attrs["fill"] = "none"
        body = " ".join('%s="%s"' % kv for kv in attrs.items())
        self.parts.append("<%s %s/>" % (tag, body))

    def group(self, transform):
        self.parts.append('<g transform="%s">' % transform)

    def end(self):
        self.parts.append("</g>")

    def new_id(self, stem):
        self._ids += 1
        return "%s%d" % (stem, self._ids)

    # -- shapes -----------------------------------------------------------------------------------
    def circle(self, cx, cy, r, fill, stroke=True, **a):
        self.el("circle", stroke, cx=cx, cy=cy, r=r, fill=fill, **a)

    def ellipse(self, cx, cy, rx, ry, fill, stroke=True, **a):
        self.el("ellipse", stroke, cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **a)

    def rect(self, x, y, w, h, fill, rx=0, stroke=True, **a):
        self.el("rect", stroke, x=x, y=y, width=w, height=h, rx=rx or None, fill=fill, **a)

    def path(self, d, fill="none", stroke=True, **a):
        self.el("path", stroke, d=d, fill=fill, **a)

    def poly(self, pts, fill, stroke=True, **a):
        self.el("polygon", stroke, points=" ".join("%s,%s" % (_fmt(x), _fmt(y)) for x, y in pts),
                fill=fill, **a)

    def line(self, x1, y1, x2, y2, width=1.0, color=INK, **a):
        self.el("line", False, x1=x1, y1=y1, x2=x2, y2=y2, stroke=color,
                stroke_width=width * self.sw, stroke_linecap="round", **a)

    def stroke_path(self, d, width=1.0, color=INK, **a):
        """An open line drawn with the pen only."""
        self.el("path", False, d=d, fill="none", stroke=color, stroke_width=width * self.sw,
                stroke_linecap="round", stroke_linejoin="round", **a)

    # -- gradients --------------------------------------------------------------------------------
    def radial(self, stops, cx=0.5, cy=0.45, r=0.75):
        gid = self.new_id("g")
        s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>'
                    % (_fmt(o), col(c), _fmt(op)) for o, c, op in stops)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, _fmt(cx), _fmt(cy), _fmt(r), s))
        return "url(#%s)" % gid

    def vignette(self, bg, shape="square"):
        """The house background: a flat field, lighter at the centre, darker at the rim."""
        n = self.size
        fill = self.radial([(0, shade(bg, 0.22), 1), (0.55, bg, 1), (1, shade(bg, -0.55), 1)])
        if shape == "round":
            self.circle(n / 2, n / 2, n / 2 - self.sw, fill, stroke=False)
        else:
            self.rect(0, 0, n, n, fill, stroke=False)

    def glow(self, cx, cy, r, color, strength=0.7):
        self.circle(cx, cy, r, self.radial([(0, color, strength), (1, color, 0)], 0.5, 0.5, 0.5),
                    stroke=False)

    # -- output -----------------------------------------------------------------------------------
    def text(self):
        n = self.size
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                % (n, n, n, n))
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return head + "\n" + defs + ("\n" if defs else "") + "\n".join(self.parts) + "\n</svg>\n"

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.text())


# -- small shared motifs ----------------------------------------------------------------------------

def odd_eye(s, x, y, r, iris="#6f8f6a", look=(0, 0), lid=0.0):
    """An almond eye with a white, an iris and a pupil: the mark of everything anomalous."""
    d = "M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
        x - r, y, x, y - r * 1.05, x + r, y, x, y + r * 1.05, x - r, y)
    pen = max(0.35, min(1.0, r / 28.0))  # small eyes get a finer outline or they drown in ink
    s.path(d, "#f4efe2", stroke=pen)
    ix, iy = x + look[0] * r * 0.35, y + look[1] * r * 0.3
    s.circle(ix, iy, r * 0.48, iris, stroke=0.5 * pen)
    s.circle(ix, iy, r * 0.22, INK, stroke=False)
    s.circle(ix - r * 0.16, iy - r * 0.16, r * 0.09, "#fbf6ec", stroke=False)
    if lid > 0:
        s.path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
            x - r, y, x, y - r * 1.05, x + r, y, x, y - r * 1.05 + 2 * r * lid * 1.05, x - r, y),
            shade(iris, -0.2), stroke=0.6 * pen)
    s.path(d, stroke=pen)


def bars(s, x, y, w, rows, gap, width=0.6, color=INK):
    """Lines of 'writing': redacted bars instead of text, which the rasteriser would not draw."""
    for i, frac in enumerate(rows):
        s.line(x, y + i * gap, x + w * frac, y + i * gap, width, color)
