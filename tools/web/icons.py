#!/usr/bin/python3
"""Draws the web app's icons (the home-screen icons, plain and maskable, and the page's
favicon) from the game's own block faces:

  /usr/bin/python3 tools/web/icons.py [--out DIR]   (default src/platform/web/app)

Four blocks (2, 4, 8, 16) on the game's navy. A maskable icon fills its whole square and
keeps the blocks inside the middle 80%, where every launcher's mask leaves them whole.
Needs what tools/assets/generate.py needs (python3-pil, python3-numpy, the Noto fonts);
the output is the same byte for byte on every run.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"))

from PIL import Image, ImageDraw  # noqa: E402

import blocks  # noqa: E402
from palette import NAVY  # noqa: E402

SIZES = (192, 512)


def rgb(c):
    return tuple(round(v * 255) for v in c)


def icon(size, maskable):
    """The icon at size x size: rounded navy square (full square when maskable)."""
    scale = 4  # drawn at four times the size, then filtered down
    big = size * scale
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    if maskable:
        draw.rectangle((0, 0, big, big), fill=rgb(NAVY) + (255,))
        area = big * 0.8
    else:
        draw.rounded_rectangle((0, 0, big - 1, big - 1), radius=big * 0.18, fill=rgb(NAVY) + (255,))
        area = big * 0.92
    gap = area * 0.04
    cell = (area - gap) / 2
    origin = (big - area) / 2
    for i, value in enumerate((2, 4, 8, 16)):
        face = blocks.number_face(value).resize((round(cell), round(cell)), Image.LANCZOS)
        x = origin + (i % 2) * (cell + gap)
        y = origin + (i // 2) * (cell + gap)
        img.alpha_composite(face, (round(x), round(y)))
    return img.resize((size, size), Image.LANCZOS)


def main():
    parser = argparse.ArgumentParser()
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "src", "platform", "web", "app"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for size in SIZES:
        icon(size, False).save(os.path.join(args.out, f"icon-{size}.png"), optimize=True)
        icon(size, True).save(os.path.join(args.out, f"icon-maskable-{size}.png"), optimize=True)
    icon(64, False).save(os.path.join(args.out, "favicon.png"), optimize=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
