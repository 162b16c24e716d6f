"""The three landscapes. A world's road also fixes where its levels lie (export_worlds.py)."""
import bisect
import math
import random
from dataclasses import dataclass
from typing import Callable

from . import map_ground as land
from . import map_landmarks as marks
from .birds import FROZEN, chick, crow
from .icons import STONE, crown, disc, glow, sparkle, stroke
from .kit import BERRY, EMBER, GOLD, ICE, PLUM, WATER, WOOD, Picture, linear, place
from .scenery import bush, close_up, cloud, filled, tree, tuft
from .widgets import daisy, oval

LEVELS = 40
# Strips small enough for any graphics card. They overlap, and both numbers are whole in pixels.
STRIP_WIDTH, STRIP_STEP, STRIPS = 472, 464, 3

FRAMES, SPINNER, BLINK = 3, 4, 5  # what a touch does to a decoration
# A level's chest or wheel stands this far from the middle of its button (y up), tucked behind the
# button's rim, and both are boxes of these half sizes. Neighbours make room for it along the road,
# but keep this far apart.
REWARD_BESIDE, REWARD_HALF, BUTTON_HALF = (22, -9), 13, (16, 17)
NEAREST_LEVELS = 36
# A landscape is laid out over the whole ground and then pressed towards the front edge, so that
# the road keeps below the counters and the side menu, which stand across the far field.
FRONT, PRESS = 282, 0.69


def pressed(y):
    return FRONT - (FRONT - y) * PRESS


@dataclass
class Decoration:
    name: str
    kind: int
    size: int
    frames: list
    places: list  # where it stands
    rise: int = 0  # how far above that it is drawn, on what it stands on


@dataclass
class World:
    backdrop: str
    turf: tuple
    cliff: tuple
    road_colours: tuple
    bridge_colours: tuple
    road_points: list
    portal: tuple
    waters: land.Waters
    water_paint: dict
    bridge_x: int
    plateaus: list
    landmarks: list  # (drawing, x, y, scale); those that are large keep the growth away
    clearings: list  # (x, y, radius)
    tall_growth: Callable
    low_growth: Callable
    air: Callable
    decorations: list

    def __post_init__(self):
        self.road_points = [(x, pressed(y)) for x, y in self.road_points]
        self.portal = (self.portal[0], pressed(self.portal[1]))
        self.waters.rivers = [[(x, pressed(y)) for x, y in river] for river in self.waters.rivers]
        self.waters.lakes = [(x, pressed(y), rx, ry * PRESS) for x, y, rx, ry in self.waters.lakes]
        self.plateaus = [(x, pressed(y), rx, ry * PRESS) for x, y, rx, ry in self.plateaus]
        self.landmarks = [(drawing, x, pressed(y), scale) for drawing, x, y, scale in self.landmarks]
        self.clearings = [(x, pressed(y), radius) for x, y, radius in self.clearings]
        for decoration in self.decorations:
            decoration.places = [(x, pressed(y) - decoration.rise) for x, y in decoration.places]

    def level_places(self, rewarded=()):
        """Evenly along the road, but for each level of `rewarded` (counted from 1) the levels
        around it move until its chest or wheel covers no other level's button."""
        road = _Road(land.spline(self.road_points, steps=64))
        marks = [road.length * level / (LEVELS - 1) for level in range(LEVELS)]
        for level in rewarded:
            marks = min(_room_made(road, marks, level - 1), key=lambda trial: trial[0])[1]
        return [road.at(mark) for mark in marks]

    def landscape(self):
        road = land.spline(self.road_points + [self.portal])
        clearings = self.clearings + [(*self.portal, 46)]

        def is_clear(x, y, margin):
            return (all(math.dist((x, y), at) > 13 + margin for at in road[::2])
                    and all(math.dist((x, y), at[:2]) > at[2] for at in clearings)
                    and not self.waters.covers(x, y, margin * 0.8))

        chance = random.Random(self.bridge_x)
        tall = land.strew(150, 21, lambda x, y: is_clear(x, y, 15) and is_clear(x, y - 24, 13), 1)
        low = land.strew(330, 12, lambda x, y: is_clear(x, y - 2, 6), 2)
        standing = [(self.tall_growth(chance), x, y, chance.uniform(0.62, 0.85) + y / 1500)
                    for x, y in tall]
        standing += [(self.low_growth(chance), x, y, chance.uniform(0.7, 1)) for x, y in low]
        standing = sorted(standing + self.landmarks, key=lambda thing: thing[2])
        x, y = self.portal
        return (self.backdrop + land.ground(self.turf, self.bridge_x)
                + self.waters.draw(**self.water_paint) + land.road(road, self.road_colours)
                + land.bridge(road, self.bridge_x, self.bridge_colours)
                + land.plateau(x, y + 26, 40, 14, STONE, self.cliff, 6)
                + "".join(land.plateau(*at, self.turf, self.cliff) for at in self.plateaus)
                + "".join(close_up(*thing) for thing in standing)
                + "".join(self.air(chance) for _ in range(130)))


