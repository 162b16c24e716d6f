"""The dialogs around a level: its start, its goals and its results."""
import random

from . import icons
from .birds import chick, crow
from .kit import BERRY, GOLD, INK, PAPER, Picture, linear, place
from .scenery import close_up, cloud, filled, meadow
from .widgets import (AMBER, BLUE, GREEN, PURPLE, RED, box, coin, daisy, glyph, heart,
                      inside, oval, panel, pill_sheet, rays, ribbon, round_button, shape, sparkle,
                      stroke)

RESULT = (244, 256)
STAR_SCALE = 1.95  # of the star that the screen files enlarge and shrink from here


def card(w, h, y, r=10):
    """Paper for a text that lies over a scene."""
    return (box(w, h, r, f'fill="{INK}" opacity=".2"', y=y + 1.6)
            + box(w, h, r, f'fill="{linear(*PAPER)}" stroke="#8a4f27" stroke-width="1"', y=y))


def star_sockets(spread, y, rise, sizes):
    """The stars still to be earned, where the earned ones come to rest over them."""
    socket = place(stroke(icons.spikes(5, 12.4, 6.5), "#fff", 7.5, 0.7), y=1) + icons.empty_star()
    return "".join(place(socket, side * spread, y - (0 if side else rise),
                         STAR_SCALE * sizes[abs(side)], side * 14) for side in (-1, 0, 1))


def crowned_crow(**pose):
    return crow(hat=place(icons.crown(), 0, -6, 0.65, 8), **pose)


def start_panel():
    cast = (place(chick(look=(0.7, -0.3), wings=(10, 100), beak=0.6), -80, 21, 1.2)
            + place(crow(look=(-0.7, 0), wings=(40, 10)), 80, 21, 1.2))
    return panel(260, 250, BLUE, meadow(28) + star_sockets(46, -13, 8, (0.88, 0.72)) + cast
                 + card(100, 44, -69))


def goals_panel(count):
    """The birds step back as the goals take up their room."""
    size = (1.45, 1, 0, 0)[count - 1]
    cast = ""
    if size:
        cast = "".join(place(bird, x, 72 - 15 * size * share, size * share) for bird, x, share in (
            (chick(eyes="happy", wings=110, beak=0.6), -84, 0.7),
            (chick(eyes="angry", look=(0.8, 0), wings=(10, 70)), -44, 1),
            (crow(look=(-0.8, 0), beak=0.7, wings=30), 84, 0.7),
            (crow(look=(-0.8, 0), wings=(60, 10)), 44, 1)))
    rows = "".join(card(222, 22, -26 + 26 * row, 11) + daisy(-100, -26 + 26 * row, 0.8, "#ffc2d4")
                   for row in range(count))
    return panel(270, 200, PURPLE, meadow(40, clouds=False) + cast + rows + card(58, 26, -54, 8))


def herald():
    """A chick with a pennant, who rocks on the corner of the goals."""
    pennant = (icons.inked("M15 8L20-22", "#dfa463", 1.4)
               + shape("M19.5-21Q10-25 2-19Q10-17 18-12Z", linear(*BERRY)))
    return place(pennant + chick(beak=0.7, wings=(20, 70), shadow=False), -3, 3, 1.15)


def confetti(seed):
    chance = random.Random(seed)
    return "".join(
        place(box(4.4, 2.4, 0.6, f'fill="{chance.choice((RED, AMBER, GREEN, PURPLE))[1]}"'),
              chance.uniform(-104, 104), chance.uniform(-90, 30), chance.uniform(0.6, 1.1),
              chance.uniform(0, 180)) for _ in range(46))


def won_panel():
    cast = (place(chick(eyes="happy", wings=120, beak=0.8, hop=6, lean=-10), -58, 26, 1.15)
            + place(chick(eyes="wink", wings=(60, 130), beak=0.7, hop=4, lean=10), 58, 26, 1.15)
            + place(chick(eyes="happy", wings=135, beak=1, hop=1,
                          hat=place(icons.crown(), 2, -4, 0.5, 12)), 0, 19, 1.65))
    scene = (meadow(26, clouds=False) + place(rays(120, "#fff", 14, 0.5), y=10) + confetti(3)
             + star_sockets(54, -44, 8, (1, 0.8)) + cast + card(124, 28, 66, 14)
             + sparkle(-50, 66, 6, GOLD[2]) + sparkle(50, 66, 6, GOLD[2]))
    return place(panel(244, 242, None, place(scene, y=-7)), y=7)


