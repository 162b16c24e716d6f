"""Writes assets/hd/xml/helphandmenu.xml: the tutorial hand, and a page for each of PAGES.

A page's scene is drawn in pictures/help_pages.py and its words are in texts/help.toml.
"""
from pathlib import Path

from export_levels import PAGES, ROOT, parse
from pictures.help_pages import PANEL, SCENE, SCENE_COLUMNS

TARGET = Path(__file__).resolve().parent.parent / "assets/hd/xml/helphandmenu.xml"
FIRST_TEXT = 300
TEXTS_PER_PAGE = 4
CLOSED_BY_A_MOVE = {"select", "move"}  # every other page has a button
WITHOUT_HAND = {"eggs", "stars", "runs", "points", "bar_sleep", "bar_lightning", "bar_plus"}

# A page stands where it hides the least of the board of the level that opens it, with the board
# where it stands near 4:3 and everywhere else, and in both turns, for the panel is square.
HALF = PANEL / 2
VIEW = (427, 320)  # what every shape shows
CELL, FIRST_CELLS = 40, ((120, 40), (85, 40))
BAR = 64  # the bar with the goals and the bonuses, which no page covers
HAND = (28, -20, 114)  # half its width, and how far it reaches below and above the middle of its cell
SUBJECTS = {"stars": "*", "all_stars": "*", "eggs": ".", "runs": "wb", "points": "wb", "clover": "c",
            "king": "K", "statue": "F", "holes": "o", "fan": ">", "ball": "L", "bomb": "B", "sleep": "Z",
            "reverse": "R", "mix": "M", "stone": "T", "plus": "+", "minus": "-"}
SUBJECT_WEIGHT = 10  # a cell that the page speaks of, against any other
FEATURES = "LBZRMT+-KFc<>^v"  # bonuses, kings, statues, clover and fans, which no page half hides

FILE = """\
<?xml version="1.0" encoding="UTF-8"?>
<!-- Made by `make assets` with art/export_help.py. A level names a page by its place, from 0. -->
<main>
	<!-- The game holds the hand 50 above a cell; the fingertip is drawn that far below the middle. -->
	<HelpHand>
		<Picture Texture="textures/help/hand.png" Rect="0 0 56 128" Pos="-250 -250" ZSort="10"
			Animation_count="6" Animation_columns_rows="6 1" Animation_length="0.8"
			PlayAnimation="true" Animation_loop="true"/>
	</HelpHand>
	<!-- Each page stands where it hides the least of the level that opens it, clear of the hand. -->
	<HelpMenu>
{pages}	</HelpMenu>
</main>
"""
PAGE = """\
		<{name} Type="{type}" HandHelpShow="{hand}">
			<Menu>
				<Picture Texture="textures/help/page.png" Rect="0 0 {panel} {panel}" Pos="{x:.0f} {y:.0f}" ZSort="1"
					ChangeShowScale="true" ShowBeginScale="0.6 0.6" ShowEndScale="1 1" ShowLenghtTimeScale="0.14">
					<PostShow PostShow="true" MaxTimePostShow="0.16" Jelly_radius="0.025" Jelly_speed="30"/>
				</Picture>
			</Menu>
			<Ico><Picture Texture="textures/help/scenes.png" Rect="{scene}" Pos="72 86" ZSort="1"/></Ico>
			<big_name_txt Ttf="ttf/foo.ttf" Size="12" Pos="72 122" Color="255 255 255" Id_localize="{title}"/>
{body}		</{name}>
"""
LINE = """\
			<line_{number}_txt Ttf="ttf/foo.ttf" Size="8" Pos="72 {y}" Color="43 33 64" Id_localize="{text}"/>
"""
BUTTON = """\
			<Play NormalRect="0 0 52 29" HightRect="52 0 52 29" SelectedRect="104 0 52 29" DisableRect="156 0 52 29">
				<Picture Texture="textures/help/ok.png" Rect="0 0 52 29" Pos="72 15" ZSort="2">
					<Music><Sound file="sounds/click.ogg"/></Music>
				</Picture>
			</Play>
"""


