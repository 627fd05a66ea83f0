"""Texts of the random library and the story chain in this language, added to the cards by id."""
from cardlib import add_texts

TEXTS = {
}

for cid, (q, left, right) in TEXTS.items():
    add_texts(cid, "es", q, left, right)
