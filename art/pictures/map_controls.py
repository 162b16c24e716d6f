"""What the player works the map with: level buttons, marker, portal, counters and the side menu."""
from . import map_landmarks as marks
from .birds import chick
from .icons import STONE, circle_path, disc, glow, shape, sparkle, star, stroke
from .kit import (EMBER, GOLD, GRASS, INK, PAPER, PIXELS_PER_UNIT, SKY, WOOD, Picture, blur, linear,
                  place, radial)
from .numerals import numerals
from .portal import whirl
from .scenery import FOLIAGE, LEAF_EDGE, bush, filled, hill, tuft, wildflowers
from .treasure import closed_chest
from .wheel import padlock, wheel_disc
from .widgets import (AMBER, BLUE, GREEN, GREY, RED, box, button, coin, crossed_out, daisy, glyph,
                      heart, inside, oval, round_button, round_sheet, timber)

COUNTER = (84, 38)
MENU_WIDTH, MENU_HEADER, MENU_LENGTH = 230, 64, 840
PAPER_TILE = 256  # pixels, so that the tile repeats seamlessly
BARK = ("#b57543", "#9a5f33", "#5d381f")


def level_button(colours):
    """The stars sit on its upper edge."""
    side = oval(0, 5, 14, 11.5, INK) + oval(0, 4.6, 12.9, 10.7, colours[2])
    top = oval(0, 1.5, 14, 12, INK) + oval(0, 1.6, 12.9, 11, "#fff")
    top += oval(0, 1.8, 11.3, 9.5, linear(*colours[:2], colours[1]))
    return side + top + stroke("M-7.5-2.5Q-5-6 0-6.2", "#fff", 1.2, 0.6)


def stars(count):
    places = ((-11, 2, -18), (0, -2, 0), (11, 2, 18))
    return "".join(place(star() if i < count else star(GREY, GREY[2]), x, y, 0.44, turn)
                   for i, (x, y, turn) in enumerate(places) if count)


def ring():
    dashes = f'fill="none" stroke-linecap="round" stroke-dasharray="7 8.7" d="{circle_path(20)}"'
    return (glow(27, "#fff3a0", 0.95) + f'<path {dashes} stroke="#b9700f" stroke-width="4.4"/>'
            f'<path {dashes} stroke="#fffbe0" stroke-width="2.6"/>')


def marker(body):
    """The game shows it at a fifth of this size; the blur keeps that free of jagged edges."""
    return f'<g filter="{blur(0.9)}">{place(body, scale=5)}</g>'


def marker_pin():
    return (shape("M2 12.8A13 13 0 1 1 12.8 2L14.5 14.5Z", radial(*GOLD))
            + shape(circle_path(10.4), linear(*SKY)))


def marker_face():
    return inside(f'<path d="{circle_path(9.8)}"/>', place(chick(shadow=False), 0, 3, 0.62))


def portal_ring():
    stone = (shape("M-7.5-38Q0-40 7.5-38L5.6-27Q0-28.4-5.6-27Z", linear(*STONE))
             + place(sparkle(3, "#7fe9ff"), 0, -33))
    return "".join(place(stone, turn=angle) for angle in range(0, 360, 24))


def small_wheel():
    return shape(circle_path(14), radial(*GOLD)) + place(wheel_disc(), scale=0.12)


def counter(icon, pressed):
    """A dark plate for a number, with its emblem on the left."""
    plate = (box(70, 26, 13, f'fill="{INK}" opacity=".3"', 5, 3)
             + box(70, 26, 13, f'fill="{linear(*WOOD)}" stroke="{INK}" stroke-width="1.2"', 5)
             + box(64, 20, 10, f'fill="{linear("#2b2140", "#4f4580")}"', 5))
    return place(plate + place(icon, -25), scale=0.94 if pressed else 1)


def menu_frame():
    """The header and the left edge. The menu's rectangle is taller, and repeats the last row."""
    half = MENU_WIDTH / 2
    edge = (filled(f"M{-half}-40h9v80h-9Z", linear(*WOOD, x2=1, y2=0))
            + stroke(f"M{0.6 - half}-40v80m8.4 0v-80", INK, 1.2))
    header = box(MENU_WIDTH + 20, 20, 0, f'fill="{INK}" opacity=".2"', 0, 14)
    return header + edge + place(timber(MENU_WIDTH + 14, 64, 6), 7.6, -12)


def paper_foot():
    return stroke("M0 0V-5M0 0L-3.5-4M0 0L3.5-4M0 0V2", PAPER[2], 1.3)


