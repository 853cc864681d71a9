#!/usr/bin/python3
"""Writes the game's application icon: assets/Icons/kestrova.svg (the scalable icon) and
kestrova-N.png at the sizes a desktop looks for. The picture is two equal blocks
merging into the next one above them, in the block colours of tools/assets/palette.py.

The PNGs are drawn from the SVG by rsvg-convert (Debian's librsvg2-bin):
    /usr/bin/python3 tools/icon/app_icon.py
"""

import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "assets"))

import palette  # noqa: E402

SIZES = [16, 24, 32, 48, 64, 128, 256, 512]


def hex_of(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c * 255))):02x}" for c in rgb[:3])


def block(x, y, size, value):
    """A block face: a darker lip under a lit top, a gloss and a white rim."""
    base = palette.BLOCK_COLORS[value]
    lip = hex_of(palette.shade(base, -0.16, 0.05))
    top = hex_of(base)
    r = size * 0.18
    l = size * 0.08
    return f"""  <rect x="{x}" y="{y}" width="{size}" height="{size}" rx="{r:.1f}" fill="{lip}"/>
  <rect x="{x}" y="{y}" width="{size}" height="{size - l:.1f}" rx="{r:.1f}" fill="{top}"/>
  <rect x="{x + size * 0.07:.1f}" y="{y + size * 0.05:.1f}" width="{size * 0.86:.1f}" height="{size * 0.3:.1f}"
        rx="{r * 0.7:.1f}" fill="#ffffff" fill-opacity="0.22"/>
  <rect x="{x + size * 0.12:.1f}" y="{y + size * 0.12:.1f}" width="{size * 0.76:.1f}" height="{size * 0.68:.1f}"
        rx="{r * 0.6:.1f}" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="{size * 0.035:.1f}"/>
"""


def svg():
    navy = hex_of(palette.NAVY)
    mid = hex_of(palette.NAVY_MID)
    gold = hex_of(palette.GOLD)
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <linearGradient id="back" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{mid}"/>
      <stop offset="1" stop-color="{navy}"/>
    </linearGradient>
  </defs>
  <rect x="8" y="8" width="240" height="240" rx="52" fill="url(#back)"/>
{block(84, 32, 88, 4)}{block(32, 140, 88, 2)}{block(136, 140, 88, 2)}  <path d="M104 128 L128 112 L152 128" fill="none" stroke="{gold}" stroke-width="10"
        stroke-linecap="round" stroke-linejoin="round"/>
</svg>
"""


def main():
    out = ROOT / "assets" / "Icons"
    out.mkdir(parents=True, exist_ok=True)
    source = out / "kestrova.svg"
    source.write_text(svg())
    for size in SIZES:
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o",
                        str(out / f"kestrova-{size}.png"), str(source)], check=True)


if __name__ == "__main__":
    main()
