"""The title scene with its buttons, the flags, and the curtain between screens."""
import math
import random

from .birds import GROUND, chick, crow
from .icons import crown, egg, glow, polar, spikes, star
from .kit import GRASS, INK, OUTLINE, WATER, WOOD, Picture, blur, linear, place, radial
from .scenery import (FOLIAGE, LEAF_EDGE, bush, close_up, cloud, filled, hill, tree, tuft,
                      wildflowers)
from .widgets import (AMBER, BLUE, GREEN, box, button, daisy, glyph, inside, leaf, oval, rays,
                      round_button, shape, sparkle, stroke)

# The scene is drawn from its top-left corner: the chicks' sunny bank on the left, the crows'
# gloomy one on the right, and the board they quarrel over in the pond between them. A 4:3 screen
# shows the left 427 units, and everyone in the quarrel stands in them, round the middle at 236;
# wider screens see further into the crows' wood.
MIDDLE = 236
WIDTH, HEIGHT = 570, 320
DEEP = "#1f6fb8"  # shadows on the water
GLOOM = ("#9a7fd6", "#6549a8", "#3d2c74")
TURF = ("#8fc862", "#4f9460", "#3a5f70")  # of the crows' bank
VIOLET = ("#e2b8ff", "#9a55e0")  # the crows' toadstools


def _sky():
    whole = f"M0 0H{WIDTH}V200H0Z"
    dusk = linear((0.55, "#6a44b8", 0), (0.82, "#6a44b8", 0.6), (1, "#3d2580", 0.92), x2=1, y2=0)
    chance = random.Random(4)
    stars = "".join(sparkle(chance.uniform(430, 565), chance.uniform(4, 110),
                            chance.uniform(1, 2.6), "#fff3c4") for _ in range(20))
    storm = ("#b79ae6", "#8d6fcc")
    return (filled(whole, linear("#2f8be6", "#6cc9fa", "#d6f6ff", "#fff3c9")) + filled(whole, dusk)
            + place(glow(130, "#fff6c4", 0.75), 90, 150) + stars
            + cloud(60, 112, 1.25) + cloud(150, 138, 0.8, opacity=0.9) + cloud(112, 26, 0.6)
            + cloud(310, 132, 0.9, opacity=0.8) + cloud(440, 40, 0.9, storm, 0.8)
            + cloud(530, 128, 1.2, storm, 0.8))


def _peak(x, y, scale):
    rock = "M-60 0L-28-38L-20-33L0-62L18-40L25-43L62 0Z"
    snow = filled("M-40-30L-22-26L-14-36L-6-26L3-37L14-27L22-34L40-28L0-80Z", "#fff")
    shade = filled("M0-62L-3-42L6-28L2 0H70V-62Z", "#4f68c4", opacity=0.28)
    return place(filled(rock, linear("#86a9ea", "#bfe2f7"))
                 + inside(filled(rock, INK), snow + shade), x, y, scale)


def _volcano():
    cone = "M-70 0Q-28-24-13-62Q0-57 13-62Q28-24 70 0Z"
    lava = filled("M-13-62Q0-57 13-62L17-50Q12-46 10-52Q8-30 3-36Q1-54-4-48Q-8-38-10-51L-17-50Z",
                  linear("#ffe27a", "#ff6a3c"))
    return place(place(glow(44, "#ff9a5c", 0.75), y=-62)
                 + filled(cone, linear("#5a3f96", "#9a86cf")) + lava, 436, 176)


def _distance():
    woods = "".join(tree(x, y, size, colours) for x, y, size, colours in (
        (16, 184, 0.8, FOLIAGE), (48, 180, 0.6, ("#ffd9e6", "#ff9dbd", "#e06a9a")),
        (150, 186, 0.5, FOLIAGE), (172, 187, 0.36, FOLIAGE), (318, 186, 0.42, FOLIAGE)))
    return (_peak(185, 178, 0.7) + _peak(302, 178, 0.8) + _peak(242, 180, 0.95) + _volcano()
            + hill("M0 160Q60 140 130 166T290 170T440 168T570 160", 200,
                   ("#a5e0a8", "#72c48c"), None)
            + hill("M0 178Q60 168 140 183T320 184T570 176", 210, GRASS, "#5aa548") + woods)


