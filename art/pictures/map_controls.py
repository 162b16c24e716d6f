"""What the player works the map with: level buttons, marker, portal, counters and the side menu."""
from . import map_landmarks as marks
from .birds import chick
from .icons import STONE, circle_path, disc, glow, shape, sparkle, star, stroke
from .kit import EMBER, GOLD, GRASS, INK, PAPER, SKY, WOOD, Picture, blur, linear, place, radial
from .numerals import numerals
from .portal import whirl
from .scenery import filled
from .treasure import closed_chest
from .wheel import padlock, wheel_disc
from .widgets import (AMBER, BLUE, GREEN, GREY, RED, box, button, coin, crossed_out, glyph, heart,
                      inside, oval, round_button, round_sheet, timber)

COUNTER = (84, 38)
MENU_WIDTH, MENU_HEADER = 230, 64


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


def menu_paper():
    """A tile that repeats."""
    foot = stroke("M0 0V-5M0 0L-3.5-4M0 0L3.5-4M0 0V2", PAPER[2], 1.3)
    return (filled("M-38-38H38V38H-38Z", PAPER[1]) + place(foot, -19, -19, turn=20)
            + place(foot, 19, 19, turn=-25))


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
    yield Picture("map/menu_paper", 76, 76, menu_paper(), pixels=(256, 256))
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
