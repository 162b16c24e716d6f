"""The menu that invites the player to the game's pages."""
from .birds import chick, crow
from .kit import BERRY, GOLD, Picture, linear, place
from .stage import stage, standing, two_state_sheet
from .widgets import BLUE, PURPLE, glyph, heart, shape, stroke


def _megaphone():
    return (shape("M0-2.6L20-11V11L0 2.6Z", linear(*BERRY))
            + shape("M20-12a3.6 12 0 0 1 0 24a3.6 12 0 0 1 0-24Z", linear(*GOLD))
            + stroke("M4-2.4L16-7.4", "#fff", 1.2, 0.8))


def _crier():
    """A chick calls out the news, to the delight of its friend and the horror of a crow."""
    hearts = "".join(place(heart(scale), x, y, turn=turn) for x, y, scale, turn in
                     ((8, -58, 0.5, -10), (26, -70, 0.7, 8), (27, -50, 0.4, 14), (48, -66, 0.5, 20)))
    return (standing(chick(eyes="happy", look=(1, 0), beak=0.9, wings=(110, 70)), -52, 1.6, -9)
            + place(_megaphone(), -36, -32, 1.35, -22) + hearts
            + standing(chick(eyes="happy", beak=0.6, wings=120, hop=4), 28, 0.85, -8)
            + standing(crow(eyes="dizzy", wings=150, lean=12), 70, 1.15, -10))


def pictures():
    yield Picture("meta/like_panel", 250, 250, stage(250, 250, 114, _crier()))
    yield two_state_sheet("meta/share_button", 100, 42, BLUE, place(glyph("share", 0.9), -32))
    yield two_state_sheet("meta/follow_button", 100, 42, PURPLE, place(heart(0.8), -32))
