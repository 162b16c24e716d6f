"""What every drawing shares: the palette, paints, and the `Picture` that gets exported.

Drawings are SVG text in design units, y down. A board cell is 40 units; the screen is 320 high.
"""
import hashlib
import math
import re
from dataclasses import dataclass

PIXELS_PER_UNIT = 3.375

INK = "#2b2140"  # every outline
OUTLINE = f'stroke="{INK}" stroke-width="1.2" stroke-linejoin="round" stroke-linecap="round"'

# Materials, from lit to shaded.
CREAM = ("#ffffff", "#fff5dc", "#e6c795")
CROW = ("#77709e", "#3f3862", "#211b3a")
ICE = ("#ffffff", "#c9f0ff", "#6fb9e8")
GOLD = ("#fff29a", "#ffd04a", "#ffa51f")
GRASS = ("#c4ef72", "#97d04c", "#62a936")
WATER = ("#7fdfee", "#4fb4de", "#2f8fd0")
SKY = ("#9be0ff", "#56aef2", "#2f7fdc")
BERRY = ("#ff9db0", "#f4476b", "#c42552")
PLUM = ("#c9a2ff", "#8f5fe0", "#5d37a8")
EMBER = ("#ffd36b", "#ff7a3c", "#c9362f")
WOOD = ("#dfa463", "#b9773d", "#8a4f27")
PAPER = ("#fffaf0", "#fdf0d3", "#f3dcae")

_definitions = {}


def define(tag, attributes, body=""):
    """Registers a gradient, clip path, mask or filter and returns its `url(#...)`."""
    name = "d" + hashlib.sha1(f"{tag}{attributes}{body}".encode()).hexdigest()[:10]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{body}</{tag}>'
    return f"url(#{name})"


def _stops(colours):
    """A stop is a colour, or (offset, colour), or (offset, colour, opacity)."""
    out = ""
    for index, stop in enumerate(colours):
        if isinstance(stop, str):
            stop = (index / (len(colours) - 1), stop)
        offset, colour, opacity = (*stop, 1)[:3]
        out += f'<stop offset="{offset:.3f}" stop-color="{colour}" stop-opacity="{opacity}"/>'
    return out


def linear(*colours, x1=0, y1=0, x2=0, y2=1):
    return define("linearGradient", f'x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"', _stops(colours))


def radial(*colours, cx=0.38, cy=0.28, r=0.8):
    """By default a ball lit from the upper left, as everything in the game is."""
    return define("radialGradient", f'cx="{cx}" cy="{cy}" r="{r}"', _stops(colours))


def clip(shapes):
    return define("clipPath", "", shapes)


def blur(radius):
    return define("filter", 'x="-50%" y="-50%" width="200%" height="200%"',
                  f'<feGaussianBlur stdDeviation="{radius}"/>')


def place(body, x=0, y=0, scale=1, turn=0, opacity=1):
    """Moves a drawing. `scale` is a number or (x, y); `turn` is in degrees, clockwise."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    fade = f' opacity="{opacity:.3f}"' if opacity < 1 else ""
    return (f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.2f}) '
            f'scale({sx:.4f} {sy:.4f})"{fade}>{body}</g>')


@dataclass
class Picture:
    """One texture file, assets/hd/textures/<name>.png (.jpg when `opaque`).

    Each frame is `width` by `height` units and is drawn around (0, 0), its centre. Frames run row
    by row from the texture's corner, so frame i has the rectangle
    "(i % columns * width) (i // columns * height) width height" in a screen file.
    """
    name: str
    width: float
    height: float
    frames: list | str
    columns: int = 0  # 0 puts all frames in one row
    opaque: bool = False
    pixels: tuple | None = None  # the exact file size, for textures that must repeat

    def __post_init__(self):
        if isinstance(self.frames, str):
            self.frames = [self.frames]
        self.columns = self.columns or len(self.frames)

    def pixel_size(self):
        rows = math.ceil(len(self.frames) / self.columns)
        return self.pixels or (math.ceil(self.width * self.columns * PIXELS_PER_UNIT),
                               math.ceil(self.height * rows * PIXELS_PER_UNIT))

    def svg(self):
        w, h = self.width, self.height
        cell = clip(f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}"/>')
        clipped = f' clip-path="{cell}"' if len(self.frames) > 1 else ""
        body = "".join(
            f'<g transform="translate({(i % self.columns + 0.5) * w} '
            f'{(i // self.columns + 0.5) * h})"{clipped}>{frame}</g>'
            for i, frame in enumerate(self.frames))
        px, py = self.pixel_size()
        view = f"{w} {h}" if self.pixels else f"{px / PIXELS_PER_UNIT} {py / PIXELS_PER_UNIT}"
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{px}" height="{py}" '
                f'viewBox="0 0 {view}" preserveAspectRatio="none">'
                f"<defs>{''.join(_used_definitions(body, {}).values())}</defs>{body}</svg>")


def _used_definitions(text, found):
    for name in re.findall(r"url\(#(d[0-9a-f]{10})\)", text):
        if name not in found:
            found[name] = _definitions[name]
            _used_definitions(found[name], found)
    return found
