"""The gold shop, the offer, and the dialogs that sell bonuses and lives."""
import math
import random

from .birds import chick, crow
from .icons import glow, letter_z, lightning, spikes
from .kit import BERRY, GOLD, GRASS, INK, OUTLINE, PLUM, SKY, Picture, linear, place, radial
from .numerals import numerals
from .prizes import token
from .stage import DUSK, price, stage, standing
from .treasure import gold_pile, heap, open_chest, sack
from .widgets import (BLUE, GREEN, HEART, PURPLE, box, button, coin, glyph, heart, inside, oval,
                      panel, rays, round_button, shape, sparkle, stroke, well)

GROUND = 35  # where the birds stand in a scene's frame
# Gold, the card's centre on the panel, its width and its colours.
PACKS = ((10, -82, -47, 78, SKY), (55, 0, -47, 78, SKY), (110, 82, -47, 78, SKY),
         (260, -61, 49, 119, PLUM), (510, 61, 49, 119, BERRY))
BONUS_PRICES = (19, 21, 23, 10)


def _pack_picture(rank):
    """A wide card has room for an admirer, with the amount over its head."""
    pile = place(gold_pile(rank), y=15, scale=(1, 0.85, 0.74, 0.94, 0.84)[rank])
    amount = place(numerals(str(PACKS[rank][0]), 17, GOLD[0]), y=-34)
    if rank < 3:
        return pile + amount
    admirer = (chick(eyes="wide", beak=0.7, wings=70, look=(0.8, 0)) if rank == 3
               else crow(look=(1, 0), wings=(0, 80), lean=8))
    return (place(pile, 19 if rank == 3 else 15) + standing(admirer, -38, 0.9, 17)
            + place(amount, -34))


def _card(rank):
    _, x, y, width, colours = PACKS[rank]
    outline = (width, 91, 11)
    ground = box(*outline, f'fill="{radial(*colours, cx=0.5, cy=0.4, r=0.75)}"')
    light = inside(box(*outline), place(rays(62, "#fff", 10, 0.4), y=-6)
                   + box(width, 40, 0, f'fill="{INK}" opacity=".2"', y=31))
    return place(box(*outline, f'fill="{INK}" opacity=".25"', y=2) + ground + light
                 + box(width - 3, 88, 9.5, 'fill="none" stroke="#fff" opacity=".55"')
                 + box(*outline, f'fill="none" {OUTLINE}') + _pack_picture(rank), x, y)


def _confetti(width, top, bottom, count):
    dice = random.Random(count)
    return "".join(
        place(box(3.6, 2, 0.6, f'fill="{dice.choice((BERRY, GOLD, PLUM, GRASS))[1]}"'),
              dice.uniform(-width / 2, width / 2), dice.uniform(top, bottom),
              turn=dice.uniform(0, 180)) for _ in range(count))


def _offer():
    burst = (shape(spikes(14, 27, 22), radial(*BERRY)) + place(coin(0.6), y=-12)
             + place(numerals("220", 17, GOLD[0]), y=4))
    actors = (place(rays(110, "#fff8c0", 14, 0.8), y=-44) + _confetti(190, -108, -40, 36)
              + place(heap(110, 22), y=-8) + place(open_chest(BERRY), y=-13, scale=1.15)
              + standing(chick(eyes="wink", beak=0.7, wings=(20, 120), lean=5), -70, 1.35, -8)
              + place(burst, 67, -58, turn=12) + sparkle(-14, -72, 6) + sparkle(26, -54, 4))
    return stage(240, 230, 72, actors, PURPLE)


def _courier(phase):
    """A chick that runs with a sack of gold on its head."""
    swing = math.sin(phase * 2 * math.pi)
    load = place(sack(), y=4, scale=0.55, turn=swing * 5 - 6)
    runner = chick(look=(0.9, 0), beak=0.3, wings=145, lean=7, hop=1.5 + 1.5 * abs(swing), hat=load,
                   feet=(1 + 1.5 * swing, 1 - 1.5 * swing))
    streaks = "".join(stroke(f"M{-17 - 8 * ((phase + i / 3) % 1):.1f} {y}h-7", "#fff", 1.8)
                      for i, y in enumerate((2, 12, 22)))
    return streaks + standing(runner, 7, 1.2, 32)


def _sleep_scene():
    nightcap = (shape("M-11 2Q-8-12 4-12Q14-11 17 0Q12-5 9-4L11 2Z", linear(*SKY))
                + box(25, 5, 2.5, f'fill="#fff" {OUTLINE}', y=2)
                + oval(17, 1, 3, 3, "#fff", 1, OUTLINE))
    snores = "".join(place(letter_z(), x, y, scale, 12)
                     for x, y, scale in ((3, -14, 0.7), (10, -26, 0.95), (24, -33, 1.2)))
    return standing(crow(eyes="closed", squash=0.08, lean=8, beak=0.3, hat=nightcap),
                    29, 1.5, GROUND) + snores