class _Road:
    def __init__(self, curve):
        self.curve = curve
        self.along = [0]
        for a, b in zip(curve, curve[1:]):
            self.along.append(self.along[-1] + math.dist(a, b))
        self.length = self.along[-1]

    def at(self, mark):
        return self.curve[min(bisect.bisect_left(self.along, mark), len(self.curve) - 1)]


def _room_made(road, marks, level, reach=4):
    """Ways to move the level and its two neighbours along the road, each with its rank, the lowest
    best. The levels up to `reach` further keep even steps, and those beyond stay, so that the room
    made for one reward five levels away is kept."""
    def spread(trial, first, last):
        for i in range(first + 1, last):
            trial[i] = trial[first] + (trial[last] - trial[first]) * (i - first) / (last - first)

    def covered(places):
        (x, y), (bx, by) = places[level], REWARD_BESIDE
        return sum(abs(x + bx - u) < REWARD_HALF + BUTTON_HALF[0]
                   and abs(y + by - v) < REWARD_HALF + BUTTON_HALF[1]
                   for other, (u, v) in enumerate(places) if other != level)

    low, high = max(0, level - reach), min(LEVELS - 1, level + 1 + reach)
    for shift in range(-32, 33, 2):
        for after in range(-32, 33, 2) if level + 1 < LEVELS else (0,):
            for before in range(-12, 13, 4):
                trial = list(marks)
                trial[level] += shift
                trial[level - 1] += before
                spread(trial, low, level - 1)
                if level + 1 < LEVELS:
                    trial[level + 1] += after
                    spread(trial, level + 1, high)
                if any(b <= a for a, b in zip(trial, trial[1:])):
                    continue
                places = [(x, -y) for x, y in map(road.at, trial)]
                near = places[max(0, low - 1):high + 1]
                nearest = min(math.dist(a, b) for a, b in zip(near, near[1:]))
                moved = abs(shift) + abs(after) + abs(before)
                yield (nearest < NEAREST_LEVELS, covered(places), moved), trial


def _sky(*colours):
    return filled(f"M0 0H{land.WIDTH}V{land.HORIZON + 20}H0Z", linear(*colours))


def _range(colours, cap, scale, spacing):
    chance = random.Random(spacing)
    return "".join(place(marks.peak(colours, cap, x), x + chance.uniform(-14, 14), land.HORIZON + 10,
                         scale * chance.uniform(0.7, 1)) for x in range(0, land.WIDTH + 40, spacing))


def _anywhere(chance, drawing):
    return place(drawing, chance.uniform(0, land.WIDTH), chance.uniform(0, land.HEIGHT),
                 chance.uniform(0.5, 1.1))