def _lily(x, y, scale, flower=False):
    pad = filled("M0 0L11-4A13 6 0 1 0 13 1Z", radial(*GRASS), LEAF_EDGE)
    petals = "".join(place(filled("M0 0Q-4-5 0-10Q4-5 0 0Z", linear("#fff", "#ff8fb8"), "#b8447a"),
                           -2, 0, 0.8, turn) for turn in (-70, 70, -35, 35, 0))
    return place(oval(0, 2, 15, 6.5, DEEP, 0.3) + pad + (petals if flower else ""), x, y, scale)


def _pond():
    shore = "M0 200Q140 188 280 194T570 196"
    chance = random.Random(9)
    ripples = "".join(
        place(stroke("M-8 0q4 2.4 8 0q4 2.4 8 0", "#fff", 0.9, 0.5), chance.uniform(110, 400), y,
              (y - 130) / 130) for y in range(202, 320, 4))
    return (filled(f"{shore}V320H0Z", linear("#a5f0f5", *WATER)) + stroke(shore, "#fff", 2, 0.7)
            + ripples + _lily(176, 262, 1, True) + _lily(300, 238, 0.8) + _lily(180, 205, 0.5)
            + _lily(302, 312, 0.9, True) + _lily(200, 310, 0.9))


def _board():
    """A raft of turf in perspective, with a game under way."""
    def corner(column, row):
        return MIDDLE + (column - 2.5) * (24 + row * 3.4), 198 + row * 10 + row * row * 0.8

    def outline(*corners):
        return "M" + "L".join("%.1f %.1f" % corner(*at) for at in corners) + "Z"

    whole = outline((0, 0), (5, 0), (5, 3), (0, 3))
    body = place(stroke(whole, DEEP, 12, 0.3), 2, 7) + place(stroke(whole, "#fff", 7, 0.6), y=6)
    body += "".join(place(stroke(whole, colour, width), y=drop) for colour, width, drop in (
        (INK, 5.4, 5), (INK, 5.4, 0), (WOOD[2], 3.6, 5), (WOOD[1], 3.6, 2.5), (GRASS[2], 3.6, 0)))
    for row in range(3):
        for column in range(5):
            tile = outline((column, row), (column + 1, row), (column + 1, row + 1),
                           (column, row + 1))
            body += filled(tile, GRASS[(row + column) % 2], GRASS[2])
    pieces = ((1, 0, chick(look=(0.8, 0))), (3, 0, place(star(), y=2, scale=0.9)),
              (4, 1, crow(look=(-0.8, 0))), (0, 2, chick(eyes="happy", wings=90, beak=0.7)),
              (2, 2, crow(eyes="wide", wings=70, beak=0.8, look=(-0.7, 0))))
    for column, row, piece in pieces:
        x, y = corner(column + 0.5, row + 0.55)
        size = 0.62 + row * 0.1
        body += place(piece, x, y - 14 * size, size)
    return body


def _reeds(x, y, scale):
    body = ""
    for lean, height in ((-9, 40), (1, 52), (10, 36)):
        body += stroke(f"M0 0Q0 {-height / 2} {lean} {-height}", LEAF_EDGE, 1.6)
        body += place(box(5, 14, 2.5, f'fill="{linear(*WOOD, x2=1, y2=0)}" {OUTLINE}'),
                      lean, -height, 1, lean * 2)
    return place(body + tuft(0, 2, 3, FOLIAGE[2]) + tuft(1, 3, 2.1, FOLIAGE[1]), x, y, scale)


def _toadstool(x, y, scale, cap=("#ff8f8f", "#e8323c")):
    spots = oval(-4, -13, 2, 1.5, "#fff") + oval(3, -15, 1.5, 1.1, "#fff")
    return place(shape("M-3-9L-4 0Q0 2 4 0L3-9Z", "#fff5dc")
                 + shape("M-10-9C-9-21 9-21 10-9Q0-5-10-9Z", radial(*cap)) + spots, x, y, scale)


def _chicks(hopping, waving, hatched):
    """One hopping for joy, a big one waving at the front and one still in its shell, each placed
    by (x, y, scale)."""
    shell = shape("M-9 2L-6-1L-3 3L0-1L3 3L6-1L9 2C9-12-9-12-9 2Z", radial("#fff", "#f0dcb4"))
    return (place(chick(eyes="happy", wings=125, beak=0.8, hop=9, lean=-8), *hopping)
            + close_up(chick(look=(0.55, -0.1), wings=(8, 115), beak=0.7, lean=4), *waving)
            + place(chick(look=(0.5, -0.5), wings=30, hat=place(shell, y=-1, scale=1.1)),
                    *hatched))


