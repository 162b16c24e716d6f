"""The portal menu: a ring of rune stones under a night sky, and the two whirls that turn in it."""
import math
import random

from .birds import chick, crow
from .icons import glow, polar, star
from .kit import GRASS, ICE, INK, OUTLINE, PLUM, SKY, WATER, Picture, blur, linear, place, radial
from .stage import price, scenery_edge, two_state_sheet
from .treasure import gem
from .widgets import AMBER, PURPLE, box, panel, sparkle

STONE = ("#e4dff5", "#aaa3cc", "#746c9e")
INNER, OUTER = 39, 51
RUNES = ("M-2-3V3L2 0Z", "M-2.5 2 0-3 2.5 2", "M-2-3 2-1-2 1 2 3", "M0-3V3M-2.5-2 0 0 2.5-2",
         "M0-3 2.4 0 0 3-2.4 0Z")


def _at(radius, degrees):
    return "%.2f %.2f" % polar(radius, degrees)


def _spiral_arm(reach, sweep, thickness, paint):
    steps = [i / 30 for i in range(31)]
    lead = [_at(reach * t, sweep * t) for t in steps]
    trail = [_at(reach * t, sweep * t + thickness * math.sin(math.pi * t)) for t in steps]
    return f'<path d="M{"L".join(lead + trail[::-1])}Z" fill="{paint}"/>'


def whirl():
    depth = radial("#fff", WATER[0], SKY[2], PLUM[2], "#2e1a6b", cx=0.5, cy=0.5, r=0.5)
    arms = "".join(place(_spiral_arm(INNER, -230, 30, colour), turn=60 * i, opacity=0.7)
                   for i, colour in enumerate(("#8ff6ff", "#ff8fe6") * 3))
    streaks = "".join(place(_spiral_arm(INNER, -230, 7, "#fff"), turn=60 * i) for i in range(6))
    return f'<circle r="{INNER}" fill="{depth}"/>{arms}{streaks}' + _rim_shade()


def _rim_shade():
    shade = radial((0.72, INK, 0), (1, INK, 0.75), cx=0.5, cy=0.5, r=0.5)
    return (f'<circle r="{INNER}" fill="{shade}"/>'
            f'<circle r="{INNER}" fill="none" {OUTLINE}/>')


def _stardust():
    dice = random.Random(5)
    return glow(16, "#fff", 0.9) + "".join(
        place(sparkle(0, -dice.uniform(14, 36), dice.uniform(1.6, 4.2),
                    dice.choice(("#fff", "#fff29a"))), turn=137.5 * i) for i in range(18))


def _ring_stone(index, count):
    half = 180 / count - 0.5
    outer = OUTER + (2 if index % 2 == 0 else 0)
    turn = 360 * index / count
    shape = (f"M{_at(INNER, turn - half)}L{_at(outer, turn - half)}"
             f"A{outer} {outer} 0 0 1 {_at(outer, turn + half)}L{_at(INNER, turn + half)}"
             f"A{INNER} {INNER} 0 0 0 {_at(INNER, turn - half)}Z")
    rune = f'<path d="{RUNES[index % len(RUNES)]}" fill="none" stroke-linecap="round" '
    glow = (f'{rune}stroke="{SKY[2]}" stroke-width="2.8" stroke-linejoin="round"/>'
            f'{rune}stroke="#c8fbff" stroke-width="1.1" stroke-linejoin="round"/>')
    return (f'<path d="{shape}" fill="{linear(*STONE, x2=0.6)}" {OUTLINE}/>'
            + place(place(glow, 0, -(INNER + outer) / 2), turn=turn))


def _crystals(colours):
    shard = (f'<path d="M-4 0-5-14 0-21 5-14 4 0Z" fill="{linear(*colours, x2=1)}" {OUTLINE}/>'
             '<path d="M0-19-3.6-13.6-2.8-1H0Z" fill="#fff" opacity=".55"/>')
    return place(shard, -5, 0, 0.7, -24) + place(shard, 6, 0, 0.6, 26) + shard


def _gate():
    step = f'rx="3" fill="{linear(*STONE)}" {OUTLINE}/>'
    return (f'<circle r="{OUTER + 4}" fill="{WATER[0]}" filter="{blur(7)}"/>'
            f'<circle r="{INNER + 2}" fill="{INK}"/>'
            + "".join(_ring_stone(i, 12) for i in range(12)) + place(gem(PLUM), 0, -46, 1.3)
            + place(_crystals(PLUM), -45, 50) + place(_crystals(ICE), 45, 50)
            + f'<rect x="-30" y="42" width="60" height="9" {step}'
            + f'<rect x="-40" y="49" width="80" height="9" {step}')


def _night():
    """The landscape round the gate, whose centre is (0, 0)."""
    dice = random.Random(2)
    sky = linear("#2c1f6e", PLUM[2], "#e07ac0", "#ffc58f")
    stars = "".join(sparkle(dice.uniform(-112, 112), dice.uniform(-70, 10), dice.uniform(0.9, 2.8))
                    for _ in range(54))
    peaks = ('<path d="M-130 50-102 2-84 24-70 10-40 50H40L72 6 88 26 104-2 130 50Z" '
             f'fill="{linear("#fff", (0.3, "#b79ae8"), "#6a4db0")}"/>')
    lawn = f'<path d="M-130 38Q-80 30 0 40T130 36V70H-130Z" fill="{linear(*GRASS[1::-1])}"/>'
    return (box(260, 130, 0, f'fill="{sky}"', y=-22) + stars + peaks + lawn
            + place(star(), -80, -28, 0.7, -15) + place(star(), 84, -22, 0.5, 20))


def _panel():
    traveller = chick(look=(0.9, -0.4), beak=0.5, wings=(10, 100), lean=4)
    guard = crow(look=(-0.9, 0), wings=(80, 0), lean=-4)
    scene = (_night() + _gate() + place(traveller, -80, 31, 1.3) + place(guard, 81, 31, 1.25)
             + scenery_edge(70))
    return panel(260, 290, PURPLE, place(scene, y=-36))


def pictures():
    yield Picture("meta/portal_panel", 260, 290, _panel())
    yield Picture("meta/portal_whirls", 82, 82, [whirl(), _stardust()])
    yield two_state_sheet("meta/buy_stars", 140, 44, AMBER, place(price(20), 36))
