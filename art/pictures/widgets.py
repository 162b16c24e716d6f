"""The parts that every dialog is made of: panel, ribbon, buttons, glyphs, heart, coin and hand.

Everything is drawn around (0, 0). A dialog with a look of its own composes a texture from `panel`,
`well` and its illustration; a button sheet is `pill_sheet(...)` or `round_sheet(...)`.

Ready-made in textures/ui/ (button sheets hold normal, highlighted, pressed, disabled in a row):

    panel.png     260 x 240, ribbon caption at (130, 213), paper from (24, 24) to (236, 190)
    pill_green.png, pill_blue.png    124 x 44, caption at (62, 24)
    close.png     36 x 36          shadow.png    32 x 20          light.png    96 x 96

In a screen file (children of a sprite count from its bottom-left corner, y up; `ZSort` of the root
orders the dialog among the screens, a negative one puts a child behind the panel):

    <Picture Texture="textures/ui/panel.png" Rect="0 0 260 240" Pos="280 160" ZSort="500"
        ChangeShowScale="true" ShowBeginScale="0.6 0.6" ShowEndScale="1 1"
        ShowLenghtTimeScale="0.14">
        <PostShow PostShow="true" MaxTimePostShow="0.16" Jelly_radius="0.025" Jelly_speed="30"/>
    </Picture>
    <Shadow>
        <Picture Texture="textures/ui/shadow.png" Rect="1 1 30 18" Pos="284 160" Scale="20 20"
            ZSort="-2"/>
    </Shadow>
    <Light>
        <Picture Texture="textures/ui/light.png" Rect="0 0 96 96" Pos="280 160" Scale="4.6 4.6"
            ZSort="-1"/>
    </Light>
    <Play NormalRect="0 0 124 44" HightRect="124 0 124 44" SelectedRect="248 0 124 44"
        DisableRect="372 0 124 44">
        <Picture Texture="textures/ui/pill_green.png" Rect="0 0 124 44" Pos="130 26" ZSort="2">
            <Music><Sound file="sounds/click.ogg"/></Music>
            <Text Ttf="ttf/foo.ttf" Size="17" Pos="62 24" Color="255 255 255" Id_localize="1"/>
        </Picture>
    </Play>
"""
import math
import random

from . import icons
from .icons import shape, stroke
from .kit import (BERRY, GOLD, INK, OUTLINE, PAPER, PLUM, WOOD, Picture, blur, clip, define,
                  linear, place, radial)

# Button materials: darker than the scenery's, so that white captions read on them.
GREEN = ("#9fe44a", "#4fb52c", "#2c8a2a")
BLUE = ("#7fd6ff", "#3a9bee", "#2468c9")
AMBER = ("#ffdc5e", "#fb9d1c", "#d9690f")
RED = BERRY
PURPLE = PLUM
GREY = ("#d5d2de", "#a6a2b5", "#7d7890")

STATES = ("normal", "highlighted", "pressed", "disabled")
ROUND = 'stroke-linecap="round" stroke-linejoin="round"'


def box(w, h, r, attributes="", x=0, y=0):
    """A rounded rectangle centred on (x, y)."""
    return (f'<rect x="{x - w / 2:.2f}" y="{y - h / 2:.2f}" width="{w:.2f}" height="{h:.2f}" '
            f'rx="{r:.2f}" {attributes}/>')


def oval(x, y, rx, ry, fill, opacity=1, attributes=""):
    return (f'<ellipse cx="{x:.2f}" cy="{y:.2f}" rx="{rx:.2f}" ry="{ry:.2f}" fill="{fill}" '
            f'opacity="{opacity}" {attributes}/>')


def inside(outline, body):
    return f'<g clip-path="{clip(outline)}">{body}</g>'


def greyed(body):
    drained = define("filter", 'color-interpolation-filters="sRGB"',
                     '<feColorMatrix type="saturate" values="0.1"/>')
    return f'<g filter="{drained}" opacity="0.75">{body}</g>'


def sparkle(x, y, size, colour="#fff"):
    return place(icons.sparkle(size, colour), x, y)


