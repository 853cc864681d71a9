"""Screen backgrounds, the splash mark and the title logo.

Backgrounds are soft, so they are drawn at half the 720 x 1280 reference size and
shown at half a texel per layout unit, which gives them the full screen at native size."""

import math

import numpy as np

import blocks
import glyphs
import panels
from canvas import Canvas, linear, radial
from palette import BLOCK_COLORS, INK, WHITE, hex_rgb, shade

BG_W, BG_H = 360, 640
BG_PPU = 0.5


def _scatter(seed, n, w, h):
    rng = np.random.RandomState(seed)
    return [(rng.uniform(0, w), rng.uniform(0, h), rng.uniform(0, 1), rng.randint(0, 1 << 30)) for _ in range(n)]


def _floating_tiles(c, seed, n, size, alpha, blur):
    """Soft out-of-focus block tiles scattered over a background."""
    colors = list(BLOCK_COLORS.values())
    for x, y, t, k in _scatter(seed, n, c.w, c.h):
        s = size * (0.6 + 0.8 * t)
        tile = Canvas(int(s * 1.6) + 2, int(s * 1.6) + 2, c.ss)
        o = (tile.w - s) / 2
        tile.fill(tile.mask().rrect(o, o, o + s, o + s, s * 0.2), colors[k % len(colors)])
        tile = tile.rotated((k % 50) - 25)
        tile.px *= alpha * (0.5 + 0.5 * t)
        if blur:
            tile = tile.blurred(blur * (1 - t))
        c.paste(tile, x - tile.w / 2, y - tile.h / 2)


def game_bg():
    c = Canvas(BG_W, BG_H, 2)
    c.fill(np.ones((BG_H * 2, BG_W * 2), np.float32), linear(c, (0, 0), (0, BG_H), [(0, hex_rgb("#1c2566")), (0.55, hex_rgb("#121a4a")), (1, hex_rgb("#0a0f2e"))]))
    x, y = c.grid()
    d = np.sqrt(((x - BG_W / 2) / BG_W) ** 2 + ((y - BG_H * 0.18) / BG_H) ** 2)
    c.fill(np.ones_like(d), hex_rgb("#4a5fd0"), np.clip(1 - d * 2.2, 0, 1) ** 2 * 0.35)
    # faint diagonal lattice of rounded squares
    pat = c.mask()
    for j in range(-2, 24):
        for i in range(-2, 14):
            px = i * 34 + (j % 2) * 17
            py = j * 30
            pat.rrect(px, py, px + 10, py + 10, 3)
    c.fill(pat, WHITE, 0.028)
    return c.to_image(dither=True)


def title_bg():
    c = Canvas(BG_W, BG_H, 2)
    c.fill(np.ones((BG_H * 2, BG_W * 2), np.float32), linear(c, (0, 0), (0, BG_H), [(0, hex_rgb("#2a1f73")), (0.5, hex_rgb("#161c56")), (1, hex_rgb("#0a0f2e"))]))
    x, y = c.grid()
    d = np.sqrt(((x - BG_W / 2) / BG_W) ** 2 + ((y - BG_H * 0.3) / BG_H) ** 2)
    c.fill(np.ones_like(d), hex_rgb("#7a5cff"), np.clip(1 - d * 2.0, 0, 1) ** 2 * 0.45)
    _floating_tiles(c, 7, 16, 44, 0.32, 3.0)
    return c.to_image(dither=True)


def splash_bg():
    c = Canvas(BG_W, BG_H, 2)
    c.fill(np.ones((BG_H * 2, BG_W * 2), np.float32), radial(c, BG_W / 2, BG_H * 0.45, BG_H * 0.75, [(0, hex_rgb("#1f2a6e")), (1, hex_rgb("#080b22"))]))
    return c.to_image(dither=True)


