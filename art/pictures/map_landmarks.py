"""The buildings, plants and rocks of the world maps. Each stands on (0, 0)."""
import random

from .birds import crow
from .icons import STONE, crown, disc, glow, inked, shape, sparkle, stroke
from .kit import BERRY, EMBER, GOLD, ICE, INK, PAPER, PLUM, WOOD, linear, place, radial
from .scenery import bush, filled, tree
from .widgets import daisy, inside, oval

SNOW = ("#ffffff", "#eaf5ff", "#b9d6f2")
BASALT = ("#7a6a9c", "#4f4270", "#2f2549")
LAMP = "#ffe27a"


def sideways(colours):
    return linear(*colours, x2=1, y2=0.25)


def shade(width):
    return oval(width * 0.12, 0.5, width, width * 0.2, "#1d1636", 0.22)


def textured(outline, paint, lines):
    """A shape whose surface shows boards, bricks or snow."""
    return (filled(outline, paint) + inside(f'<path d="{outline}"/>', lines)
            + shape(outline, "none"))


def bricks(half, height, colour, course=7):
    lines = ""
    for row in range(height // course + 1):
        lines += f"M{-half} {-row * course}H{half}"
        lines += "".join(f"M{x + row % 2 * 6} {-row * course}v{-course}"
                         for x in range(-half, half, 12))
    return stroke(lines, colour, 0.7, 0.6)


def arch(x, y, half, height, paint):
    return shape(f"M{x - half} {y}v{half - height}a{half} {half} 0 0 1 {2 * half} 0V{y}Z", paint)


def window(x, y, paint=LAMP):
    return arch(x, y, 3.6, 10, paint) + stroke(f"M{x} {y}v-10m-3.6 5.5h7.2", INK, 0.7)


def smoke(x, y, colour="#fff"):
    return "".join(disc(x + i * i * 1.3, y - i * 7, 2.6 + i * 1.3, colour, 0.75 - i * 0.16)
                   for i in range(4))


def rock(colours=STONE, cap=None):
    outline = "M-11 0Q-13-8-6-11Q0-16 7-10Q13-7 11 0Q0 3-11 0Z"
    top = filled("M-14-6Q-8-3-4-7Q1-3 5-7Q9-4 14-7V-20H-14Z", cap) if cap else ""
    return shade(12) + textured(outline, radial(*colours), top + stroke("M3-5l3 3", colours[2], 0.8))


def fence(posts=5):
    rails = inked(f"M0-4H{posts * 8 - 8}M0-8.5H{posts * 8 - 8}", PAPER[2], 1.2)
    return rails + "".join(shape(f"M{i * 8 - 2} 0v-11l2-2.5l2 2.5V0Z", PAPER[0]) for i in range(posts))


def mushroom(colours=BERRY):
    spots = "".join(disc(x, y, r, "#fff", 0.9) for x, y, r in ((-5, -14, 2), (3, -17, 1.7), (7, -11, 1.5)))
    return (shade(7) + shape("M-3.5 0Q-2-5-3-10H3Q2-5 3.5 0Q0 1.5-3.5 0Z", sideways(PAPER))
            + textured("M-11-9C-11-23 11-23 11-9Q0-5-11-9Z", radial(*colours), spots))


def crystals(colours):
    shard = (shape("M-4 0L-5.5-17L0-26L5.5-17L4 0Z", sideways(colours))
             + filled("M-4.7-17L0-24.6V-1H-3.4Z", "#fff", opacity=0.4))
    return (shade(13) + place(shard, -5, 0, 0.68, -26) + place(shard, 5, 0, 0.78, 22)
            + place(shard, 0, 1) + place(sparkle(3), 5, -22))


# The meadow.

def barn():
    wall = "M-30 0V-28L-20-45L0-55L20-45L30-28V0Z"
    boards = stroke("".join(f"M{x} 0V-60" for x in range(-24, 30, 6)), BERRY[2], 0.7, 0.7)
    door = shape("M-12 0V-23H12V0Z", "#8f2140") + stroke("M-11-1V-22H11V-1L-11-22M11-22L-11-1", "#fff", 1.8)
    silo = (textured("M28 0V-44H50V0Q39 3 28 0Z", sideways(STONE), place(bricks(24, 44, STONE[2]), 40))
            + shape("M26-44C26-62 52-62 52-44Q39-41 26-44Z", radial("#9be0ff", "#3a9bee", "#2468c9")))
    return (place(shade(48), 6) + silo + textured(wall, sideways(("#ff7d7d", "#e8434f", "#c42f45")), boards)
            + door + window(0, -31) + inked("M-34-25L-22-46L0-57L22-46L34-25", "#fff5dc", 4))


def haystack():
    straws = stroke("M-8-4l1-6M0-2v-6M7-4l-1-6M-3-12l1-5M4-12l-1-5", "#d98a1c", 0.8)
    return shade(14) + textured("M-13 0C-14-26 14-26 13 0Q0 3-13 0Z", radial(*GOLD), straws)


def windmill():
    """Without its sails, which turn about (0, -54)."""
    return (shade(27) + textured("M-22 0L-14-50H14L22 0Q0 5-22 0Z", sideways(PAPER), bricks(24, 52, "#c9a878"))
            + shape("M-18-49Q-14-68 0-74Q14-68 18-49Q0-45-18-49Z", radial(*BERRY))
            + arch(0, 2, 6, 18, sideways(WOOD)) + window(0, -24, "#9be0ff"))


def sails():
    sail = (textured("M1-8H12L14-36H1Z", linear(*PAPER), stroke("M0-15H14M0-22H14M0-29H14M7-8V-36", WOOD[1], 0.7))
            + inked("M0 0V-37", WOOD[0], 1.6))
    return "".join(place(sail, turn=quarter * 90 + 20) for quarter in range(4)) + shape(
        "M-4 0a4 4 0 1 0 8 0a4 4 0 1 0-8 0", radial(*GOLD))


def sunflower():
    petals = "".join(place(oval(0, -4.6, 1.9, 2.8, GOLD[1], 1, 'stroke="#b9700f" stroke-width=".5"'), turn=a)
                     for a in range(0, 360, 36))
    return (stroke("M0 0Q1-8 0-16", "#2f6b33", 1.5) + filled("M0-4Q-7-5-7-10Q-1-10 0-4Q7-4 7-9Q1-9 0-4", "#4fa536")
            + place(petals + disc(0, 0, 3, radial(*WOOD[1:], "#5d381f")), 0, -18))


def scarecrow():
    return (shade(9) + inked("M0 0V-30M-17-24H17", WOOD[1], 2)
            + shape("M-13-28H13V-21H7L8-9L3-11L0-8L-3-11L-8-9L-7-21H-13Z", sideways(("#7fd6ff", "#2468c9")))
            + shape("M-6.5-34a6.5 6.5 0 1 0 13 0a6.5 6.5 0 1 0-13 0", radial(*PAPER))
            + stroke("M-2.5-35v1M2.5-35v1M-3-31q3 2 6 0", INK, 1)
            + shape("M-12-37Q-6-39-5-45Q0-48 5-45Q6-39 12-37Q0-36-12-37Z", linear(*GOLD))
            + place(crow(shadow=False, look=(-1, 0)), 16, -33, 0.5))


def apple_tree():
    return tree(0, 0) + "".join(disc(x, y, 2.3, radial(*BERRY))
                                for x, y in ((-14, -29), (-3, -41), (6, -25), (15, -32), (-6, -23), (6, -38)))


def tree_house():
    trunk = textured("M-22 0Q-11-8-12-44H12Q11-8 22 0Q0 5-22 0Z", sideways(WOOD),
                     stroke("M-8-40V-22M8-42V-18M-14-3l4-8M14-3l-4-8", WOOD[2], 0.9))
    return (shade(40) + trunk + arch(0, 2, 6, 17, linear(*BERRY)) + disc(3, -6, 1, LAMP) + window(0, -22)
            + bush(-24, -38, 0.95) + bush(24, -38, 0.95) + bush(0, -46, 1.45)
            + stroke("M29-36V-12M39-36V-12", "#5d381f", 0.8) + inked("M27-12H41", WOOD[0], 1.6))


def lily(flower=False):
    pad = filled("M0 0L9-2A9.5 5.5 0 1 0 9 2Z", radial("#b9ee6a", "#5fb53c"), "#2f6b33")
    return oval(1, 2, 10, 5.5, "#1f6fb5", 0.4) + pad + (daisy(-2, -2, 0.6, "#ffc2d4") if flower else "")


def reeds():
    return (stroke("M-4 0Q-5-8-8-14M0 0V-20M4 0Q5-8 8-17M-2 0l-1-11M2 0l2-10", "#35893c", 1.2)
            + stroke("M0-15V-21M7-14.5l1.5-4", "#8a4f27", 3))


def frog(pose):
    """Sitting, puffed up, or catching a fly."""
    skin = radial("#c4f56a", "#5fc23c", "#35893c")
    eyes = "".join(shape(f"M{x - 3.4}-9a3.4 3.4 0 1 1 6.8 0", skin) + disc(x, -9.5, 2.2, "#fff")
                   + disc(x, -9.5, 1.2, INK) for x in (-4.5, 4.5))
    mouth = (stroke("M-4.5-4.5Q0-1 4.5-4.5", INK, 0.9),
             shape("M-6-1a6 4.5 0 1 0 12 0a6 4.5 0 1 0-12 0", radial(*PAPER)),
             oval(0, -3.5, 3.5, 2, INK) + stroke("M0-3Q10-2 13-13", BERRY[1], 1.6) + disc(13, -14, 1.5, INK))
    return (place(lily(), 0, 5, 1.4) + shape("M-12 5Q-13-2-8-2C-11-13 11-13 8-2Q13-2 12 5Z", skin)
            + eyes + mouth[pose])


def butterfly():
    wing = shape("M0 0C3-12 14-9 9-1C13 5 4 9 0 0Z", radial("#ffe1f0", "#ff7fbf")) + disc(6, -4.5, 1.5, "#fff")
    return place(wing + place(wing, scale=(-1, 1)) + stroke("M0-4V5M0-4l-2-4M0-4l2-4", INK, 1.3), turn=18)


# The snow.

def fir(colours=("#4fb89a", "#23806f", "#175a5c"), snow="#fff"):
    body = shade(13) + filled("M-2.5 0V-8H2.5V0Z", "#7a4a2c", "#4a2c1c")
    for half, y in ((16, -6), (12.5, -17), (8.5, -27)):
        tier = f"M{-half} {y}Q{-half / 3} {y - 9} 0 {y - 18}Q{half / 3} {y - 9} {half} {y}Q0 {y + 4.5} {-half} {y}Z"
        cover = filled(f"M-16 {y - 6}l7 2l4-3l5 3.5l5-3.5l4 3l7-2v-14h-32Z", snow, opacity=0.95)
        body += (filled(tier, sideways(colours)) + inside(f'<path d="{tier}"/>', cover)
                 + filled(tier, "none", colours[2]))
    return body


def peak(colours, cap, seed=0):
    """100 wide and 70 high."""
    lean = random.Random(seed).uniform(-8, 8)
    outline = f"M-52 0L-28-33L-20-37L{lean - 4}-68Q{lean}-73 {lean + 4}-68L22-41L30-36L52 0Q0 6-52 0Z"
    snow = filled("M-40-34L-22-30L-16-39L-7-29L0-40L9-31L15-41L40-33V-80H-40Z", cap)
    dark = filled(f"M{lean}-72L5-45L-2-32L10-16L4 8H60V-72Z", colours[2], opacity=0.4)
    return (filled(outline, linear(*colours[:2])) + inside(f'<path d="{outline}"/>', snow + dark)
            + filled(outline, "none", colours[2]))


def igloo():
    return (shade(28) + textured("M-25 0C-25-38 25-38 25 0Q0 6-25 0Z", radial(*SNOW), bricks(30, 32, "#8fb8e0"))
            + arch(6, 4, 10, 19, sideways(SNOW)) + arch(6, 4, 6, 14, linear(EMBER[0], EMBER[1])))


def snowman(hat):
    """In a top hat, a bobble cap or a crown."""
    hats = (shape("M-6-38V-49H6V-38H10V-35.5H-10V-38Z", "#4a4270") + stroke("M-5-39.5H5", BERRY[1], 2),
            shape("M-8-35Q-6-47 0-47T8-35Z", radial(*BERRY)) + inked("M-8-35H8M0-49v0", "#fff", 3),
            place(crown(), 0, -42, 0.8))
    return (shade(14) + inked("M-9-16L-19-24M9-16L19-22", WOOD[1], 1)
            + shape("M-13-11a13 12 0 1 0 26 0a13 12 0 1 0-26 0", radial(*SNOW))
            + shape("M-9-29a9 8.5 0 1 0 18 0a9 8.5 0 1 0-18 0", radial(*SNOW))
            + inked("M-7-22Q0-18 7-22M5-20l2 7", "#3a9bee", 2.4) + stroke("M-3.5-31v.5M3-31v.5M-1-13v0M-1-7v0", INK, 2)
            + filled("M0-29.5L8-27L0-26Z", EMBER[1], "#a5401c") + hats[hat])


def cabin():
    logs = stroke("".join(f"M-30 {y}H30" for y in range(-5, -50, -5)), WOOD[2], 0.9)
    roof = "M-37-22Q-40-28-34-31L-3-55Q0-57 3-55L34-31Q40-28 37-22Q31-20 27-26Q20-26 16-34Q6-37 0-45Q-8-36-15-35Q-20-26-27-26Q-31-20-37-22Z"
    return (shade(36) + smoke(19, -62) + shape("M14-38V-56H24V-32Z", sideways(STONE))
            + textured("M-28 0V-28L0-50L28-28V0Z", sideways(WOOD), logs) + shape(roof, linear(*SNOW))
            + arch(0, 0, 6, 19, linear(*BERRY)) + window(-17, -8) + window(17, -8) + window(0, -26))


def waterfall():
    """A mountain with a frozen fall that ends on (0, 0)."""
    rocks = ("#a9bde8", "#7d92cc", "#4a5a9c")
    fall = textured("M-7-52Q0-56 7-52Q8-20 13 2Q0 8-13 2Q-8-20-7-52Z", sideways(ICE),
                    stroke("M-4-48Q-4-20-7-4M1-40V-2M5-48Q5-26 7-12", "#fff", 1.3))
    spray = "".join(disc(x, 3, r, radial(*SNOW)) for x, r in ((-13, 5), (13, 5), (-5, 6), (5, 6.5)))
    return (place(peak(rocks, "#fff", 1), -36, -8, 0.8) + place(peak(rocks, "#fff", 2), 38, -8, 0.9)
            + place(peak(rocks, "#fff", 3), 0, 0, 1.3) + fall + spray)


def snowflake():
    arm = "M0 0V-15M0-8l-4.5-4M0-8l4.5-4"
    return "".join(place(stroke(arm, colour, width), turn=a)
                   for colour, width in (("#2f5fa8", 4.4), ("#e6faff", 2.2)) for a in range(0, 360, 60))


def pole(height=34):
    return shade(5) + inked(f"M0 0V{-height}", WOOD[1], 2)


def lantern(lit=False):
    """Its head, around (0, 0)."""
    return ((glow(20, LAMP, 0.9) if lit else "")
            + shape("M-5-5H5L3.5 6H-3.5Z", radial("#fff", LAMP, GOLD[2]) if lit else "#7d86b5")
            + shape("M-7-5L0-11L7-5Z", BASALT[1]))


# The night.

def dead_tree():
    limbs = "M0-14Q-9-18-12-29l-5-3M-11-26l3-8M0-20Q9-23 12-35l5-2M0-18Q-2-32 2-43l-4-5"
    return (shade(11) + stroke(limbs, "#1c1533", 4) + shape("M-7 0Q-2-6-2.5-22H2.5Q2-6 7 0Z", BASALT[1])
            + stroke(limbs, BASALT[1], 2) + disc(-16, -32, 1.4, EMBER[0]) + disc(16, -37, 1.4, EMBER[1]))


def volcano():
    outline = "M-66 0Q-30-28-17-78Q0-84 17-78Q30-28 66 0Q0 14-66 0Z"
    flows = filled("M-20-82L-19-62Q-15-54-12-64Q-9-44-5-52Q-9-20-8 10H10Q4-24 6-56Q10-42 13-62Q18-52 21-66V-82Z",
                   linear(*EMBER[:2]), EMBER[2])
    gullies = stroke("M-24-42Q-32-18-46-4M-16-30l-7 28M22-44Q30-20 44-4M17-26l6 24", BASALT[2], 1.3, 0.7)
    return (place(glow(62, EMBER[1], 0.65), 0, -80) + textured(outline, sideways(BASALT), gullies + flows)
            + shape("M-17-78a17 5 0 1 0 34 0a17 5 0 1 0-34 0", radial("#fffbd0", *EMBER[:2], cx=0.5, cy=0.6))
            + place(smoke(0, 0, "#b9a3cf"), 0, -88, 1.7)
            + "".join(disc(x, y, 2, EMBER[0]) for x, y in ((-20, -96), (-11, -106), (24, -94))))


def tent(colours):
    stripes = stroke("M0-34L-13 2M0-34L13 2", PAPER[1], 4, 0.85)
    return (shade(25) + inked("M0-30V-42", WOOD[0], 0.8) + shape("M0-43l10 3l-10 3Z", GOLD[1])
            + textured("M-24 0Q-10-14 0-33Q10-14 24 0Q0 4-24 0Z", sideways(colours), stripes)
            + shape("M-7 2Q-2-8 0-18Q2-8 7 2Z", linear(*EMBER[:2])))


def campfire():
    flame = "M0 0C-10-2-7-10-3-13Q-3-9-1-9Q-2-16 3-20Q3-14 6-10C9-5 6 0 0 0Z"
    return (place(glow(30, EMBER[1], 0.7), 0, -6) + inked("M-9 2L9-2M-9-2L9 2", WOOD[1], 2.4)
            + filled(flame, linear(EMBER[2], EMBER[1]), "#8f2020") + place(filled(flame, GOLD[0]), scale=0.55))


def _tower(half, height):
    return (textured(f"M{-half} 0V{-height}H{half}V0Q0 3 {-half} 0Z", sideways(BASALT), bricks(18, height, BASALT[2]))
            + shape(f"M{-half - 4} {-height}Q-4 {-height - 12} 0 {-height - half * 2.6}Q4 {-height - 12} "
                    f"{half + 4} {-height}Q0 {4 - height} {-half - 4} {-height}Z", sideways(PLUM))
            + window(0, 18 - height))


def castle():
    wall = "M-44 0V-42" + "h6v5h6v-5" * 7 + "h4V0Z"
    gate = arch(0, 0, 12, 29, linear(*EMBER[:2])) + stroke("M-6 0V-27M0 0V-29M6 0V-27M-12-8H12M-12-17H12", INK, 1)
    return (shade(66) + place(_tower(9, 66), -25, -8) + place(_tower(9, 60), 25, -8) + place(_tower(14, 80), 0, -8)
            + place(crown(), 0, -54, 0.9) + textured(wall, linear(*BASALT[:2]), bricks(48, 44, BASALT[2]))
            + gate + "".join(shape(f"M{x - 5}-33h10v19l-5-4l-5 4Z", linear(*BERRY[1:])) for x in (-24, 24))
            + place(_tower(11, 50), -48, 3) + place(_tower(11, 50), 48, 3))


def fire_wheel():
    tongue = filled("M3-5Q12-8 9-19Q19-10 8 0Z", linear(*EMBER[:2]), EMBER[2])
    return ("".join(place(tongue, turn=a) for a in range(0, 360, 60))
            + shape("M-6 0a6 6 0 1 0 12 0a6 6 0 1 0-12 0", radial(*GOLD)) + stroke("M-3 0H3M0-3V3", EMBER[2], 1.2))