def leaf(x, y, turn, scale=1):
    blade = shape("M0 0C3-7 13-8 20 0C13 7 3 6 0 0Z", linear(*GREEN))
    return place(blade + stroke("M2 0Q9-1.5 16-.2", "#d6f79a", 0.9), x, y, scale, turn)


def daisy(x, y, scale=1, petal="#fff"):
    petals = [place(oval(0, -4.3, 2.7, 3.6, petal, 1, edge), turn=turn)
              for edge in (f'stroke="{INK}" stroke-width="1.8"', "") for turn in range(0, 360, 60)]
    eye = oval(0, 0, 2.7, 2.7, radial(*GOLD), 1, 'stroke="#c9770f" stroke-width=".6"')
    return place("".join(petals) + eye, x, y, scale)


def sprig():
    """Leaves and a flower, for a bottom-left corner."""
    return (leaf(0, -2, -84, 0.95) + leaf(2, 1, 2, 1.05) + leaf(0, 0, -42, 0.75)
            + daisy(0, 0) + daisy(11, 4, 0.55, "#ffc2d4"))


def ribbon(width, colours=RED):
    """A title band, 30 high, whose tails reach 16 beyond `width` on each side."""
    half = width / 2
    light, middle, dark = colours
    tail = (shape(f"M{half - 14} -6Q{half} -7 {half + 16} -4L{half + 9} 7L{half + 15} 20"
                  f"Q{half} 17 {half - 14} 19Z", linear(middle, dark))
            + shape(f"M{half - 14} 19L{half - 1} 15L{half - 14} 10Z", INK))
    band = f"M{-half} -12Q0 -20 {half} -12Q{half + 2} 2 {half - 1} 15Q0 12 {1 - half} 15" \
           f"Q{-half - 2} 2 {-half} -12Z"
    stitches = "".join(
        f'<path d="M{6 - half} {y}Q0 {y - bow} {half - 6} {y}" fill="none" stroke="#fff" '
        f'stroke-width=".7" stroke-dasharray="3 2.4" opacity=".55" {ROUND}/>'
        for y, bow in ((-9.4, 7.4), (12, 3)))
    return (place(f'<path d="{band}" fill="{INK}"/>', y=3.5, opacity=0.22)
            + tail + place(tail, scale=(-1, 1))
            + shape(band, linear((0, light), (0.32, middle), (1, dark))) + stitches)


def timber(w, h, r, seed=3):
    """A bevelled slab of wood."""
    chance = random.Random(seed)
    grain = ""
    for _ in range(int(w * h / 260)):
        x, y = chance.uniform(-w / 2 - 20, w / 2), chance.uniform(-h / 2, h / 2)
        grain += stroke(f"M{x:.1f} {y:.1f}q9 {chance.uniform(-2, 2):.1f} 18 0t16 0",
                        chance.choice((WOOD[2], "#f6cb8c")), 0.7, 0.35)
    bevel = (box(w - 2, h - 2, r, 'fill="none" stroke="#ffdca3" stroke-width="2"', 0.8, 1.2)
             + box(w + 3, h + 3, r + 2, 'fill="none" stroke="#74401f" stroke-width="6" '
                                        'opacity=".75"', -0.8, -2.4))
    return (box(w, h, r, f'fill="{linear("#e9ae68", "#c98545", "#a86332")}"')
            + inside(box(w, h, r), grain + bevel) + box(w, h, r, f'fill="none" {OUTLINE}'))


def paper(w, h, r):
    """A sheet sunk into the wood, faintly printed with chicks' footprints."""
    footprint = stroke("M0 3V-3M0 1.4L-2.8-2M0 1.4L2.8-2", "#e2bd7c", 1.1, 0.2)
    prints = "".join(
        place(footprint, column * 26 + row % 2 * 13 - w / 2, row * 21 - h / 2, 1,
              (column * 5 + row * 3) % 7 * 14 - 42)
        for row in range(int(h / 21) + 2) for column in range(int(w / 26) + 2))
    recess = box(w + 4, h + 6, r + 2, f'fill="none" stroke="#9a5a26" stroke-width="7" '
                                      f'opacity=".42" filter="{blur(1.8)}"', 0.5, 2)
    return (box(w + 2.4, h + 2.4, r + 1, 'fill="#ffdca3" opacity=".7"', 0.2, 0.8)
            + box(w, h, r, f'fill="{radial(*PAPER, cx=0.5, cy=0.35)}"')
            + inside(box(w, h, r), prints + recess)
            + box(w, h, r, 'fill="none" stroke="#6b3a1c" stroke-width="1.1"'))


