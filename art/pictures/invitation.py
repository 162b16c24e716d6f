"""The invitation to the game's pages: a scene in which a chick makes the case for each page, and
under each chick the button that opens that page.

The chicks stand on the panel and not on the buttons, so that the scene stays whole when a tapped
button goes.
"""
from .birds import chick
from .kit import Picture, place
from .stage import stage, standing
from .widgets import BLUE, PURPLE, button, glyph, heart

PANEL = 260
SCENE_EDGE = 112  # as on the other dialogs' stage
SLOT = 53  # how far each button's middle lies from the panel's
RISE = 4  # the chicks stand a little up the meadow, clear of the buttons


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


def _key(colours, sign):
    """The sign sits at the left end; the screen file puts the button's word right of it."""
    return button(104, 42, colours, face=place(sign, -33))


def pictures():
    actors = place(_admirer(), -SLOT, -RISE) + place(_leader(), SLOT, -RISE)
    yield Picture("meta/invitation", PANEL, PANEL, stage(PANEL, PANEL, SCENE_EDGE, actors))
    yield Picture("meta/invitations", 104, 46,
                  [_key(BLUE, heart(0.8)), _key(PURPLE, glyph("plus", 0.9))])