def meadow():
    blossom = ("#ffe3ee", "#ffa9c9", "#e56f9f")
    gold_leaf = ("#e9f06a", "#a9cf3c", "#5f9e34")

    def tall(chance):
        return chance.choice((tree(0, 0), tree(0, 0), marks.apple_tree(), tree(0, 0, 1, gold_leaf),
                              tree(0, 0, 0.9, blossom), bush(0, 0, 0.7), bush(0, 0, 0.6, gold_leaf)))

    def low(chance):
        petal = chance.choice(("#fff", "#ffc2d4", "#ffe98a", "#cdb5ff"))
        flowers = tuft(0, 2, 0.7) + daisy(-3, -3, 0.42, petal) + daisy(4, 0, 0.34, petal)
        return chance.choice((tuft(0, 0), tuft(0, 0, 0.8, "#d5f58a"), tuft(0, 0, 0.7), flowers, flowers,
                              flowers, place(marks.rock(), scale=0.4), place(marks.mushroom(), scale=0.4)))

    field = [(marks.sunflower(), 808 + column * 14 + row % 2 * 6, 112 + row * 19, 0.95)
             for row in range(4) for column in range(7) if not (row > 1 and 1 < column < 5)]
    lilies = [(marks.lily(i % 2 == 0), x, y, 0.9) for i, (x, y) in enumerate(
        ((300, 240), (345, 256), (312, 268), (640, 232), (706, 222), (700, 262), (648, 270), (722, 246)))]
    return World(
        backdrop=(_sky("#5fc0f5", "#dcf6ff") + place(glow(60, "#fff6b8") + disc(0, 0, 13, "#fffbe0"), 330, 22)
                  + "".join(cloud(x, 17 + x % 13, 0.42 + x % 7 / 25) for x in range(60, 1400, 151))
                  + land.ridge(54, 28, 70, "#9fd9b8", 1) + land.ridge(58, 20, 55, "#7fcb84", 2)),
        turf=("#c4ef72", "#8fd04c", "#62a936"), cliff=WOOD,
        road_colours=("#fff0c2", "#f5d796", "#c79a55"), bridge_colours=WOOD,
        road_points=[(125, 250), (190, 268), (246, 230), (236, 160), (265, 97), (340, 87), (390, 130),
                     (402, 205), (450, 265), (530, 262), (575, 205), (590, 130), (650, 87), (730, 100),
                     (765, 165), (772, 235), (830, 278), (905, 255), (935, 185), (960, 110), (1030, 87),
                     (1095, 125), (1110, 200), (1160, 258), (1230, 245), (1275, 205)],
        portal=(1342, 165),
        waters=land.Waters([[(700, 58), (682, 88), (672, 140), (690, 185), (676, 240), (664, 300), (680, 340)]],
                           [(322, 250, 46, 32), (678, 244, 62, 44), (712, 58, 34, 7)]),
        water_paint=dict(colours=("#c9f6ff", WATER[0], WATER[1]), shore="#ecdf9c", bank=WOOD[2]),
        bridge_x=682, plateaus=[(490, 178, 46, 19), (1195, 158, 50, 21)],
        landmarks=[(marks.barn(), 138, 158, 1), (marks.haystack(), 106, 182, 0.9), (marks.fence(), 158, 184, 0.9),
                   (chick(eyes="happy", wings=110), 138, 184, 0.55), (chick(look=(1, 0)), 186, 200, 0.45),
                   (marks.windmill(), 490, 180, 1), (marks.haystack(), 520, 184, 0.6),
                   (marks.reeds(), 284, 232, 1), (marks.reeds(), 362, 244, 1), (marks.reeds(), 622, 226, 1.1),
                   (marks.reeds(), 732, 278, 1.1), (marks.scarecrow(), 852, 192, 1.1), (marks.fence(), 812, 214, 0.9),
                   (marks.fence(), 858, 214, 0.9), (marks.tree_house(), 1024, 250, 1.05),
                   (chick(eyes="happy", shadow=False), 1060, 251, 0.45), (marks.mushroom(), 1186, 160, 2.6),
                   (marks.mushroom(EMBER), 1222, 166, 1.3), (marks.mushroom(PLUM), 1162, 168, 0.9),
                   (crow(look=(-1, 0.3)), 1252, 186, 0.6)] + field + lilies,
        clearings=[(146, 150, 58), (490, 160, 58), (850, 160, 66), (1024, 220, 62), (1195, 146, 58)],
        tall_growth=tall, low_growth=low,
        air=lambda chance: _anywhere(chance, disc(0, 0, 1, "#fffbd0", 0.7)),
        decorations=[
            Decoration("frog", FRAMES, 40, [marks.frog(pose) for pose in range(3)], [(326, 242), (674, 240)]),
            Decoration("sails", SPINNER, 84, [marks.sails()], [(490, 180)], 54),
            Decoration("butterfly", BLINK, 28, [marks.butterfly()], [(318, 160), (892, 84), (1160, 92)])])


