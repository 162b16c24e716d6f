"""The invitation to the game's pages: two buttons, each with a chick that makes its case."""
from .birds import chick
from .kit import BERRY, GOLD, Picture, linear, place
from .stage import standing
from .widgets import BLUE, PURPLE, button, glyph, heart, shape, stroke


def _crier():
    megaphone = (shape("M0-2.6L20-11V11L0 2.6Z", linear(*BERRY))
                 + shape("M20-12a3.6 12 0 0 1 0 24a3.6 12 0 0 1 0-24Z", linear(*GOLD))
                 + stroke("M4-2.4L16-7.4", "#fff", 1.2, 0.8)
                 + stroke("M27-9l4-3M28 0h5M27 9l4 3", "#fff", 1.5))
    shouting = chick(eyes="happy", look=(1, 0), beak=0.9, wings=(110, 70))
    return standing(shouting, -16, 1.55) + place(megaphone, 0, -23, 1.3, -24)


def _admirer():
    hearts = "".join(place(heart(scale), x, y, turn=x) for x, y, scale in
                     ((-26, -54, 0.5), (0, -66, 0.62), (27, -55, 0.55)))
    return standing(chick(eyes="wink", beak=0.6, wings=115, lean=4), 0, 1.5) + hearts


def _invitation(actor, colours, sign):
    return place(actor, y=16) + place(button(104, 42, colours, face=place(sign, -33)), y=38)


def pictures():
    yield Picture("meta/invitations", 104, 122, [_invitation(_crier(), BLUE, glyph("share", 0.9)),
                                                 _invitation(_admirer(), PURPLE, heart(0.8))])
