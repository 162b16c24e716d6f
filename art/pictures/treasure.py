"""Chests and heaps of gold, for the chest menu and the shop. Everything stands on y = 0."""
import random

from .icons import glow
from .kit import (BERRY, GOLD, GRASS, INK, OUTLINE, PLUM, SKY, WOOD, blur, clip, linear, place,
                  radial)
from .widgets import coin, sparkle

GOLD_EDGE = "#b8650f"
BRASS = linear(*GOLD, x2=0.5)


def _shadow(width):
    return (f'<ellipse rx="{width / 2}" ry="{width / 14 + 1}" fill="{INK}" opacity=".28" '
            f'filter="{blur(0.8)}"/>')


def lying_coin():
    edge = linear(GOLD[1], GOLD[2], "#d97c12", x2=1, y2=0)
    return (f'<path d="M-7 0v2.2a7 3.4 0 0 0 14 0V0Z" fill="{edge}" stroke="{GOLD_EDGE}" '
            f'stroke-width=".7"/><ellipse rx="7" ry="3.4" fill="{BRASS}" stroke="{GOLD_EDGE}" '
            f'stroke-width=".7"/><ellipse rx="4.4" ry="1.9" fill="none" stroke="{GOLD[2]}" '
            'stroke-width=".8"/><path d="M-5.6-.6q.8-1.5 3.6-2" fill="none" stroke="#fff" '
            'stroke-width=".8" stroke-linecap="round"/>')


def coins(spots):
    """Lying coins at (x, y, turn), the last one on top, with one ink line round them all."""
    silhouette = (f'<path d="M-7 0v2.2a7 3.4 0 0 0 14 0V0a7 3.4 0 0 0-14 0Z" fill="{INK}" '
                  f'stroke="{INK}" stroke-width="2"/>')
    return "".join(place(layer, x, y, turn=turn)
                   for layer in (silhouette, lying_coin()) for x, y, turn in spots)


def stack(count):
    dice = random.Random(count)
    return coins([(dice.uniform(-0.9, 0.9), -4 - 2.7 * i, 0) for i in range(count)])


def heap(width, height):
    dice = random.Random(width * height)
    spots = []
    rows = round(height / 3.6)
    for row in reversed(range(rows)):
        half = (width / 2 - 7) * (1 - (row / (rows - 0.9)) ** 1.3)
        count = round(half / 4.4) + 1
        line = [(half * (2 * i - count + 1) / max(count - 1, 1) + dice.uniform(-1, 1),
                 -4 - row * 3.6 + dice.uniform(-1, 1), dice.uniform(-22, 22))
                for i in range(count)]
        dice.shuffle(line)
        spots += line
    core = (f'<path d="M{5 - width / 2}-3Q0 {8 - 2 * height} {width / 2 - 5}-3Z" '
            f'fill="{GOLD_EDGE}"/>')
    return core + coins(spots)


def gem(colours):
    light, middle, dark = colours
    shape = "M-3.4-4h6.8L6-1 0 5.4-6-1Z"
    return (f'<path d="{shape}" fill="{middle}"/><path d="M-3.4-4h6.8L2.2-1H-6Z" fill="{light}"/>'
            f'<path d="M2.2-1H6L0 5.4Z" fill="{dark}"/><path d="M-3.4-4h2.6l-1.4 3H-6Z" '
            f'fill="#fff" opacity=".75"/><path d="{shape}" fill="none" {OUTLINE}/>')


def sack(colours=WOOD):
    """A bulging purse, 44 wide and 48 high, with coins showing at its mouth."""
    cloth = radial(*colours)
    return (_shadow(46)
            + f'<path d="M-9-32Q-17-37-16-42Q0-48 16-42Q17-37 9-32Z" fill="{colours[2]}" '
              f'{OUTLINE}/>'
            + place(heap(30, 11), 0, -37, 0.9)
            + f'<path d="M-9-31Q-16-35-17-42Q-12-37-7-39Q0-35 6-39Q12-37 17-42Q16-35 9-31Z" '
              f'fill="{cloth}" {OUTLINE}/>'
            + f'<path d="M-9-31C-20-25-25-13-21-5Q-18 1 0 1T21-5C25-13 20-25 9-31Z" '
              f'fill="{cloth}" {OUTLINE}/>'
            + f'<path d="M-5-29q-3 3-4 7M6-29q3 3 4 6" fill="none" stroke="{colours[2]}" '
              'stroke-width="1.1" stroke-linecap="round"/>'
            + '<path d="M-14-22q-4 5-4.5 10" fill="none" stroke="#fff" opacity=".6" '
              'stroke-width="2" stroke-linecap="round"/>'
            + f'<rect x="-11" y="-33" width="22" height="4" rx="2" fill="{BRASS}" {OUTLINE}/>'
            + place(coin(0.72), y=-13))


def _rivets(spots):
    return "".join(f'<circle cx="{x}" cy="{y}" r="1.1" fill="{GOLD_EDGE}"/>'
                   f'<circle cx="{x - 0.3}" cy="{y - 0.3}" r=".5" fill="#fff"/>' for x, y in spots)


