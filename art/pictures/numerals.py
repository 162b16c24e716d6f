"""Chunky outlined figures, for amounts that are part of a picture."""
from .kit import INK, place

# Each sign is its width and a stroke through a box 12 high, centred on y = 0.
SIGNS = {
    "0": (7, "M3.5-6C-1.2-6-1.2 6 3.5 6S8.2-6 3.5-6Z"),
    "1": (4, "M0-3.6 3.4-6V6"),
    "2": (7, "M.3-3.6C1.4-7.4 7.6-6.6 6.5-2.2Q5.8 0 .3 6H7"),
    "3": (7, "M.5-4.6C3-7.4 7.4-5.6 6-2.2Q5.2-.6 3-.4C8.6-.4 7.6 6 3.3 6Q1.2 6 0 4.4"),
    "4": (8, "M5.8 6V-6L0 3H8"),
    "5": (7, "M6.3-6H1.3L.7-.8C8.6-3.4 8.4 6 3.2 6Q1.2 6 0 4.6"),
    "6": (7, "M5.4-6Q0-4.6 0 2.4a3.5 3.6 0 1 0 .1-.8"),
    "7": (7, "M0-6H7L2.4 6"),
    "8": (7, "M3.5-.6a2.9 2.7 0 1 1 .01 0a3.5 3.3 0 1 1-.02 0"),
    "9": (7, "M1.6 6Q7 4.6 7-2.4a3.5 3.6 0 1 0-.1.8"),
    "+": (7, "M0 .5H7M3.5-3V4"),
    "x": (5.6, "M0-.6 5.6 5.6M5.6-.6 0 5.6"),
    "?": (7, "M.2-3.6C1-7.6 8-6.8 6.6-2.6C6-.8 3.4-.8 3.4 1.6M3.4 6v.1"),
    "!": (0, "M0-6V1.4M0 6v.1"),
}
GAP = 4.2


def numerals(text, height, colour="#fff", edge=INK):
    """`text` centred on (0, 0), about `height` units high with its outline."""
    x = -(sum(SIGNS[sign][0] + GAP for sign in text) - GAP) / 2
    strokes = ""
    for sign in text:
        width, path = SIGNS[sign]
        strokes += f'<path transform="translate({x:.2f})" d="{path}"/>'
        x += width + GAP
    layers = ((1, edge, 6), (0, edge, 6), (0, colour, 3.1))
    return place("".join(
        f'<g transform="translate(0 {drop})" fill="none" stroke="{paint}" stroke-width="{width}" '
        f'stroke-linecap="round" stroke-linejoin="round">{strokes}</g>'
        for drop, paint, width in layers), scale=height / 18)
