"""The wheel of fortune: its stand, the disc, the pointer and the spin button."""
from .birds import chick, crow
from .icons import circle_path, glow, polar
from .kit import BERRY, GOLD, INK, OUTLINE, PLUM, WOOD, Picture, blur, linear, place, radial
from .numerals import numerals
from .prizes import EMBLEMS, PRIZES
from .stage import standing
from .treasure import gem
from .widgets import (GREEN, GREY, RED, box, glyph, hand, oval, paper, round_button, shape, sprig,
                      stroke, timber)

RADIUS = 100
SECTOR = 22.5
SPIN_PRICE = 25000
# The game shows a stopped wheel this many degrees further on than the angle that it judges.
OVERSHOOT = 2
# The prize kind and the colours, from rim to hub, of sectors 1, 3, 5 and so on.
WINNING = ((3, ("#ff7fd0", "#e83fa8")), (7, ("#6fd0ff", "#2f8cf0")), (0, ("#fff07a", "#ffb62a")),
           (3, ("#d0a2ff", "#9a58f5")), (5, ("#7af0c4", "#14b88c")), (8, ("#c8f56a", "#58bc2a")),
           (6, ("#ff9a6a", "#f4402f")), (1, ("#d2fbff", "#3fcdf0")))
LOSING = ("#4a3b8c", "#2c2160")


def _wedge(colours):
    x, y = polar(RADIUS, SECTOR / 2)
    return (f'<path d="M0 0L{-x:.2f} {y:.2f}A{RADIUS} {RADIUS} 0 0 1 {x:.2f} {y:.2f}Z" '
            f'fill="{linear(colours[0], (0.7, colours[1]))}"/>')


def _feather():
    vane = "M0-13C7-8 6 0 3.6 3L1 2.4L2.6 5Q0 8-2.6 5C-5 2-5.4-1-5-3L-2.4-2L-4.8-5.4Q-3.6-10 0-13Z"
    quill = stroke("M0-8Q.8 2-.4 12", "#d9d2ff", 0.8)
    return shape(vane, linear("#b3a8ea", "#6f63b0", x2=1)) + quill