def _chicks_bank():
    crest = "M-4 232Q70 216 122 246C150 262 178 290 182 324"
    return (_reeds(146, 266, 0.9) + bush(10, 236, 1.4)
            + place(hill(crest, 330, WOOD, INK), 5, 5) + hill(crest, 330)
            + wildflowers(4, 258, 140, 60, 40, 2)
            + _chicks((28, 214, 1.15), (92, 224, 2.8), (141, 287, 1.2))
            + place(egg(dark=False), 76, 299, 0.8, -12) + _toadstool(102, 312, 1)
            + leaf(-2, 322, -58, 2.2) + leaf(0, 324, -18, 2.6) + daisy(60, 314, 0.9))


def _bark():
    return linear("#9a76a8", "#5a4278", "#3d2c5e", x2=1, y2=0)


def _crows_tree():
    """A gnarled tree, whole on every screen, with a crow on its bough and one dozing above."""
    trunk = ("M380 264Q392 250 390 222Q388 194 384 176Q368 166 350 162Q344 158 350 155"
             "Q370 154 386 160Q388 132 390 108H406Q404 128 407 146Q416 138 424 134Q428 136 425 140"
             "Q412 150 410 172Q408 212 414 240Q418 256 428 264Q414 258 404 264Q392 258 380 264Z")
    bark = "".join(stroke(path, "#2f2250", 1.2, 0.6) for path in (
        "M396 250Q400 226 396 204", "M404 178Q408 150 402 124", "M356 158Q372 157 384 164"))
    hollow = (oval(399, 214, 6.5, 9, "#1c1433", 1, OUTLINE) + oval(396.5, 213, 1.5, 1.2, "#ffe98a")
              + oval(401.5, 213, 1.5, 1.2, "#ffe98a"))
    leaves = "".join(bush(x, y, size, GLOOM, INK) for x, y, size in (
        (370, 104, 0.9), (406, 100, 0.86), (388, 80, 1.15)))
    wood = _bark()
    return (shape(trunk, wood) + bark + hollow + leaves
            + place(crow(look=(-0.9, 0.4), wings=(80, 20), beak=0.8, shadow=False), 360, 136, 1.1)
            + place(crow(eyes="closed", squash=0.06, shadow=False), 408, 121, 0.85))


def _crows_wood():
    """Beyond a 4:3 screen: the edge of the crows' wood, where more of them roost."""
    trunk = ("M546 262Q568 240 564 196Q562 176 542 170Q514 166 492 168Q486 164 492 160"
             "Q520 152 548 157Q560 160 566 164Q570 120 570 30H574V268Z")
    leaves = "".join(bush(x, y, size, GLOOM, INK) for x, y, size in (
        (526, 36, 1.3), (570, 46, 1.7), (562, 90, 1.1)))
    wood = _bark()
    return (shape(trunk, wood) + leaves
            + place(crow(look=(-0.8, 0.7), lean=-10, shadow=False), 514, 138, 1.05)
            + place(crow(eyes="closed", squash=0.06, shadow=False), 546, 142, 0.95))


def _king_on_stump(x, top, scale=1, king_scale=2.1):
    """The crow king on his stump, whose rim's middle is at (x, top)."""
    stump = (oval(0, 23, 36, 6, INK, 0.25)
             + shape("M-25 0Q-24 14-32 22Q-20 27-12 23Q0 30 11 24Q22 27 32 22Q24 14 25 0Z",
                     linear(WOOD[1], WOOD[2], x2=1, y2=0))
             + stroke("M-15 9v9M-3 11v11M12 10v9", "#5d381f", 1)
             + oval(0, 0, 25, 7.5, "#f0c98c", 1, OUTLINE))
    king = crow(look=(-0.6, 0.1), wings=(60, 15), lean=-3, hat=place(crown(), 0, -6, 0.68, 8))
    feet = top - 2.5 * scale  # a little behind the front of the rim
    return place(stump, x, top, scale) + close_up(king, x, feet - GROUND * king_scale, king_scale)


