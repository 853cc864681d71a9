"""Colours of the game: the UI theme and one colour per block value.

Block colours are chosen in OKLCH (perceptual lightness, chroma, hue) so that
neighbouring values always differ clearly in lightness, which keeps them apart for
colour-blind players as well; the number on the face carries the value in any case.
"""

import math

import numpy as np


def hex_rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i : i + 2], 16) / 255.0 for i in (0, 2, 4))


def _to_linear(c):
    c = np.asarray(c, np.float64)
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def _to_srgb(c):
    c = np.asarray(c, np.float64)
    return np.where(c <= 0.0031308, 12.92 * c, 1.055 * np.abs(c) ** (1 / 2.4) - 0.055)


def srgb_to_oklab(rgb):
    r, g, b = _to_linear(rgb)
    l = 0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b
    m = 0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b
    s = 0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b
    l, m, s = np.cbrt(l), np.cbrt(m), np.cbrt(s)
    return (
        0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
        1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
        0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s,
    )


def oklab_to_linear(L, a, b):
    l = (L + 0.3963377774 * a + 0.2158037573 * b) ** 3
    m = (L - 0.1055613458 * a - 0.0638541728 * b) ** 3
    s = (L - 0.0894841775 * a - 1.2914855480 * b) ** 3
    return (
        4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
        -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
        -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s,
    )


def oklch(L, C, h):
    """sRGB (0..1) of an OKLCH colour; chroma is reduced until it fits the gamut."""
    for _ in range(60):
        a, b = C * math.cos(math.radians(h)), C * math.sin(math.radians(h))
        lin = oklab_to_linear(L, a, b)
        if all(-1e-4 <= v <= 1.0001 for v in lin):
            return tuple(float(np.clip(_to_srgb(v), 0, 1)) for v in lin)
        C *= 0.95
    return tuple(float(np.clip(_to_srgb(v), 0, 1)) for v in oklab_to_linear(L, 0, 0))


def lightness(rgb):
    return float(srgb_to_oklab(rgb)[0])


def shade(rgb, dL, dC=0.0):
    """The colour with its OKLab lightness moved by dL and chroma scaled by (1 + dC)."""
    L, a, b = srgb_to_oklab(rgb)
    C, h = math.hypot(a, b), math.degrees(math.atan2(b, a))
    return oklch(float(np.clip(L + dL, 0, 1)), C * (1 + dC), h)


def mix(c0, c1, t):
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


WHITE = (1.0, 1.0, 1.0)
BLACK = (0.0, 0.0, 0.0)

# Theme: a deep navy night with vivid blocks.
NAVY_DEEP = hex_rgb("#0b1030")
NAVY = hex_rgb("#141b45")
NAVY_MID = hex_rgb("#1f2a5e")
NAVY_LIGHT = hex_rgb("#2f3d7c")
NAVY_EDGE = hex_rgb("#4a5aa8")
INK = hex_rgb("#0a0e26")  # dark text and shadows
GOLD = hex_rgb("#ffc93c")
GOLD_DARK = hex_rgb("#d98a12")
HEART = hex_rgb("#ff4d6d")
CHECK_GREEN = hex_rgb("#3ddc84")

BUTTONS = {
    "green": hex_rgb("#34c759"),
    "purple": hex_rgb("#8b5cf6"),
    "blue": hex_rgb("#3b82f6"),
    "orange": hex_rgb("#ff9f1c"),
    "red": hex_rgb("#ef4444"),
    "gray": hex_rgb("#6b7280"),
}

# (value, L, C, hue). The first nine values are plain faces; from 1024 on the faces
# carry a bright rim as well, so a repeated hue family still reads as another tier.
_BLOCKS = [
    (2, 0.87, 0.15, 95),  # sunflower
    (4, 0.66, 0.20, 22),  # coral red
    (8, 0.84, 0.12, 205),  # sky
    (16, 0.56, 0.21, 292),  # violet
    (32, 0.86, 0.18, 138),  # lime
    (64, 0.69, 0.18, 52),  # orange
    (128, 0.84, 0.10, 340),  # blossom pink
    (256, 0.57, 0.11, 188),  # deep teal
    (512, 0.80, 0.12, 262),  # periwinkle
    (1024, 0.60, 0.22, 352),  # magenta
    (2048, 0.84, 0.16, 84),  # gold
    (4096, 0.52, 0.18, 264),  # royal blue
    (8192, 0.82, 0.16, 158),  # mint
    (16384, 0.56, 0.20, 28),  # crimson
    (32768, 0.86, 0.09, 225),  # ice
    (65536, 0.48, 0.20, 308),  # plum
    (131072, 0.78, 0.16, 62),  # tangerine
    (262144, 0.45, 0.11, 165),  # emerald night
]

BLOCK_VALUES = [v for v, *_ in _BLOCKS]
BLOCK_COLORS = {v: oklch(L, C, h) for v, L, C, h in _BLOCKS}
RIM_FROM = 1024  # values from here on get the bright rim
