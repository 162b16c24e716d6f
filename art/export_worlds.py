"""Writes the three world files, and the places of the levels into the progress template.

Both follow from the landscapes in pictures/map_worlds.py, so that buttons stay on the road.
"""
import re
from pathlib import Path

from pictures import map_worlds
from pictures.map_controls import COUNTER
from pictures.map_ground import HEIGHT

ASSETS = Path(__file__).resolve().parent.parent / "assets/hd"
TEMPLATE_DROP = 65  # the game takes this from the y of every level's `Pos`
TAP_SOUNDS = {map_worlds.FRAMES: "deco_frames", map_worlds.SPINNER: "deco_spin",
              map_worlds.BLINK: "deco_blink"}
WOBBLE = '<PostShow PostShow="true" MaxTimePostShow="0.2" Jelly_radius="0.06" Jelly_speed="30"/>'


def picture(element, texture, rect, attributes="", children=(), outer=""):
    inner = "".join(f"\n\t\t{child}" for child in children)
    end = f">{inner}\n\t</Picture>" if children else "/>"
    tag = f'<Picture Texture="textures/{texture}" Rect="{rect}" {attributes}'.rstrip()
    return f"<{element}{outer}>\n\t{tag}{end}\n</{element}>"


def sound(name):
    return f'<Music><Sound file="sounds/{name}.ogg"/></Music>'


def text(size, x, y, element="Text", words=""):
    return (f'<{element} Ttf="ttf/foo.ttf" Size="{size}" Pos="{x} {y}" Color="255 255 255" '
            f'Text="{words}"/>')


def sheet(count):
    return f'Animation_count="{count}" Animation_columns_rows="{count} 1"'


def group(element, entries):
    return f"<{element}>\n" + indented(entries) + f"\n</{element}>"


def indented(entries):
    return "\n".join("\t" + line for entry in entries for line in entry.split("\n"))


def level_looks():
    number = ('<Text Ttf="ttf/foo.ttf" Size="12" Pos="16 15" Color="255 255 255"/>')
    # An icon takes its place beside the button from an entrance of no length.
    beside = 'ChangeShowPos="true" ShowEndPos="{} {}"'.format(*map_worlds.REWARD_BESIDE)
    return [picture("levels", "map/level.png", "0 0 32 34", sheet(2), [number, sound("level_tap"), WOBBLE]),
            picture("stars", "map/stars.png", "0 0 38 20", sheet(4)),
            picture("Sunduk_levels", "map/gifts.png", "0 0 26 26", beside, [WOBBLE]),
            picture("Fortune_levels", "map/gifts.png", "26 0 26 26", beside, [WOBBLE])]


# Across the far field, over which the road never climbs: the lives alone on top, for the turned map
# raises each later counter a little more, then two rows of two. Two columns fit its narrowest shape,
# and each column holds the counters in their order, so that a raised one never meets the one above.
COUNTER_PLACES = ((46, 297), (46, 259), (46, 221), (132, 259), (132, 221))


def counters():
    width, height = COUNTER
    captions = {"HeartButton": text(14, 17, 20), "GoldButton": text(13, 56, 19),
                "StarButton": text(12, 56, 19), "SundukButton": text(10, 56, 19),
                "FortuneButton": text(10, 55, 19)}
    for row, ((element, caption), (x, y)) in enumerate(zip(captions.items(), COUNTER_PLACES)):
        rest, pressed = (f"{left} {row * height} {width} {height}" for left in (0, width))
        yield picture(element, "map/counters.png", rest,
                      f'Pos="{x} {y}" ZSort="{700 + row}"', [caption, sound("click"), WOBBLE],
                      f' NormalRect="{rest}" HightRect="{rest}" SelectedRect="{pressed}" '
                      f'DisableRect="{rest}"')
    yield text(11, 56, 19, "time_txt", "full")
    yield picture("RedyIco", "map/ready.png", "0 0 48 24", 'Pos="57 18"', [WOBBLE])
    # The wheel's hint swings with the map when the device turns, and its shadow still covers the
    # whole screen at every angle, of every shape from 5:4 to 16:9, landscape or turned.
    yield picture("HelpFortuneShadow", "ui/shadow.png", "1 1 30 18", 'Pos="284 160" Scale="30 40" ZSort="5"')
    yield picture("HelpHand", "meta/wheel_hand.png", "0 0 52 52", f'Pos="90 40" ZSort="4" {sheet(3)} '
                  'Animation_length="0.6" PlayAnimation="true" Animation_loop="true"')


def scenery(number, world):
    width = map_worlds.STRIP_WIDTH
    yield group("Lines", [
        picture("Strip", f"map/world_{number}_{strip + 1}.jpg", f"0 0 {width} {HEIGHT}",
                f'Pos="{strip * map_worlds.STRIP_STEP + width // 2} {HEIGHT // 2}" ZSort="1"')
        for strip in range(map_worlds.STRIPS)])
    yield group("Object", [
        picture(thing.name, f"map/{thing.name}.png", f"0 0 {thing.size} {thing.size}",
                f'Pos="{x:.0f} {HEIGHT - y:.0f}" ZSort="10" {sheet(len(thing.frames))}',
                [sound(TAP_SOUNDS[thing.kind]), WOBBLE], f' Type="{thing.kind}"')
        for thing in world.decorations for x, y in thing.places])
    at = f'Pos="{world.portal[0]} {HEIGHT - world.portal[1]:.0f}"'
    yield picture("teleport_whirpl", "map/portal.png", "84 0 84 84", f'{at} ZSort="20"')
    yield picture("teleport", "map/portal.png", "0 0 84 84", f'{at} ZSort="21"', [sound("portal")])


def marker():
    # The map draws it at 0.2; this scale is the side menu's.
    return [picture("level_active", "map/ring.png", "0 0 56 56", 'ZSort="599"'),
            picture("player_def", "map/marker.png", "0 0 156 156", 'Pos="-4 2" Scale="0.28 0.28" ZSort="650"'),
            picture("player_ico", "map/marker.png", "156 0 156 156", 'Pos="-4 2" Scale="0.28 0.28" ZSort="651"')]


def rewarded(template, world):
    """The levels of a world that the progress template gives a chest or a wheel."""
    return [int(level) for level, cell in re.findall(rf'w_{world}_(\d+)\.xml"([^>]*)', template)
            if re.search(r'(Sunduk|Fortune)_enable="1"', cell)]


def main():
    template_file = ASSETS / "xml/datag4.xml"
    template = template_file.read_text()
    for number, make in enumerate(map_worlds.WORLDS, 1):
        world = make()
        elements = ["<Picture/>", *level_looks(), *counters(), *scenery(number, world), *marker()]
        (ASSETS / f"levels/world_{number}.xml").write_text(
            '<?xml version="1.0" encoding="UTF-8"?>\n'
            "<!-- Made by `make assets` from art/export_worlds.py. -->\n"
            + group("main", elements) + "\n")
        for level, (x, y) in enumerate(world.level_places(rewarded(template, number)), 1):
            template = re.sub(rf'(w_{number}_{level}\.xml" Pos=")[^"]*',
                              rf"\g<1>{x:.0f} {HEIGHT - y + TEMPLATE_DROP:.0f}", template)
    template_file.write_text(template)


if __name__ == "__main__":
    main()