def _crows_bank():
    crest = "M318 324C326 290 346 266 380 254Q470 232 574 246"
    return (_reeds(324, 300, 0.6) + bush(458, 248, 1.1, GLOOM, INK)
            + place(hill(crest, 330, WOOD, INK), -5, 5) + hill(crest, 330, TURF, INK)
            + "".join(tuft(x, 272 + x * 7 % 44, 0.9, TURF[0]) for x in range(334, 570, 13))
            + _crows_wood() + _crows_tree() + _king_on_stump(346, 262)
            + close_up(crow(eyes="happy", beak=1, wings=50, lean=8), 512, 268, 1.6)
            + place(egg(), 546, 292, 0.9, 10) + place(egg(), 532, 299, 0.7, -14)
            + _toadstool(374, 308, 0.9, VIOLET) + _toadstool(387, 312, 0.55, VIOLET)
            + bush(560, 328, 1.5, GLOOM, INK))


def scene():
    murk = filled(f"M0 0H{WIDTH}V{HEIGHT}H0Z",
                  linear((0.6, GLOOM[1], 0), (1, GLOOM[2], 0.6), x2=1, y2=0))
    return place(_sky() + _distance() + _pond() + murk + _board() + _chicks_bank() + _crows_bank(),
                 -WIDTH / 2, -HEIGHT / 2)


# The portrait title, drawn from its top-left corner. It stands on the screen's bottom edge: a 4:3
# screen sees it from y = 143 down, and the game's name covers the band from 177 to 277 there, so
# everyone in the quarrel stands between 280 and the buttons' row at 468. Taller screens see more
# of the sky, the peaks and the crows' tree above them.
TALL_WIDTH, TALL_HEIGHT = 320, 570
TALL_MIDDLE = 158  # of the pond and the board in it
HORIZON = 336


def _tall_sky():
    whole = f"M0 0H{TALL_WIDTH}V{HORIZON + 20}H0Z"
    dusk = linear((0.5, "#6a44b8", 0), (0.8, "#6a44b8", 0.55), (1, "#3d2580", 0.9), x2=1, y2=0)
    chance = random.Random(5)
    stars = "".join(sparkle(chance.uniform(236, 316), chance.uniform(8, 250),
                            chance.uniform(1, 2.6), "#fff3c4") for _ in range(16))
    storm = ("#b79ae6", "#8d6fcc")
    return (filled(whole, linear("#2a7fe0", "#4faaf2", "#8fdaff", "#d6f6ff", "#fff3c9"))
            + filled(whole, dusk) + place(glow(150, "#fff6c4", 0.7), 70, 250) + stars
            + cloud(40, 156, 0.9) + cloud(150, 40, 0.7, opacity=0.9) + cloud(112, 226, 0.75)
            + cloud(30, 300, 0.55, opacity=0.9) + cloud(262, 110, 0.8, storm, 0.8))


def _tall_distance():
    woods = "".join(tree(x, y, size, colours) for x, y, size, colours in (
        (12, 344, 0.6, FOLIAGE), (36, 341, 0.45, ("#ffd9e6", "#ff9dbd", "#e06a9a")),
        (104, 346, 0.36, FOLIAGE), (212, 346, 0.32, FOLIAGE)))
    volcano = place(_volcano(), 236 - 436 * 1.1, HORIZON - 6 - 176 * 1.1, 1.1)
    return (volcano + _peak(58, HORIZON - 4, 1.05) + _peak(178, HORIZON - 6, 0.9)
            + _peak(116, HORIZON, 1.4)
            + hill(f"M0 {HORIZON - 14}Q50 {HORIZON - 30} 110 {HORIZON - 8}T230 {HORIZON - 6}"
                   f"T320 {HORIZON - 16}", HORIZON + 30, ("#a5e0a8", "#72c48c"), None)
            + hill(f"M0 {HORIZON}Q60 {HORIZON - 10} 140 {HORIZON + 4}T320 {HORIZON - 2}",
                   HORIZON + 36, GRASS, "#5aa548") + woods)


def _tall_pond():
    shore = f"M0 {HORIZON + 14}Q100 {HORIZON + 4} 190 {HORIZON + 12}T320 {HORIZON + 10}"
    chance = random.Random(11)
    ripples = "".join(
        place(stroke("M-8 0q4 2.4 8 0q4 2.4 8 0", "#fff", 0.9, 0.5), chance.uniform(80, 240), y,
              (y - HORIZON + 20) / 150) for y in range(HORIZON + 18, 570, 5))
    return (filled(f"{shore}V570H0Z", linear("#a5f0f5", *WATER)) + stroke(shore, "#fff", 2, 0.7)
            + ripples + _lily(96, 380, 0.6) + _lily(226, 366, 0.5, True) + _lily(150, 452, 0.9)
            + _lily(184, 478, 1, True) + _lily(150, 560, 1.1))


