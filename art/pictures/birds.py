"""The two characters, `chick(...)` and `crow(...)`, posed by the fields of `Pose`.

A bird stands around (0, 0) and fills a board cell: about 34 units wide, crest at y = -20,
soles at y = `GROUND`. Example: `chick(eyes="happy", beak=0.8, wings=110, hop=3)`.
"""
from dataclasses import dataclass

from .kit import CREAM, CROW, ICE, INK, OUTLINE, clip, linear, place, radial

GROUND = 15


@dataclass
class Pose:
    eyes: str = "open"  # open, closed, happy, wink, sad, wide, dizzy, angry
    blink: float = 0  # 0 to 1, lowers the lids of open eyes
    look: tuple = (0, 0)  # where the face points, each -1 to 1, y down
    beak: float = 0  # 0 shut to 1 wide open
    wings: float | tuple = 0  # degrees raised, 0 at rest to 150 overhead; or (left, right)
    squash: float = 0  # 0.1 is a tenth flatter and wider; negative stretches
    lean: float = 0  # degrees clockwise about the feet
    hop: float = 0  # units above the ground
    crest: float = 0  # degrees that the head feathers sway
    feet: tuple = (0, 0)  # units that each foot is lifted
    shadow: bool = True
    hat: str = ""  # a drawing that moves with the body, (0, 0) on top of the head


@dataclass(frozen=True)
class Plumage:
    body: tuple
    feathers: tuple
    bill: tuple
    belly: str
    rim: str  # light thrown back onto the shaded side
    blush: str


CHICK = Plumage(CREAM, ("#fff3c4", "#f7cd6e"), ("#ffcf4d", "#ff8f1f"), "#ffe9a8", "#fff6d8",
                "#ff8f9c")
FROZEN = Plumage(ICE, ("#e6f9ff", "#8ccdf2"), ("#e9faff", "#8cc6ee"), "#ffffff", "#e6fbff",
                 "#9fb4ff")
DARK = Plumage(CROW, ("#5f5694", "#272045"), ("#ffab52", "#f0562e"), "#6a6199", "#8d7fe0", "")

CHICK_BODY = "M0-14C9-14 13-7 14.2 1C15.4 9 9 13.5 0 13.5S-15.4 9-14.2 1C-13-7-9-14 0-14z"
CROW_BODY = ("M-6-13L-10.5-17.5Q-5.5-17.8-2.5-15Q-3.5-18-2.5-21Q2-19 3.5-15"
             "Q6-18 10-18Q9.8-14.5 8-12Q11.5-9.5 12.3-5.5L15.8-3.5L13-1.8L15 1.2"
             "L12.4 1.6C12 9 7 13.5 0 13.5S-12 9-12.4 1.6L-15 1.2L-13-1.8"
             "L-15.8-3.5L-12.3-5.5Q-11-11-6-13z")


def _both(draw):
    """`draw(side)` gives a right-hand part; side 0 is mirrored to the left."""
    return place(draw(0), scale=(-1, 1)) + draw(1)


def _line(path, width=1.4, colour=INK):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def ground_shadow(width=13, y=GROUND, opacity=1):
    paint = radial((0.55, "#1a1233", 0.36), (1, "#1a1233", 0), cx=0.5, cy=0.5, r=0.5)
    return (f'<ellipse cy="{y}" rx="{width * 1.2:.2f}" ry="{width * 0.33:.2f}" fill="{paint}" '
            f'stroke="none" opacity="{opacity:.2f}"/>')


def _torso(path, coat, markings):
    inside = (f'<ellipse cy="10.5" rx="9.5" ry="7" fill="{coat.belly}" opacity=".55"/>'
              + _line("M13 0Q13 11 2 12.6", 2.2, coat.rim).replace("/>", ' opacity=".55"/>')
              + markings)
    shape = f'<path d="{path}"/>'
    return (f'<path d="{path}" fill="{radial(coat.body[0], (0.55, coat.body[1]), coat.body[2])}"/>'
            f'<g stroke="none" clip-path="{clip(shape)}">{inside}</g>'
            f'<path d="{path}" fill="none"/>')


