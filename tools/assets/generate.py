#!/usr/bin/python3
"""Writes every generated art and sound asset of the game into assets/ (or --out DIR):

  SpriteAtlases/Global/G_SpriteAtlas_01..03.png/.json   sprites, packed
  Sounds/GameScene/*.wav, Sounds/Global/*.wav            effect clips
  Fonts/manifest.json                                    font resource names

The output is the same, byte for byte, on every run. Run with Debian's python3, which
has python3-pil and python3-numpy:  /usr/bin/python3 tools/assets/generate.py
"""

import argparse
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import atlas  # noqa: E402
import blocks  # noqa: E402
import buttons  # noqa: E402
import fonts  # noqa: E402
import icons  # noqa: E402
import panels  # noqa: E402
import pictures  # noqa: E402
import sounds  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]


def atlases():
    """Atlas name -> sprites. 01: the game board and its items; 02: the shared UI;
    03: full-screen pictures and logos."""
    game = blocks.sprites() + icons.game_sprites() + panels.game_sprites()
    ui = buttons.sprites() + icons.sprites() + panels.sprites()
    # the item buttons belong with the game sprites
    moved = [s for s in ui if s[0].startswith("GS_")]
    ui = [s for s in ui if not s[0].startswith("GS_")]
    game += moved
    return {
        "G_SpriteAtlas_01": [atlas.Sprite(n, im, b) for n, im, b in game],
        "G_SpriteAtlas_02": [atlas.Sprite(n, im, b) for n, im, b in ui],
        "G_SpriteAtlas_03": [atlas.Sprite(n, im, b, ppu) for n, im, b, ppu in pictures.sprites()],
    }


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", type=Path, default=ROOT / "assets", help="assets folder to write")
    args = ap.parse_args()
    out = args.out
    for name, sprites in atlases().items():
        w, h = atlas.write(out / "SpriteAtlases" / "Global", name, sprites)
        print("%s: %d sprites, %dx%d" % (name, len(sprites), w, h))
    sounds.write_all(out / "Sounds")
    print("sounds: %d clips" % len(sounds.clips()))
    fonts.write(out / "Fonts" / "manifest.json")
    print("fonts: manifest written")


if __name__ == "__main__":
    main()