def snow_peaks():
    def tall(chance):
        blue = ("#7fc4dc", "#3f86ad", "#275a85")
        return chance.choice((marks.fir(), marks.fir(), marks.fir(), marks.fir(blue), marks.fir(blue),
                              marks.rock(cap="#fff")))

    def low(chance):
        drift = filled("M-11 0Q-6-7 0-4Q6-8 12 0Z", "#fff") + stroke("M-11 0H12", "#a9c8ec", 1)
        tracks = "".join(oval(i * 4 - 6, i % 2 * 3, 1.3, 0.8, "#9fbfe6") for i in range(4))
        return chance.choice((drift, drift, drift, tracks, tuft(0, 0, 0.6, "#8fb0d9"), sparkle(3),
                              place(marks.rock(cap="#fff"), scale=0.4), place(marks.crystals(ICE), scale=0.35)))

    lamps = [(150, 160), (846, 226), (1214, 196)]
    return World(
        backdrop=(_sky("#6f8fe8", "#ffd9e8") + _range(("#c9cdf5", "#b3bdee", "#98a3e0"), "#fff", 0.85, 67)
                  + _range(("#a9bde8", "#8fa6dc", "#6478bc"), "#fff", 0.6, 93)),
        turf=("#fbfdff", "#dcecfc", "#a9c8ec"), cliff=("#b9e6fb", "#7fbfec", "#4a86c4"),
        road_colours=("#d9cdee", "#bfb0e0", "#8f80bf"), bridge_colours=WOOD,
        road_points=[(125, 110), (195, 90), (255, 125), (262, 200), (305, 265), (385, 272), (435, 215),
                     (445, 140), (495, 90), (570, 94), (608, 155), (618, 230), (690, 277), (770, 255),
                     (802, 185), (820, 112), (885, 86), (955, 115), (975, 190), (1010, 260), (1090, 270),
                     (1140, 215), (1150, 140), (1205, 97), (1272, 128)],
        portal=(1340, 180),
        waters=land.Waters([[(710, 160), (704, 215), (712, 275), (700, 340)]],
                           [(526, 250, 56, 38), (708, 190, 40, 20), (1250, 272, 66, 28)]),
        water_paint=dict(colours=("#ffffff", "#aee8fb", "#7fd0f5"), shore="#fff", bank="#5f9bd4"),
        bridge_x=712, plateaus=[(350, 186, 44, 18), (886, 232, 54, 21), (1060, 176, 48, 20)],
        landmarks=[(marks.igloo(), 128, 222, 1), (marks.igloo(), 192, 204, 0.8), (marks.igloo(), 186, 262, 1.1),
                   (chick(wings=(20, 120), eyes="wink"), 142, 252, 0.5), (marks.pole(44), 380, 184, 1),
                   (chick(lean=18, wings=90, eyes="happy"), 510, 238, 0.6),
                   (crow(lean=-28, wings=120, eyes="wide"), 548, 254, 0.6), (marks.waterfall(), 710, 168, 0.95),
                   (marks.cabin(), 890, 234, 1), (marks.crystals(ICE), 1060, 178, 2.8),
                   (marks.crystals(("#f3e6ff", "#c9a2ff", "#8f7fe0")), 1028, 184, 1),
                   (chick(coat=FROZEN, eyes="closed"), 1092, 176, 0.65), (marks.igloo(), 1246, 216, 0.85),
                   (crow(look=(-1, 0)), 1240, 262, 0.6)]
        + [(marks.pole(22) + place(marks.lantern(), 0, -28), x, y + 28, 1) for x, y in lamps],
        clearings=[(160, 222, 66), (352, 168, 54), (710, 134, 84), (886, 214, 62), (1060, 156, 58), (1236, 204, 40)],
        tall_growth=tall, low_growth=low, air=lambda chance: _anywhere(chance, disc(0, 0, 1.6, "#fff", 0.9)),
        decorations=[
            Decoration("snowman", FRAMES, 64, [place(marks.snowman(hat), 0, 26) for hat in range(3)], [(342, 186)],
                       24),
            Decoration("snowflake", SPINNER, 40, [marks.snowflake()], [(380, 184)], 46),
            Decoration("lantern", BLINK, 44, [marks.lantern(lit=True)], [(x, y + 28) for x, y in lamps], 28)])