def well(w, h, x=0, y=0, r=9):
    """A darker hollow in the paper, for a number or a row of icons."""
    return (box(w, h, r, 'fill="#fff"', x, y + 1.1) + box(w, h, r, 'fill="#d9b478"', x, y)
            + box(w - 0.8, h - 1.9, r - 0.5, f'fill="{linear("#edd29f", "#f4dfb3")}"', x, y + 0.8))


def stud(x, y):
    return (oval(x, y, 2.3, 2.3, radial(*GOLD), 1, f'stroke="{INK}" stroke-width=".8"')
            + oval(x - 0.7, y - 0.8, 0.7, 0.6, "#fff"))


def panel(width, height, colours=RED, content="", ribbon_width=None):
    """A framed dialog that fills a `width` by `height` texture, shadow and ribbon included.

    The ribbon's caption lies 27 below the top edge. The paper is clear from 24 inside the left,
    right and bottom edges to 50 below the top. `content` is drawn on the paper and cut to it;
    `colours=None` leaves the ribbon off, and the paper then begins 24 below the top.
    """
    top = 22 if colours else 8
    w, h, y = width - 16, height - top - 11, (top - 11) / 2
    sheet = (w - 20, h - 21, 14)
    studs = "".join(stud(side * (w / 2 - 5.2), y + share * h)
                    for side in (-1, 1) for share in (-0.22, 0.22))
    corner = place(sprig(), 11 - w / 2, y + h / 2 - 11)
    body = (box(w, h, 22, f'fill="{INK}" opacity=".45" filter="{blur(2)}"', 0, y + 4.5)
            + place(timber(w, h, 22) + place(paper(*sheet), y=-0.8), y=y)
            + inside(box(sheet[0] - 1, sheet[1] - 1, 13.5, y=y - 0.8), content)
            + studs + corner + place(corner, scale=(-1, 1)))
    if colours:
        body += place(ribbon(ribbon_width or width * 0.64, colours), y=28 - height / 2)
    return body


def button(w, h, colours, state="normal", face=""):
    """A glossy key that fills a `w` by `h` frame; `face` lies 2 above the middle."""
    light, middle, dark = GREY if state == "disabled" else colours
    w, h = w - 4, h - 8
    r = min(w, h) / 2
    sunk = 2.2 if state == "pressed" else 0
    top = box(w, h, r, f'fill="{linear((0, light), (0.42, middle), (1, dark))}"')
    if w > h + 1:
        gloss = box(w - r * 0.9, h * 0.36, h * 0.18,
                    f'fill="{linear((0, "#fff", 0.55), (1, "#fff", 0.04))}"', y=-h * 0.25)
    else:
        gloss = oval(0, -r * 0.44, r * 0.68, r * 0.44, linear((0, "#fff", 0.6), (1, "#fff", 0)))
    glint = stroke(f"M{r * 0.26 - w / 2:.1f} {-r * 0.2:.1f}q{r * 0.1:.1f} {-r * 0.36:.1f} "
                   f"{r * 0.46:.1f} {-r * 0.52:.1f}", "#fff", round(r * 0.11, 2), 0.9)
    rim = box(w - 2.6, h - 2.2, r - 1.1, f'fill="none" stroke="{light}" opacity=".6"')
    tint = {"highlighted": 'fill="#fff" opacity=".22"', "pressed": f'fill="{INK}" opacity=".16"'}
    veil = box(w, h, r, tint[state]) if state in tint else ""
    body = (w, h + 3.2 - sunk, r)
    middle_y = (sunk - 0.8) / 2
    return (box(w, h, r, f'fill="{INK}" opacity=".25"', y=3)
            + box(*body, f'fill="{dark}"', y=middle_y)
            + box(*body, f'fill="{INK}" opacity=".35"', y=middle_y)
            + place(top + rim + gloss + glint + veil, y=sunk - 2)
            + box(*body, f'fill="none" {OUTLINE}', y=middle_y)
            + place(greyed(face) if face and state == "disabled" else face, y=sunk - 2))


