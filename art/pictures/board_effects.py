"""The marks that show a move, gold for the player and red for the crows, and the bonus effects."""
import random
from functools import partial

from . import icons
from .birds import chick
from .board_objects import CELL, around
from .icons import disc, glow, inked, polar, shape, spikes, stroke
from .kit import BERRY, GOLD, INK, PIXELS_PER_UNIT, Picture, clip, linear, place, radial
from .motion import arch, cloud, cycle, once, ring, scatter, span, twinkles, wave
from .tiles import square

OVERLAY = (48, 48)
PLAYER, COMPUTER = (*GOLD, "#ff7f14"), (*BERRY, "#a81545")
LINE_PIXELS = 64
LINE_WIDTH = 16  # the board draws this many units of a line's texture, from its top


def mover_mark(colours, t):
    """Drawn over a bird: a halo round it, an arrow above it, the front of a ring at its feet."""
    halo = radial((0.79, colours[1], 0), (0.89, colours[0], 0.95), (1, colours[1], 0),
                  cx=0.5, cy=0.5, r=0.5)
    arrow = (shape("M-3-5H3V-1.5H7L0 5.5L-7-1.5H-3z", linear(colours[1], colours[3]))
             + stroke("M-1.6-3.7V-.5", width=0.9))
    return (disc(0, 1, 19.8, halo, 0.8 + 0.2 * wave(t))
            + inked("M-15.5 10.5C-21 21 21 21 15.5 10.5", colours[1], 1.7 + 0.4 * wave(t))
            + place(arrow, y=-15.5 - 1.4 * wave(t), scale=(1.15 - 0.06 * wave(t), 1.08)))


def selection(t):
    rays = f'<path d="{spikes(12, 22, 16.5)}" fill="{GOLD[0]}" stroke="#fff" stroke-width=".8"/>'
    return square(19, 5, PLAYER[3]) + place(rays, turn=30 * t) + glow(21, PLAYER[3])


def target(colours, middle, t):
    """A frame that shows round a star, a bonus or an egg, and lets clover show through."""
    def frame(colour, width):
        return square(17, 4.5, "none", f'stroke="{colour}" stroke-width="{width}"')

    light = radial((0, "#fff", 0.85), (0.6, colours[0], 0.75), (1, colours[1], 0.5),
                   cx=0.5, cy=0.5, r=0.6)
    pointer = shape("M-3.2-2.2H3.2L0 2.6z", colours[3], 'stroke-width=".7"')
    return (square(17, 4.5, light) + frame(INK, 4.6) + frame(colours[2], 3)
            + frame(colours[0], 1) + ring(8 + 7 * t, "#fff", 2, 1 - t)
            + around(4, 15.5 + 1.6 * wave(t), pointer, 45)
            + place(middle, scale=1.12 + 0.1 * wave(t)))


def footprints(colour):
    foot = inked("M0 4.5V-4.5M0 1.5L-3.2-2.5M0 1.5L3.2-2.5", colour, 1.3)
    return place(foot, -4.6, 1.5, 0.85, -10) + place(foot, 4.6, -1.5, 0.85, 10)


def option_line(name, colours):
    size = LINE_PIXELS / PIXELS_PER_UNIT
    band = f"M{-size} 0H{size}"
    arrows = "".join(place(stroke("M-1.8-2.8L1.6 0L-1.8 2.8", width=1.8), x * size / 4)
                     for x in (-1, 1))
    drawing = stroke(band, colours[1], 15, 0.35) + inked(band, colours[3], 9) + arrows
    return Picture(f"board/{name}", size, size, place(drawing, y=(LINE_WIDTH - size) / 2),
                   pixels=(LINE_PIXELS, LINE_PIXELS))