def ember_night():
    teal = ("#b8fff0", "#3fd6c4", "#1f8f9f")

    def lit(colours, drawing):
        return place(glow(20, colours[1], 0.45), 0, -10) + drawing

    def tall(chance):
        dusk_fir = marks.fir(("#6a55a8", "#43337d", "#241a4a"), "#8f78cf")
        return chance.choice((marks.dead_tree(), marks.dead_tree(), dusk_fir, dusk_fir, dusk_fir,
                              marks.rock(marks.BASALT), lit(PLUM, marks.crystals(PLUM))))

    def low(chance):
        crack = stroke("M-9 0l5-2l4 3l5-3l4 1M0 1l1 3", EMBER[1], 0.9, 0.85)
        return chance.choice((crack, crack, tuft(0, 0, 0.8, "#352a5e"), tuft(0, 0, 0.7, "#9a7cc9"),
                              place(marks.rock(marks.BASALT), scale=0.4),
                              place(lit(teal, marks.mushroom(teal)), scale=0.4)))

    stars = "".join(place(sparkle(1 + x % 3 * 0.7), x, 4 + x * x % 29) for x in range(9, 1400, 23))
    moon = place(glow(46, "#ffe9c9", 0.7) + disc(0, 0, 14, "#fff3d9") + disc(-4, -3, 3, "#ecd5b8")
                 + disc(5, 5, 2, "#ecd5b8"), 250, 22)
    lamps = [(250, 164), (1196, 186), (1292, 176)]
    moods = (dict(), dict(beak=1, wings=110), dict(eyes="closed", squash=0.08))
    return World(
        backdrop=(_sky("#1c1545", "#5d2f7a", "#f0704f") + stars + moon
                  + _range(("#5a3578", "#47296a", "#2f1c4f"), "#6f4488", 0.55, 71)),
        turf=("#85609f", "#5a448c", "#352a5e"), cliff=marks.BASALT,
        road_colours=("#e9c2a8", "#c9968f", "#3a2a58"), bridge_colours=STONE,
        road_points=[(125, 205), (170, 262), (245, 272), (295, 215), (302, 140), (350, 90), (428, 94),
                     (464, 155), (472, 228), (535, 277), (620, 262), (658, 195), (672, 120), (735, 87),
                     (805, 112), (825, 185), (850, 258), (930, 275), (990, 230), (1000, 155), (1035, 97),
                     (1105, 100), (1130, 175), (1158, 255), (1220, 276), (1278, 262)],
        portal=(1346, 236),
        waters=land.Waters([[(566, 176), (560, 222), (574, 274), (566, 340)]],
                           [(384, 248, 48, 34), (1066, 256, 44, 34), (562, 208, 30, 14)]),
        water_paint=dict(colours=("#ffe98a", "#ff9a3c", "#f5602e"), shore="#33244f", bank="#1c1533", glow=EMBER[1]),
        bridge_x=574, plateaus=[(742, 226, 48, 20), (914, 182, 46, 19), (1244, 176, 74, 24)],
        landmarks=[(marks.tent(BERRY), 166, 146, 1.1), (marks.tent(PLUM), 226, 132, 0.9), (marks.campfire(), 206, 182, 1),
                   (chick(look=(1, 0), eyes="happy"), 180, 178, 0.5), (chick(look=(-1, 0)), 230, 182, 0.5),
                   (marks.rock(marks.BASALT), 372, 252, 0.9), (marks.rock(marks.BASALT), 402, 264, 0.5),
                   (marks.volcano(), 565, 178, 1.05), (lit(teal, marks.mushroom(teal)), 738, 226, 3),
                   (lit(BERRY, marks.mushroom(BERRY)), 772, 234, 1.3), (lit(GOLD, marks.mushroom(GOLD)), 710, 236, 1),
                   (marks.dead_tree(), 904, 184, 1.9), (marks.pole(30), 384, 186, 1),
                   (lit(EMBER, marks.crystals(EMBER)), 1066, 260, 1.3), (marks.castle(), 1244, 180, 0.95),
                   (crow(hat=place(crown(), 0, -3, 0.7)), 1244, 198, 0.6)]
        + [(marks.pole(22) + place(marks.lantern(), 0, -28), x, y + 28, 1) for x, y in lamps],
        clearings=[(198, 152, 66), (384, 170, 26), (565, 146, 80), (742, 206, 58), (914, 160, 58), (1244, 156, 84)],
        tall_growth=tall, low_growth=low,
        air=lambda chance: _anywhere(chance, glow(4, EMBER[0], 0.7) + disc(0, 0, 0.8, "#fff3c4")),
        decorations=[
            Decoration("sentry", FRAMES, 40, [place(crow(**mood), scale=0.7) for mood in moods], [(934, 182)], 6),
            Decoration("fire_wheel", SPINNER, 44, [marks.fire_wheel()], [(384, 186)], 34),
            Decoration("lantern", BLINK, 44, [marks.lantern(lit=True)], [(x, y + 28) for x, y in lamps], 28)])


WORLDS = (meadow, snow_peaks, ember_night)


def pictures():
    decorations = {}
    for number, make in enumerate(WORLDS, 1):
        world = make()
        landscape = world.landscape()
        for strip in range(STRIPS):
            yield Picture(f"map/world_{number}_{strip + 1}", STRIP_WIDTH, land.HEIGHT,
                          place(landscape, -strip * STRIP_STEP - STRIP_WIDTH / 2, -land.HEIGHT / 2),
                          opaque=True)
        decorations |= {decoration.name: decoration for decoration in world.decorations}
    for name, decoration in decorations.items():
        yield Picture(f"map/{name}", decoration.size, decoration.size, decoration.frames)
