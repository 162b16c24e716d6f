"""The board's floor in its three worlds, the bank under it, and the water that it floats on.

Tiles do not turn with the device, so their decoration has no up or down.
"""
import math
import random

from .icons import disc, glow, polar, sparkle, stroke
from .kit import PIXELS_PER_UNIT, Picture, blur, clip, linear, place, radial

WATER_PIXELS = (1024, 512)
WATER_SIZE = tuple(pixels / PIXELS_PER_UNIT for pixels in WATER_PIXELS)


def square(half, corner, fill, extra=""):
    return (f'<rect x="{-half}" y="{-half}" width="{2 * half}" height="{2 * half}" rx="{corner}" '
            f'fill="{fill}" {extra}/>')


def slab(colours, decoration):
    """A bevelled tile; `colours` are its lit rim, top, bottom and edge. The rim and the shading run
    the same way on every side, so that the tile looks the same in each turn of the board."""
    rim, top, bottom, edge = colours
    face = square(18.1, 4, radial(top, (0.7, top), bottom, cx=0.5, cy=0.5, r=0.72))
    return (square(19.7, 5, edge) + square(19.1, 4.6, rim) + face
            + f'<g clip-path="{clip(face)}">{decoration}</g>')


def strew(seed, count, draw):
    chance = random.Random(seed)
    return "".join(place(draw, chance.uniform(-17, 17), chance.uniform(-17, 17),
                         chance.uniform(0.6, 1.1), chance.uniform(0, 360)) for _ in range(count))


def flower(petal="#fff", heart="#ffc933"):
    return ("".join(disc(*polar(1.5, i * 72), 1.1, petal) for i in range(5))
            + disc(0, 0, 0.9, heart))


def meadow(colours, seed):
    blades = "M0 0q-1-1-1.6-2.4M0 0v-3M0 0q1-1 1.6-2.4"
    daisy = place(flower(), -13, -12.5, 0.75, opacity=0.85) if seed % 2 else ""
    return slab(colours, strew(seed, 7, glow(8, colours[0], 0.22))
                + strew(seed + 10, 7, stroke(blades, colours[3], 0.65, 0.42))
                + strew(seed + 20, 6, stroke(blades, colours[0], 0.65, 0.6)) + daisy)


def snow(colours, seed):
    arm = stroke("M0 0V-3.4M-1-2.9L0-1.9L1-2.9", width=0.5)
    flake = "".join(place(arm, turn=60 * i) for i in range(6))
    drifts = "".join(disc(x, y, r, colours[3], 0.25) + disc(x - 0.4, y - 0.6, r, "#f4fbff")
                     for x, y, r in ((-18, -18, 5.5), (-11.5, -20, 4), (-20, -11.5, 3.6),
                                     (19, 19, 4.5), (13.5, 20.5, 3.4)))
    return slab(colours, stroke("M-20 12L12-20", width=7, opacity=0.13)
                + stroke("M-16 18L18-16", width=2, opacity=0.16)
                + strew(seed, 9, disc(0, 0, 0.6, "#fff", 0.7))
                + place(flake, 11, -11, opacity=0.7)
                + place(drifts, turn=90 * (seed % 2), opacity=0.85))


def ember(colours, seed):
    cracks = "M-19-7L-14-9L-12-14L-8-16L-7-19M-14-9L-11-6M19 8L14 10L12 14L13 19M12 14L8 15"
    return slab(colours, strew(seed, 6, glow(8, colours[0], 0.25))
                + strew(seed + 10, 12, disc(0, 0, 0.9, colours[3], 0.3))
                + place(stroke(cracks, "#ff8a3c", 3.4, 0.3) + stroke(cracks, colours[3], 1.5, 0.8)
                        + stroke(cracks, "#ffd36b", 0.6), turn=90 * (seed % 2)))


def raft(colours, binding):
    """Planks between two riveted bands: this floor moves."""
    rim, _, _, edge = colours
    planks = "".join(stroke(f"M-19 {y}H19", edge, 0.9) + stroke(f"M-19 {y + 0.9}H19", rim, 0.6, 0.7)
                     for y in (-9.5, 0, 9.5))
    grain = stroke("M-8-14q5-1.5 12 0M-3-5q6 1.5 11 0M-9 5q5-1.5 10 0M-2 14.5q5 1 10 0",
                   edge, 0.5, 0.4)
    bands = "".join(stroke(f"M{x}-19V19", edge, 4) + stroke(f"M{x}-19V19", binding, 2.8)
                    + "".join(disc(x, y, 0.9, edge) + disc(x - 0.2, y - 0.2, 0.5, "#fff")
                              for y in (-14, -4.7, 4.7, 14)) for x in (-14.5, 14.5))
    return slab(colours, planks + grain + bands)


def bank():
    """The earth that each tile stands on, showing as an even rim round the board on every side.

    The board puts a tile's shadow 4 units right of it and 4 above; this draws it back under.
    """
    shade = square(22.8, 7, "#0c2c66", f'opacity=".3" filter="{blur(0.9)}"')
    foam = square(23.7, 7.8, "#e6fbff", 'opacity=".5"')
    rock = square(22.7, 6.8, "#7e5439", 'stroke="#43293a" stroke-width=".8"')
    sunlit = square(21.8, 6.2, "none", 'stroke="#9a6a48" stroke-width="1.1"')
    pebbles = "".join(f'<ellipse cx="{x}" cy="21.6" rx="{r}" ry=".6" fill="#c69a6c"/>'
                      for x, r in ((-11, 1.6), (-2, 1.1), (6, 1), (12, 1.6)))
    sides = "".join(place(pebbles, turn=90 * side) for side in range(4))
    return place(shade + foam + rock + sunlit + square(20.3, 4, "#4d3340") + sides, -4, 4)


