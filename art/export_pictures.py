"""Exports the drawings of art/pictures/ to assets/hd/textures/.

    export_pictures.py [MODULE...]     all modules, or only those named

The SVG of each picture is left in build/art/, where any vector editor can open it.
"""
import importlib
import io
import pkgutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

import pictures

ROOT = Path(__file__).resolve().parent.parent


def export(picture):
    source = ROOT / "build/art" / f"{picture.name}.svg"
    target = ROOT / "assets/hd/textures" / f"{picture.name}.{'jpg' if picture.opaque else 'png'}"
    svg = picture.svg()
    if target.exists() and source.exists() and source.read_text() == svg:
        return
    png = subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE,
                         check=True).stdout
    for path in (source, target):
        path.parent.mkdir(parents=True, exist_ok=True)
    if picture.opaque:
        Image.open(io.BytesIO(png)).convert("RGB").save(target, quality=92, subsampling=0)
    else:
        target.write_bytes(png)
    source.write_text(svg)
    print(target.relative_to(ROOT), "%dx%d" % picture.pixel_size())


def main(names):
    names = names or [module.name for module in pkgutil.iter_modules(pictures.__path__)]
    modules = [importlib.import_module(f"pictures.{name}") for name in names]
    drawings = [picture for module in modules if hasattr(module, "pictures")
                for picture in module.pictures()]
    with ThreadPoolExecutor() as pool:
        list(pool.map(export, drawings))


if __name__ == "__main__":
    main(sys.argv[1:])
