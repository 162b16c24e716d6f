"""What lies on the board's cells: obstacles, fans, bonuses and the things that a level asks for.

Obstacles, fans and clover do not turn with the device and are drawn from straight above.
"""
from functools import partial

from . import icons
from .birds import FROZEN, chick, ground_shadow
from .icons import circle_path, disc, glow, inked, polar, shape, sparkle, stroke
from .kit import BERRY, GOLD, ICE, INK, OUTLINE, PLUM, Picture, linear, place, radial
from .motion import arch, cycle, keys, once, ring, span, twinkles, wave
from .tiles import flower, square

CELL = (40, 40)
BASALT = ("#85708c", "#54425f", "#2f2440")
BONUS_TINTS = {"bomb": "#ffb36b", "ball": "#b58cff", "sleep": "#5a62d8", "reverse": "#ff86ad",
               "mix": "#56dcc8", "stone": "#e9c48a", "plus": "#6fc6ff", "minus": "#ffd95e"}


def under_shadow():
    return place(glow(18.5, "#1a1233", 0.6), 1, 1)


def around(count, radius, drawing, start=0):
    angles = (start + i * 360 / count for i in range(count))
    return "".join(place(drawing, *polar(radius, angle), turn=angle) for angle in angles)


def lobes(count, radius, bulge):
    """The path of a scalloped circle."""
    points = ["%.2f %.2f" % polar(radius, i * 360 / count) for i in range(count + 1)]
    return f"M{points[0]}" + "".join(f"A{bulge} {bulge} 0 0 1 {p}" for p in points[1:]) + "z"


def boulder(t):
    """Drops in from above. The first frame is empty, as a stone may have to wait its turn.

    It comes to rest askew, with its chips scattered all round, so that it lies on the cell in any
    turn of the board."""
    if t == 0:
        return ""
    size = keys(t, 1.7, 1.45, 1.1, 1.3, 1.22)
    pebbles = "".join(place(icons.stone(), *polar(17, angle), scale, angle)
                      for angle, scale in ((40, 0.3), (165, 0.22), (285, 0.25)))
    return (place(under_shadow(), scale=min(1, 0.4 + t))
            + place(icons.stone(), 0, 0, size, 20 - 50 * (1 - span(t, 0, 0.5)), 0.3 + 2 * t)
            + (pebbles if t > 0.5 else ""))


def pit(rim, inside):
    return rim + shape(circle_path(12), radial(*inside, cx=0.56, cy=0.6, r=0.58))


def burrow():
    leaf = shape("M0 2Q-2.5-1 0-3.5Q2.5-1 0 2z", "#6fbf3c", 'stroke-width=".6"')
    return pit(shape(lobes(10, 15.3, 7), radial("#d09a5e", "#8a5530"))
               + around(5, 14.2, disc(0, 0, 1, "#f0cc96"), 10) + around(3, 15.6, leaf, 45),
               ("#120c22", (0.62, "#21142b"), (0.7, "#452a2a"), "#744829"))


def bush():
    berry = (shape(circle_path(1.9), radial(*BERRY), 'stroke-width=".6"')
             + disc(-0.5, -0.6, 0.5, "#fff"))
    thin = 'stroke="#1f6b3a" stroke-width=".7"'
    return (under_shadow() + shape(lobes(9, 14.8, 6), radial("#57b84a", "#1f7a40"))
            + place(shape(lobes(7, 9.5, 5), radial("#86d95a", "#35994a"), thin), -1, -1)
            + place(shape(lobes(5, 4.4, 3), radial("#b7f078", "#5cb84e"), thin), -2, -2)
            + around(5, 11, berry, 25) + place(flower(), 2, 3))


def ice_hole():
    floe = shape("M-3-2L1-3L3.5 0L1 2.5L-2.5 2z", linear(*ICE[:2]), 'stroke-width=".6"')
    edge = "M-13-4L-9-7L-8-12L-1-11L4-14L8-9L13-7L12 0L14 6L8 9L5 14L-2 11L-9 12L-10 6L-14 3z"
    water = radial("#2f9be0", (0.6, "#1a56a8"), "#10285f", cx=0.56, cy=0.6, r=0.58)
    return (place(shape(edge, radial("#fff", "#eaf8ff", "#a5d2f2")), scale=1.27, turn=12)
            + stroke("M4-14L6-16M14 6L15 8M-9 12L-12 12M-13-4L-15-6", ICE[2], 0.9)
            + place(shape(edge, water), scale=0.94)
            + ring(7.5, "#9be0ff", 0.7, 0.6, 'stroke-dasharray="9 5"') + place(floe, 4, 3)
            + place(floe, -4, -3, 0.6, 80))


