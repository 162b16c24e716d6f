"""Pieces of landscape for the title and for the little scenes inside dialogs."""
import random

from .kit import GRASS, INK, OUTLINE, linear, place, radial
from .widgets import box, daisy, inside, oval, stroke

LEAF_EDGE = "#2f6b33"
FOLIAGE = ("#a9e35a", "#62b83c", "#35893c")


def filled(path, fill, edge=None, opacity=1):
    line = f' stroke="{edge}" stroke-width="1" stroke-linejoin="round"' if edge else ""
    return f'<path d="{path}" fill="{fill}" opacity="{opacity}"{line}/>'


def close_up(bird, x, y, scale):
    """Enlarges a bird without letting its outline grow as heavy."""
    finer = OUTLINE.replace('"1.2"', f'"{1.2 / scale ** 0.45:.2f}"')
    return place(bird.replace(OUTLINE, finer), x, y, scale)


def cloud(x, y, scale=1, colours=("#fff", "#cfe8ff"), opacity=1):
    puffs = ("M-34 10C-46 10-46-4-34-4C-34-14-22-17-16-11C-13-27 12-28 15-12C22-17 32-12 31-3"
             "C44-5 46 10 34 10Z")
    lining = oval(-4, -8, 34, 13, colours[0]) + oval(-2, -14, 16, 14, colours[0])
    body = filled(puffs, colours[1]) + inside(filled(puffs, INK), lining)
    return place(body, x, y, scale, opacity=opacity)


def bush(x, y, scale=1, colours=FOLIAGE, edge=LEAF_EDGE):
    """A heap of leafy balls, 50 wide, standing on (x, y)."""
    balls = ((0, -19, 13), (-14, -11, 11), (14, -11, 11.5), (-5, -6, 10), (8, -5, 9))
    body = "".join(oval(bx, by, r + 0.9, r + 0.9, edge) for bx, by, r in balls)
    for bx, by, r in balls:
        body += oval(bx, by, r, r, radial(*colours))
        body += stroke(f"M{bx - 6} {by - 4}q1.5 2 3 0m2-3q1.5 2 3 0", colours[0], 0.9)
    return place(body, x, y, scale)


def tree(x, y, scale=1, colours=FOLIAGE):
    trunk = filled("M-5 0Q-2-8-3-20H3Q2-8 5 0Z", "#9a5f33", "#5d381f")
    return place(oval(0, 0, 15, 3, LEAF_EDGE, 0.3) + trunk + bush(0, -18, 1, colours), x, y, scale)


def tuft(x, y, scale=1, colour=GRASS[2]):
    return place(filled("M-4 0Q-4-3-6-6Q-2-5-1.5-2Q-1.5-6 0-9Q2-6 1.5-2Q3-5 6-6Q4-3 4 0Z",
                        colour), x, y, scale)


def wildflowers(left, top, width, height, count, seed):
    """Tufts and blossoms strewn over a rectangle."""
    chance = random.Random(seed)
    body = ""
    for index in range(count):
        x, y = left + chance.random() * width, top + chance.random() * height
        if index % 3:
            body += tuft(x, y, chance.uniform(0.5, 0.9), chance.choice((GRASS[0], GRASS[2])))
        else:
            body += daisy(x, y, chance.uniform(0.28, 0.45),
                          chance.choice(("#fff", "#ffc2d4", "#ffe98a")))
    return body


def hill(crest, bottom, colours=GRASS, edge=LEAF_EDGE):
    """Ground under the curve `crest`, which runs from left to right; its top edge catches light."""
    start = crest[1:].split()[0]
    ground = f"{crest}V{bottom}H{start}Z"
    lit = place(stroke(crest, "#fff", 2, 0.3), y=1.8)
    return filled(ground, linear(*colours)) + lit + (stroke(crest, edge, 1) if edge else "")


def meadow(horizon, sky=("#6cc6f7", "#dcf6ff"), grass=GRASS, clouds=True):
    """A backdrop for a dialog: sky, far hills, and grass from `horizon` down."""
    far = hill("M-140 -6Q-90 -36 -30 -12T60 -18T140 -20", 30, ("#9fdcb0", "#7cc995"), None)
    near = hill("M-140 6Q0 -10 140 6", 130, grass)
    land = (far + bush(-104, 6, 0.75) + bush(106, 6, 0.65) + near
            + wildflowers(-115, 10, 230, 80, 30, 5))
    puffs = cloud(-78, horizon - 62, 0.55) + cloud(82, horizon - 72, 0.45) if clouds else ""
    return (box(280, horizon + 130, 0, f'fill="{linear(*sky)}"', y=(horizon - 130) / 2)
            + puffs + place(land, y=horizon))
