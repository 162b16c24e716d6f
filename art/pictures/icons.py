"""Emblems shared by the board and the menus. Each is about 28 units across, around (0, 0).

`BONUSES` maps each bonus's name to its icon.
"""
import math

from .birds import chick
from .kit import (BERRY, CREAM, CROW, GOLD, GRASS, INK, OUTLINE, PLUM, SKY, clip, linear, place,
                  radial)

STONE = ("#e4e2ee", "#a5a2bd", "#6b6788")


def shape(path, fill, extra=""):
    """A filled path with the ink outline."""
    return f'<g {OUTLINE}><path d="{path}" fill="{fill}" {extra}/></g>'


def stroke(path, colour="#fff", width=1.4, opacity=1):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width:.2f}" '
            f'stroke-linecap="round" stroke-linejoin="round" opacity="{opacity:.2f}"/>')


def inked(path, colour, width):
    """A thick line with the ink outline."""
    return stroke(path, INK, width + 2.2) + stroke(path, colour, width)


def disc(x, y, radius, fill, opacity=1):
    return (f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{max(radius, 0):.2f}" fill="{fill}" '
            f'stroke="none" opacity="{opacity:.2f}"/>')


def circle_path(radius):
    half = f"a{radius} {radius} 0 1 0"
    return f"M{-radius} 0{half} {2 * radius} 0{half} {-2 * radius} 0z"


def glow(radius, colour, opacity=1):
    return disc(0, 0, radius, radial((0.3, colour, 1), (1, colour, 0), cx=0.5, cy=0.5, r=0.5),
                opacity)


def polar(radius, degrees):
    """The point at `degrees` clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def spikes(count, outer, inner):
    """The path of a star with `count` points."""
    points = (polar(inner if i % 2 else outer, i * 180 / count) for i in range(2 * count))
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "z"


def sparkle(size=4, colour="#fff"):
    return place(f'<path d="M0-1Q.14-.14 1 0Q.14.14 0 1Q-.14.14-1 0Q-.14-.14 0-1z" fill="{colour}" '
                 'stroke="none"/>', scale=max(size, 0.001))


def star(colours=GOLD, edge="#8a4410"):
    path = spikes(5, 12.4, 6.5)
    facets = "".join(place(f'<path d="M0 0V-12.4L3.82-5.26z" fill="{colours[2]}" opacity=".55"/>',
                           turn=72 * i) for i in range(5))
    paint = linear(*colours)
    return place(f'{stroke(path, edge, 4.6)}<path d="{path}" fill="{paint}" stroke="{paint}" '
                 f'stroke-width="2.2" stroke-linejoin="round"/>{facets}'
                 + stroke("M-3.4-5.4L-.7-10.4", width=1.3, opacity=0.9)
                 + stroke("M-9.5-3.7L-6.5-4.2", width=1.2, opacity=0.8), y=1)


# A star that is still to be earned, wherever stars are counted: grey, so that only gold reads
# as won.
UNEARNED = ("#d5d2de", "#a6a2b5", "#7d7890")


def empty_star():
    return star(UNEARNED, UNEARNED[2])


def crown():
    points = "".join(place(shape(circle_path(1.9), radial(*GOLD)), x, y)
                     for x, y in ((-12, -6.5), (0, -10), (12, -6.5)))
    return (shape("M-9.5 7L-12-6L-5.5-.5L0-9.5L5.5-.5L12-6L9.5 7z", linear(*GOLD)) + points
            + shape("M-10 5Q0 2.5 10 5V9Q0 6.5-10 9z", linear(GOLD[1], "#e07f14"))
            + shape("M0-3.2L2.4 0L0 3L-2.4 0z", radial(*BERRY), 'stroke-width=".7"')
            + disc(-6, 6.2, 1, SKY[0]) + disc(6, 6.2, 1, SKY[0])
            + stroke("M-9.6-1.5L-8.8 2.5", width=1))


EGG = "M0-13C6.5-13 10.5-2.5 10.5 3.5S6 13 0 13S-10.5 9.5-10.5 3.5S-6.5-13 0-13z"


def egg(dark=True):
    """A crow's egg, or a chick's."""
    colours, spot = (CROW, "#b6a9ea") if dark else (CREAM, "#f7c65c")
    spots = "".join(disc(*at, spot, 0.9) for at in
                    ((3, -6, 1.5), (-4, 1, 2.2), (5.5, 3, 2.6), (-1, 8.5, 1.6), (-9, 6, 1.8)))
    inside = clip(f'<path d="{EGG}"/>')
    return (shape(EGG, radial(*colours)) + f'<g clip-path="{inside}">{spots}</g>'
            + shape(EGG, "none") + stroke("M-6.2-4Q-5-8.5-2-10.2", width=1.6, opacity=0.8))


def lightning():
    return (shape("M-2-14H7.5L2.5-4H9.5L-5 14.5L-1.5 2H-8.5z", linear(*GOLD))
            + stroke("M-.8-12L-5.6 0", width=1.3, opacity=0.9))


def clover(colours=GRASS):
    leaf = (shape("M0 0C-9-5-7.5-13-3-12.5Q-1-12.3 0-10.3Q1-12.3 3-12.5C7.5-13 9-5 0 0z",
                  linear(*colours)) + stroke("M0-2V-7.5", "#f0ffd0", 0.8, 0.8)
            + stroke("M-4.6-9Q-4.4-10.6-3.2-10.8", width=0.9, opacity=0.7))
    return "".join(place(leaf, turn=45 + 90 * i) for i in range(4)) + disc(0, 0, 1.4, colours[0])


def bomb(phase=0):
    """`phase`, 0 to 1, turns the fuse's spark."""
    spark = (f'<path d="{spikes(6, 5, 2.2)}" fill="#ffd23c" stroke="#f2551f" stroke-width=".8" '
             f'stroke-linejoin="round"/>{disc(0, 0, 1.4, "#fff")}')
    return (inked("M4-6Q6-12 10-9.5", "#e8c58c", 1.3)
            + place(shape("M-3.5-2.5h7v5h-7z", linear(*STONE)), 3.5, -6, turn=30)
            + place(shape(circle_path(10), radial("#ff9a8a", "#e8323c", "#8e1638")), -1, 3)
            + stroke("M-8 1Q-7-3-3-4.2", width=1.9, opacity=0.85)
            + stroke("M6.4 5Q5.5 9.5 1 10.6", "#ff9a8a", 1.1, 0.7)
            + place(spark, 10, -9.5, 1 + 0.2 * math.sin(phase * 4 * math.pi), phase * 120))