def tutorials():
    """Each page, with the level that opens it and the cell that the hand points at there."""
    found = {}
    for source in sorted((ROOT / "art/levels").glob("world_*.txt")):
        for block in source.read_text().strip().split("\n\n"):
            level = parse(block)
            for name, x, y in level.helps:
                found.setdefault(name, (level, None if name in WITHOUT_HAND else (x, y)))
    return found


def hidden_share(middle, box):
    """How much of the cell around `middle` the box (left, bottom, right, top) hides."""
    x, y = middle
    width = max(0, min(x + CELL / 2, box[2]) - max(x - CELL / 2, box[0]))
    height = max(0, min(y + CELL / 2, box[3]) - max(y - CELL / 2, box[1]))
    return width * height / CELL ** 2


def meets(box, left, bottom, right, top):
    return box[0] < right and left < box[2] and box[1] < top and bottom < box[3]


def hides(name, level, hand, box):
    """What a page in the box hides of its level, or None if it hides the bar, the hand or half a
    feature."""
    if box[0] < BAR:
        return None
    cost = 0
    for first_x, first_y in FIRST_CELLS:
        def middle(x, y):
            return first_x + x * CELL, first_y + y * CELL
        if hand:
            x, y = middle(*hand)
            half_width, below, above = HAND
            if meets(box, x - half_width, y + below, x + half_width, y + above):
                return None
        for x, y, sign in level.cells():
            share = hidden_share(middle(x, y), box)
            if sign in FEATURES and share >= 0.45:
                return None
            if sign == "~" or share <= 0.2:
                continue
            spoken_of = (sign in SUBJECTS.get(name, "")
                         or any(line[1] == (y if line[0] == "row" else x) for line in level.lines)
                         or (hand and name in CLOSED_BY_A_MOVE and x == hand[0]))
            cost += share * (SUBJECT_WEIGHT if spoken_of else 1)
    return cost


def place(name, tutorial):
    """The middle of the page. Of places that hide as much, the one nearest the middle height."""
    if not tutorial:
        return VIEW[0] - HALF, VIEW[1] / 2
    level, hand = tutorial
    best = None
    for x in [*range(int(HALF), int(VIEW[0] - HALF), 4), int(VIEW[0] - HALF)]:
        for y in [*range(int(HALF), int(VIEW[1] - HALF), 4), int(VIEW[1] - HALF)]:
            cost = hides(name, level, hand, (x - HALF, y - HALF, x + HALF, y + HALF))
            rank = cost is not None and (round(cost, 3), abs(y - VIEW[1] / 2))
            if rank and (best is None or rank < best[0]):
                best = rank, x, y
    if not best:
        raise SystemExit(f"no place for the help page {name}")
    return best[1:]


def page(index, name, at):
    has_button = name not in CLOSED_BY_A_MOVE
    title = FIRST_TEXT + index * TEXTS_PER_PAGE
    heights = (58, 47, 37) if has_button else (54, 43, 32)
    lines = "".join(LINE.format(number=number, y=y, text=title + number)
                    for number, y in enumerate(heights, 1))
    width, height = SCENE
    row, column = divmod(index, SCENE_COLUMNS)
    return PAGE.format(name=name, type=int(has_button), hand=str(name not in WITHOUT_HAND).lower(),
                       x=at[0], y=at[1], panel=PANEL, scene=f"{column * width} {row * height} {width} {height}",
                       title=title, body=lines + (BUTTON if has_button else ""))


def main():
    found = tutorials()
    pages = "".join(page(index, name, place(name, found.get(name))) for index, name in enumerate(PAGES))
    TARGET.write_text(FILE.format(pages=pages), encoding="utf-8")


if __name__ == "__main__":
    main()
