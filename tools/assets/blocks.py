"""Block faces and the parts drawn with a block (shadow, outline, blind, removal mark,
cell background). Faces are BLOCK x BLOCK pixels: one board cell at 100 px per unit."""

import numpy as np

import glyphs
from canvas import Canvas, linear
from palette import (
    BLOCK_COLORS,
    GOLD,
    GOLD_DARK,
    INK,
    NAVY_LIGHT,
    NAVY_MID,
    RIM_FROM,
    WHITE,
    hex_rgb,
    oklch,
    shade,
)

BLOCK = 112
RADIUS = 20
LIP = 8  # height of the darker bottom edge that gives the face its depth


def _face_body(c, base, lip_color=None):
    """Rounded body with a darker lip, a top-lit gradient and a soft gloss."""
    m = c.mask().rrect(0, 0, BLOCK, BLOCK, RADIUS)
    c.fill(m, lip_color or shade(base, -0.16, 0.05))
    top = c.mask().rrect(0, 0, BLOCK, BLOCK - LIP, RADIUS)
    grad = linear(c, (0, 0), (0, BLOCK - LIP), [(0, shade(base, 0.05)), (1, shade(base, -0.03))])
    c.fill(top, grad)
    gloss = c.mask().rrect(7, 5, BLOCK - 7, 42, 14)
    _, y = c.grid()
    c.fill(gloss, WHITE, np.clip(0.24 - (y - 5) / 37 * 0.24, 0, 1))
    return top


def _rim(c, alpha=0.7):
    outer = c.mask().rrect(5, 5, BLOCK - 5, BLOCK - LIP - 5, RADIUS - 5)
    inner = c.mask().rrect(9, 9, BLOCK - 9, BLOCK - LIP - 9, RADIUS - 8)
    c.fill(outer.cut(inner), WHITE, alpha)


def _number(c, text, base, cy=(BLOCK - LIP) / 2):
    size = {1: 62, 2: 56, 3: 46, 4: 38, 5: 31, 6: 27}.get(len(text), 27)
    probe = c.mask()
    while probe.text_size(text, glyphs.FONT_BOLD, size, stroke=size / 14)[0] > BLOCK - 12:
        size -= 1
    dark = shade(base, -0.32, 0.1)
    stroke = max(2.0, size / 14)
    shadow = c.mask().text(BLOCK / 2, cy + 3, text, glyphs.FONT_BOLD, size, stroke=stroke)
    c.fill(shadow, dark, 0.55)
    c.fill(c.mask().text(BLOCK / 2, cy, text, glyphs.FONT_BOLD, size, stroke=stroke), dark)
    c.fill(c.mask().text(BLOCK / 2, cy, text, glyphs.FONT_BOLD, size), WHITE)


def number_face(value, with_number=True):
    base = BLOCK_COLORS[value]
    c = Canvas(BLOCK, BLOCK)
    _face_body(c, base)
    if value >= RIM_FROM:
        _rim(c)
    if with_number:
        _number(c, str(value), base)
    return c.to_image()


def max_face(with_label=True):
    """Past the last colour: a night-sky face with a rainbow rim and a crown."""
    c = Canvas(BLOCK, BLOCK)
    c.fill(c.mask().rrect(0, 0, BLOCK, BLOCK, RADIUS), hex_rgb("#120a33"))
    top = c.mask().rrect(0, 0, BLOCK, BLOCK - LIP, RADIUS)
    c.fill(top, linear(c, (0, 0), (BLOCK, BLOCK), [(0, hex_rgb("#4b2a9e")), (1, hex_rgb("#151b5c"))]))
    x, y = c.grid()
    ang = (np.degrees(np.arctan2(y - 52, x - 56)) + 360) % 360
    hues = np.zeros(ang.shape + (3,), np.float32)
    table = np.array([oklch(0.8, 0.17, h) for h in range(0, 361, 10)], np.float32)
    for i in range(3):
        hues[..., i] = np.interp(ang, np.arange(0, 361, 10), table[:, i])
    outer = c.mask().rrect(4, 4, BLOCK - 4, BLOCK - LIP - 4, RADIUS - 4)
    inner = c.mask().rrect(9, 9, BLOCK - 9, BLOCK - LIP - 9, RADIUS - 8)
    c.fill(outer.cut(inner), hues)
    for sx, sy, r in ((24, 22, 2.2), (88, 30, 1.6), (30, 80, 1.4), (84, 78, 2.0)):
        c.fill(glyphs.sparkle(c, sx, sy, r * 3), WHITE, 0.85)
    if with_label:
        c.fill(glyphs.crown(c, 56, 30, 34), GOLD)
        m = c.mask().text(56, 66, "MAX", glyphs.FONT_BOLD, 30, stroke=2.5)
        c.fill(m, hex_rgb("#0d0726"))
        c.fill(c.mask().text(56, 66, "MAX", glyphs.FONT_BOLD, 30), WHITE)
    return c.to_image()