def second_chance_panel():
    gusts = "".join(stroke(f"M-22 {y}q24 -7 46 {bend}", "#fff", 2, 0.85)
                    for y, bend in ((-34, -14), (-22, -8), (-10, -3)))
    fleeing = {"eyes": "wide", "beak": 1, "shadow": False}
    cast = (gusts + close_up(chick(eyes="angry", look=(0.7, -0.2), beak=1, wings=(40, 120), lean=7),
                             -52, -18, 1.9)
            + place(crow(wings=130, **fleeing), 42, -54, 1, 24)
            + place(crow(wings=(70, 120), **fleeing), 72, -20, 1.25, 32))
    return panel(*RESULT, PURPLE, meadow(2, ("#ff9f7a", "#fff0b8")) + cast + card(190, 56, 50))


def broken_heart():
    crack = "M0-6.5L-2-3L2 1L-1.5 5L0 11"

    def half(side):
        return inside(filled(f"{crack}V14H{side * 16}V-14H0Z", INK), heart()) + stroke(crack, INK)

    return "".join(place(half(side), side * 1.8, turn=side * 10) for side in (-1, 1))


def lost_panel():
    chance = random.Random(2)
    rain = "".join(stroke(f"M{chance.uniform(-104, 110):.0f} {chance.uniform(-70, 50):.0f}l-2 7",
                          "#e6f4ff", 1, 0.6) for _ in range(60))
    tear = shape("M0-3Q3 1 2 2.5Q0 4.4-2 2.5Q-3 1 0-3Z", "#8fe0ff")
    cast = (oval(0, 66, 50, 9, "#8fd0ee", 0.9, 'stroke="#d6f3ff"')
            + place(crowned_crow(eyes="happy", beak=1, wings=60, lean=8), 72, 22, 1.35)
            + place(crow(look=(0.8, 0.3), beak=0.5, wings=(10, 80)), -74, 24, 1.15)
            + close_up(chick(eyes="sad", look=(0, 0.5), squash=0.07, crest=28, wings=-8),
                       0, 30, 2.3)
            + place(tear, -18, 38, 1.3))
    storm = ("#a9a6cf", "#7773a8")
    scene = (meadow(28, ("#5f66a8", "#b9c6e6"), ("#9ccf7c", "#6fae62", "#4a8a58"), clouds=False)
             + cloud(-74, -52, 1, storm) + cloud(76, -60, 1, storm) + cloud(0, -68, 1.1, storm)
             + rain + cast + place(broken_heart(), 0, -36, 1.45))
    return panel(*RESULT, RED, scene)


def pictures():
    yield Picture("dialogs/start", 260, 250, start_panel())
    yield Picture("dialogs/star", 60, 60, place(icons.star(), scale=STAR_SCALE))
    bubble = oval(0, 0, 14.4, 14.4, linear("#fff", "#e9f7d0"), 0.9, 'stroke="#fff"')
    yield Picture("dialogs/bonuses", 32, 32,
                  [bubble + place(icon(), scale=0.86) for icon in icons.BONUSES.values()])
    for count in range(1, 5):
        yield Picture(f"dialogs/goals_{count}", 270, 200, goals_panel(count))
    yield Picture("dialogs/herald", 64, 64, herald())
    yield Picture("dialogs/go_on", 40, 40, round_button(40, GREEN, face=glyph("play", 0.95)))
    yield Picture("dialogs/won", *RESULT, won_panel())
    yield Picture("dialogs/won_ribbon", 216, 44, place(ribbon(180, GREEN), y=-1))
    yield Picture("dialogs/second_chance", *RESULT, second_chance_panel())
    yield Picture("dialogs/lost", *RESULT, lost_panel())
    yield pill_sheet("dialogs/next", 124, 44, GREEN, place(glyph("next", 0.9), 41), turn=-90)
    yield pill_sheet("dialogs/play_on", 160, 44, GREEN, place(coin(1.05), 56))
    yield pill_sheet("dialogs/restart", 140, 44, GREEN, place(glyph("restart", 1.05), -48))
    yield pill_sheet("dialogs/to_map", 104, 48, BLUE, place(glyph("back"), -17)
                     + place(glyph("map", 1.35), 13), turn=-90)
