"""The pictures of the room's minigames, which no content record names.

Writes ui/danger_shade under ART_DIR.
"""

import os

from style import Svg


def danger_shade():
    """Clear in the middle, a dark red rim: stretched over the screen, it closes in as danger grows."""
    s = Svg(256, outline=False)
    fill = s.radial([(0, "#3a0608", 0), (0.45, "#3a0608", 0), (0.8, "#5a0c0e", 0.6), (1, "#200304", 0.95)],
                    0.5, 0.5, 0.72)
    s.rect(0, 0, 256, 256, fill, stroke=False)
    return s


def main(art):
    danger_shade().save(os.path.join(art, "ui", "danger_shade.svg"))