def menu_paper():
    """A tile that repeats."""
    return (filled("M-38-38H38V38H-38Z", PAPER[1]) + place(paper_foot(), -19, -19, turn=20)
            + place(paper_foot(), 19, 19, turn=-25))


def options_paper():
    """The options page: the list's paper with a tree below the controls.

    Rows are counted from the top of the menu; the centre is row 420. The turned screen shows the
    menu down to row 320, so the branch with the nest fits above it and reads on its own; upright,
    the trunk runs on down to a meadow.
    """
    tile = PAPER_TILE / PIXELS_PER_UNIT
    half_w, half_h = MENU_WIDTH / 2, MENU_LENGTH / 2
    corners = [(col * tile - half_w, row * tile - half_h)
               for row in range(int(MENU_LENGTH / tile) + 1)
               for col in range(int(MENU_WIDTH / tile) + 1)]
    feet = "".join(place(paper_foot(), x + tile * share, y + tile * share, turn=turn)
                   for x, y in corners for share, turn in ((0.25, 20), (0.75, -25)))
    paper = filled(f"M{-half_w}{-half_h}H{half_w}V{half_h}H{-half_w}Z", PAPER[1]) + feet
    return paper + place(options_tree(), y=-half_h)


def leaf(x, y, turn, scale=1):
    body = filled("M0 0Q5-5 0-12Q-5-5 0 0Z", linear(*FOLIAGE[:2]), LEAF_EDGE)
    return place(body + stroke("M0-1.5V-9", FOLIAGE[0], 0.7), x, y, scale, turn)


def nest():
    twigs = "".join(stroke(f"M{x - 9} {-3 + i % 3 * 2.5}Q{x} {1 + i % 2 * 3} {x + 9} "
                           f"{-3 + i % 3 * 2}", WOOD[0 if i % 2 else 2], 1.1)
                    for i, x in enumerate(range(-14, 15, 7)))
    bowl = "M-22-4Q-20 12 0 12Q20 12 22-4Q0 2-22-4Z"
    return (filled(bowl, linear(*WOOD[1:]), INK) + inside(f'<path d="{bowl}"/>', twigs)
            + stroke("M-20-3.5Q0 3 20-3.5", WOOD[0], 1.4))


def options_tree():
    """In rows: the sleeping chick at 260 to 300, the ground at 530."""
    trunk = ("M60 538Q70 530 70 500Q72 450 70 400Q68 340 74 280Q76 264 74 258"
             "L86 258Q92 264 90 282Q86 344 88 400Q90 450 92 500Q94 530 106 538Z")
    bark = stroke("M78 520Q80 470 78 430M83 380Q81 350 84 320M76 360Q75 340 77 318", BARK[2], 1.1)
    bough = "M72 288Q30 284-6 292Q-40 298-70 284Q-38 304-6 300Q30 294 74 300Z"
    twig = "M70 372Q40 366 20 352Q42 374 70 382Z"
    leaves = (leaf(-70, 285, -70) + leaf(-58, 293, 200, 0.9) + leaf(-40, 298, 160)
              + leaf(-46, 292, -40, 0.8) + leaf(30, 290, 190, 0.8) + leaf(20, 352, -60, 0.9)
              + leaf(28, 358, 200, 0.8) + leaf(40, 368, 170, 0.7))
    crown = (bush(102, 274, 0.58) + bush(60, 272, 0.6) + bush(82, 268, 0.78)
             + bush(-66, 290, 0.42))
    sleeper = place(chick(eyes="closed", shadow=False), -10, 278, 0.8)
    drifting = leaf(-60, 420, 120, 0.8) + leaf(-20, 470, 60, 0.7)
    meadow = (hill("M-120 536Q-40 522 40 530T120 528", MENU_LENGTH, GRASS)
              + wildflowers(-100, 540, 190, 24, 12, 7) + tuft(60, 536) + tuft(104, 534, 0.8)
              + daisy(-70, 548, 0.5) + daisy(-30, 556, 0.45, "#ffc2d4"))
    return (meadow + filled(trunk, linear(*BARK, x2=1, y2=0), BARK[2]) + bark
            + filled(twig, linear(*BARK[:2]), BARK[2]) + filled(bough, linear(*BARK[:2]), BARK[2])
            + crown + leaves + sleeper + place(nest(), -10, 288) + drifting)