def _feet(pose, coat):
    foot = (f'<path d="M2.2 15.2Q1.8 11.5 5.2 11.5T8.8 15.2Q7.6 16 6.6 15.2'
            f'Q5.5 16.2 4.4 15.2Q3.2 16 2.2 15.2z" fill="{linear(*coat.bill)}" '
            'stroke-width="1"/>')
    return _both(lambda side: place(foot, y=-pose.feet[side], turn=-pose.feet[side] * 2))


def _wings(pose, coat, path, x, y):
    angles = pose.wings if isinstance(pose.wings, tuple) else (pose.wings, pose.wings)
    wing = f'<path d="{path}" fill="{linear(*coat.feathers)}"/>'
    return _both(lambda side: place(wing, x, y - angles[side] / 70, turn=-angles[side]))


def _shut_eye(kind, colour):
    return _line({"closed": "M-2.7 0Q0 2.8 2.7 0", "happy": "M-2.7 1.2Q0-3.2 2.7 1.2",
                  "dizzy": "M-2.2-2.2L2.2 2.2M2.2-2.2L-2.2 2.2"}[kind], 1.5, colour)


def _eye_kind(pose, side):
    if pose.eyes == "wink":
        return "happy" if side else "open"
    return "closed" if pose.blink > 0.8 else pose.eyes


def _chick_eye(pose, side):
    kind, out = _eye_kind(pose, side), 1 if side else -1
    if kind in ("closed", "happy", "dizzy"):
        return _shut_eye(kind, INK)
    if kind == "wide":
        return (f'<ellipse rx="3.7" ry="4.3" fill="#fff" stroke-width=".9"/>'
                f'<circle cx="{pose.look[0]:.2f}" r="1.4" fill="{INK}" stroke="none"/>')
    eye = place(f'<g stroke="none"><ellipse rx="2.9" ry="3.7" fill="{INK}"/>'
                '<ellipse cy="1.9" rx="1.8" ry="1.2" fill="#8a5a9c"/>'
                '<circle cx="-.8" cy="-1.4" r="1.25" fill="#fff"/>'
                '<circle cx="1.1" cy="1" r=".55" fill="#fff"/></g>',
                y=pose.blink, scale=(1, 1 - pose.blink * 0.85))
    brow = {"sad": "M-2.2-6Q0-4.2 3-4", "angry": "M-2.8-3.2L3-5.4"}.get(kind)
    return eye + (place(_line(brow, 1.1), scale=(out, 1)) if brow else "")


def _crow_eye(pose, side):
    kind, out = _eye_kind(pose, side), 1 if side else -1
    if kind in ("closed", "happy", "dizzy"):
        return _shut_eye(kind, "#ffe98a")
    lids = {"sad": (-3.6, -0.6), "wide": (-5, -5), "angry": (0.8, -4)}
    inner, outer = lids.get(kind, (-0.6, -3.6))
    inner, outer = (lid + (3 - lid) * pose.blink for lid in (inner, outer))
    lid = f"M{-4.6 * out} {inner:.2f}L{4.6 * out} {outer:.2f}"
    opening = clip(f'<path d="{lid}V6H{-4.6 * out}z"/>')
    x, y = pose.look[0] * 1.3 - out * 0.5, pose.look[1] + 0.5
    return (f'<g clip-path="{opening}"><ellipse rx="3.9" ry="3.9" stroke-width=".7" '
            f'fill="{linear("#fffbd6", "#ffd84f")}"/><g stroke="none">'
            f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{1.1 if kind == "wide" else 1.8}" fill="{INK}"/>'
            f'<circle cx="{x - .6:.2f}" cy="{y - .5:.2f}" r=".55" fill="#fff"/></g></g>'
            + ("" if kind == "wide" else _line(lid, 1.7, "#17112b")))


