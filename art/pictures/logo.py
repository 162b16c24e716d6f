"""The game's name, lettered by hand, and the app icon."""
from .birds import chick, crow
from .icons import crown
from .kit import INK, Picture, blur, define, linear, place, radial
from .scenery import close_up, hill
from .widgets import box, daisy, inside, leaf, rays, sparkle, stroke

PEN = 15

# Each letter's spine, standing on y = 0, then its x, y and tilt. A chick stands in for the o.
LETTERS = (
    ("M-23 0L-19-50L0-18L19-50L23 0", -106, 30, -7),
    ("M-8 0V-29M-8-13Q-5-30 10-29", -8, 20, -1),
    ("M-12-29L0 0L12-29", 28, 20, 1),
    ("M12-29V0M12-15C12-35-14-33-14-14.5C-14 4 12 5 12-15", 70, 22, 4),
    ("M-11 0V-29M-11-15C-9-33 12-35 12-16V0", 114, 26, 6),
    ("M-12-14L13-17C13-37-14-37-14-15C-14 3 2 6 11 0", 157, 31, 9),
)


def _letter(spine, pen):
    gold = define("linearGradient", 'gradientUnits="userSpaceOnUse" x1="0" y1="-46" x2="0" y2="8"',
                  '<stop stop-color="#fff7b8"/><stop offset=".5" stop-color="#ffd53e"/>'
                  '<stop offset="1" stop-color="#ff9d1c"/>')

    def rim(dx, dy, colour, inset=0):
        """The sliver of the letter that a shifted copy leaves uncovered."""
        mask = define("mask", 'maskUnits="userSpaceOnUse" x="-50" y="-80" width="100" height="110"',
                      stroke(spine, "#fff", pen - inset)
                      + place(stroke(spine, "#000", pen - inset), dx, dy))
        return box(100, 110, 0, f'fill="{colour}" mask="{mask}"', y=-25)

    depth = "".join(place(stroke(spine, INK, pen + 2.6), y=y) for y in (0, 4.5))
    depth += "".join(place(stroke(spine, "#c4561a", pen), y=y) for y in (2, 4.2))
    return depth + stroke(spine, gold, pen) + rim(-0.8, -1.8, "#f58414") + rim(1, 1.5, "#fff", 3.6)


def logo():
    """320 by 130."""
    def backing(colour, width, drop):
        spines = "".join(place(stroke(spine, colour, PEN + width), x, y + drop, 1, tilt)
                         for spine, x, y, tilt in LETTERS)
        return spines + stroke(f"M-100 {10 + drop}Q20 {-8 + drop} 150 {14 + drop}", colour,
                               24 + width) + stroke(f"M-50 {4 + drop}v.1", colour, 46 + width)

    plaque = (f'<g filter="{blur(2.5)}" opacity=".4">{backing(INK, 17, 7)}</g>'
              + backing(INK, 19, 2) + backing("#fff", 16.4, 2) + backing("#5d37a8", 11, 2))
    leaves = "".join(leaf(x, y, turn, size) for x, y, turn, size in (
        (-138, 41, 185, 1), (-135, 43, 125, 0.9), (-139, 39, 235, 0.9),
        (174, 46, -25, 0.8), (172, 47, 50, 0.8)))
    letters = "".join(place(_letter(spine, PEN if index < 5 else PEN - 4), x, y, 1, tilt)
                      for index, (spine, x, y, tilt) in enumerate(LETTERS))
    letter_o = close_up(chick(eyes="wink", beak=0.6, lean=-4, shadow=False), -50, 5, 1.6)
    perched = place(crow(look=(-0.9, 0.4), lean=-6, shadow=False), 118, -30, 1.15, 5)
    trimmings = (daisy(-136, 41, 0.95) + daisy(174, 46, 0.8, "#ffc2d4")
                 + sparkle(-122, -24, 7) + sparkle(42, -14, 5) + sparkle(163, 0, 4.5))
    return place(plaque + leaves + perched + letters + letter_o + trimmings, -14, 2, 0.9)


def app_icon():
    tile = box(72, 72, 16)
    scene = (box(76, 76, 0, f'fill="{radial("#b5f0ff", "#3a9bee", cx=0.4, cy=0.5)}"')
             + rays(60, "#fff") + hill("M-40 22Q0 12 40 22", 40)
             + place(crow(look=(-0.8, 0.3), lean=10, hat=place(crown(), y=-5, scale=0.6)),
                     14, -5, 1.05)
             + close_up(chick(beak=0.6, wings=(10, 20), lean=-5), -6, 9, 1.5))
    edge = linear("#fff", "#ffd04a")
    return (inside(tile, scene) + box(70, 70, 15, f'fill="none" stroke="{edge}" stroke-width="2"')
            + box(72.6, 72.6, 16.3, f'fill="none" stroke="{INK}" stroke-width="1.2"'))


def pictures():
    yield Picture("title/logo", 320, 130, logo())
    yield Picture("icon", 76, 76, app_icon(), pixels=(256, 256))
