"""Writes the level files from the drawn boards of art/levels/. See docs/making-levels.md."""
import sys
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
COLUMNS, ROWS = 9, 7

GOALS = {"share": 0, "points": 1, "clovers": 2, "kings": 3, "statues": 5, "stars": 6}
BONUSES = "BLZRMT+-"  # bomb, ball, sleep, reverse, mix, stone, plus, minus
FANS = "<>^v"
LINES = {"row": 4, "column": 5}
# In the order of assets/hd/xml/helphandmenu.xml.
PAGES = ("select move eggs stars runs holes points clover king statue all_stars bomb ball sleep "
         "reverse mix stone plus minus fan row column bar_sleep bar_lightning bar_plus").split()


@dataclass
class Level:
    idea: str
    goals: list = field(default_factory=list)  # (name, amount)
    lines: list = field(default_factory=list)  # ("row" or "column", index, rests)
    helps: list = field(default_factory=list)  # (page, x, y)
    rows: list = field(default_factory=list)  # from the top

    def cells(self):
        return [(x, ROWS - 1 - row, sign) for row, signs in enumerate(self.rows)
                for x, sign in enumerate(signs)]


def parse(block):
    head, *rest = block.strip().split("\n")
    level = Level(head.partition(". ")[2])
    for word, *values in map(str.split, rest):
        numbers = [int(value) for value in values if value.isdigit()]
        if word in GOALS:
            level.goals.append((word, sum(numbers)))
        elif word in LINES:
            level.lines.append((word, *numbers))
        elif word == "help":
            level.helps.append((values[0], *(numbers or (0, 0))))
        else:
            level.rows.append([word, *values])
    if [len(row) for row in level.rows] != [COLUMNS] * ROWS:
        sys.exit(f"{head}: the board is not {COLUMNS} by {ROWS}, or a keyword is misspelt")
    return level


def on_line(line, x, y):
    return line[1] == (y if line[0] == "row" else x)


def level_file(level, world):
    """`world` counts from 0. Each has three floor tiles and two obstacles in the board file."""
    cells = level.cells()
    obstacles = {"~": -1, "o": 1 + 2 * world, "O": 2 + 2 * world}

    def marked(signs, extra=lambda sign: ""):
        return [f'Pos="{x} {y}"{extra(sign)}' for x, y, sign in cells if sign in signs]

    def floor(x, y):
        slides = any(on_line(line, x, y) for line in level.lines)
        return f'Pos="{x} {y}" Type="{3 * world + (2 if slides else (x + y) % 2)}"'

    def sliding(line):
        x, y = next((x, y) for x, y, sign in cells if sign == "." and on_line(line, x, y))
        return f'Pos="{x} {y}" Type="{LINES[line[0]]}" Opt="{line[2]}"'

    lists = {
        "GameWin": [f'WinType="{GOALS[name]}" Opt="{amount}"' for name, amount in level.goals],
        "StartFishki": marked("wbK", lambda sign: f' Player="{int(sign != "w")}"'),
        "Star": marked("*"),
        "GreenLine": marked("c"),
        "BlackKing": marked("K"),
        "FrozenStatue": marked("F"),
        "Bonus": marked(BONUSES, lambda sign: f' Type="{BONUSES.index(sign)}"'),
        "Middly": marked(FANS, lambda sign: f' Type="{FANS.index(sign)}"')
        + [sliding(line) for line in level.lines],
        "HelpHand": [f'Pos="{x} {y}" Type="{PAGES.index(page)}"' for page, x, y in level.helps],
        "BlackHole": marked(obstacles, lambda sign: f' Type="{obstacles[sign]}"'),
        "Background": [floor(x, y) for x, y, _ in cells],
    }
    text = f"<!-- {level.idea} -->\n<Board>\n"
    for name, records in lists.items():
        if records or name == "Bonus":
            text += f"\t<{name}>\n" + "".join(f"\t\t<Item {r}/>\n" for r in records) + f"\t</{name}>\n"
    return text + "</Board>\n"


def main():
    for world, source in enumerate(sorted((ROOT / "art/levels").glob("world_*.txt"))):
        folder = ROOT / "assets/hd/levels" / source.stem
        folder.mkdir(parents=True, exist_ok=True)
        for number, block in enumerate(source.read_text().strip().split("\n\n"), 1):
            (folder / f"w_{world + 1}_{number}.xml").write_text(level_file(parse(block), world))


if __name__ == "__main__":
    main()