def ball(phase=0):
    """A ball of lightning; `phase`, 0 to 1, turns its arcs."""
    arcs = place(f'<path d="{spikes(9, 14.5, 9.5)}" fill="#fff27a" stroke="#2f62dc" '
                 'stroke-width=".9" stroke-linejoin="round"/>', turn=phase * 80)
    return (arcs + shape(circle_path(10), radial("#e9fdff", "#48b9ff", "#3a45d6"))
            + place(lightning(), scale=0.62))


def letter_z(colour="#fff"):
    return inked("M-2.6-2.8H2.6L-2.6 2.8H2.6", colour, 1.6)


def sleep():
    return (shape("M-1-12.5A12.5 12.5 0 1 0 11.5 4.5A10 10 0 0 1-1-12.5z", radial(*GOLD))
            + stroke("M-9.5 1q1.8 2 3.6 .3", INK, 1.1) + disc(-6, 5.4, 1.6, "#ff8f7c", 0.7)
            + stroke("M-10.3-3Q-9.2-7-6.3-8.8", width=1.3, opacity=0.9)
            + place(letter_z("#d5ecff"), 7, -6, 1.1, 10))


def reverse():
    """A cream and a dark arrow that chase each other."""
    arrow = "M-12-2.5A12.3 12.3 0 0 1 6.6-10.3L9.2-13L12-2.2L1-3.8L3.4-6.6A7.4 7.4 0 0 0-7-2.5z"
    return (shape(arrow, linear(*CREAM)) + place(shape(arrow, linear(*CROW[1::-1])), turn=180)
            + stroke("M-9.2-5.4Q-7-9.5-2-10.2", width=1))


def mix():
    """Two arrows that cross."""
    def arrow(colours):
        return shape("M-13 4.5H-9C-4 4.5-4-9.5 4.5-9.5V-13L13.5-7L4.5-1V-4.5"
                     "C-.5-4.5-.5 9.5-9 9.5H-13z", linear(*colours[:2]))
    return place(arrow(PLUM[1::-1]), scale=(1, -1)) + arrow(("#ffe27a", "#ff9b2f"))


def stone(colours=STONE):
    return (shape("M-13 5L-10.5-6L-3-12L7-10.5L12.5-3L13.5 6L8 11.5H-8z", radial(*colours))
            + '<path d="M-9.6-5.6L-2.8-11L6.5-9.7L4-3L-4-1.5z" fill="#fff" opacity=".38"/>'
            + f'<path d="M4-3L12-2.8L12.8 5.8L7.8 10.8H-7.8L5 5z" fill="{colours[2]}" '
              'opacity=".55"/>'
            + stroke("M-4-1.5L-6 3L-4 5.5M4-3L5 5", colours[2], 0.8)
            + disc(-8.5, 4.5, 0.8, colours[2]) + disc(0, 3, 0.6, colours[2]))


def _signed(bird, colours, sign):
    badge = shape(circle_path(6.8), radial(*colours)) + stroke(sign, width=2.5)
    return place(bird, -2.5, -0.5, 0.7) + place(badge, 7, 6.5)


def plus():
    return _signed(chick(eyes="happy", shadow=False), ("#8dea66", "#3fb53a", "#1f8238"),
                   "M-3.5 0h7M0-3.5v7")


def minus():
    return _signed(chick(eyes="sad", shadow=False), BERRY, "M-3.5 0h7")


BONUSES = {"bomb": bomb, "ball": ball, "sleep": sleep, "reverse": reverse, "mix": mix,
           "stone": stone, "plus": plus, "minus": minus}
