#!/usr/bin/env python3
"""Surface textures of the 3D rooms: wood, parquet, concrete, plaster, ceiling tiles, brushed metal,
paper, felt, and the soft shadow that furniture casts on the floor.

Each texture repeats seamlessly (its noise is periodic over the picture) and is nearly white, so
that a mesh's colour tints it: one wood serves the light desk and the dark frame alike. The pictures
are PNG, made with nothing but the standard library, the same on every run.

Usage: textures.py ART_DIR   (content/art; writes ART_DIR/textures/*.png)
"""
import math
import os
import random
import struct
import sys
import zlib

SIZE = 256


def png(path, width, height, rows, alpha=False):
    """rows: lists of (r, g, b) or (r, g, b, a) tuples of 0..255."""
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for px in row:
            raw.extend(px)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    head = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))


class Noise:
    """Value noise that repeats every `period` lattice cells, so a picture made of whole periods tiles."""

    def __init__(self, seed, period):
        rng = random.Random(seed)
        self.period = period
        self.grid = [[rng.random() for _ in range(period)] for _ in range(period)]

    def at(self, x, y):
        """x, y in lattice cells."""
        p = self.period
        x0, y0 = math.floor(x), math.floor(y)
        fx, fy = x - x0, y - y0
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        g = self.grid
        a = g[y0 % p][x0 % p]
        b = g[y0 % p][(x0 + 1) % p]
        c = g[(y0 + 1) % p][x0 % p]
        d = g[(y0 + 1) % p][(x0 + 1) % p]
        return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy


def fractal(seed, base, octaves):
    """Octaves of value noise over the picture, base cells across at the coarsest; 0..1."""
    layers = [Noise(seed * 31 + i, base << i) for i in range(octaves)]
    scale = sum(0.5 ** i for i in range(octaves))

    def at(u, v):  # u, v in 0..1 across the picture
        return sum(n.at(u * n.period, v * n.period) * 0.5 ** i for i, n in enumerate(layers)) / scale
    return at


def clamp(v):
    return max(0, min(255, int(round(v))))


def tone(level, tint=(1.0, 1.0, 1.0)):
    """A grey level 0..1 as a pixel, a little warm or cool by tint."""
    return tuple(clamp(255 * level * t) for t in tint)


def picture(name, art, shade, alpha=False):
    rows = [[shade(x / SIZE, y / SIZE) for x in range(SIZE)] for y in range(SIZE)]
    png(os.path.join(art, "textures", name + ".png"), SIZE, SIZE, rows, alpha)


def streaks(seed, blur=1):
    """A grey level for each row, smoothed over its neighbours: lines that run along u."""
    rng = random.Random(seed)
    raw = [rng.random() for _ in range(SIZE)]
    return [sum(raw[(y + d) % SIZE] for d in range(-blur, blur + 1)) / (2 * blur + 1) for y in range(SIZE)]


def wood(u, v, n=fractal(1, 2, 4), grain=streaks(2)):
    # rings bent by the slow noise, fine grain along the board (u)
    ring = math.sin((v * 14 + n(u, v) * 2.4) * math.pi * 2) * 0.5 + 0.5
    fine = grain[int(v * SIZE) % SIZE]
    return tone(0.8 + 0.12 * ring ** 4 - 0.12 * fine + 0.06 * n(v, u), (1.0, 0.96, 0.9))


def parquet(u, v, n=fractal(3, 2, 4), grain=streaks(4)):
    # boards an eighth of the picture wide, each a tone of its own, their ends staggered
    lanes = 8
    lane = int(v * lanes)
    along = (u + lane * 0.37) % 1.0
    board = int(along * 2)
    tones = parquet.tones
    level = tones[(lane * 2 + board * 5) % len(tones)]
    seam_v = min(v * lanes % 1.0, 1 - v * lanes % 1.0)
    seam_u = min(along * 2 % 1.0, 1 - along * 2 % 1.0)
    ring = math.sin((v * lanes * 3 + n(u, v) * 2.5) * math.pi * 2) * 0.5 + 0.5
    level += 0.07 * ring ** 3 - 0.08 * grain[int(v * SIZE) % SIZE]
    if seam_v < 0.03 or seam_u < 0.008:
        level *= 0.55
    return tone(level, (1.0, 0.95, 0.88))


parquet.tones = [0.8, 0.9, 0.74, 0.86, 0.94, 0.78, 0.84, 0.7, 0.88, 0.76, 0.92]


def concrete(u, v, n=fractal(6, 4, 5), specks=random.Random(7)):
    level = 0.78 + 0.16 * (n(u, v) - 0.5) * 2
    if specks.random() < 0.04:
        level -= specks.random() * 0.18
    return tone(level, (0.99, 0.99, 1.0))


def plaster(u, v, n=fractal(8, 2, 5)):
    return tone(0.9 + 0.08 * (n(u, v) - 0.5) * 2, (1.0, 0.99, 0.97))


def ceiling(u, v, n=fractal(9, 8, 3), specks=random.Random(10)):
    # two by two acoustic tiles in a thin metal grid
    cu, cv = u * 2 % 1.0, v * 2 % 1.0
    if min(cu, 1 - cu) < 0.015 or min(cv, 1 - cv) < 0.015:
        return tone(0.72)
    level = 0.93 + 0.04 * n(u, v)
    if specks.random() < 0.06:
        level -= 0.12
    return tone(level)


def metal(u, v, n=fractal(11, 2, 3), streak=streaks(12, 0)):
    brushed = streak[int(v * SIZE) % SIZE]
    return tone(0.84 + 0.07 * (brushed - 0.5) * 2 + 0.1 * (n(u, v) - 0.5), (0.98, 1.0, 1.02))


def paper(u, v, n=fractal(13, 8, 3), fibre=random.Random(14)):
    return tone(0.95 + 0.03 * n(u, v) - 0.03 * fibre.random())


def felt(u, v, n=fractal(15, 16, 2), fuzz=random.Random(16)):
    return tone(0.86 + 0.08 * n(u, v) + 0.08 * (fuzz.random() - 0.5))


def shadow(u, v):
    # a soft dark pool, darkest under the middle, gone at the edge
    d = math.hypot(u - 0.5, v - 0.5) * 2
    a = max(0.0, 1 - d) ** 1.6
    return (0, 0, 0, clamp(a * 200))


def main(art):
    os.makedirs(os.path.join(art, "textures"), exist_ok=True)
    for name, shade in (("wood", wood), ("parquet", parquet), ("concrete", concrete), ("plaster", plaster),
                        ("ceiling", ceiling), ("metal", metal), ("paper", paper), ("felt", felt)):
        picture(name, art, shade)
    picture("shadow", art, shadow, alpha=True)


if __name__ == "__main__":
    main(sys.argv[1])