def ice_rocks():
    def rock(x, y, size, turn):
        return place(icons.stone(("#d9fbff", "#5fc0ee", "#3474cf")), x, y, size, turn)

    drift = shape(lobes(8, 15.5, 9), radial("#fff", "#f0f9ff", "#b5d8f5"))
    return (under_shadow() + drift + rock(9, -6, 0.58, 20) + rock(-2.5, -0.5, 0.95, -8)
            + rock(8, 9, 0.48, 10) + place(sparkle(4), -7, -9))


def lava(t):
    bubbles = "".join(place(ring(0.6 + 2.6 * age, "#fff6b0", 1, 1 - age ** 2), x, y)
                      for x, y, age in ((-4, -3, t), (5, 1, (t + 0.4) % 1), (-1, 6, (t + 0.7) % 1)))
    rock = place(icons.stone(BASALT), scale=0.36)
    return (glow(19.5, "#ff7a3c") + pit(shape(circle_path(15.5), "#3d2c48"),
                                        ("#ffe96b", (0.55 + 0.1 * wave(t), "#ff9a2f"), "#d6302a"))
            + bubbles + around(10, 14.2, rock))


def crystals():
    shard = (shape("M-3 0L-4.6-12L0-18L4.6-12L3 0L0 2z", linear("#f3c8ff", *PLUM[1:]))
             + '<path d="M0 1L-2.5-.3L-4-11.8L0-17z" fill="#fff" opacity=".4"/>')
    cluster = "".join(place(shard, *pose) for pose in (
        (0, 2, 1.1, 8), (-2, 2, 0.95, -48), (2, 3, 0.9, 62), (-2, 4, 0.7, -115), (2, 4, 0.72, 140),
        (0, 7, 0.7, -12)))
    return (under_shadow() + place(icons.stone(BASALT), 0, 2.5, 1.1, 30) + cluster
            + place(sparkle(4), 6, -12))


def fan(t):
    """Blows to the right; the board file turns it for the other directions."""
    blade = shape("M0 0C-5-3-4.5-9.5 0-9.5C4.5-9.5 3-4 0 0z", linear("#fff", "#a9dcff"),
                  'stroke-width=".6"')
    rotor = (shape(circle_path(13), radial(*BERRY)) + shape(circle_path(10.3), "#35406e")
             + around(4, 0, blade, 90 * t)
             + shape(circle_path(2.5), radial(*GOLD), 'stroke-width=".7"'))
    return (place(under_shadow(), -2, scale=0.9)
            + shape("M-2-8H6V-14.5L18.5 0L6 14.5V8H-2z", linear(*GOLD))
            + stroke("M10-6L15 0L10 6", width=1.5) + place(rotor, -5.2))


def bonus(name, t):
    """Its icon, bobbing on a coloured token."""
    tint = BONUS_TINTS[name]
    icon = icons.BONUSES[name](t) if name in ("bomb", "ball") else icons.BONUSES[name]()
    token = (disc(0.4, 1, 15.6, "#1a1233", 0.3) + shape(circle_path(14.8), "#fff")
             + disc(0, 0, 12.9, radial("#fff", (0.6, tint), tint, cx=0.4, cy=0.3)))
    return token + place(icon, 0, -0.7 * wave(t), 0.88 + 0.03 * wave(t), 5 * wave(t + 0.25))


def star(t):
    return (glow(19, "#fff8c4", 0.75 + 0.2 * wave(t)) + ground_shadow(8, 14)
            + place(icons.star(), 0, -1 - wave(t), 1.02, 6 * wave(t + 0.25))
            + place(sparkle(4.5 * arch(t, 0, 0.5)), 10, -11)
            + place(sparkle(3.5 * arch(t, 0.5, 1)), -12, 7))