def stop(sky, turf, landmark, scale):
    """A medallion of a landmark, over a plate for its level's number."""
    scene = (filled("M-32-32H32V32H-32Z", linear(*sky)) + oval(0, 32, 50, 20, linear(*turf[:2]))
             + place(landmark, 0, 18, scale))
    return (oval(1, 3, 34, 34, INK, 0.2) + shape(circle_path(34), radial(*GOLD))
            + inside(f'<path d="{circle_path(29.5)}"/>', scene) + shape(circle_path(29.5), "none")
            + place(button(52, 22, BLUE), 0, 30))


def stops():
    day, dawn, night = SKY[::-1], ("#6f8fe8", "#ffd9e8"), ("#1c1545", EMBER[1])
    mill = marks.windmill() + place(marks.sails(), 0, -54)
    return [stop(day, GRASS, place(marks.barn(), -8), 0.6), stop(day, GRASS, mill, 0.48),
            stop(day, GRASS, marks.tree_house(), 0.48), stop(dawn, marks.SNOW, marks.igloo(), 0.95),
            stop(dawn, marks.SNOW, marks.waterfall(), 0.46), stop(dawn, marks.SNOW, marks.cabin(), 0.65),
            stop(night, marks.BASALT, marks.tent(RED), 0.95), stop(night, marks.BASALT, marks.volcano(), 0.45),
            stop(night, marks.BASALT, marks.castle(), 0.37),
            oval(1, 3, 34, 34, INK, 0.2) + shape(circle_path(34), radial(*GREY))
            + shape(circle_path(29.5), linear(*GREY[:0:-1])) + place(padlock(), scale=1.3)]


def ruler(paint, ticks):
    marks_ = stroke("".join(f"M-6 {y}h4" for y in range(-54, 60, 12)), ticks, 1)
    return filled("M-7-61H7V61H-7Z", paint) + marks_ + stroke("M-7-61V61M7-61V61", INK, 1.2)


def pictures():
    yield Picture("map/level", 32, 34, [level_button(RED), level_button(GREY)])
    yield Picture("map/stars", 38, 20, [stars(count) for count in range(4)])
    yield Picture("map/gifts", 26, 26, [place(closed_chest(RED), scale=0.36),
                                        place(small_wheel(), scale=0.8)])
    yield Picture("map/ring", 56, 56, ring())
    yield Picture("map/marker", 156, 156, [marker(marker_pin()), marker(marker_face())])
    yield Picture("map/portal", 84, 84, [portal_ring(), glow(41, "#b98cff") + place(whirl(), scale=0.74)])

    plus = place(disc(0, 0, 6.2, INK) + disc(0, 0, 5.2, linear(*GREEN)) + glyph("plus", 0.4), 9, 9)
    emblems = (heart(1.3), coin(1.35) + plus, place(star(), scale=1.1),
               place(closed_chest(RED), scale=0.47), small_wheel())
    yield Picture("map/counters", *COUNTER, [counter(emblem, pressed) for emblem in emblems
                                             for pressed in (False, True)], columns=2)
    yield Picture("map/ready", 48, 24, button(46, 22, GREEN, face=numerals("!", 14)))

    yield Picture("map/menu_frame", MENU_WIDTH, MENU_HEADER, menu_frame())
    yield Picture("map/menu_paper", 76, 76, menu_paper(), pixels=(PAPER_TILE, PAPER_TILE))
    yield Picture("map/options_paper", MENU_WIDTH, MENU_LENGTH, options_paper(), opaque=True)
    yield round_sheet("map/tab", 44, AMBER)
    yield Picture("map/tab_signs", 28, 28, [glyph("gear", 1.15), glyph("map", 1.15)])
    yield Picture("map/sound_switch", 68, 68, _switch("sound"))
    yield Picture("map/music_switch", 68, 68, _switch("music"))
    yield Picture("map/exit", 164, 48, button(164, 48, BLUE, face=place(glyph("home", 1.1), -58)))
    yield Picture("map/stops", 76, 88, stops(), columns=5)
    yield Picture("map/divider", 150, 4, "".join(disc(x, 0, 1.2, WOOD[0]) for x in range(-72, 75, 8)))
    yield Picture("map/ruler", 18, 120, ruler(linear("#d9c49a", PAPER[2], x2=1, y2=0), WOOD[2]))
    yield Picture("map/ruler_fill", 18, 120, ruler(linear(*GREEN, x2=1, y2=0), "#fff"))


def _switch(name):
    return [round_button(68, GREEN, face=glyph(name, 1.7)),
            round_button(68, GREY, face=glyph(name, 1.7) + crossed_out(1.7))]
