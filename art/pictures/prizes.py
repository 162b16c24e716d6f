"""What the chests and the wheel give, and the chest menu's own pictures."""
from .birds import chick, crow
from .icons import circle_path, glow, lightning, plus, sleep, spikes
from .kit import BERRY, GOLD, INK, PLUM, SKY, Picture, linear, place, radial
from .numerals import numerals
from .stage import standing
from .treasure import closed_chest, stack
from .widgets import coin, heart, oval, rays, shape, sparkle, stroke


def _gold():
    return place(stack(5), 6, 12, 1.05) + place(coin(0.95), -4, 2)


EMBLEMS = {"life": lambda: heart(1.15), "sleep": sleep, "gold": _gold, "lightning": lightning,
           "reinforcements": plus}
GROUNDS = {"life": ("#fff", "#ffe0ea", "#ffa9c0"), "sleep": PLUM, "lightning": SKY,
           "gold": ("#b9f5d8", "#4fcf9c", "#1f9478"),
           "reinforcements": ("#e2ff9c", "#8fd84a", "#47a02f")}

# In the order of the game's prize kinds.
PRIZES = (("life", 3), ("life", 5), ("sleep", 5), ("sleep", 3), ("gold", 10), ("gold", 15),
          ("lightning", 5), ("lightning", 3), ("reinforcements", 3), ("reinforcements", 5))


def token(kind, amount):
    """A prize on a gold-rimmed disc, within 56 by 56."""
    disc = (oval(0, 2.4, 23.5, 23.5, INK, 0.25) + shape(circle_path(23.5), linear(*GOLD, x2=0.6))
            + shape(circle_path(19.6), radial(*GROUNDS[kind])) + glow(17, "#fff", 0.4)
            + stroke("M-20-8A21.5 21.5 0 0 1-8-20", "#fff", 1.4))
    return (place(disc + place(EMBLEMS[kind](), y=-1.5, scale=1.12), y=-3)
            + place(numerals(f"+{amount}", 17), y=18))


def _rosette():
    return (rays(46, "#fffbd0", 14, 1)
            + shape(spikes(16, 38, 31), radial("#fff", GOLD[0], GOLD[2], cx=0.5, cy=0.5, r=0.5))
            + "".join(place(sparkle(0, -40, 5 - i % 2 * 1.6), turn=60 * i + 11) for i in range(6)))


def _key():
    bit = "M0-10V22M0 13H6M0 20H7"
    bow = "M0-10a6.5 6.5 0 1 0-.1 0"
    return ("".join(stroke(bit + bow, colour, width)
                    for colour, width in ((INK, 6.4), (GOLD[2], 4), (GOLD[0], 1.6)))
            + sparkle(-6, -21, 4.5))


def _riddle():
    """A chick with the key, and a crow that would like to know as well."""
    marks = "".join(place(numerals("?", size, colour), x, y, turn=turn) for x, y, size, colour, turn
                    in ((44, -22, 24, GOLD[1], 10), (60, -14, 15, "#fff", 22),
                        (-54, -24, 18, BERRY[0], -18)))
    return (place(_key(), 10, 10, 1.05, 14)
            + standing(chick(eyes="wink", beak=0.5, wings=(20, 85), lean=-3), -22, 1.7, 35)
            + standing(crow(look=(-1, -0.3), lean=-9), 47, 1.2, 33) + marks)


def pictures():
    yield Picture("meta/prizes", 56, 56, [token(*prize) for prize in PRIZES], columns=5)
    yield Picture("meta/prize_light", 92, 92, _rosette())
    yield Picture("meta/chests", 72, 62, [place(closed_chest(colours), y=24, scale=0.94)
                                          for colours in (BERRY, SKY, PLUM)])
    yield Picture("meta/chest_riddle", 140, 84, _riddle())