def _beak(pose, coat, width, length):
    drop, tip = pose.beak * 4.5, length * (1 - pose.beak * 0.45)
    jaw = ""
    if pose.beak > 0.05:
        jaw = (f'<path d="M{-width * .8} 1Q{-width * .7} {3 + drop:.2f} 0 {3.6 + drop:.2f}'
               f'Q{width * .7} {3 + drop:.2f} {width * .8} 1z" fill="#8c1f3f" stroke-width=".9"/>'
               f'<ellipse cy="{2 + drop:.2f}" rx="1.4" ry="1" fill="#ff7d96" stroke="none"/>')
    return (f'{jaw}<path d="M{-width} .6Q0 {-width * .85:.2f} {width} .6'
            f'Q{width * .5} {tip * .6:.2f} 0 {tip:.2f}Q{-width * .5} {tip * .6:.2f} {-width} .6z" '
            f'fill="{linear(*coat.bill)}" stroke-width=".95"/>'
            + _line(f"M{-width * .5} .3Q-.8-.5 .2-.4", 0.7, "#fff3c9"))


def _face(pose, eye, rest):
    eyes = "".join(place(eye(pose, side), 5.4 if side else -5.4, -3) for side in (0, 1))
    return place(eyes + rest, pose.look[0] * 2.6, pose.look[1] * 2)


def _assemble(pose, coat, body):
    body += place(pose.hat, y=-13, turn=pose.crest * 0.4) if pose.hat else ""
    body = place(place(body, y=-GROUND), y=GROUND, scale=(1 + pose.squash, 1 - pose.squash),
                 turn=pose.lean)
    shadow = ground_shadow(13 / (1 + pose.hop / 18)) if pose.shadow else ""
    return f"<g {OUTLINE}>{shadow}{place(body + _feet(pose, coat), y=-pose.hop)}</g>"


def chick(coat=CHICK, **fields):
    """Round, soft and wide-eyed. `coat=FROZEN` draws it in ice."""
    pose = Pose(**fields)
    tuft = ('<path d="M-2.5 1Q-7.5-2-5.5-4.2Q-3.5-5-1.8-2.6Q-2.5-7.5.6-7.5'
            f'Q3.2-7 2-2.8Q4.5-5.2 6-3.4Q6.5-1 2.5 1z" fill="{linear(*coat.feathers)}"/>')
    wing = "M-1.5-1.5Q5-1 5.5 5.5Q5.5 9.5 3 9Q1.5 10.5-.5 8.5Q-3 5-1.5-1.5z"
    down = _line("M-3.5 9q1.2 1.5 2.4 0M1.1 9q1.2 1.5 2.4 0", 0.6, coat.body[2])
    gloss = _line("M-9.5-7.5Q-7.5-11-4-11.8", 1.7, "#fff")
    cheeks = _both(lambda _: f'<ellipse cx="9" cy="2.6" rx="2.7" ry="1.8" '
                             f'fill="{coat.blush}" opacity=".7" stroke="none"/>')
    return _assemble(pose, coat, place(tuft, y=-13, turn=pose.crest)
                     + _wings(pose, coat, wing, 11.8, -0.5) + _torso(CHICK_BODY, coat, down + gloss)
                     + _face(pose, _chick_eye, cheeks + place(_beak(pose, coat, 3.4, 4.2), y=0.8)))


def crow(coat=DARK, **fields):
    """Spiky, narrow and scowling, with a long bill."""
    pose = Pose(**fields)
    tail = f'<path d="M2-3L13-5L11-2L14.5 0L10.5 1.2L12 4L1 3z" fill="{coat.feathers[1]}"/>'
    wing = "M-2-2Q5.5-1.5 7 8.5L4.3 6.8L3.6 11L1.2 8L-.8 10.2Q-3.5 5-2-2z"
    ruff = _line("M-5 9.2l1.7 1.8l1.6-1.4l1.7 2l1.7-2l1.6 1.4l1.7-1.8", 0.7,
                 coat.feathers[1])
    gloss = (_line("M-9.5-7.8Q-8-10.5-5-11.5", 1.5, "#b9b0e8")
             + _line("M-1.4-18.3Q.6-16.8 1.2-14.5", 0.8, "#a79ddb"))
    return _assemble(pose, coat, place(tail, 1, 9.5, turn=8 + pose.crest)
                     + _wings(pose, coat, wing, 10.6, 1.5) + _torso(CROW_BODY, coat, ruff + gloss)
                     + _face(pose, _crow_eye, place(_beak(pose, coat, 4.3, 8), y=0.6)))
