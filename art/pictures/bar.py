"""The bar beside the board: its post, counters, goal icons, bonus buttons and pop-out tray.

The tray rises from the menu button along the post's edge, so that the result menus, which stand
over the board, leave its buttons clear.
"""
from . import icons
from .birds import FROZEN, chick, crow
from .kit import CREAM, CROW, GOLD, INK, OUTLINE, Picture, linear, place, radial
from .scenery import filled
from .widgets import (AMBER, BLUE, GREEN, GREY, PURPLE, RED, STATES, box, crossed_out, daisy, glyph,
                      leaf, oval, paper, round_button, round_sheet, shape,
                      stroke, timber, well)


def post():
    """66 by 320, drawn from its top-left corner; the game fixes where the goal icons lie.

    Near 4:3 the board begins at x = 65 and the game moves the bonus keys to x = 50, so the wood
    reaches the right edge and the ivy keeps to the strip beside the card, clear of the keys.
    """
    wood = place(timber(82, 344, 4), 24.8, 160)
    vine = "M59 4Q55 24 59 44T59 84T59 124T58 138"
    ivy = stroke(vine, INK, 2.8) + stroke(vine, GREEN[1], 1.3) + "".join(
        leaf(58.5, y, -52 if index % 2 else -116, 0.48)
        for index, y in enumerate(range(12, 134, 19)))
    card = (place(paper(52, 125, 7), 28, 66)
            + "".join(well(22.6, 24.6, x, y, 6) for x in (15.4, 39.6) for y in (85, 112)))
    posy = leaf(58, 138, -96, 0.8) + leaf(58, 139, -40, 0.75) + daisy(58, 137, 0.85)
    return place(wood + ivy + card + posy, -33, -160)


def star_counter(taken):
    return "".join(place(icons.star() if index < taken else icons.empty_star(), (index - 1) * 15,
                         0, 0.5)
                   for index in range(3))


def share_bar(colours):
    return (box(44.6, 8.4, 4.2, f'fill="{linear(*colours)}" stroke="{INK}" stroke-width="1"')
            + stroke("M-18-2H18", "#fff", 1, 0.4))


def goal_icons():
    """In the order of the target types."""
    pie = (oval(0, 0, 13, 13, radial(*CROW), 1, OUTLINE)
           + shape("M0 0V-13A13 13 0 1 1-11.3 6.5Z", radial(*GOLD))
           + place(chick(shadow=False), 2, 2, 0.55))
    medal = (shape("M-9-14H-1L2-4H-3Z", RED[1]) + shape("M9-14H1L-2-4H3Z", BLUE[1])
             + oval(0, 4, 10, 10, radial(*GOLD), 1, OUTLINE)
             + stroke("M-5.5 2L-3.6 .4V8", "#a8580f", 1.7)
             + oval(3, 4.2, 2.6, 3.8, "none", 1, 'stroke="#a8580f" stroke-width="1.7"'))
    finish = icons.inked("M-8 13V-12", "#dfa463", 2) + shape("M-7-12H12V2H-7Z", "#fff") + "".join(
        filled(f"M{-7 + column * 4.75} {-12 + row * 4.67}h4.75v4.67h-4.75Z", INK)
        for column in range(4) for row in range(3) if (column + row) % 2)
    king = place(crow(shadow=False, hat=place(icons.crown(), y=-4, scale=0.75)), y=3, scale=0.72)
    frozen = place(chick(FROZEN, eyes="closed", shadow=False), y=1.5, scale=0.76)
    return [place(icon, scale=0.76)
            for icon in (pie, medal, icons.clover(), king, finish, frozen, icons.star())]


def bonus_sheet(name, colours, icon):
    """Lying on its left side. The stock is written on a plate at the foot of the key, so that key
    and number keep within the round however the device is held."""
    def frame(state):
        plate = box(17, 10, 5, f'fill="{INK}" opacity=".55" stroke="#fff" stroke-width=".8" '
                               'stroke-opacity=".5"', y=8.2)
        return place(round_button(40, colours, state, place(icon, y=-4.2, scale=0.7) + plate),
                     turn=-90)

    return Picture(f"bar/{name}", 40, 40, [frame(state) for state in STATES])


def dial_sheet(name, size, colours, sign, scale):
    """A round key seen from straight above, lit in the middle, for a picture that turns with the
    post but not back with the device: it has no side that must stay at the foot."""
    r = size / 2 - 2.5

    def frame(state):
        light, middle, dark = GREY if state == "disabled" else colours
        paint = radial((0, light), (0.62, middle), (1, dark), cx=0.5, cy=0.5, r=0.5)
        tint = {"highlighted": ("#fff", 0.22), "pressed": (INK, 0.16)}
        veil = oval(0, 0, r - 0.6, r - 0.6, *tint[state]) if state in tint else ""
        body = (oval(0, 0, r + 1.6, r + 1.6, INK, 0.22)
                + oval(0, 0, r, r, paint, 1, OUTLINE)
                + oval(0, 0, r - 1.7, r - 1.7, "none", 0.6, f'stroke="{light}" stroke-width="1"')
                + oval(0, 0, r * 0.72, r * 0.72, radial((0, "#fff", 0.42), (1, "#fff", 0), cx=0.5,
                                                        cy=0.5, r=0.5))
                + veil + glyph(sign, scale, GREY[0] if state == "disabled" else "#fff"))
        return place(body, scale=0.94 if state == "pressed" else 1)

    return Picture(f"bar/{name}", size, size, [frame(state) for state in STATES])


def switch_sheet(name):
    """The game shows the first frame for on and the third for off."""
    face = glyph(name)
    return Picture(f"bar/{name}", 40, 40, [round_button(40, BLUE, "normal", face),
                                           round_button(40, BLUE, "pressed", face),
                                           round_button(40, GREY, "normal", face + crossed_out())])


def pictures():
    yield Picture("bar/post", 66, 320, post())
    yield Picture("bar/gauges", 52, 52, place(chick(shadow=False), -15, 8.2, 0.32))
    yield Picture("bar/stars", 52, 20, [star_counter(taken) for taken in range(4)])
    yield Picture("bar/share", 46, 10, [share_bar(("#fffbd6", *GOLD[:2])), share_bar(CROW)],
                  columns=1)
    yield Picture("bar/goals", 24, 24, goal_icons())
    yield bonus_sheet("sleep", PURPLE, icons.sleep())
    yield bonus_sheet("lightning", BLUE, icons.lightning())
    yield bonus_sheet("plus_one", AMBER, place(icons.plus(), scale=(-1.1, 1.1)))
    yield Picture("bar/sleep_turns", 36, 36, oval(-1, 2, 11.5, 11.5, radial(*CREAM), 1, OUTLINE)
                  + place(icons.letter_z("#d5ecff"), -11, -10.5, 1.1, -12))
    yield dial_sheet("menu", 34, AMBER, "gear", 0.85)
    yield Picture("bar/tray", 76, 184, timber(72, 180, 32) + place(paper(62, 170, 27), y=-0.5))
    yield switch_sheet("music")
    yield switch_sheet("sound")
    yield round_sheet("bar/leave", 68, RED, place(glyph("map", 1), 0, -10))
