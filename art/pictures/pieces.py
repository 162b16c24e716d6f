"""Everything that a chick or a crow does on the board.

A delayed look waits on its first frame, so that frame shows what is there before it starts.
"""
from dataclasses import dataclass
from functools import partial
from typing import Callable

from . import icons
from .birds import CHICK, DARK, GROUND, Plumage, chick, crow, ground_shadow
from .icons import disc, glow, shape, spikes, stroke
from .kit import INK, clip, place, radial
from .motion import arch, cloud, cycle, keys, once, scatter, span, twinkles, wave

NARROW, WIDE, TALL = (40, 48), (48, 48), (48, 56)
SOOT = Plumage(("#6b6266", "#3d3438", "#1f191d"), ("#4a4045", "#251e22"), ("#a08c7a", "#6b5646"),
               "#51474b", "#ff7a3c", "#1f191d")


@dataclass(frozen=True)
class Side:
    name: str
    bird: Callable
    coat: Plumage

    def __call__(self, **pose):
        """The bird as it stands in its cell, with room above for a hop."""
        return place(self.bird(**pose), y=1, scale=0.95)

    def feathers(self, t):
        feather = shape("M0-3.6Q3 0 0 3.6Q-3 0 0-3.6z", self.coat.feathers[0],
                        'stroke-width=".6"')
        return scatter(t, feather, 7, 10, 21, seed=3)


CHICKS, CROWS = Side("chick", chick, CHICK), Side("crow", crow, DARK)


def breathe(side, t, **pose):
    return side(squash=0.028 * wave(t), wings=3 * wave(t), crest=5 * wave(t), **pose)


def blink(side, t):
    return breathe(side, t, blink=arch(t, 0.3, 0.7) ** 2)


def look_around(side, t):
    gaze = keys(t, 0, -1, -1, 1, 1, 0)
    return side(look=(gaze, -0.2 * abs(gaze)), lean=2.5 * gaze, crest=-9 * gaze)


def flutter(t):
    lift = arch(t, 0.15, 0.85)
    return CHICKS(eyes="happy" if lift else "open", hop=2.6 * lift, beak=0.6 * lift,
                  wings=lift * (75 + 45 * wave(t, 3)), crest=12 * wave(t, 2),
                  squash=keys(t, 0, 0.09, -0.04, 0, 0, 0.08, 0))


def greet(t):
    up = keys(t, 0, 1, 1, 1, 0)
    return CHICKS(eyes="wink" if up > 0.6 else "open", lean=-6 * up, crest=10 * up,
                  wings=(0, up * (115 + 25 * wave(t, 3))), beak=0.4 * up)


def caw(t):
    shout = arch(t, 0.15, 0.5) + arch(t, 0.5, 0.85)
    return CROWS(eyes="angry" if arch(t, 0.1, 0.9) else "open", beak=shout, look=(0, -0.6 * shout),
                 wings=55 * shout, squash=-0.05 * shout, crest=-14 * shout)


def tap_foot(t):
    bored = keys(t, 0, 1, 1, 1, 0)
    return CROWS(blink=0.4 * bored, look=(0.7 * bored, -0.5 * bored), lean=-4 * bored,
                 feet=(0, 2.8 * bored * abs(wave(t, 1.5))), wings=(-12 * bored, 22 * bored))


def turn(old, new, t):
    """Startled, the bird spins round in a burst of feathers and lands as one of the other side."""
    if t == 0:
        return old(eyes="wide", beak=0.4, wings=25)
    lift = arch(t, 0.1, 0.8)
    pose = dict(hop=6 * lift, shadow=False, wings=110 * lift,
                squash=keys(t, 0, 0.14, -0.08, -0.06, -0.04, 0, 0.14, 0))
    if t < 0.45:
        bird = old(eyes="wide", beak=0.8, **pose)
    else:
        proud = "happy" if new is CHICKS else "angry"
        bird = new(eyes=proud if t < 0.95 else "open", beak=lift, **pose)
    width = 1 - 0.62 * arch(t, 0.15, 0.75) ** 3
    flash = glow(22, "#fff3a8" if new is CHICKS else "#a06bff", lift)
    return (ground_shadow(12.4 - 3 * lift) + flash + old.feathers(span(t, 0.25, 1))
            + place(bird, scale=(width, 1)) + twinkles(span(t, 0.35, 1), 5))


def doze(side, t):
    nightcap = (shape("M-9 3Q-7-8 3-7Q11-6 13.5 3L9.5 1L9 3z", radial("#9fc6ff", "#4a6fe0"))
                + icons.inked("M-9 3.5Q0 0 9 3.5", "#fff", 2.2)
                + place(shape(icons.circle_path(2.3), "#ffe27a"), 13.5, 4))
    snores = "".join(place(icons.letter_z(), -12 - 5 * rise, -6 - 12 * rise, 0.5 + 0.5 * rise, -12,
                           min(1, 2 * arch(rise))) for rise in (t, (t + 0.5) % 1))
    return side(eyes="closed", squash=0.08 + 0.04 * wave(t), lean=4, look=(0, 0.6), hat=nightcap,
                beak=0.2 + 0.2 * wave(t), wings=-6) + snores