def _planks(shape, colours, seams):
    lines = "".join(f'<path d="M-34 {y}h68" stroke="{INK}" opacity=".4" stroke-width=".9"/>'
                    f'<path d="M-34 {y + 1}h68" stroke="#fff" opacity=".22"/>' for y in seams)
    grain = "".join(f'<path d="M{x} {y + 4}q4-1.5 9 0" fill="none" stroke="{colours[2]}" '
                    'stroke-width=".7" stroke-linecap="round" opacity=".7"/>'
                    for x, y in zip((-18, 8, -16), seams))
    inside = clip(f'<path d="{shape}"/>')
    return (f'<path d="{shape}" fill="{linear(*colours, x2=0.3)}"/>'
            f'<g clip-path="{inside}">{lines}{grain}</g><path d="{shape}" fill="none" {OUTLINE}/>')


def _mirrored(body):
    return body + place(body, scale=(-1, 1))


def _coffer(colours):
    corner = (f'<path d="M-31-27h9l1 21h4v7h-10q-2.5 0-2.6-2.5Z" fill="{BRASS}" {OUTLINE}/>'
              + _rivets([(-26, -18), (-25.5, -10), (-24.5, -2.5)]))
    return (_shadow(72) + _planks("M-30-27h60L28 0H-28Z", colours, (-24, -16, -8))
            + f'<path d="M-22-22h44" stroke="{INK}" stroke-width="3" opacity=".25"/>'
            + _mirrored(corner)
            + f'<rect x="-33" y="-29" width="66" height="6" rx="2.5" fill="{BRASS}" {OUTLINE}/>')


def _lock():
    return (f'<path d="M-8-8Q0-12 8-8V1Q8 8 0 11Q-8 8-8 1Z" fill="{BRASS}" {OUTLINE}/>'
            f'<path d="M-1.2 0a2.8 2.8 0 1 1 2.4 0l1 5h-4.4Z" fill="{INK}"/>'
            '<path d="M-5.8 0v-6.4l3-1" fill="none" stroke="#fff" stroke-linecap="round"/>')


def closed_chest(colours):
    """66 wide and 56 high."""
    band = (f'<path d="M-32-32Q-33-53-19-55h6Q-23-50-22.5-32Z" fill="{BRASS}" {OUTLINE}/>'
            + _rivets([(-27, -38), (-24.5, -47)]))
    return (_coffer(colours)
            + _planks("M-31-31Q-32-54-16-54H16Q32-54 31-31Z", colours, (-48, -41))
            + '<path d="M-13-50.5H3m4 0h2" stroke="#fff" opacity=".75" stroke-width="2.2" '
              'stroke-linecap="round"/>' + _mirrored(band)
            + f'<rect x="-34" y="-34.5" width="68" height="6" rx="2.5" fill="{BRASS}" {OUTLINE}/>'
            + '<path d="M-31-32.6h18" stroke="#fff" stroke-linecap="round"/>'
            + place(_lock(), 0, -26) + place(gem(colours), 0, -42, 0.8))


def open_chest(colours):
    """The lid thrown back and gold piled over the brim: 68 wide and 66 high."""
    lid = (f'<path d="M-30-28L-34-56Q-34-65-24-65H24Q34-65 34-56L30-28Z" fill="{BRASS}" {OUTLINE}/>'
           f'<path d="M-25-28L-28-55Q-28-60-22-60H22Q28-60 28-55L25-28Z" '
           f'fill="{linear(colours[2], colours[1])}" {OUTLINE}/>')
    return (lid + place(glow(26, GOLD[0], 0.7), 0, -40) + place(heap(62, 24), 0, -25)
            + place(gem(GRASS), -14, -36, turn=-20) + place(gem(SKY), 13, -39, turn=15)
            + _coffer(colours) + place(_lock(), 0, -19, 0.85))


def _few_coins():
    return (_shadow(36) + place(stack(4), -6, -2, 1.25) + place(stack(2), 8, 1, 1.25)
            + sparkle(-12, -21, 4))


def _stacks():
    return (_shadow(54) + place(stack(9), 0, -4, 1.2) + place(stack(6), -15, -1, 1.2)
            + place(stack(4), 15, -1, 1.2) + place(stack(2), 1, 2, 1.2) + sparkle(7, -37, 5))


def _purse():
    return (place(sack(), -2, -1) + place(stack(4), 20, 2, 1.1) + place(stack(1), -20, 3, 1.1)
            + sparkle(10, -45, 5))


def _coffer_full():
    return (place(open_chest(WOOD), 0, -2, 0.82) + place(stack(4), -28, 2) + place(stack(2), 27, 3)
            + sparkle(-10, -42, 5) + sparkle(22, -33, 3.5))


def _hoard():
    return (_shadow(104) + place(heap(100, 34), 0, -2) + place(sack(BERRY), -34, -3, 0.8)
            + place(open_chest(PLUM), 5, -5, 0.9) + place(stack(7), 41, 2)
            + place(heap(44, 11), -14, 4)
            + place(gem(BERRY), 27, -1, 1.1, 12) + sparkle(-4, -50, 6) + sparkle(30, -41, 4)
            + sparkle(-44, -38, 4))


def gold_pile(rank):
    """From a few coins (0) to a hoard (4)."""
    return (_few_coins, _stacks, _purse, _coffer_full, _hoard)[rank]()
