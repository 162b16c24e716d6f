"""The tutorial: its hand, its panel, and a little scene for each page."""
import math

from export_levels import PAGES

from . import board_objects, icons
from .birds import chick, crow
from .board_effects import PLAYER, footprints, selection, target
from .icons import inked, shape, stroke
from .kit import BERRY, EMBER, GOLD, INK, OUTLINE, WATER, Picture, blur, linear, place
from .numerals import numerals
from .tiles import floors
from .widgets import (AMBER, BLUE, GREEN, PURPLE, box, glyph, hand, inside, oval, panel,
                      pill_sheet, rays, round_button, sparkle)

# The page and its scenes are drawn as for a page of 180, then shrunk, to leave more of the board in
# sight.
SHRINK = 0.8
PANEL = 144
SCENE = (112, 48)  # whole pixels, so that no scene bleeds into the next
DRAWN_SCENE = (140, 54)
SCENE_COLUMNS = 4
CELL = 40
MEADOW, RAFT, SNOW = 0, 2, 3  # in `floors()`

CHICK, CROW = chick(), crow()
GLAD = chick(eyes="happy", beak=0.7, wings=100)
STARTLED = crow(eyes="wide", beak=0.7, wings=50)
ASLEEP = crow(eyes="closed", squash=0.08) + place(icons.letter_z(), 13, -17, 1.3)
CHOSEN = selection(0) + chick(look=(0.7, 0))
TARGET = target(PLAYER, footprints("#ff8f1f"), 0.25)
CROSS = inked("M-5-5L5 5M5-5L-5 5", BERRY[1], 4)
STAR = board_objects.star(0)


def tapping_hand(phase):
    """The fingertip comes down 48 below the frame's middle, and a ring spreads from it."""
    lift = 9 * abs(math.sin(phase * math.pi))
    ring = oval(0, 49, 7 + 16 * phase, 4 + 10 * phase, "none", round(1 - phase, 2),
                'stroke="#fff" stroke-width="2.2"')
    return ring + place(hand(0.92), lift * 0.2, 48 - lift, 1, 196)


def patch(*rows, floor=MEADOW):
    """A piece of board around (0, 0). A cell is what stands on it, or None for water."""
    tiles = pieces = ""
    for j, row in enumerate(rows):
        for i, cell in enumerate(row):
            if cell is None:
                continue
            x, y = (i - (len(row) - 1) / 2) * CELL, (j - (len(rows) - 1) / 2) * CELL
            tiles += place(floors()[floor if floor == RAFT else floor + (i + j) % 2], x, y)
            pieces += place(cell, x, y)
    return tiles + pieces


def arrow(x1, y1, x2, y2, rise=0, colour=GOLD[1]):
    """Its middle is bent `rise` upwards."""
    cx, cy = (x1 + x2) / 2, (y1 + y2) / 2 - 2 * rise
    path = f"M{x1} {y1}Q{cx} {cy} {x2} {y2}"
    head = shape("M-3-6.5L8 0L-3 6.5z", colour)
    turn = math.degrees(math.atan2(y2 - cy, x2 - cx))
    return inked(path, colour, 4) + place(head, x2, y2, turn=turn) + stroke(path, colour, 4)


def hop(*cells):
    """A row whose first bird hops to its last cell."""
    reach = (len(cells) - 1) * CELL / 2
    return place(patch(cells) + arrow(6 - reach, -23, reach - 8, -20, 9), y=7, scale=0.76)


def becomes(cause, *cells):
    """What is on the left brings about the cells on the right."""
    width = (len(cells) + 1) * CELL + 30
    left = CELL / 2 - width / 2
    body = (place(rays(44) + cause, left) + arrow(left + 26, 0, left + 39, 0)
            + place(patch(cells), (CELL + 30) / 2))
    return place(body, scale=min(0.95, 128 / width))


def token(name):
    return place(board_objects.bonus(name, 0), scale=1.3)


def bar_button(colours, icon, *cells):
    return becomes(round_button(50, colours, face=icon) + place(hand(0.5), 8, 9, turn=-25), *cells)


def select():
    finger = place(hand(0.6), -52, 8, turn=-35)
    return place(patch([CHOSEN, CROW, CROW, ""]) + finger, y=-2, scale=0.78)


def runs():
    board = patch([CHOSEN, STARTLED, STARTLED, TARGET, CROW, CHICK])
    return place(board + arrow(-94, -24, 12, -22, 10) + place(CROSS, 60, -32), y=6, scale=0.54)


def holes():
    board = patch([crow(eyes="angry", look=(0.7, 0)), GLAD, board_objects.burrow(),
                   board_objects.bush()])
    return place(board + arrow(-54, -24, 4, -27, 5, "#9a8fd0") + place(CROSS, 23, -21),
                 y=7, scale=0.76)


def points():
    tens = "".join(place(numerals("+10", 14, GOLD[0]), x, -29) for x in (-20, 20, 60))
    return place(patch([CHICK, GLAD, GLAD, GLAD]) + tens, y=7, scale=0.76)


def statue():
    thaw = patch([None, CHICK, None], [CHICK, board_objects.frozen_chick(True), CHICK], floor=SNOW)
    return (place(thaw, -27, 0.5, 0.6) + place(arrow(0, 0, 13, 0), 15, 0, 0.7)
            + place(rays(44) + GLAD, 49, 1, 0.85))