def _letter_tile(ss, letter, color, s, angle):
    tile = Canvas(int(s * 1.3), int(s * 1.3), ss)
    o = (tile.w - s) / 2
    tile.fill(tile.mask().rrect(o, o + 3, o + s, o + s + 3, s * 0.2).blurred(2.5), INK, 0.55)
    tile.fill(tile.mask().rrect(o, o, o + s, o + s, s * 0.2), shade(color, -0.16, 0.05))
    top = tile.mask().rrect(o, o, o + s, o + s * 0.92, s * 0.2)
    tile.fill(top, linear(tile, (0, o), (0, o + s), [(0, shade(color, 0.06)), (1, shade(color, -0.03))]))
    cy = o + s * 0.46
    dark = shade(color, -0.32, 0.1)
    m = tile.mask().text(tile.w / 2, cy, letter, glyphs.FONT_BOLD, s * 0.66, stroke=s * 0.045)
    tile.fill(m.shifted(0, s * 0.035), dark, 0.55)
    tile.fill(m, dark)
    tile.fill(tile.mask().text(tile.w / 2, cy, letter, glyphs.FONT_BOLD, s * 0.66), WHITE)
    return tile.rotated(angle)


def wordmark(c, cx, cy, s, word="KESTROVA"):
    """The name as a row of letter tiles in the block colours, bobbing in a wave."""
    colors = list(BLOCK_COLORS.values())
    gap = s * 0.1
    total = len(word) * s + (len(word) - 1) * gap
    for i, ch in enumerate(word):
        ang = (-5, 4, -3, 5, -4, 3, -5, 4)[i % 8]
        tile = _letter_tile(c.ss, ch, colors[i % len(colors)], s, ang)
        x = cx - total / 2 + i * (s + gap) + s / 2
        y = cy + math.sin(i * 1.1) * s * 0.08
        c.paste(tile, x - tile.w / 2, y - tile.h / 2)


def title_logo():
    c = Canvas(660, 190)
    x, y = c.grid()
    d = np.sqrt(((x - 330) / 330) ** 2 + ((y - 95) / 95) ** 2)
    c.fill(np.ones_like(d), hex_rgb("#8a7bff"), np.clip(1 - d, 0, 1) ** 2 * 0.35)
    wordmark(c, 330, 95, 70)
    return c.to_image()


def splash_logo():
    """A block dropping onto a stack, over the name."""
    c = Canvas(440, 440)
    x, y = c.grid()
    d = np.sqrt((x - 220) ** 2 + (y - 200) ** 2) / 190
    c.fill(np.ones_like(d), hex_rgb("#6d7bff"), np.clip(1 - d, 0, 1) ** 2 * 0.4)
    face = 84
    stack = [(128, 262, 2), (220, 262, 4), (312, 262, 8), (174, 170, 16), (266, 170, 32)]
    for bx, by, v in stack:
        img = blocks.number_face(v)
        c.fill(c.mask().rrect(bx - face / 2, by - face / 2 + 5, bx + face / 2, by + face / 2 + 5, 15).blurred(3), INK, 0.5)
        c.paste_image(img, bx - face / 2, by - face / 2, face, face)
    fx, fy = 220, 74
    for k, a in ((1, 0.45), (2, 0.25), (3, 0.12)):
        c.fill(c.mask().rrect(fx - face / 2 + 8, fy - face / 2 - 16 * k, fx + face / 2 - 8, fy - face / 2 - 16 * k + 6, 3), WHITE, a)
    c.fill(c.mask().rrect(fx - face / 2, fy - face / 2 + 5, fx + face / 2, fy + face / 2 + 5, 15).blurred(3), INK, 0.5)
    c.paste_image(blocks.number_face(64), fx - face / 2, fy - face / 2, face, face)
    wordmark(c, 220, 380, 44)
    return c.to_image()


def sprites():
    """(name, image, border, ppu)."""
    return [
        ("G_BG_Game", game_bg(), None, BG_PPU),
        ("G_BG_Title", title_bg(), None, BG_PPU),
        ("G_BG_Splash", splash_bg(), None, BG_PPU),
        ("G_Title_Logo", title_logo(), None, 1),
        ("G_Splash_Logo", splash_logo(), None, 1),
        ("GS_Celebration_Rays", panels.rays(), None, 1),
    ]