def round_button(size, colours, state="normal", face=""):
    """A round key that fills a square frame."""
    return button(size - 4, size, colours, state, face)


def pill_sheet(name, w, h, colours, face="", turn=0):
    """A button's four states in a row. `turn=-90` suits a sprite that the game turns by +90."""
    frames = [place(button(w, h, colours, state, face), turn=turn) for state in STATES]
    return Picture(name, *((h, w) if turn else (w, h)), frames)


def round_sheet(name, size, colours, face="", turn=0):
    return Picture(name, size, size, [place(round_button(size, colours, state, face), turn=turn)
                                      for state in STATES])


_COG = "".join(f"M{6 * math.cos(a):.2f} {6 * math.sin(a):.2f}L{7.4 * math.cos(a):.2f} "
               f"{7.4 * math.sin(a):.2f}" for a in (i * math.pi / 4 for i in range(8)))

# Name: (filled path, stroked path, stroke width), within 20 by 20.
GLYPHS = {
    "play": ("M-4.5-7L7.5 0L-4.5 7Z", "", 0),
    "next": ("M-7.5-2.2H0V-6.5L8 0L0 6.5V2.2H-7.5Z", "", 0),
    "back": ("M7.5-2.2H0V-6.5L-8 0L0 6.5V2.2H7.5Z", "", 0),
    "restart": ("M7.6-7.4V-1.6H1.8Z", "M4.4-4.6A6.4 6.4 0 1 0 5.6 3.4", 3.2),
    "map": ("M-8-5L-4.6-6.4V5L-8 6.4ZM-1.4-6.4L1.4-5V6.4L-1.4 5ZM4.6-5L8-6.4V5L4.6 6.4Z", "", 0),
    "home": ("M0-7.5L8 0H5.5V6.5H2.6V1.6H-2.6V6.5H-5.5V0H-8Z", "", 0),
    "music": ("M-7 5a2.2 1.9 0 1 0 0-.1ZM2 3.4a2.2 1.9 0 1 0 0-.1ZM-2.4-5.4L6.4-7.2V-5L-2.4-3.2Z",
              "M-2.4 5V-5M6.6 3.4V-7", 1.8),
    "sound": ("M-8-2.4H-5L-.6-6V6L-5 2.4H-8Z", "M3.2-2.8Q5 0 3.2 2.8M6-6Q10.4 0 6 6", 1.8),
    "gear": ("", "M4.6 0A4.6 4.6 0 1 0 4.6 .01" + _COG, 3.6),
    "close": ("", "M-5-5L5 5M5-5L-5 5", 4),
    "plus": ("", "M-6 0H6M0-6V6", 4),
    "tick": ("", "M-6.5 .5L-2 5L6.5-5", 4),
    "pause": ("", "M-3.8-5.5V5.5M3.8-5.5V5.5", 4),
    "share": ("M-7.5 0a2 2 0 1 0 0-.1ZM2.5-5.5a2 2 0 1 0 0-.1ZM2.5 5.5a2 2 0 1 0 0-.1Z",
              "M4.5-5.5L-5.5 0L4.5 5.5", 1.8),
    "like": ("M-8.6-.4H-5.8V7.6H-8.6ZM-3-.8L.2-7.2Q1-8.4 2.3-7.9Q3.5-7.3 3-5.6L2.2-2.2H6.2"
             "Q7.9-2.2 7.9-.6Q7.9 .6 7 1Q7.8 1.6 7.5 2.7Q7.2 3.6 6.4 3.8Q6.9 4.6 6.4 5.6"
             "Q5.9 6.4 5 6.5Q5.2 7.6 4 7.6H-3Z", "", 0),
}


def glyph(name, scale=1, colour="#fff"):
    """A white sign with an ink edge, for a button's face."""
    filled, line, width = GLYPHS[name]

    def layer(paint, extra):
        return (f'<path d="{filled}" fill="{paint}" stroke="{paint}" '
                f'stroke-width="{1.8 + extra}" {ROUND}/>' + stroke(line, paint, width + extra))

    return place(place(layer(INK, 2), y=0.7) + layer(INK, 2) + layer(colour, 0), scale=scale)