def _tall_chicks_bank():
    crest = "M-4 400Q50 392 92 424C118 446 132 500 136 574"
    return (bush(4, 404, 1.1) + place(hill(crest, 580, WOOD, INK), 5, 5) + hill(crest, 580)
            + wildflowers(2, 430, 112, 130, 40, 3) + _reeds(124, 470, 0.75)
            + _chicks((22, 383, 0.95), (60, 424, 2.7), (110, 474, 1.05))
            + place(egg(dark=False), 10, 464, 0.7, -12) + _toadstool(88, 488, 0.8)
            + leaf(-2, 568, -58, 2) + leaf(0, 570, -18, 2.4) + daisy(120, 560, 0.8))


def _tall_crows_tree():
    """Taller than the landscape's, so that a tall screen sees its crown. A crow on the low bough
    and one dozing beside the game's name are whole on every screen; one more roosts in the crown."""
    trunk = ("M252 462Q270 456 278 440Q284 410 282 372Q281 346 280 326Q262 318 240 314"
             "Q230 310 237 306Q262 302 281 308Q282 270 280 240Q270 230 258 222Q255 218 260 217"
             "Q272 220 282 228Q286 190 290 140H306Q304 180 306 214Q314 206 324 202V470"
             "Q316 462 308 460Q302 440 304 400Q306 350 302 300Q306 356 300 410Q296 446 252 462Z")
    roots = shape("M262 460Q276 452 284 438Q290 452 300 458Q288 462 280 468Q270 462 262 460Z",
                  "#4a3670")
    bark = "".join(stroke(path, "#2f2250", 1.2, 0.6) for path in (
        "M290 446Q296 404 291 362", "M294 290Q299 240 294 184", "M246 310Q264 308 280 313",
        "M264 220Q274 224 281 232", "M300 330Q303 300 300 270"))
    hollow = (oval(296, 398, 6.5, 9, "#1c1433", 1, OUTLINE) + oval(293.5, 397, 1.5, 1.2, "#ffe98a")
              + oval(298.5, 397, 1.5, 1.2, "#ffe98a"))
    wood = _bark()
    leaves = "".join(bush(x, y, size, GLOOM, INK) for x, y, size in (
        (276, 150, 0.9), (320, 144, 1.2), (300, 124, 1.3), (288, 96, 1.1)))
    perch = shape("M280 222Q298 214 320 212V217Q300 219 282 226Q276 225 280 222Z", wood)
    return (shape(trunk, wood) + roots + bark + hollow + leaves + perch
            + place(crow(look=(-0.9, 0.4), wings=(80, 20), beak=0.8, shadow=False), 250, 297, 1.1)
            + place(crow(eyes="closed", squash=0.06, shadow=False), 299, 205, 0.8)
            + place(crow(look=(-0.7, 0.6), shadow=False), 300, 118, 0.8))


def _tall_crows_bank():
    crest = "M180 574C186 520 206 476 244 462Q286 448 326 450"
    return (_tall_crows_tree() + place(hill(crest, 580, WOOD, INK), -5, 5)
            + hill(crest, 580, TURF, INK)
            + "".join(tuft(x, 476 + x * 7 % 80, 0.9, TURF[0]) for x in range(200, 320, 13))
            + _king_on_stump(248, 454, 0.95, 2.15)
            + place(egg(), 302, 500, 0.8, 10) + place(egg(), 290, 506, 0.6, -14)
            + _toadstool(212, 504, 0.8, VIOLET) + _toadstool(224, 508, 0.5, VIOLET)
            + bush(320, 580, 1.3, GLOOM, INK))


def tall_scene():
    murk = filled(f"M0 0H{TALL_WIDTH}V{TALL_HEIGHT}H0Z",
                  linear((0.55, GLOOM[1], 0), (1, GLOOM[2], 0.55), x2=1, y2=0))
    board = place(_board(), TALL_MIDDLE - MIDDLE * 0.74, 364 - 198 * 0.74, 0.74)
    return place(_tall_sky() + _tall_distance() + _tall_pond() + murk + board
                 + _tall_chicks_bank() + _tall_crows_bank(), -TALL_WIDTH / 2, -TALL_HEIGHT / 2)


