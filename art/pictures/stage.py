"""The meadow on which the birds act out the shop's and the chests' messages, and its props."""
import random

from .kit import GRASS, INK, OUTLINE, Picture, linear, place, radial
from .numerals import numerals
from .widgets import RED, box, button, coin, daisy, oval, panel, stroke

DAY = ("#58b8f5", "#a9e6ff", "#f2fdff")
DUSK = ("#6d55c4", "#d98ad0", "#ffd7a3")


def _cloud(x, y, scale):
    puffs = "".join(oval(*puff, "#fff") for puff in
                    ((-11, 1, 8, 5), (-2, -4, 8, 8), (8, -1, 7, 6), (3, 2, 17, 4.5)))
    return place(puffs, x, y, scale, opacity=0.85)


def _bush(x, y, scale):
    paint = radial("#9fe06a", "#4fa843", "#2f7f3c")
    balls = ((-10, -6, 9, 8), (10, -5, 8, 7), (0, -10, 10, 11))
    berries = "".join(oval(*at, 1.3, 1.3, "#ff7d96") for at in ((-3, -14), (4, -8), (-11, -7)))
    return place("".join(oval(*ball, paint) for ball in balls) + berries, x, y, scale)


def scenery_edge(y):
    """The wooden lath that parts a scene from the paper below it."""
    return (box(300, 4, 0, f'fill="{INK}" opacity=".14"', y=y + 3)
            + box(300, 4, 0, f'fill="{linear("#f3c283", "#b9773d")}" {OUTLINE}', y=y))


def meadow(sky=DAY):
    """A backdrop 120 high that ends on y = 0; birds stand on y = -12."""
    dice = random.Random(7)
    tufts = "".join(
        place(stroke("M-2 0l-1-3M0 0v-4M2 0l1-3", GRASS[2], 0.8), x, dice.uniform(-18, -5))
        for x in range(-104, 110, 19))
    return (box(300, 100, 0, f'fill="{linear(*sky)}"', y=-74)
            + _cloud(-84, -76, 1.1) + _cloud(80, -68, 0.9) + _cloud(24, -86, 0.6)
            + f'<path d="M-150-30Q-100-62-44-36Q30-30 60-44Q110-60 150-34V0H-150Z" '
              f'fill="{linear("#a5e2a8", "#6cc48c")}"/>'
            + _bush(-96, -22, 1.1) + _bush(99, -23, 0.9)
            + f'<path d="M-150-22Q0-38 150-22V0H-150Z" fill="{linear(*GRASS[:2])}"/>' + tufts
            + daisy(-92, -11, 0.55) + daisy(96, -13, 0.5, "#ffc2d4") + daisy(85, -8, 0.4))


def stage(width, height, edge, actors="", colours=RED, sky=DAY):
    """A panel whose scene ends `edge` above its foot; `actors` are placed as on `meadow`."""
    scene = meadow(sky) + actors + scenery_edge(0)
    return panel(width, height, colours, place(scene, y=height / 2 - edge))


def standing(bird, x, scale, ground=0):
    return place(bird, x, ground - 15 * scale, scale)


def price(gold):
    return place(coin(0.9), -16, 0) + place(numerals(str(gold), 17), 10)


def two_state_sheet(name, w, h, colours, face=""):
    """A button at rest and pressed."""
    return Picture(name, w, h, [button(w, h, colours, state, face)
                                for state in ("normal", "pressed")])


def pictures():
    yield Picture("meta/stage", 260, 260, stage(260, 260, 112))
