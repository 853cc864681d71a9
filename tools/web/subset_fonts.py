#!/usr/bin/python3
"""Cuts the font files of the font manifest down to the characters the game can show (the
assets' texts and the code's own strings), for the browser build, where every byte of a
font is downloaded with the page.

  subset_fonts.py --assets DIR --sources DIR --out DIR

Each font is written to OUT with the same path below OUT as on the system
(OUT/usr/share/fonts/...), so the manifest's names and indexes hold unchanged. A
collection (the CJK faces) keeps the faces up to the last index the manifest names, and
they all keep one glyph set, the union of what each face needs for the text: their
outline tables are then the same bytes, stored once, where separate cuts would store a
near-copy per face. The CJK faces leave out the alphabets that the game's other faces
draw before them (Latin, Greek, Cyrillic, ...; their full-width forms stay). The Arabic
faces are kept whole but for their glyph names: cut (even with their bounding boxes kept),
the game draws their words a pixel off. Prints one line per written file: "SYSTEM_PATH
OUTPUT_PATH".
"""
import argparse
import json
import os
import sys

from fontTools import subset, unicodedata
from fontTools.ttLib import TTCollection, TTFont

# Always kept: what numbers, punctuation and the game's own formatting may show.
BASE_TEXT = "".join(chr(c) for c in range(0x20, 0x7F)) + "\u00a0\u3000\u3001\u3002\u30fb\uff01\uff08\uff09\uff0c\uff1a\uff1f"
TEXT_SUFFIXES = (".csv", ".json", ".txt", ".cpp", ".h")
# Scripts whose every character the faces before the CJK ones in the fallback chains draw.
KEEP_WHOLE = ("NotoSansArabic-",)
OTHER_ALPHABETS = {"Latn", "Grek", "Cyrl", "Arab", "Hebr", "Thai", "Deva", "Armn", "Geor"}


def game_text(folders):
    chars = set(BASE_TEXT)
    for folder in folders:
        for root, _, files in os.walk(folder):
            for name in files:
                if name.endswith(TEXT_SUFFIXES):
                    with open(os.path.join(root, name), encoding="utf-8", errors="ignore") as f:
                        chars.update(f.read())
    return "".join(sorted(c for c in chars if c.isprintable() or c == " "))


def cjk_text(text):
    return "".join(c for c in text if unicodedata.script(c) not in OTHER_ALPHABETS or 0xFF00 <= ord(c) <= 0xFFEF)


def manifest_files(folder):
    """{file: the highest face index the manifest names in it}"""
    with open(os.path.join(folder, "Fonts", "manifest.json"), encoding="utf-8") as f:
        fonts = json.load(f)["fonts"]
    files = {}
    for v in fonts.values():
        file, index = (v["file"], v.get("index", 0)) if isinstance(v, dict) else (v, 0)
        files[file] = max(files.get(file, 0), index)
    return files


def subsetter(text, glyphs=()):
    options = subset.Options()
    options.layout_features = ["*"]  # shaping needs the font's layout rules
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.recalc_bounds = True
    # The same outlines without the shared subroutines of CFF outlines (the CJK faces):
    # brotli packs the plain charstrings tighter.
    options.desubroutinize = True
    s = subset.Subsetter(options)
    s.populate(glyphs=glyphs, unicodes=[ord(c) for c in text])
    return s


def closure(face, text, glyphs):
    """The glyphs the face keeps for the text and the given glyphs (its layout rules'
    substitutes included)."""
    s = subsetter(text, glyphs)
    s._closure_glyphs(face)  # fontTools' own closure, without cutting the face
    return set(s.glyphs_retained)


def subset_file(source, target, text, last_index):
    os.makedirs(os.path.dirname(target), exist_ok=True)
    if os.path.basename(source).startswith(KEEP_WHOLE):
        # Every table as it is but the glyph names, which neither shaping nor drawing reads.
        face = TTFont(source, lazy=True)
        face["post"].formatType = 3.0
        face.save(target, reorderTables=False)
    elif source.lower().endswith((".ttc", ".otc")):
        text = cjk_text(text)
        collection = TTCollection(source, lazy=False)
        del collection.fonts[last_index + 1:]
        # The union of the faces' glyphs, grown until every face's closure stays inside it.
        glyphs = set()
        while True:
            grown = set(glyphs)
            for face in collection.fonts:
                grown |= closure(face, text, glyphs)
            if grown == glyphs:
                break
            glyphs = grown
        for face in collection.fonts:
            subsetter(text, sorted(glyphs)).subset(face)
        collection.save(target, shareTables=True)
    else:
        face = TTFont(source, lazy=False)
        subsetter(text).subset(face)
        face.save(target)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--assets", required=True)
    parser.add_argument("--sources", required=True, help="the game's source folder, for the code's strings")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    text = game_text([args.assets, args.sources])
    for source, last_index in sorted(manifest_files(args.assets).items()):
        if not os.path.exists(source):
            continue
        target = os.path.join(args.out, source.lstrip("/"))
        subset_file(source, target, text, last_index)
        print(source, target)
    return 0


if __name__ == "__main__":
    sys.exit(main())
