#!/usr/bin/env python3
"""Checks the generated assets the game loads by name; exits 1 and lists the faults.

- atlases: every rect lies inside its PNG, rects of one atlas do not overlap, nine-slice
  borders fit their sprite, sprite names are unique across all atlases (the loader keeps
  the first sprite of a name and would silently drop another), and every sprite the
  game's code asks for by name exists;
- sounds: every clip the code plays exists as 44100 Hz 16-bit mono WAV that starts and
  ends at silence (no click) and does not clip;
- fonts: every manifest entry names an installed file, and the default and fallback
  faces and both faces of every bold pair are entries of the manifest.

Standard library only:  python3 tools/assets/check.py [ASSETS_DIR]
"""

import json
import struct
import sys
import wave
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

BLOCK_VALUES = [2**k for k in range(1, 19)]  # 2 .. 262144
REQUIRED_SPRITES = (
    ["GS_Block_%d" % v for v in BLOCK_VALUES]
    + ["GS_Block_Max", "GS_Block_Coin", "GS_Block_BG"]
    + ["GS_ItemBtn", "GS_ItemBtn_Select", "GS_ItemIcon_01", "GS_ItemIcon_02"]
    + ["G_Setting_BGM_ON", "G_Setting_BGM_OFF", "G_Setting_Vibrate_ON", "G_Setting_Vibrate_OFF"]
    + ["G_greem_Btn", "G_purple_Btn", "U_White"]
)
REQUIRED_SOUNDS = [
    "GameScene/GS_Shoot",
    "GameScene/GS_GetCoin",
    "GameScene/GS_BestScore",
    "GameScene/GS_Celebration",
    "GameScene/GS_GameItemUse",
    "Global/G_TouchBegan",
    "Global/G_TouchEnded",
] + ["GameScene/GS_Combo_%02d" % i for i in range(1, 9)]
REQUIRED_FONTS = ["NotoSansThai-Regular"]
ATLASES = ["G_SpriteAtlas_01", "G_SpriteAtlas_02", "G_SpriteAtlas_03"]
EDGE_SILENCE = 64  # largest first/last sample magnitude that cannot be heard as a click


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise ValueError("not a PNG")
    return struct.unpack(">II", head[16:24])


def check_atlases(assets, faults):
    owner = {}
    for name in ATLASES:
        jpath = assets / "SpriteAtlases" / "Global" / (name + ".json")
        try:
            table = json.loads(jpath.read_text())
            tw, th = png_size(jpath.parent / table["texture"])
        except (OSError, ValueError, KeyError) as e:
            faults.append("%s: cannot read atlas: %s" % (name, e))
            continue
        rects = []
        for sname, r in table["sprites"].items():
            x, y, w, h = r["x"], r["y"], r["w"], r["h"]
            if w <= 0 or h <= 0 or x < 0 or y < 0 or x + w > tw or y + h > th:
                faults.append("%s/%s: rect %s outside %dx%d" % (name, sname, (x, y, w, h), tw, th))
            left, bottom, right, top = r["border"]
            if min(r["border"]) < 0 or left + right > w or bottom + top > h:
                faults.append("%s/%s: border %s does not fit %dx%d" % (name, sname, r["border"], w, h))
            if r["ppu"] <= 0 or not all(0 <= p <= 1 for p in r["pivot"]):
                faults.append("%s/%s: bad ppu or pivot" % (name, sname))
            if sname in owner:
                faults.append("%s: in both %s and %s" % (sname, owner[sname], name))
            owner.setdefault(sname, name)
            rects.append((x, y, x + w, y + h, sname))
        rects.sort()
        for i, a in enumerate(rects):
            for b in rects[i + 1 :]:
                if b[0] >= a[2]:
                    break
                if b[1] < a[3] and a[1] < b[3]:
                    faults.append("%s: %s overlaps %s" % (name, a[4], b[4]))
    for s in REQUIRED_SPRITES:
        if s not in owner:
            faults.append("sprite %s is in no atlas" % s)


def check_sounds(assets, faults):
    for s in REQUIRED_SOUNDS:
        path = assets / "Sounds" / (s + ".wav")
        try:
            with wave.open(str(path), "rb") as w:
                fmt = (w.getframerate(), w.getsampwidth(), w.getnchannels())
                data = w.readframes(w.getnframes())
        except (OSError, wave.Error, EOFError) as e:
            faults.append("sound %s: %s" % (s, e))
            continue
        if fmt != (44100, 2, 1):
            faults.append("sound %s: format %s, want 44100 Hz 16-bit mono" % (s, fmt))
            continue
        pcm = struct.unpack("<%dh" % (len(data) // 2), data)
        if not pcm:
            faults.append("sound %s: empty" % s)
            continue
        if abs(pcm[0]) > EDGE_SILENCE or abs(pcm[-1]) > EDGE_SILENCE:
            faults.append("sound %s: starts or ends away from silence (click)" % s)
        if max(pcm) >= 32767 or min(pcm) <= -32768:
            faults.append("sound %s: clips" % s)


def check_fonts(assets, faults):
    try:
        m = json.loads((assets / "Fonts" / "manifest.json").read_text())
    except (OSError, ValueError) as e:
        faults.append("font manifest: %s" % e)
        return
    fonts = m.get("fonts", {})
    for name, entry in fonts.items():
        path = entry if isinstance(entry, str) else entry.get("file", "")
        if not Path(path).is_file():
            faults.append("font %s: %s is not installed (fonts-noto-core, fonts-noto-cjk)" % (name, path))
    bold = m.get("bold", {})
    refs = [m.get("default")] + list(m.get("fallbacks", {}).values()) + list(bold) + list(bold.values())
    for ref in refs + REQUIRED_FONTS:
        if ref not in fonts:
            faults.append("font %s is referred to but not in the manifest" % ref)


def main():
    assets = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "assets"
    faults = []
    check_atlases(assets, faults)
    check_sounds(assets, faults)
    check_fonts(assets, faults)
    for f in faults:
        print("check: " + f, file=sys.stderr)
    if faults:
        sys.exit(1)
    print("check: assets ok")


if __name__ == "__main__":
    main()
