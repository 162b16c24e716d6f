"""Writes assets/hd/xml/helphandmenu.xml: the tutorial hand, and a page for each of PAGES.

A page's scene is drawn in pictures/help_pages.py and its words are in texts/help.toml.
"""
from pathlib import Path

from export_levels import PAGES
from pictures.help_pages import PANEL, SCENE, SCENE_COLUMNS

TARGET = Path(__file__).resolve().parent.parent / "assets/hd/xml/helphandmenu.xml"
FIRST_TEXT = 300
TEXTS_PER_PAGE = 4
CLOSED_BY_A_MOVE = {"select", "move"}  # every other page has a button
WITHOUT_HAND = {"eggs", "stars", "runs", "points", "bar_sleep", "bar_lightning", "bar_plus"}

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
	<!-- The hand keeps to the first three columns; the panel stands between them and the edge at 4:3. -->
	<HelpMenu>
{pages}	</HelpMenu>
</main>
"""
PAGE = """\
		<{name} Type="{type}" HandHelpShow="{hand}">
			<Menu>
				<Picture Texture="textures/help/page.png" Rect="0 0 {panel} {panel}" Pos="335 160" ZSort="1"
					ChangeShowScale="true" ShowBeginScale="0.6 0.6" ShowEndScale="1 1" ShowLenghtTimeScale="0.14">
					<PostShow PostShow="true" MaxTimePostShow="0.16" Jelly_radius="0.025" Jelly_speed="30"/>
				</Picture>
			</Menu>
			<Ico><Picture Texture="textures/help/scenes.png" Rect="{scene}" Pos="90 107" ZSort="1"/></Ico>
			<big_name_txt Ttf="ttf/foo.ttf" Size="15" Pos="90 153" Color="255 255 255" Id_localize="{title}"/>
{body}		</{name}>
"""
LINE = """\
			<line_{number}_txt Ttf="ttf/foo.ttf" Size="10" Pos="90 {y}" Color="43 33 64" Id_localize="{text}"/>
"""
BUTTON = """\
			<Play NormalRect="0 0 64 36" HightRect="64 0 64 36" SelectedRect="128 0 64 36" DisableRect="192 0 64 36">
				<Picture Texture="textures/help/ok.png" Rect="0 0 64 36" Pos="90 19" ZSort="2">
					<Music><Sound file="sounds/click.ogg"/></Music>
				</Picture>
			</Play>
"""


def page(index, name):
    has_button = name not in CLOSED_BY_A_MOVE
    title = FIRST_TEXT + index * TEXTS_PER_PAGE
    heights = (72, 59, 46) if has_button else (68, 54, 40)
    lines = "".join(LINE.format(number=number, y=y, text=title + number)
                    for number, y in enumerate(heights, 1))
    width, height = SCENE
    row, column = divmod(index, SCENE_COLUMNS)
    return PAGE.format(name=name, type=int(has_button), hand=str(name not in WITHOUT_HAND).lower(),
                       panel=PANEL, scene=f"{column * width} {row * height} {width} {height}",
                       title=title, body=lines + (BUTTON if has_button else ""))


def main():
    pages = "".join(page(index, name) for index, name in enumerate(PAGES))
    TARGET.write_text(FILE.format(pages=pages), encoding="utf-8")


if __name__ == "__main__":
    main()