def crossed_out(scale=1):
    """The slash over a switch that is off."""
    return place(stroke("M-8 8L8-8", INK, 4.6) + stroke("M-8 8L8-8", BERRY[1], 2.6), scale=scale)


HEART = "M0 11C-5 7-12 2.5-12-4C-12-11.5-3-13 0-6.5C3-13 12-11.5 12-4C12 2.5 5 7 0 11Z"


def heart(scale=1):
    """24 wide."""
    return place(shape(HEART, radial(*BERRY)) + stroke("M-9-4Q-8.8-7.8-5.4-8", "#fff", 1.8, 0.9)
                 + stroke("M9.4-2.5Q8 2.5 2 7", BERRY[0], 1, 0.7), scale=scale)


def coin(scale=1):
    """22 across, struck with an egg."""
    egg = "M0-5.2C2.4-5.2 3.9-1.4 3.9 1A3.9 3.7 0 0 1-3.9 1C-3.9-1.4-2.4-5.2 0-5.2Z"
    return place(oval(0, 0.8, 10.4, 10.4, "#d9800f", 1, OUTLINE)
                 + oval(0, -0.3, 9.8, 9.4, radial(*GOLD))
                 + oval(0, -0.2, 7.2, 7, linear("#f5a623", "#ffd95e"), 1,
                        'stroke="#d9800f" stroke-width=".7"')
                 + f'<path d="{egg}" fill="{radial("#fffbe0", GOLD[1])}" stroke="#c9700c" '
                   'stroke-width=".8"/>'
                 + sparkle(-5.6, -6, 3), scale=scale)


def hand(scale=1):
    """A white glove, 34 by 48, pointing up with its fingertip on (0, 0)."""
    glove = ("M-4.5 5C-4.5-1.6 4.5-1.6 4.5 5V15C6 12 11 12.4 11.6 16.4"
             "C13.4 14 17.6 15 18 18.8C20 17 23.6 18.4 23.6 22V29C23.6 35 20 37 19 40H1"
             "C-2 36-7 32-10.6 25.6C-13 21-8 18.4-4.5 24Z")
    shading = inside(f'<path d="{glove}"/>', stroke("M24 18V30Q23 36 18 40H0", "#b9c3e6", 6, 0.6))
    return place(f'<path d="{glove}" fill="{linear("#fff", "#eef1fb")}"/>' + shading
                 + shape(glove, "none")
                 + stroke("M4.5 15V20M11.6 16.4V21M18 18.8V22.4M-4.5 24V27", INK, 1)
                 + stroke("M6 28V33M11 28V33M16 28V33", "#a9b3d9", 1.1)
                 + box(23, 8, 3.4, f'fill="{linear(*BLUE)}" {OUTLINE}', 10, 42.5)
                 + stroke("M2 40.8H12", "#fff", 1.2, 0.7), scale=scale)


def rays(radius, colour="#fff3b0", count=12, strength=0.75):
    """Beams that fade outwards from a glow."""
    fade = define("radialGradient", f'gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{radius}"',
                  f'<stop offset=".3" stop-color="{colour}" stop-opacity="{strength}"/>'
                  f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/>')
    spread = radius * math.tan(math.pi / count / 2)
    beams = "".join(place(f'<path d="M0 0L{radius} {-spread:.2f}V{spread:.2f}Z" fill="{fade}"/>',
                          turn=360 * i / count) for i in range(count))
    return (oval(0, 0, radius, radius, fade, 0.35)
            + f'<g filter="{blur(radius / 190)}">{beams}</g>')


def pictures():
    yield Picture("ui/panel", 260, 240, panel(260, 240))
    for name, colours in (("green", GREEN), ("blue", BLUE)):
        yield pill_sheet(f"ui/pill_{name}", 124, 44, colours)
    yield round_sheet("ui/close", 36, RED, glyph("close", 0.95))
    dusk = radial((0, "#1d1438", 0.55), (1, "#140d2b", 0.8), cx=0.5, cy=0.5, r=0.65)
    yield Picture("ui/shadow", 32, 20, box(34, 22, 0, f'fill="{dusk}"'))
    yield Picture("ui/light", 96, 96, rays(47))
