#!/usr/bin/python3
"""Cuts the large font files of the font manifest down to the characters the game's assets
hold, for the browser build, where every byte of a font is downloaded with the page.

  subset_fonts.py --assets DIR --out DIR [--min-size BYTES]

Fonts at least --min-size bytes large (default 4 MB: the CJK collections) are written to
OUT with the same path below OUT as on the system (OUT/usr/share/fonts/...), keeping every
face of a collection at its index, so the manifest's names and indexes hold unchanged.
Smaller fonts are left to be packed whole. Prints one line per written file:
"SYSTEM_PATH OUTPUT_PATH".
"""
import argparse
import json
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

# Always kept: what numbers, punctuation and the game's own formatting may show.
BASE_TEXT = "".join(chr(c) for c in range(0x20, 0x7F)) + "\u00a0\u3000\u3001\u3002\u30fb\uff01\uff08\uff09\uff0c\uff1a\uff1f"
TEXT_SUFFIXES = (".csv", ".json", ".txt")


def asset_text(folder):
    chars = set(BASE_TEXT)
    for root, _, files in os.walk(folder):
        for name in files:
            if name.endswith(TEXT_SUFFIXES):
                with open(os.path.join(root, name), encoding="utf-8", errors="ignore") as f:
                    chars.update(f.read())
    return "".join(sorted(c for c in chars if c.isprintable() or c == " "))


def manifest_files(folder):
    with open(os.path.join(folder, "Fonts", "manifest.json"), encoding="utf-8") as f:
        fonts = json.load(f)["fonts"]
    files = {v["file"] if isinstance(v, dict) else v for v in fonts.values()}
    return sorted(files)


def cut(font, text):
    options = subset.Options()
    options.layout_features = ["*"]  # shaping needs the font's layout rules
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.recalc_bounds = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)


def subset_file(source, target, text):
    os.makedirs(os.path.dirname(target), exist_ok=True)
    if source.lower().endswith((".ttc", ".otc")):
        collection = TTCollection(source, lazy=False)
        for face in collection.fonts:
            cut(face, text)
        collection.save(target, shareTables=True)
    else:
        face = TTFont(source, lazy=False)
        cut(face, text)
        face.save(target)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--assets", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--min-size", type=int, default=4 << 20)
    args = parser.parse_args()
    text = asset_text(args.assets)
    for source in manifest_files(args.assets):
        if not os.path.exists(source) or os.path.getsize(source) < args.min_size:
            continue
        target = os.path.join(args.out, source.lstrip("/"))
        subset_file(source, target, text)
        print(source, target)
    return 0


if __name__ == "__main__":
    sys.exit(main())