def _sector(index):
    """Drawn upright, as it stands under the pointer."""
    if index % 2 == 0:
        return _wedge(LOSING) + place(_feather(), y=-77, turn=14, scale=0.9, opacity=0.8)
    kind, colours = WINNING[index // 2]
    emblem, amount = PRIZES[kind]
    return (_wedge(colours) + place(glow(15, "#fff", 0.55) + EMBLEMS[emblem](), y=-80, scale=0.98)
            + place(numerals(f"+{amount}", 12.5 if amount < 10 else 10.5), y=-59))


def wheel_disc():
    """Sectors run anticlockwise from the pointer, since the wheel turns clockwise."""
    sectors = "".join(place(_sector(i), turn=-(i + 0.5) * SECTOR - OVERSHOOT) for i in range(16))
    spoke = (stroke(f"M0 0V{-RADIUS}", "#8a4410", 2.6) + stroke(f"M0 0V{-RADIUS}", GOLD[1], 1.3)
             + oval(0, 4 - RADIUS, 2.6, 2.6, radial(*GOLD), 1, f'stroke="{INK}" stroke-width=".9"'))
    spokes = "".join(place(spoke, turn=-i * SECTOR - OVERSHOOT) for i in range(16))
    shade = radial((0.9, INK, 0), (1, INK, 0.25), cx=0.5, cy=0.5, r=0.5)
    studs = "".join(oval(*polar(27.5, i * 30), 1.3, 1.3, "#fff") for i in range(12))
    hub = (glow(39, INK, 0.6) + shape(circle_path(31), radial(*GOLD[::-1], cx=0.5, cy=0.5, r=0.55))
           + studs + shape(circle_path(24), radial(*PLUM, cx=0.5, cy=0.5, r=0.55)))
    return (sectors + oval(0, 0, RADIUS, RADIUS, shade) + spokes
            + shape(circle_path(RADIUS), "none") + hub)


def _rim():
    def bulb(colour):
        return glow(7, colour, 0.75) + oval(0, 0, 3, 3, radial("#fff", colour), 1,
                                            'stroke="#8a4410" stroke-width=".7"')

    bulbs = "".join(place(bulb(("#fff29a", "#ffffff")[i % 2]), *polar(108, i * 15))
                    for i in range(24))
    brass = linear(*GOLD, "#d9800f", x2=0.7)
    return (shape(circle_path(116), brass)
            + oval(0, 0, 113, 113, linear("#ff6f8c", *BERRY[1:], x2=0.7), 1,
                   'stroke="#8a4410" stroke-width=".8"')
            + oval(0, 0, 103, 103, brass, 1, 'stroke="#8a4410" stroke-width=".8"')
            + oval(0, 0, 100, 100, WOOD[2]) + bulbs)


def _stand():
    legs = shape("M-60 40-92 84H92L60 40Z", linear(WOOD[2], WOOD[1]))
    plates = "".join(place(paper(98, 40, 9), x) for x in (-87, 87))
    corner = place(sprig(), -134, 25, 0.6)
    counter = (box(282, 58, 14, f'fill="{INK}" opacity=".45" filter="{blur(1.5)}"', y=3)
               + timber(284, 58, 14) + place(plates, y=-1)
               + place(numerals(str(SPIN_PRICE), 15, GOLD[1]), 87, 7)
               + oval(0, 0, 33, 31, INK, 0.3) + corner + place(corner, scale=(-1, 1)))
    fan = chick(eyes="happy", beak=0.8, wings=(120, 130), lean=5)
    rival = crow(look=(-0.8, -0.8), wings=(60, 0), lean=-4)
    return (legs + place(_rim(), y=-34) + place(counter, y=106)
            + standing(fan, -115, 1.3, 78) + standing(rival, 117, 1.3, 78))


def _pointer():
    drop = "M0 17C-4 10-11 3-11-4A11 11 0 0 1 11-4C11 3 4 10 0 17Z"
    return (place(f'<path d="{drop}" fill="{INK}"/>', 1.2, 1.8, opacity=0.35)
            + shape(drop, linear(*GOLD, x2=0.8)) + place(gem(BERRY), y=-3.5, scale=1.1)
            + stroke("M-8.6-6Q-7.6-11-3-12.6", "#fff", 1.3))


def padlock():
    shackle = "M-6 0V-6a6 6 0 0 1 12 0V0"
    return (stroke(shackle, INK, 5.6) + stroke(shackle, "#fff", 3)
            + box(22, 16, 4, f'fill="{linear(*GOLD)}" {OUTLINE}', y=5) + stroke("M0 3V7", INK, 3))


def _spin_frames():
    stop = box(20, 20, 4, f'fill="#fff" stroke="{INK}" stroke-width="1.8"')
    dots = "".join(oval(x, 0, 3.8, 3.8, "#fff", 1, OUTLINE) for x in (-11, 0, 11))
    return [round_button(64, GREEN, face=glyph("restart", 1.7)), round_button(64, RED, face=stop),
            round_button(64, GREY, "pressed", dots), round_button(64, GREY, face=padlock())]


def _note():
    sorry = chick(eyes="sad", look=(0.6, 0.3), wings=45, shadow=False)
    return timber(204, 50, 14) + place(paper(195, 41, 10), y=-0.6) + place(sorry, -77, 2, 0.95)


def pictures():
    yield Picture("meta/wheel_stand", 290, 304, _stand())
    yield Picture("meta/wheel", 204, 204, wheel_disc())
    yield Picture("meta/wheel_pointer", 30, 40, _pointer())
    yield Picture("meta/wheel_riddle", 40, 40, numerals("?", 32, GOLD[1]))
    yield Picture("meta/spin", 64, 64, _spin_frames())
    yield Picture("meta/wheel_note", 208, 54, _note())
    yield Picture("meta/wheel_hand", 52, 52,
                  [place(hand(0.8), -20 + lift, 20 - lift, turn=-135) for lift in (0, 2, 4)])
