#!/usr/bin/python3
"""Makes the Windows program's icon from one sprite of a sprite atlas (ATLAS.png with its
ATLAS.json of rectangles): a square .ico of the sizes Windows asks for.

  make_icon.py --atlas PATH_WITHOUT_EXTENSION --sprite NAME --out FILE.ico
"""
import argparse
import json

from PIL import Image


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--atlas", required=True)
    parser.add_argument("--sprite", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    with open(args.atlas + ".json", encoding="utf-8") as f:
        atlas = json.load(f)
    r = atlas["sprites"][args.sprite]
    image = Image.open(args.atlas + ".png").convert("RGBA")
    x, y, w, h = r["x"], r["y"], r["w"], r["h"]  # pixels from the top left
    sprite = image.crop((x, y, x + w, y + h))
    side = max(w, h)
    square = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    square.paste(sprite, ((side - w) // 2, (side - h) // 2))
    square.resize((256, 256), Image.LANCZOS).save(args.out, sizes=[(16, 16), (24, 24), (32, 32), (48, 48), (64, 64), (256, 256)])


if __name__ == "__main__":
    main()