def clover_patch(t):
    """Fills the cell's corners, to show round a bird that stands on it. Blooms when reached."""
    grown = keys(span(t, 0.15, 1), 0, 1.25, 1)
    leaves = ("#b4ffa8", "#48d96b", "#1fa653")
    bed = (square(18, 6, radial("#1f9e5c", "#0d6645", cx=0.5, cy=0.5), OUTLINE)
           + square(16.4, 4.8, "none", 'stroke="#b4ffa8" stroke-width=".9"'))
    patch = (bed + place(icons.clover(leaves), scale=0.85)
             + around(4, 18, place(icons.clover(leaves), scale=0.46, turn=45), 45))
    blossom = around(5, 1.5, disc(0, 0, 1.4, INK)) + flower("#ffb3d1")
    blossom = place(blossom, scale=1.9 * grown + 0.01)
    blooms = (square(18, 6, "#ffe9f2", 'opacity=".45"') + around(4, 18, blossom, 45)
              + place(blossom, scale=1.25))
    return (place(patch, opacity=1 - span(t, 0.1, 0.7)) + place(blooms, opacity=span(t, 0, 0.4))
            + twinkles(t, far=17))


def king(t):
    """Drawn over a crow: its crown and its chain of office."""
    chain = stroke("M-10 7Q0 16 10 7", INK, 2.8) + stroke("M-10 7Q0 16 10 7", GOLD[1], 1.4)
    return (chain + place(shape(circle_path(2.3), radial(*BERRY), 'stroke-width=".8"'), y=12.3)
            + place(icons.crown(), 0, -15.5, 0.88, 3 * wave(t))
            + place(sparkle(4.5 * arch(t, 0.1, 0.7)), 8, -20))


def frozen_chick(cracked):
    block = square(17.6, 5, linear("#7fe3ff", "#2f8fe0", x2=0.6), OUTLINE)
    glaze = (square(15.8, 3.6, "#c9f0ff", 'fill-opacity=".2" stroke="#fff" stroke-opacity=".75" '
                                          'stroke-width=".9"')
             + stroke("M-13-4L-4-13", width=2.6, opacity=0.65) + stroke("M7 13L13 7", opacity=0.6))
    cap = shape("M-17.6-12Q-19-18.5-12-18.5H12Q19-18.5 17.6-12Q16-8 14-13Q11-11 8-14Q2-12-3-14.5"
                "Q-7-12-10-14Q-13-7-15-12z", "#fff", 'stroke-width=".8"')
    lines = ("M5-14L8-8L13-6L12 0L17 3M8-8L3-7M12 0L9 7L12 11"
             "M-17 2L-11 5L-9 11L-3 13L-2 17M-9 11L-13 15")
    cracks = stroke(lines, "#1c4f9c", 1.8) + stroke(lines, width=0.7) if cracked else ""
    bird = chick(FROZEN, eyes="wide" if cracked else "closed", shadow=False, wings=25 * cracked)
    return under_shadow() + block + place(bird, y=2.5, scale=0.8) + glaze + cap + cracks


def crow_egg(t):
    nest = inked("M-9 8Q0 14 9 8", "#c98f4e", 3) + stroke("M-11 6L-3 11M11 6L2 11.5M-5 9L6 10",
                                                          "#f0cc8a", 0.8)
    rocking = place(place(icons.egg(), y=-12), y=10, scale=0.8, turn=13 * wave(t, 2) * arch(t))
    return ground_shadow(10, 11) + rocking + nest


def pictures():
    yield once("boulder", (48, 48), 7, boulder)
    yield Picture("board/obstacles", *CELL, [burrow(), bush(), ice_hole(), ice_rocks(), crystals()])
    yield cycle("lava", CELL, 6, lava)
    yield cycle("fan", CELL, 4, fan)
    for name in icons.BONUSES:
        yield cycle(f"bonus_{name}", (36, 36), 8, partial(bonus, name))
    yield cycle("star", CELL, 10, star)
    yield once("clover", CELL, 8, clover_patch)
    yield cycle("king", (32, 56), 6, king)
    yield Picture("board/frozen_chick", *CELL, [frozen_chick(False), frozen_chick(True)])
    yield cycle("egg", (32, 32), 10, crow_egg)