def coin_face():
    c = Canvas(BLOCK, BLOCK)
    _face_body(c, GOLD, lip_color=GOLD_DARK)
    cy = (BLOCK - LIP) / 2
    c.fill(c.mask().circle(56, cy + 2, 33), shade(GOLD_DARK, -0.1), 0.6)
    glyphs.draw_coin(c, 56, cy, 33)
    return c.to_image()


def background_face():
    """Cell and column background: a recessed dark tile, nine-sliceable."""
    c = Canvas(BLOCK, BLOCK)
    c.fill(c.mask().rrect(0, 0, BLOCK, BLOCK, RADIUS), NAVY_MID, 0.85)
    inner = c.mask().rrect(0, 4, BLOCK, BLOCK, RADIUS)
    c.fill(inner, shade(NAVY_MID, 0.03), 0.9)
    return c.to_image()


def shadow():
    """Soft drop shadow of a face; larger than the face so the blur has room."""
    size = BLOCK + 40
    c = Canvas(size, size, 2)
    o = (size - BLOCK) / 2
    m = c.mask().rrect(o, o + 6, o + BLOCK, o + BLOCK + 6, RADIUS).blurred(7)
    c.fill(m, INK, 0.6)
    return c.to_image()


def outline():
    """Thin light frame drawn behind a face (4 px wider on each side)."""
    size = BLOCK + 8
    c = Canvas(size, size)
    outer = c.mask().rrect(0, 0, size, size, RADIUS + 4)
    inner = c.mask().rrect(3, 3, size - 3, size - 3, RADIUS + 1)
    c.fill(outer, NAVY_LIGHT, 0.55)
    c.fill(outer.cut(inner), shade(NAVY_LIGHT, 0.18), 0.9)
    return c.to_image()


def blind():
    c = Canvas(BLOCK, BLOCK)
    c.fill(c.mask().rrect(0, 0, BLOCK, BLOCK, RADIUS), INK, 0.55)
    return c.to_image()


def delete_mark():
    """Mark of a block that is about to be removed: a red frame and a cross badge."""
    c = Canvas(BLOCK, BLOCK)
    red = hex_rgb("#ff3b5c")
    outer = c.mask().rrect(0, 0, BLOCK, BLOCK, RADIUS)
    inner = c.mask().rrect(6, 6, BLOCK - 6, BLOCK - 6, RADIUS - 6)
    c.fill(outer, red, 0.22)
    c.fill(outer.cut(inner), red)
    c.fill(c.mask().circle(BLOCK - 22, 22, 17), WHITE)
    c.fill(c.mask().circle(BLOCK - 22, 22, 14), red)
    c.fill(glyphs.cross(c, BLOCK - 22, 22, 14, 4), WHITE)
    return c.to_image()


def next_placeholder():
    """The hidden next block: a dim face with a question mark."""
    c = Canvas(BLOCK, BLOCK)
    base = NAVY_LIGHT
    _face_body(c, base)
    m = c.mask().text(56, 52, "?", glyphs.FONT_BOLD, 62)
    c.fill(m.shifted(0, 3), INK, 0.5)
    c.fill(m, shade(base, 0.35))
    return c.to_image()


def sprites():
    """(name, image, border) for every block sprite, in atlas order."""
    out = []
    for v in BLOCK_COLORS:
        out.append((f"GS_Block_{v}", number_face(v), None))
    out.append(("GS_Block_Max", max_face(), None))
    out.append(("GS_Block_Coin", coin_face(), None))
    out.append(("GS_Block_BG", background_face(), (28, 28, 28, 28)))
    for v in BLOCK_COLORS:
        out.append((f"GS_BlockPlain_{v}", number_face(v, with_number=False), None))
    out.append(("GS_BlockPlain_Max", max_face(with_label=False), None))
    out.append(("GS_Block_Shadow", shadow(), None))
    out.append(("GS_Block_Outline", outline(), None))
    out.append(("GS_Block_Blind", blind(), None))
    out.append(("GS_Block_Delete", delete_mark(), None))
    out.append(("GS_Block_Next", next_placeholder(), None))
    return out
