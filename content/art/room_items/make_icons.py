#!/usr/bin/env python3
"""Draws the browser icon of every room item that has no hand-drawn one: the piece seen from the
front, its parts as flat shapes in their colours over the warm backdrop of the room icons.

Run from anywhere: python3 content/art/room_items/make_icons.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CATALOGUE = os.path.join(HERE, '..', '..', 'data', 'room_items.json')
STROKE = '#2a2521'
BACKDROPS = {'Furniture': ('#bb9f72', '#a9864f', '#635136'), 'Plants': ('#98ad7e', '#738a55', '#43523a'),
             'Walls': ('#a7a2b8', '#827c99', '#4c4760'), 'Decor': ('#b89a8a', '#966f5f', '#5a4038')}


def shade(hex_colour, factor):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return '#%02x%02x%02x' % tuple(max(0, min(255, int(c * factor))) for c in (r, g, b))


def icon(item):
    parts = item['parts']
    # The front view: x to the right, y up, nearer parts (lower z) drawn last.
    boxes = []
    for part in parts:
        (x, y, z), (sx, sy, sz) = part['at'], part['size']
        turn = part.get('turn', [0, 0, 0])
        disc = part['shape'] == 'cylinder' and abs(turn[0]) >= 60
        if part['shape'] == 'plane':
            sy = 0.02
        if disc:
            sy = sx
        boxes.append((z, x, y, sx, sy, part['shape'], disc, part['color']))
    left = min(b[1] - b[3] / 2 for b in boxes)
    right = max(b[1] + b[3] / 2 for b in boxes)
    bottom = min(b[2] - b[4] / 2 for b in boxes)
    top = max(b[2] + b[4] / 2 for b in boxes)
    span = max(right - left, top - bottom, 0.2)
    scale = 190.0 / span
    cx, cy = (left + right) / 2, (bottom + top) / 2
    a, b, c = BACKDROPS.get(item['mainCategory'], BACKDROPS['Furniture'])
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">',
           '<defs><radialGradient id="g1" cx="0.5" cy="0.45" r="0.75"><stop offset="0" stop-color="%s"/>'
           '<stop offset="0.55" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient></defs>' % (a, b, c),
           '<rect x="0" y="0" width="256" height="256" fill="url(#g1)"/>']
    for z, x, y, sx, sy, shape, disc, colour in sorted(boxes, key=lambda b: -b[0]):
        px = 128 + (x - cx) * scale
        py = 128 - (y - cy) * scale
        w, h = max(sx * scale, 2.0), max(sy * scale, 2.0)
        stroke = 'stroke="%s" stroke-width="4" stroke-linejoin="round"' % STROKE
        if disc:
            out.append('<circle %s cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (stroke, px, py, w / 2, colour))
        else:
            rx = min(w, h) * 0.3 if shape == 'cylinder' else 3
            out.append('<rect %s x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s"/>'
                       % (stroke, px - w / 2, py - h / 2, w, h, rx, colour))
            if h > 12 and w > 12:
                out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s" opacity="0.6"/>'
                           % (px - w / 2 + 3, py - h / 2 + 3, max(w * 0.18, 1.0), h - 6, shade(colour, 1.25)))
    out.append('</svg>')
    return '\n'.join(out) + '\n'


def main():
    with open(CATALOGUE, encoding='utf-8') as f:
        items = json.load(f)['items']
    for item in items:
        if not item['sprite'].startswith('room_items/'):
            continue
        name = item['sprite'].split('/', 1)[1] + '.svg'
        with open(os.path.join(HERE, name), 'w', encoding='utf-8') as f:
            f.write(icon(item))


if __name__ == '__main__':
    main()
