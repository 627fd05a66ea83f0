#!/usr/bin/env python3
"""Regenerates every picture that the shipped content names, plus the four parameter icons.

The sprite names come from the content itself (the character table, deaths, items and events), so a
record that gains a picture gets it on the next run; a name with no drawing is listed and the run fails.

Usage: build_art.py [CONTENT_DIR]   (default: the content folder of this repository)
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import portraits  # noqa: E402
import scenes  # noqa: E402
import menus_art  # noqa: E402
import minigames_art  # noqa: E402
import endings_art  # noqa: E402
import economy_art  # noqa: E402
import backs_art  # noqa: E402


def named_sprites(content):
    """Every sprite path the content names, in first-seen order, with where it was named."""
    def load(name):
        with open(os.path.join(content, "data", name), encoding="utf-8") as f:
            return json.load(f)

    found = {}
    for row in load("character_sprites.json")["charNames"]:
        found.setdefault(row["sprite"], "character_sprites.json")
    for row in load("deaths.json")["deaths"]:
        found.setdefault(row["CardSprite"], "deaths.json")
    for row in load("items.json")["items"]:
        found.setdefault(row["sprite"], "items.json")
    for row in load("events.json")["events"]:
        found.setdefault(row["sprite"], "events.json")
    for key in scenes.PARAMETERS:
        found.setdefault("icons/" + key, "parameter icons")
    for key in scenes.DEVICES:
        found.setdefault("devices/" + key, "spy devices")
    return found


def picture(sprite):
    folder, _, key = sprite.rpartition("/")
    if folder == "portraits":
        return portraits.portrait(key)
    return scenes.drawing(folder, key)


def main(content):
    art = os.path.join(content, "art")
    missing = []
    written = 0
    for sprite, source in named_sprites(content).items():
        if not sprite or ".." in sprite.split("/") or os.path.isabs(sprite):
            missing.append("%s: unusable sprite path %r" % (source, sprite))
            continue
        svg = picture(sprite)
        if svg is None:
            missing.append("%s: no drawing for %s" % (source, sprite))
            continue
        svg.save(os.path.join(art, sprite + ".svg"))
        written += 1
    # The menus' and the book's pictures, which no content record names.
    menus_art.main(art)
    minigames_art.main(art)
    endings_art.main(art)
    # The economy's room items, pack covers and reveal icons.
    economy_art.main(art)
    # The card backs a director can win.
    backs_art.main(art)
    print("wrote %d pictures under %s, and the menu pictures" % (written, art))
    for line in missing:
        print("missing: " + line, file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "content")))