def all_stars():
    return rays(75) + "".join(place(icons.star(), x, y, size, x / 3)
                              for x, y, size in ((-39, 4, 1.2), (39, 4, 1.2), (0, 1, 1.6)))


def bomb():
    hit = crow(eyes="dizzy", beak=0.6, wings=110, shadow=False)
    fire = "".join(box(w, h, 8, f'fill="{colour}" filter="{blur(1.2)}"')
                   for colour, width in ((EMBER[1], 30), (GOLD[0], 15))
                   for w, h in ((240, width), (width, 120)))
    return place(patch(*[[""] * 7] * 3) + fire + token("bomb")
                 + "".join(place(hit, x, turn=x / 5) for x in (-80, -40, 40, 80)), scale=0.66)


def swaps(name, before, after):
    return place(rays(44) + place(patch(before), -66) + token(name) + place(patch(after), 66)
                 + arrow(-50, -25, 46, -26, 7), y=6, scale=0.62)


def minus():
    leaving = [place(chick(eyes="sad", wings=130, shadow=False), y=-lift, turn=12, opacity=fade)
               for lift, fade in ((3, 1), (9, 0.95), (15, 0.85))]
    return becomes(token("minus"), *leaving)


def fan():
    wind = stroke("M-16-9H10q7 0 6-5M-12 0H18M-16 9H8q7 0 6 5", width=2.4)
    blown = chick(eyes="wide", wings=90, lean=14)
    return place(patch([board_objects.fan(0), wind, blown, ""]) + arrow(48, 0, 65, 0), scale=0.78)


def row():
    return place(patch([CHICK, CROW, "", CHICK], floor=RAFT) + arrow(-40, -29, 36, -29),
                 y=7, scale=0.76)


def column():
    banks = patch(["", "", None, "", ""], [CHICK, "", None, "", CROW])
    return place(banks + patch([CROW], [CHICK], floor=RAFT)
                 + arrow(-40, 24, -40, -20) + arrow(40, 24, 40, -20), scale=0.6)


def scenes():
    dust = sparkle(14, -14, 5) + sparkle(-15, -6, 3.5)
    rock = board_objects.boulder(1)
    struck = GLAD + place(icons.lightning(), 11, -17, 0.7)
    question = place(numerals("?", 17, GOLD[0]), 13, -13)
    return {
        "select": select(),
        "move": hop(CHOSEN, STARTLED, STARTLED, TARGET),
        "eggs": becomes(place(board_objects.crow_egg(0), scale=1.5),
                        crow(beak=0.8, wings=100) + dust),
        "stars": hop(CHOSEN, CROW, CROW, STAR),
        "runs": runs(),
        "holes": holes(),
        "points": points(),
        "clover": becomes(patch([board_objects.clover_patch(0)]),
                          board_objects.clover_patch(1) + place(GLAD, scale=0.85)),
        "king": hop(CHOSEN, CROW, CROW + board_objects.king(0), TARGET),
        "statue": statue(),
        "all_stars": all_stars(),
        "bomb": bomb(),
        "ball": becomes(token("ball"), *[struck] * 3),
        "sleep": becomes(token("sleep"), *[ASLEEP] * 3),
        "reverse": swaps("reverse", [CROW, CROW], [GLAD, GLAD]),
        "mix": swaps("mix", [CHICK, CROW], [CROW + question, CHICK + question]),
        "stone": becomes(token("stone"), rock, "", rock),
        "plus": becomes(token("plus"), *[GLAD + dust] * 3),
        "minus": minus(),
        "fan": fan(),
        "row": row(),
        "column": column(),
        "bar_sleep": bar_button(PURPLE, icons.sleep(), ASLEEP, ASLEEP),
        "bar_lightning": bar_button(BLUE, icons.lightning(), struck, struck),
        "bar_plus": bar_button(AMBER, icons.plus(), GLAD + dust, GLAD + dust),
    }


def framed(scene):
    """The scene in a window onto the pond."""
    size = (DRAWN_SCENE[0] - 4, DRAWN_SCENE[1] - 4, 9)
    ripples = "".join(stroke(f"M{x} {y}q3 2 6 0t6 0", width=0.9, opacity=0.4)
                      for x, y in ((-62, -19), (-20, 21), (44, -20), (50, 20), (-58, 20)))
    water = box(*size, f'fill="{linear(*WATER)}"') + ripples
    shade = box(*size, f'fill="none" stroke="{INK}" stroke-width="3" opacity=".18"', y=0.8)
    return place(box(*size, 'fill="#fff"', y=1.4) + inside(box(*size), water + scene + shade)
                 + box(*size, f'fill="none" {OUTLINE}'), scale=SHRINK)


def pictures():
    yield Picture("help/hand", 56, 128, [tapping_hand(i / 6) for i in range(6)])
    drawn_panel = PANEL / SHRINK
    yield Picture("help/page", PANEL, PANEL,
                  place(panel(drawn_panel, drawn_panel, BLUE, ribbon_width=132), scale=SHRINK))
    yield pill_sheet("help/ok", 52, 29, GREEN, place(glyph("tick"), scale=SHRINK))
    drawn = scenes()
    yield Picture("help/scenes", *SCENE, [framed(drawn[page]) for page in PAGES], SCENE_COLUMNS)