def cheer(side, t):
    lift = arch(t, 0, 0.8)
    return side(eyes="happy", beak=0.5 + 0.5 * lift, hop=6.5 * lift, wings=25 + 115 * lift,
                squash=0.13 * arch(t, 0.75, 1.05) - 0.05 * lift, crest=14 * wave(t),
                feet=(1.5 * lift, 1.5 * lift))


def sulk(side, t):
    drop = shape("M0-2.6Q3 1.8 0 2Q-3 1.8 0-2.6z", "#8fe0ff", 'stroke-width=".5"')
    tears = "".join(place(drop, x * (1 + 0.35 * fall), 4 + 10 * fall ** 2, min(1, 2 * arch(fall)))
                    for x, fall in ((-7.5, t), (7.5, (t + 0.5) % 1)))
    return side(eyes="sad", squash=0.08 + 0.018 * wave(t, 2), look=(0.35 * wave(t), 0.8),
                wings=-14, crest=28) + tears


def crater():
    scorch = f'<path d="{spikes(11, 19, 14)}" fill="#2b1c22" opacity=".5"/>'
    rubble = "".join(place(icons.stone(("#a8917f", "#75604f", "#463730")),
                           *icons.polar(13.5, angle), 0.24, angle) for angle in (40, 150, 205, 300))
    return (scorch + shape(icons.circle_path(13.5), radial("#9a7356", "#57392e"))
            + disc(0, 0, 10.3, radial("#0f0a18", "#1f1424", "#46292b", cx=0.42, cy=0.38, r=0.65))
            + disc(3, 4, 0.9, "#ff8a3c") + disc(-3, 5.5, 0.6, "#ffc14d") + rubble)


def die(side, t):
    """Singed by the blast, the bird drops into the crater that blocks its cell from then on."""
    if t < 0.15:
        return side(eyes="wide", beak=0.5 + 3 * t, wings=40 + 500 * t)
    fall = span(t, 0.5, 0.88)
    bird = side(coat=SOOT, eyes="wide", beak=0.5, wings=70 + 50 * wave(t, 3), shadow=False)
    return (place(crater(), scale=0.4 + 0.6 * span(t, 0.15, 0.4))
            + (place(bird, scale=1 - fall, turn=160 * fall) if fall < 1 else "")
            + side.feathers(span(t, 0.15, 0.9))
            + cloud(span(t, 0.7, 1), "#cfc8d8", "#8d849e", 9, 5))


def fly_off(side, t):
    if t == 1:
        return ""
    rise = span(t, 0.15, 1)
    bird = side(eyes="happy" if side is CHICKS else "wide", beak=0.7, shadow=False,
                wings=80 - 60 * wave(t + 1 / 18, 4.5), squash=0.16 * arch(t, 0, 0.25) - 0.08 * rise)
    return (ground_shadow(12.4, opacity=1 - rise)
            + place(cloud(rise, "#fff", "#d9dcf0", 13, 5), y=12, scale=(1, 0.5))
            + side.feathers(rise)
            + place(bird, 4 * rise, -31 * rise, 1 - 0.5 * rise, 12 * rise, 1 - span(t, 0.7, 1.02)))


def hatch(side, t):
    """An egg pops up, rocks, cracks and bursts."""
    if t == 0:
        return ""
    egg, seam = icons.egg(side is CROWS), "M-12 0L-7-3L-3 1L1-3L5 1L8-2L12 0"
    if t < 0.55:
        crack = stroke(seam, "#ffd84a" if side is CROWS else INK, 1.2) if t > 0.35 else ""
        inside = clip(f'<path d="{icons.EGG}"/>')
        egg = place(f'{egg}<g clip-path="{inside}">{crack}</g>', y=-13)
        size, tilt = keys(span(t, 0, 0.25), 0.2, 1.2, 1.05), 16 * wave(t, 5) * span(t, 0.1, 0.3)
        return ground_shadow(10) + place(egg, 0, GROUND, size, tilt)
    burst = span(t, 0.5, 1)
    shell = shape("M-3-2L0-3L3.5-1L1 3L-1 1L-3 2z", side.coat.body[0], 'stroke-width=".7"')
    bird = side(eyes="happy" if t < 0.95 else "open", beak=arch(burst), wings=125 * arch(burst),
                hop=2.5 * arch(burst, 0, 0.7), squash=0.1 * arch(burst, 0.6, 1))
    return (glow(23, "#fff3a8", 1 - burst) + place(bird, scale=min(1, 0.65 + burst))
            + scatter(burst, shell, 7, 8, 21) + twinkles(burst))


def pictures():
    for side, other in ((CHICKS, CROWS), (CROWS, CHICKS)):
        for sheet, action, size, count in (
                (cycle, breathe, NARROW, 10), (cycle, blink, NARROW, 10),
                (cycle, look_around, NARROW, 12), (cycle, doze, WIDE, 8), (cycle, cheer, TALL, 9),
                (cycle, sulk, NARROW, 8), (once, die, WIDE, 12), (once, fly_off, (48, 80), 10),
                (once, hatch, WIDE, 16)):
            yield sheet(f"{side.name}_{action.__name__}", size, count, partial(action, side))
        yield once(f"to_{side.name}", TALL, 12, partial(turn, other, side))
    for side, action in ((CHICKS, flutter), (CHICKS, greet), (CROWS, caw), (CROWS, tap_foot)):
        yield cycle(f"{side.name}_{action.__name__}", WIDE, 12, action)