def curtain():
    """A third of the screen's size: it is soft enough to be enlarged. Its sixteen rays look the same
    from every side, so the game leaves it as it is when the device turns."""
    sky = radial("#8fe0ff", "#3a9bee", "#2a5cc4", cx=0.5, cy=0.5, r=0.7)
    return box(192, 110, 0, f'fill="{sky}"') + rays(120, "#fff", 16, 0.3)


CLOUDS_WIDTH, CLOUDS_HEIGHT = 570, 60


def curtain_clouds():
    """The bank along the bottom of the curtain, whichever way the screen is held."""
    bank = "".join(cloud(x, 24 + x * 7 % 5, 1.5 + x % 3 * 0.18)
                   for x in range(-276, 300, 93))
    return f'<g filter="{blur(1.2)}">{bank}</g>'


def start_button(phase):
    """It breathes as `phase` runs from 0 to 1, and its arrow nudges forward."""
    beat = math.sin(phase * math.pi) ** 2
    rim = box(146, 51, 25.5, f'fill="{linear(*AMBER)}" {OUTLINE}')
    key = button(142, 48, GREEN, face=place(glyph("play", 1.15), -46 + 2.5 * beat))
    return rim + place(key, y=0.4) + sparkle(56, -17, 0.01 + 6.5 * beat)


def _stripes(colours, across=False):
    """Equal bands that fill a 48 square, from the top or from the left."""
    step = 48 / len(colours)
    bands = "".join(box(48, step + 0.2, 0, f'fill="{colour}"', y=(i + 0.5) * step - 24)
                    for i, colour in enumerate(colours))
    return place(bands, turn=-90 if across else 0)


def _flags():
    red, blue, yellow = "#e5303f", "#2450b0", "#ffd21f"
    saltire, cross = "M-24-24L24 24M24-24L-24 24", "M-24 0H24M0-24V24"
    gold_star = filled(spikes(5, 1, 0.4), yellow)
    small_stars = "".join(place(gold_star, *polar(13, turn), 2.4, turn)
                          for turn in (45, 78, 111, 144))
    arms = (filled("M-12-4H-4V2A4 4 0 0 1-12 2Z", red, "#a8680f")
            + box(7, 2.4, 1, 'fill="#c98a12"', -8, -6)
            + filled("M-8-4H-4V0H-8ZM-12 0H-8V5.6L-11.6 3Z", "#fff5dc"))
    return (_stripes([blue]) + stroke(saltire, "#fff", 8) + stroke(saltire, red, 2.8)
            + stroke(cross, "#fff", 13) + stroke(cross, red, 7.5),
            _stripes(["#1fa356", "#fff", red], True),
            _stripes([red, yellow, yellow, red]) + arms,
            _stripes(["#25222e", red, yellow]),
            _stripes([blue, "#fff", red], True),
            _stripes(["#fff", "#2a62d4", red]),
            _stripes(["#fff"]) + oval(0, 0, 11, 11, red),
            _stripes([red]) + place(place(gold_star, scale=7) + small_stars, -8, -4))


def flag_badge(flag):
    shade = radial((0.7, INK, 0), (1, INK, 0.3), cx=0.44, cy=0.4, r=0.6)
    return (oval(0, 2, 24.6, 24.6, INK, 0.25) + oval(0, 0, 24.4, 24.4, linear(*AMBER), 1, OUTLINE)
            + inside(oval(0, 0, 21, 21, INK), place(flag, scale=0.9))
            + oval(0, 0, 21, 21, shade, 1, f'stroke="{INK}" stroke-width=".9"')
            + oval(0, -11, 14, 8.5, linear((0, "#fff", 0.45), (1, "#fff", 0))))


def pictures():
    yield Picture("title/scene", WIDTH, HEIGHT, scene(), opaque=True)
    yield Picture("title/scene_portrait", TALL_WIDTH, TALL_HEIGHT, tall_scene(), opaque=True)
    yield Picture("title/curtain", 190, 107, curtain(), opaque=True)
    yield Picture("title/curtain_clouds", CLOUDS_WIDTH, CLOUDS_HEIGHT, curtain_clouds())
    yield Picture("title/start", 152, 56, [start_button(i / 6) for i in range(6)], columns=3)
    yield Picture("title/share", 44, 44, round_button(44, BLUE, face=glyph("share")))
    yield Picture("title/flag_button", 100, 100,
                  place(round_button(40, BLUE), 4, 0, 2, -90))
    yield Picture("title/flags", 56, 56, [flag_badge(flag) for flag in _flags()])
