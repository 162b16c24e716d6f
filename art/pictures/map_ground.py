"""The ground of a world map: its road, waters and plateaus, and the growth between them."""
import math
import random

from .icons import disc, stroke
from .kit import blur, linear, place
from .scenery import filled
from .widgets import inside, oval

WIDTH, HEIGHT = 1400, 320
HORIZON = 52


def spline(points, closed=False, steps=16):
    """Many points on the smooth curve through a few."""
    ends = ([points[-1]], list(points[:2])) if closed else ([points[0]], [points[-1]])
    padded = ends[0] + list(points) + ends[1]
    curve = []
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (step / steps for step in range(steps)):
            curve.append(tuple(
                q + t / 2 * (r - p + t * (2 * p - 5 * q + 4 * r - s + t * (3 * (q - r) + s - p)))
                for p, q, r, s in zip(a, b, c, d)))
    return curve if closed else curve + [points[-1]]


def path(curve, closed=False):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in curve) + ("Z" if closed else "")


def evenly(curve, count):
    """`count` points at equal distances along a curve, both ends included."""
    along = [0]
    for a, b in zip(curve, curve[1:]):
        along.append(along[-1] + math.dist(a, b))
    return [min(zip(along, curve), key=lambda at: abs(at[0] - along[-1] * i / (count - 1)))[1]
            for i in range(count)]


def blob(x, y, rx, ry, seed=0):
    """The outline of an uneven oval."""
    chance = random.Random(seed + x)
    corners = [(i * math.tau / 9, chance.uniform(0.86, 1.08)) for i in range(9)]
    return path(spline([(x + rx * k * math.cos(a), y + ry * k * math.sin(a)) for a, k in corners],
                       closed=True), closed=True)


def ridge(base, height, spacing, paint, seed):
    """A far range of round hills across the map."""
    chance = random.Random(seed)
    crest = [(x + chance.uniform(-0.2, 0.2) * spacing,
              base - height * (chance.uniform(0.6, 1) if i % 2 else chance.uniform(0, 0.3)))
             for i, x in enumerate(range(-spacing, WIDTH + 2 * spacing, spacing))]
    return filled(path(spline(crest)) + f"V{HEIGHT}H{-spacing}Z", paint)


def ground(colours, seed):
    """From the horizon down, mottled with light and shade."""
    chance = random.Random(seed)
    body = ridge(HORIZON + 6, 12, 90, linear(*colours[:2], (1, colours[1])), seed)
    for index in range(110):
        x, y, r = chance.uniform(0, WIDTH), chance.uniform(82, HEIGHT), chance.uniform(18, 56)
        body += filled(blob(x, y, r, r * 0.36), colours[2 * (index % 2)], opacity=0.2)
    return body


def plateau(x, y, rx, ry, top, cliff, rise=9):
    """Raised ground that a landmark stands on."""
    outline = blob(x, y, rx, ry)
    wall = place(filled(outline, cliff[1], cliff[2]), 0, rise)
    wall += "".join(place(filled(outline, cliff[1 if drop < rise / 2 else 0]), 0, drop)
                    for drop in range(rise - 1, 0, -1))
    cracks = "".join(stroke(f"M{x + dx} {y}v{ry + rise}", cliff[2], 0.8, 0.5)
                     for dx in range(-int(rx) + 7, int(rx), 11))
    return (place(filled(outline, "#1d1636", opacity=0.18), 4, rise + 4) + wall
            + inside(f'<path d="{outline}" transform="translate(0 {rise})"/>', cracks)
            + place(filled(outline, top[2]), 0, 1.8) + filled(outline, linear(*top[:2]), top[2]))


class Waters:
    """Rivers and lakes that run into one another."""

    def __init__(self, rivers, lakes):
        self.rivers = [spline(points) for points in rivers]
        self.lakes = lakes

    def _layer(self, paint, grow, drop=0):
        body = "".join(stroke(path(river), paint, 20 + 2 * grow) for river in self.rivers)
        body += "".join(filled(blob(x, y, rx + grow, ry + grow), paint)
                        for x, y, rx, ry in self.lakes)
        return place(body, 0, drop)

    def draw(self, colours, shore, bank, glow=None):
        chance = random.Random(len(self.lakes))
        body = f'<g filter="{blur(9)}" opacity=".7">{self._layer(glow, 12)}</g>' if glow else ""
        body += (self._layer(shore, 6) + self._layer(bank, 1.2, -2.5) + self._layer(colours[0], 0)
                 + self._layer(colours[1], -2.2) + self._layer(colours[2], -8))
        spots = [point for river in self.rivers for point in river[5::7]]
        spots += [(x + chance.uniform(-0.65, 0.6) * rx, y + chance.uniform(-0.6, 0.6) * ry)
                  for x, y, rx, ry in self.lakes for _ in range(int(rx / 6))]
        return body + "".join(stroke(f"M{x - 5:.1f} {y:.1f}q2.5 2 5 0q2.5 2 5 0", colours[0], 0.9)
                              for x, y in spots)

    def covers(self, x, y, margin):
        return (any(math.dist((x, y), at) < 14 + margin for river in self.rivers for at in river)
                or any(math.hypot((x - lx) / (rx + 6 + margin), (y - ly) / (ry + 6 + margin)) < 1
                       for lx, ly, rx, ry in self.lakes))


def road(curve, colours):
    """`colours` are its lit middle, its body and its edge."""
    line, chance = path(curve), random.Random(7)
    body = (place(stroke(line, "#1d1636", 25, 0.16), 0, 2) + stroke(line, colours[2], 22)
            + place(stroke(line, colours[1], 19) + stroke(line, colours[0], 11, 0.8), 0, 0.5))
    for x, y in curve[::2]:
        r = chance.uniform(0.9, 2.2)
        x, y = x + chance.uniform(-7, 7), y + chance.uniform(-7, 7)
        body += oval(x, y, r, r * 0.7, colours[2], 0.4)
    return body


def bridge(curve, x, colours):
    """Planks and rails where the road passes `x`."""
    deck = [at for at in curve if abs(at[0] - x) < 25]
    line = path(deck)
    planks = (f'<path d="{line}" fill="none" stroke="{colours[2]}" stroke-width="26"/>'
              f'<path d="{line}" fill="none" stroke="{colours[0]}" stroke-width="24" '
              'stroke-dasharray="4.6 .9"/>')
    rails = ""
    for side in (-13, 13):
        rails += place(stroke(line, colours[2], 3.6) + stroke(line, colours[1], 2), 0, side - 3)
        for px, py in evenly(deck, 4):
            rails += stroke(f"M{px} {py + side}v-5", colours[2], 4)
            rails += disc(px, py + side - 5, 1.4, colours[0])
    shadow = f'<path d="{line}" fill="none" stroke="#1d1636" stroke-width="26" opacity=".25"/>'
    return place(shadow, 0, 5) + planks + rails


def strew(count, radius, is_clear, seed, top=HORIZON + 8):
    """Up to `count` places that are clear, and no closer to each other than `radius`."""
    chance, places = random.Random(seed), []
    for _ in range(count * 30):
        at = chance.uniform(-10, WIDTH + 10), chance.uniform(top, HEIGHT + 22)
        if (len(places) < count and all(math.dist(at, other) > radius for other in places)
                and is_clear(*at)):
            places.append(at)
    return places
