"""Small helpers for writing card content: a card, its results and its texts in one place.

Each card is written once with its texts in every language we have, and build_cards.py turns the
lot into content/data/cards/*.json, the per-character draw tables and the "Card" string tables.
"""

LANGS = ("en", "ru", "es", "pt", "id")

CARDS = []          # every card record, in the order written
TEXTS = {}          # card id -> {lang: (question, left, right)}
DRAWN = {}          # character -> list of card ids the random draw may pick
FILES = {}          # card id -> file name (without .json)


def r(s=0.0, i=0.0, m=0.0, c=0.0, **kw):
    """One result: the four changes (Safety, Influence, Money, Secrecy) and any other result field."""
    res = {"priority": 0, "chance": 100}
    for key, value in (("Security", s), ("Infuence", i), ("Money", m), ("Secrecy", c)):
        if value:
            res[key] = round(float(value), 3)
    status = kw.pop("status", None)
    if status is not None:
        res["changeUniqStatus"] = True
        res["setUniqForGame"] = status
    nxt = kw.pop("next", None)
    if nxt is not None:
        res["cID"], res["cStep"] = nxt
    cmds = kw.pop("cmd", None)
    if cmds:
        res["resultEvents"] = [{"action": a, "actionArgument": n} for a, n in cmds]
    rel = kw.pop("rel", None)
    if rel:
        res["charactersRelation"] = [{"character": a, "value": v} for a, v in rel]
    need = kw.pop("need", None)
    if need:
        res["requirements"] = need
    res.update(kw)
    return res


def card(cid, who, texts, left, right, drawn=True, file=None, sprite=None, **fields):
    """A card presented by `who` (its picture names the character).

    texts: {lang: (question, left answer, right answer)}; left/right: a result or a list of them.
    drawn: listed in the character's draw table. Other keyword arguments are card fields.
    """
    if isinstance(left, dict):
        left = [left]
    if isinstance(right, dict):
        right = [right]
    rec = {"CardThis": {"CardID": cid, "CardSprite": sprite or ("portraits/" + who),
                        "CardResultLeft": left, "CardResultRight": right}}
    rec["chance"] = fields.pop("chance", 100)
    for key, value in fields.items():
        rec[key] = value
    CARDS.append(rec)
    TEXTS[cid] = dict(texts)
    FILES[cid] = file or who
    if drawn:
        DRAWN.setdefault(who, []).append(cid)
    return cid


def add_texts(cid, lang, q, left, right):
    TEXTS.setdefault(cid, {})[lang] = (q, left, right)


def req(*pairs):
    """requiredCardID entries: (card, status) pairs; status -1 means "below 2"."""
    return [{"cardID": a, "cardStatus": b} for a, b in pairs]
