"""Timing and particles for the board's animations, which are functions of t, 0 to 1."""
import math
import random

from .icons import circle_path, disc, polar, sparkle
from .kit import Picture, place


def cycle(name, size, count, draw):
    """The sheet of a looping animation; t stops a frame short of 1, which equals 0."""
    return Picture(f"board/{name}", *size, [draw(i / count) for i in range(count)])


def once(name, size, count, draw):
    """The sheet of an animation that rests on its last frame."""
    return Picture(f"board/{name}", *size, [draw(i / (count - 1)) for i in range(count)])


def wave(t, turns=1):
    return math.sin(2 * math.pi * t * turns)


def span(t, start, end):
    """How far t has come from `start` to `end`, 0 to 1."""
    return min(1, max(0, (t - start) / (end - start)))


def arch(t, start=0, end=1):
    """Rises from 0 at `start` to 1 and is back to 0 at `end`."""
    return max(0, round(math.sin(math.pi * span(t, start, end)), 4))


def keys(t, *values):
    """Eases through evenly spaced values."""
    index = min(int(t * (len(values) - 1)), len(values) - 2)
    part = t * (len(values) - 1) - index
    return values[index] + (values[index + 1] - values[index]) * part * part * (3 - 2 * part)


def scatter(t, particle, count, near, far, seed=1):
    """Particles that fly outwards, tumble and shrink away; nothing at t = 0 and t = 1."""
    if not 0 < t < 1:
        return ""
    chance, out = random.Random(seed), ""
    for i in range(count):
        reach = near + (far - near) * (1 - (1 - t) ** 2) * chance.uniform(0.75, 1)
        angle = (i + chance.uniform(-0.25, 0.25)) * 360 / count + 20
        out += place(particle, *polar(reach, angle), min(1, 2.2 * (1 - t)),
                     angle + t * chance.uniform(-140, 140))
    return out


def twinkles(t, count=6, far=21):
    return scatter(t, sparkle(4, "#ffd84a") + sparkle(2.4), count, 9, far, seed=5)


def cloud(t, lit, shaded, reach=14, size=7):
    """A ring of puffs that swells and dissolves; nothing at t = 0 and t = 1."""
    if not 0 < t < 1:
        return ""
    radius = size * min(1, 0.6 + t * 2) * min(1, 1.7 * (1 - t))
    puffs = [(*polar(reach * (0.35 + 0.65 * t ** 0.6), i * 45 + 15), radius * (1 - i % 2 * 0.22))
             for i in range(8)]
    return ("".join(disc(x, y, r, shaded) for x, y, r in puffs)
            + "".join(disc(x - r * 0.14, y - r * 0.18, r * 0.78, lit) for x, y, r in puffs))


def ring(radius, colour, width, opacity=1, extra=""):
    return (f'<path d="{circle_path(round(radius, 2))}" fill="none" stroke="{colour}" '
            f'stroke-width="{width:.2f}" opacity="{opacity:.2f}" stroke-linecap="round" {extra}/>')
