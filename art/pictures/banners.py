"""What pops up over the board: bonus banners, praise, the winner's ribbon and the big star.

The words are captions that the board file lays over these.
"""
from . import icons
from .birds import chick
from .board_objects import BONUS_TINTS, around
from .icons import circle_path, disc, glow, polar, shape, sparkle, stroke
from .kit import BERRY, GOLD, PLUM, Picture, linear, place, radial

RED, VIOLET = BERRY, PLUM
BLUE = ("#7fc8ff", "#3484e6", "#2356b8")
GREEN = ("#8fe06a", "#36a843", "#1d7a3a")
ORANGE = ("#ffbe5c", "#f5721f", "#c9421f")
TEAL = ("#6fe6d2", "#17a39b", "#0f707f")
NIGHT = ("#8f94f5", "#4c4fc4", "#2e2a85")
BONUS_RIBBONS = {"bomb": ORANGE, "ball": BLUE, "sleep": NIGHT, "reverse": VIOLET, "mix": TEAL,
                 "plus": GREEN, "minus": RED}


def ribbon(half, colours):
    """A band 32 units high with gold piping and folded tails that reach 16 further each side."""
    tail = (shape(f"M{half - 12} -9H{half + 16}L{half + 8} 6L{half + 16} 22H{half - 12}z",
                  linear(*colours[1:]))
            + shape(f"M{half - 12} 22L{half} 16H{half - 12}z", "#3a2450"))
    band = f"M{-half} -16H{half}Q{half + 2} 0 {half} 16H{-half}Q{-half - 2} 0 {-half} -16z"
    return (tail + place(tail, scale=(-1, 1))
            + place(f'<path d="{band}" fill="#1a1233" opacity=".3"/>', y=3)
            + shape(band, linear(colours[0], (0.3, colours[1]), colours[2]))
            + stroke(f"M{1 - half} -13.6H{half - 1}M{1 - half} 13.6H{half - 1}", GOLD[0], 1.3))


def bonus_banner(name):
    medal = (around(14, 22, shape(circle_path(3.6), GOLD[1]))
             + shape(circle_path(22), linear(*GOLD))
             + disc(0, 0, 19, radial("#fff", BONUS_TINTS[name])) + shape(circle_path(19), "none")
             + place(icons.BONUSES[name](), scale=1.28))
    return ribbon(90, BONUS_RIBBONS[name]) + place(medal, -70) + place(sparkle(5), 84, -16)


def praise(colours, stars):
    def burst(width, height):
        points = (polar(0.82 if i % 2 else 1, i * 10) for i in range(36))
        return "M" + "L".join(f"{x * width:.1f} {y * height:.1f}" for x, y in points) + "z"

    trim = "".join(place(icons.star(), x, y, size, x / 3) for x, y, size in
                   ((-55, -14, 0.62), (56, 13, 0.62), (46, -17, 0.48), (-44, 18, 0.48))[:stars])
    return (shape(burst(70, 26.5), linear(*GOLD))
            + shape("M-45-14H45a14 14 0 0 1 0 28H-45a14 14 0 0 1 0-28z",
                    linear(colours[0], (0.3, colours[1]), colours[2]))
            + stroke("M-46-11H30", width=1.4, opacity=0.6) + trim)


def level_completed():
    fan = chick(eyes="happy", beak=1, wings=130, shadow=False)
    fans = "".join(place(fan, x, y, size, x / 8)
                   for x, y, size in ((-84, -7, 0.8), (84, -7, 0.8), (-47, -10, 1), (47, -10, 1),
                                      (0, -12, 1.22)))
    glints = "".join(place(sparkle(size, GOLD[0]), x, y)
                     for x, y, size in ((-108, -14, 6), (108, -18, 5), (-70, -30, 4), (28, -33, 5)))
    return fans + place(ribbon(114, RED), y=16) + glints


def light():
    paint = radial((0.2, "#fffbd0", 1), (1, "#ffd84a", 0), cx=0.5, cy=1, r=1)
    return around(12, 0, f'<path d="M0 0L-6-39H6z" fill="{paint}"/>') + glow(26, "#fff3a8", 0.9)


def pictures():
    yield Picture("board/banners", 216, 56, [bonus_banner(name) for name in BONUS_RIBBONS], 1)
    yield Picture("board/praise", 144, 56, [praise(colours, 1 + rank) for rank, colours
                                            in enumerate((GREEN, BLUE, VIOLET, RED))], 1)
    yield Picture("board/level_completed", 264, 80, level_completed())
    yield Picture("board/big_star", 104, 104, place(icons.star(), scale=3.5)
                  + place(sparkle(9), 30, -30) + place(sparkle(6), -38, 18))
    yield Picture("board/light", 80, 80, light())
