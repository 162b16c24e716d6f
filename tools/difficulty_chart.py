"""Draws the playtester's summary of all levels: playtest | difficulty_chart.py > chart.svg"""
import sys

LEFT, TOP, STEP, HEIGHT = 44, 34, 7, 220
WORLDS = (("Pond meadow", "#eef8e0"), ("Snow peaks", "#e8f3fc"), ("Ember night", "#f1eafa"))
SERIES = (("greedy player", "#2b2140"), ("random player", "#e0703a"))


def text(x, y, words, anchor="middle", colour="#2b2140"):
    return f'<text x="{x}" y="{y}" text-anchor="{anchor}" fill="{colour}">{words}</text>'


def main():
    rows = [line.split() for line in sys.stdin if line.split()[0].isdigit()]
    right, bottom = LEFT + len(rows) * STEP, TOP + HEIGHT
    parts = ['<rect width="100%" height="100%" fill="#fff"/>']
    for world, (name, colour) in enumerate(WORLDS):
        x = LEFT + world * 40 * STEP
        parts += [f'<rect x="{x}" y="{TOP}" width="{40 * STEP}" height="{HEIGHT}" fill="{colour}"/>',
                  text(x + 20 * STEP, TOP - 10, name)]
    for percent in range(0, 101, 20):
        y = bottom - percent * HEIGHT / 100
        parts += [f'<path d="M{LEFT} {y}H{right}" stroke="#0002"/>',
                  text(LEFT - 6, y + 4, f"{percent}%", "end")]
    parts += [text(LEFT + (level - 0.5) * STEP, bottom + 16, level) for level in range(10, 121, 10)]
    for column, (name, colour) in enumerate(SERIES, 1):
        points = " ".join(f"{LEFT + (i + 0.5) * STEP},{bottom - float(row[column]) * HEIGHT / 100:.1f}"
                          for i, row in enumerate(rows))
        parts += [f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="1.8"/>',
                  text(right - 230 + column * 110, TOP + 18, name, "end", colour)]
    print(f'<svg xmlns="http://www.w3.org/2000/svg" width="{right + 16}" height="{bottom + 26}" '
          'font-family="sans-serif" font-size="12">', *parts, "</svg>", sep="\n")


if __name__ == "__main__":
    main()
