"""The invitation to the game's pages: a scene in which a chick makes the case for each page, and
under each chick the button that opens that page.

The chicks stand on the panel and not on the buttons, so that the scene stays whole when a tapped
button goes; the button leaves its socket behind, with the sign that it bore pressed into it.
"""
from .birds import chick
from .kit import INK, Picture, linear, place
from .stage import stage, standing
from .widgets import BLUE, HEART, PURPLE, box, button, glyph, heart, inside, shape

PANEL = 260
SCENE_EDGE = 112  # as on the other dialogs' stage
SLOT = 53  # how far each button's middle lies from the panel's
RISE = 4  # the chicks stand a little up the meadow, clear of the buttons
KEY_Y = 36  # the buttons' middle, below the panel's
IMPRINT = "#8a4f27"


def _admirer():
    """For the page to like: a chick that winks with hearts over it."""
    hearts = "".join(place(heart(scale), x, y, turn=x) for x, y, scale in
                     ((-26, -54, 0.5), (0, -66, 0.62), (27, -55, 0.55)))
    return standing(chick(eyes="wink", beak=0.6, wings=115, lean=4), 0, 1.5) + hearts


def _leader():
    """For the page to follow: a chick that marches ahead with two little ones in step."""
    leader = chick(eyes="happy", look=(1, 0), beak=0.5, wings=(30, 95), feet=(0, 1.4), lean=-4)
    little = [chick(look=(1, 0), feet=feet, lean=-4, wings=20) for feet in ((1.2, 0), (0, 1.2))]
    return (standing(little[1], -32, 0.8) + standing(little[0], -13, 0.95)
            + standing(leader, 14, 1.35))


def _socket(x, sign):
    """The hollow that a button stands in, and that stays when the button has gone."""
    outline = box(100, 36, 18, x=x, y=KEY_Y)
    hollow = (box(100, 36, 18, f'fill="{linear("#d8b47a", "#ecd3a2")}"', x, KEY_Y)
              + inside(outline, box(108, 12, 6, f'fill="{INK}" opacity=".16"', x, KEY_Y - 19)))
    rim = (box(101.6, 37.6, 18.8, 'fill="#fff" opacity=".55"', x, KEY_Y + 1)
           + box(100, 36, 18, 'fill="none" stroke="#a8743f" stroke-width="1"', x, KEY_Y))
    return rim + hollow + place(sign, x, KEY_Y, opacity=0.22)


def _key(colours, sign):
    """The sign sits at the left end; the screen file puts the button's word right of it."""
    return button(104, 42, colours, face=place(sign, -33))


def pictures():
    actors = place(_admirer(), -SLOT, -RISE) + place(_leader(), SLOT, -RISE)
    sockets = (_socket(-SLOT, place(shape(HEART, IMPRINT), scale=1.05))
               + _socket(SLOT, glyph("plus", 1.2, IMPRINT)))
    yield Picture("meta/invitation", PANEL, PANEL,
                  stage(PANEL, PANEL, SCENE_EDGE, actors) + sockets)
    yield Picture("meta/invitations", 104, 46,
                  [_key(BLUE, heart(0.8)), _key(PURPLE, glyph("plus", 0.9))])
