"""Writes assets/hd/xml/dictonary.xml from art/texts/*.toml.

A text is a table named by its dictionary id, with its eight wordings side by side:

    [101]
    size = 16      # the font size wanted
    width = 200    # the room it has; a longer wording gets a smaller size
    en = "Play"
    it = "Gioca"   # and es, de, fr, ru, ja, zh
"""
import sys
import tomllib
from pathlib import Path
from xml.sax.saxutils import quoteattr

from PIL import ImageFont

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets/hd"
LANGUAGES = {
    "en": ("English", "ttf/comfortaa.ttf"),
    "it": ("Italy", "ttf/comfortaa.ttf"),
    "es": ("Spain", "ttf/comfortaa.ttf"),
    "de": ("Germany", "ttf/comfortaa.ttf"),
    "fr": ("France", "ttf/comfortaa.ttf"),
    "ru": ("Rus", "ttf/comfortaa.ttf"),
    "ja": ("Japan", "fonts/mplus2.otf"),
    "zh": ("Chine", "fonts/arial.ttf"),
}
MEASURING_SIZE = 200
SMALLEST_SHARE = 0.7  # below this share of the wanted size, the wording should be shortened


def read_texts():
    texts = {}
    for path in sorted((ROOT / "art/texts").glob("*.toml")):
        for key, entry in tomllib.loads(path.read_text(encoding="utf-8")).items():
            if int(key) in texts:
                sys.exit(f"{path.name}: id {key} is taken")
            texts[int(key)] = entry
    return dict(sorted(texts.items()))


def fitting_size(entry, wording, font):
    widest = max(font.getlength(line) for line in wording.split("\n")) / MEASURING_SIZE
    return min(entry["size"], int(entry["width"] / widest)) if widest else entry["size"]


def main():
    texts = read_texts()
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- Made by `make assets` from art/texts/. -->", "<Board>"]
    for code, (element, font_file) in LANGUAGES.items():
        font = ImageFont.truetype(str(ASSETS / font_file), MEASURING_SIZE)
        lines.append(f"\t<{element}>")
        for key, entry in texts.items():
            size = fitting_size(entry, entry[code], font)
            if size < entry["size"] * SMALLEST_SHARE:
                print(f"text {key} ({code}) shrinks from {entry['size']} to {size}: shorten it")
            lines.append(f'\t\t<Text Id="{key}" Size="{size}" Ttf="{font_file}" '
                         f"Text={quoteattr(entry[code])}/>")
        lines.append(f"\t</{element}>")
    lines.append("</Board>\n")
    (ASSETS / "xml/dictonary.xml").write_text("\n".join(lines), encoding="utf-8")


if __name__ == "__main__":
    main()