def blast(t):
    fire = arch(t, 0, 0.7)
    flash = "".join(f'<path d="{spikes(9, r * fire, r * fire * 0.6)}" fill="{colour}"/>'
                    for r, colour in ((23, "#f2451f"), (18, "#ffb02f"), (12, "#fffbd0")))
    return (cloud(span(t, 0.35, 1), "#b9b0c8", "#6f6685", 16) + glow(23, "#ff9a2f", fire)
            + cloud(span(t, 0.1, 0.8), "#ffd84a", "#ff6a2b", 15, 8) + place(flash, turn=50 * t)
            + scatter(t, disc(0, 0, 1.3, "#ffe96b"), 9, 8, 22))


def flying_ball(t):
    return glow(19.5, "#aef0ff") + place(icons.ball(t / 2), scale=1.05)


def zap(t):
    """Lightning crawls over the bird that the ball has hit."""
    if t == 1:
        return ""
    chance, bolts = random.Random(round(t * 100)), ""
    for i in range(5):
        angle = i * 72 + t * 400
        points = (polar(r, angle + chance.uniform(-17, 17)) for r in (7, 11, 15, 18, 21.5))
        path = "M" + "L".join("%.1f %.1f" % point for point in points)
        bolts += stroke(path, "#2f7fff", 3.2, 0.85) + stroke(path, "#fffbb0", 1.4)
    flicker = 0.75 if round(t * 8) % 2 == 0 else 0.3
    shock = span(t, 0, 0.4)
    return glow(22, "#d6f8ff", flicker) + ring(8 + 14 * shock, "#fff", 2, 1 - shock) + bolts


def sleep_dust(t):
    return cloud(t, "#e6dcff", "#a08cf0") + scatter(t, place(icons.star(), scale=0.26), 5, 5, 20)


def stone_dust(t):
    chip = place(icons.stone(), scale=0.2)
    return cloud(t, "#f3e6cf", "#bfa583", 18, 5) + scatter(t, chip, 6, 14, 21)


def parachute(tapped):
    if tapped:
        coin = place(icons.star(), scale=0.5)
        return (place(glow(27, "#fff3a8") + around(5, 19, coin) + twinkles(0.5, 7, 28), y=4)
                + place(chick(eyes="happy", beak=1, wings=140, shadow=False), y=6, scale=0.85))
    canopy = "M-25-10C-25-40 25-40 25-10Q19-15 12.5-10Q6-15 0-10Q-6-15-12.5-10Q-19-15-25-10z"
    stripes = "".join(f'<path d="M0-33Q{12.5 * a}-28 {12.5 * a}-9H{12.5 * b}Q{13 * b}-30 0-33z" '
                      f'fill="{linear("#fff", "#ffe6b8")}"/>' for a, b in ((-1, 0), (1, 2.2)))
    inside = clip(f'<path d="{canopy}"/>')
    return (stroke("M-25-10L-12 13L-12.5-10M25-10L12 13L12.5-10", INK, 0.8)
            + shape(canopy, radial(*BERRY)) + f'<g clip-path="{inside}">{stripes}</g>'
            + shape(canopy, "none") + stroke("M-20-19Q-17-26-11-28.5", width=1.8, opacity=0.7)
            + place(chick(eyes="happy", beak=0.6, wings=135, shadow=False, feet=(1, 0)), y=19,
                    scale=0.8))


def pictures():
    for name, colours, prints in (("chick", PLAYER, "#ff8f1f"), ("crow", COMPUTER, "#4a3f78")):
        yield cycle(f"{name}_mark", (40, 48), 8, partial(mover_mark, colours))
        yield cycle(f"{name}_target", CELL, 8, partial(target, colours, footprints(prints)))
        yield option_line(f"{name}_line", colours)
    yield cycle("selection", OVERLAY, 5, selection)
    yield once("blast", OVERLAY, 11, blast)
    yield cycle("ball", CELL, 3, flying_ball)
    yield once("zap", OVERLAY, 9, zap)
    yield once("sleep_dust", OVERLAY, 8, sleep_dust)
    yield once("stone_dust", OVERLAY, 7, stone_dust)
    yield Picture("board/parachute", 56, 72, [parachute(False), parachute(True)])