def _lightning_scene():
    cloud = shape("M-16 7a6.5 6.5 0 0 1 0-13a10 8 0 0 1 16-1a9 7 0 0 1 15 1a6.5 6.5 0 0 1 1 13Z",
                  linear("#b9b4dc", "#7d76ad"))
    shocked = crow(eyes="dizzy", beak=0.9, wings=125, hop=3, lean=8)
    return (place(glow(28, GOLD[0]), 32, 10) + standing(shocked, 34, 1.3, GROUND)
            + place(lightning(), 29, -14, 0.95, -8) + place(cloud, 32, -29))


def _reinforcements_scene():
    helmet = shape("M-11 3Q-11-9 0-9T11 3L7 0 4 4 0 0-4 4-7 0Z", radial("#fff", "#e4ecf7"))
    return "".join(standing(chick(hat=helmet, **pose), x, scale, ground)
                   for x, scale, ground, pose in (
                       (13, 0.9, 27, dict(eyes="happy", wings=110, hop=5)),
                       (49, 0.9, 27, dict(beak=0.6, wings=(20, 120), hop=2)),
                       (31, 1.15, GROUND + 1, dict(eyes="angry", wings=(130, 10)))))


def _lives_scene():
    return (standing(chick(eyes="happy", beak=0.7, wings=120, hop=2), 32, 1.5, GROUND)
            + "".join(place(heart(scale), x, y, turn=turn) for x, y, scale, turn in
                      ((8, -22, 0.55, -20), (35, -32, 0.65, 0), (58, -20, 0.55, 20))))


def _for_sale(kind, scene):
    return place(rays(30, "#fff", 10, 1) + token(kind, 3), -35, -2, 1.1) + scene


def _success_scene():
    shower = "".join(place(coin(scale), x, y, turn=x * 2) for x, y, scale in
                     ((-46, -22, 0.6), (-28, -33, 0.45), (34, -31, 0.55), (54, -14, 0.5)))
    return (_confetti(132, -40, 10, 30) + place(heap(104, 20), y=GROUND) + shower
            + standing(chick(eyes="happy", beak=0.9, wings=130, shadow=False), 0, 1.45, 19)
            + sparkle(-36, 20, 5) + sparkle(40, 22, 4))


def _cancel_scene():
    tear = shape("M0-3Q3 1 2 2.4T-2 2.4Q-3 1 0-3Z", linear(*SKY[:2]))
    thief = crow(eyes="happy", beak=0.8, wings=(135, 110), lean=14, shadow=False)
    victim = chick(eyes="sad", look=(0.7, -0.4), squash=0.05, crest=-25)
    return (standing(victim, -32, 1.6, GROUND) + place(tear, -41, 15, 1.1)
            + place(sack(), 33, 28.5, 0.6, 12) + place(thief, 38, -13.5, 1.15)
            + stroke("M2-6l-8 4M6 4l-8 4", "#fff", 1.6))


def _purse():
    return (box(92, 22, 11, f'fill="{linear("#3f3862", "#5f5694")}" {OUTLINE}')
            + place(coin(1.2), -37)
            + place(round_button(30, GREEN, face=glyph("plus", 0.7)), 37, 1))


def _no_lives():
    broken = (shape(HEART, radial("#d9cfe6", "#9a8cb5"))
              + stroke("M0-6.5-2.4-2 2 1-1 5 0 10.5", INK, 1.1))
    weary = chick(eyes="sad", look=(0.5, 0.5), squash=0.1, crest=35, lean=-4)
    clock = box(102, 52, 11, f'fill="#fffaf0" {OUTLINE}', 47, -58)
    actors = (standing(weary, -62, 1.65, -10) + place(broken, -20, -19, 1, 18)
              + place(heart(0.6), 0, -82, turn=-18))
    return stage(260, 260, 112, clock + actors, sky=DUSK)


def _life_offer(colours, terms):
    lives = place(heart(0.9), -72) + place(numerals("+3", 16), -48)
    return button(184, 40, colours, face=lives + terms)


def pictures():
    yield Picture("meta/shop_panel", 290, 290,
                  panel(290, 290, content="".join(_card(rank) for rank in range(len(PACKS)))))
    yield Picture("meta/pack_button", 120, 94, [place(button(78, 32, GREEN, state), y=31)
                                                for state in ("normal", "pressed")])
    yield Picture("meta/offer_panel", 240, 230, _offer())
    yield Picture("meta/courier", 68, 76, [_courier(i / 4) for i in range(4)])
    yield Picture("meta/shop_scenes", 140, 84, [
        _for_sale("sleep", _sleep_scene()), _for_sale("lightning", _lightning_scene()),
        _for_sale("reinforcements", _reinforcements_scene()), _for_sale("life", _lives_scene()),
        _success_scene(), _cancel_scene()], columns=3)
    yield Picture("meta/prices", 68, 34, [well(64, 30) + price(gold) for gold in BONUS_PRICES])
    yield Picture("meta/purse", 104, 32, _purse())
    yield Picture("meta/no_lives_panel", 260, 260, _no_lives())
    yield Picture("meta/life_offers", 184, 40, [
        _life_offer(GREEN, place(price(10), 60)), _life_offer(BLUE, place(glyph("like", 0.9), 73)),
        _life_offer(PURPLE, place(glyph("home", 0.9), 73))], columns=1)