def _nearer(polygon, site, other):
    """What is left of a polygon on `site`'s side of the line midway to `other`."""
    def depth(point):
        return math.dist(point, other) ** 2 - math.dist(point, site) ** 2

    kept = []
    for a, b in zip(polygon, polygon[1:] + polygon[:1]):
        if depth(a) > 0:
            kept.append(a)
        if (depth(a) > 0) != (depth(b) > 0):
            share = depth(a) / (depth(a) - depth(b))
            kept.append((a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share))
    return kept


def _repeats():
    return [(i * WATER_SIZE[0], j * WATER_SIZE[1]) for i in (-1, 0, 1) for j in (-1, 0, 1)]


def caustics(chance, columns, rows):
    """The path of a net of rounded cells that repeats with the water."""
    width, height = WATER_SIZE
    sites = [((i + j % 2 / 2 + chance.uniform(-0.4, 0.4)) * width / columns - width / 2,
              (j + chance.uniform(-0.4, 0.4)) * height / rows - height / 2)
             for i in range(columns) for j in range(rows)]
    around = [(x + dx, y + dy) for x, y in sites for dx, dy in _repeats()]
    path = ""
    for site in sites:
        cell = [(site[0] + dx, site[1] + dy) for dx, dy in (polar(110, 90 * i) for i in range(4))]
        for other in sorted(around, key=lambda point: math.dist(point, site))[1:16]:
            cell = _nearer(cell, site, other)
        points = []
        for a, b in zip(cell, cell[1:] + cell[:1]):
            for share in (0.25, 0.75, 1):
                x, y = (site[k] + (a[k] + (b[k] - a[k]) * share - site[k]) * 0.965 for k in (0, 1))
                points.append(f"{x + 3 * math.sin(y / height * 8 * math.pi):.2f} "
                              f"{y + 2.5 * math.sin(x / width * 14 * math.pi):.2f}")
        points.append(points[0])
        path += f"M{points[0]}" + "".join(f"L{points[i]}Q{points[i + 1]} {points[i + 2]}"
                                          for i in range(1, len(points) - 1, 3)) + "z"
    return path


def water(seed, light, middle, deep):
    chance = random.Random(seed)
    width, height = WATER_SIZE

    def drift(count, drawing):
        return "".join(place(drawing, chance.uniform(-width, width) / 2,
                             chance.uniform(-height, height) / 2, chance.uniform(0.6, 1.1),
                             chance.uniform(0, 360)) for _ in range(count))

    def repeated(drawing):
        return "".join(place(drawing, *offset) for offset in _repeats())

    fish = ('<path d="M9 0Q5-4.5-3-1.5L-9-4L-7 0L-9 4L-3 1.5Q5 4.5 9 0z'
            f'M4-2L0-6L1-2zM4 2L0 6L1 2z" fill="{deep}" opacity=".6"/>')
    bubble = disc(0, 0, 1.8, radial((0.5, "#fff", 0), (1, "#fff", 0.55), cx=0.5, cy=0.5, r=0.5))
    layers = (f'<path d="{caustics(chance, 8, 6)}" fill="{middle}"/>',
              f'<path d="{caustics(chance, 6, 4)}" fill="{deep}" opacity=".13"/>',
              drift(7, glow(62, middle, 0.75)), drift(5, glow(70, deep, 0.26)),
              drift(4, glow(55, light, 0.24)),
              drift(2, fish + place(fish, -17, 10, 0.7, 10) + place(fish, -21, -7, 0.55, -8)),
              drift(12, bubble) + drift(12, place(sparkle(2.6), opacity=0.6)))
    return square(width, 0, light) + "".join(map(repeated, layers))


def floors():
    """For each world: its light tile, its dark tile, and the tile of its sliding lines."""
    return [
        meadow(("#e2fb9e", "#b4e563", "#9bd44e", "#5c9e33"), 1),
        meadow(("#c9f081", "#9bd44e", "#82c140", "#4f8f2d"), 2),
        raft(("#ffdca0", "#e6b070", "#cf9354", "#7d4a26"), "#f5e2b0"),
        snow(("#ffffff", "#c8e6fb", "#aed5f5", "#6a9cd4"), 3),
        snow(("#eaf7ff", "#aed3f5", "#94bfee", "#5c8bc9"), 4),
        raft(("#e0fffb", "#8fe0dc", "#66c4cf", "#2f7f9c"), "#f4fbff"),
        ember(("#ffcfa0", "#dc9670", "#c97d61", "#7a3a3c"), 5),
        ember(("#f2b48e", "#c67c62", "#b16557", "#6b3038"), 6),
        raft(("#e9dcef", "#ad9cba", "#9180a3", "#4f3f66"), "#ffb23c")]


def pictures():
    yield Picture("board/tiles", 40, 40, floors(), columns=3)
    yield Picture("board/bank", 56, 72, bank())
    for name, seed, colours in (("lagoon", 1, ("#7adfea", "#41b9d9", "#2387c4")),
                                ("lake", 2, ("#74c8f5", "#429de3", "#2a6cc8"))):
        yield Picture(f"board/water_{name}", *WATER_SIZE, water(seed, *colours), opaque=True,
                      pixels=WATER_PIXELS)
