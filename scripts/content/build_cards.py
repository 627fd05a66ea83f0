#!/usr/bin/env python3
"""Writes the card content from the card sources beside this script.

    python3 scripts/content/build_cards.py [content folder]

Writes data/cards/*.json, data/characters_cards.json, data/character_sprites.json (only when
absent), data/deaths.json, data/chains.json, data/forced_cards.json, i18n/death_texts.json and the
card texts of strings/<locale>/Card.json. Keys of Card.json that are not card texts written here
are kept as they are; a language without a text for a card gets no entry for it.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cardlib  # noqa: E402
import special  # noqa: E402,F401
import chain  # noqa: E402
import library  # noqa: E402,F401
import translations  # noqa: E402,F401
import translations_library_es  # noqa: E402,F401
import translations_library_pt  # noqa: E402,F401
import translations_library_id  # noqa: E402,F401
from deaths import DEATHS  # noqa: E402

LANGUAGE_NAMES = {"en": "English", "ru": "Russian", "es": "Spanish", "pt": "Portuguese", "id": "Indonesian"}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent="\t")
        f.write("\n")


def check(root):
    """Faults a reader of the texts would meet; the loader checks the records themselves."""
    faults = []
    ids = [c["CardThis"]["CardID"] for c in cardlib.CARDS]
    seen = set()
    for cid in ids:
        if cid in seen:
            faults.append("card %d is written twice" % cid)
        seen.add(cid)
    for cid in sorted(set(cardlib.TEXTS) - seen):
        faults.append("texts for card %d, which is not written" % cid)
    for cid in ids:
        for lang in ("en", "ru"):
            if lang not in cardlib.TEXTS.get(cid, {}):
                faults.append("card %d has no %s text" % (cid, lang))
    for c in cardlib.CARDS:
        for side in ("CardResultLeft", "CardResultRight"):
            for res in c["CardThis"][side]:
                for key in ("Security", "Infuence", "Money", "Secrecy"):
                    if abs(res.get(key, 0)) > 0.4:
                        faults.append("card %d: %s change above 0.4" % (c["CardThis"]["CardID"], key))
                nxt = res.get("cID", 0)
                if nxt and nxt not in seen:
                    faults.append("card %d leads to card %d, which is not written" % (c["CardThis"]["CardID"], nxt))
    return faults


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "content")
    root = os.path.abspath(root)

    faults = check(root)
    if faults:
        print("\n".join(faults))
        return 1

    # Cards, one file per presenting character or story group.
    by_file = {}
    for c in cardlib.CARDS:
        by_file.setdefault(cardlib.FILES[c["CardThis"]["CardID"]], []).append(c)
    folder = os.path.join(root, "data", "cards")
    os.makedirs(folder, exist_ok=True)
    for name, cards in sorted(by_file.items()):
        cards.sort(key=lambda c: c["CardThis"]["CardID"])
        write(os.path.join(folder, (name or "King") + ".json"), {"cards": cards})

    # The draw tables: every character of the character table has a length, 0 when it has no cards.
    with open(os.path.join(root, "data", "characters.json"), encoding="utf-8") as f:
        names = [ch["name"] for ch in json.load(f)["characters"]]
    drawn = {who: ids for who, ids in cardlib.DRAWN.items() if who}
    unknown = sorted(set(drawn) - set(names))
    if unknown:
        print("characters with cards but not in data/characters.json: " + ", ".join(unknown))
        return 1
    lengths = {name: len(drawn.get(name, [])) for name in names}
    write(os.path.join(root, "data", "characters_cards.json"),
          {"CharactersCardsID": drawn, "CharacterLength": lengths})

    sprites = os.path.join(root, "data", "character_sprites.json")
    if not os.path.exists(sprites):
        rows = [{"characterName": name, "sprite": "portraits/" + name} for name in names]
        rows.append({"characterName": "", "sprite": special.KING})
        write(sprites, {"charNames": rows})

    write(os.path.join(root, "data", "deaths.json"), {"deaths": [
        {"DeathID": 0, "CardSprite": "deaths/None", "StartCardSound": "", "setStatus": 0}] + [
        {"DeathID": i, "CardSprite": DEATHS[i][0], "StartCardSound": "", "setStatus": 1}
        for i in sorted(DEATHS)]})
    write(os.path.join(root, "data", "chains.json"), {"chains": chain.CHAINS})
    write(os.path.join(root, "data", "forced_cards.json"), {"ForcedCardsID": chain.FORCED})

    texts = {}
    for lang, language in LANGUAGE_NAMES.items():
        texts[language] = {}
        for i in sorted(DEATHS):
            q, left, right = DEATHS[i][1][lang]
            texts[language][str(i)] = {"Question": q, "Left": left, "Right": right}
    write(os.path.join(root, "i18n", "death_texts.json"), texts)

    for lang in LANGUAGE_NAMES:
        path = os.path.join(root, "strings", lang, "Card.json")
        table = {}
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                table = json.load(f)
        written = set()
        for cid in sorted(cardlib.TEXTS):
            for suffix in ("_Question", "_Left", "_Right"):
                written.add(str(cid) + suffix)
        table = {k: v for k, v in table.items() if k not in written}
        for cid in sorted(cardlib.TEXTS):
            if lang in cardlib.TEXTS[cid]:
                q, left, right = cardlib.TEXTS[cid][lang]
                table[str(cid) + "_Question"] = q
                table[str(cid) + "_Left"] = left
                table[str(cid) + "_Right"] = right
        ordered = dict(sorted(table.items(), key=lambda kv: (int(kv[0].split("_")[0]) if kv[0].split("_")[0].isdigit()
                                                              else 10 ** 9, kv[0])))
        write(path, ordered)

    count = {who: len(ids) for who, ids in sorted(drawn.items())}
    print("%d cards written; drawn per character: %s" % (len(cardlib.CARDS), count))
    return 0


if __name__ == "__main__":
    sys.exit(main())
