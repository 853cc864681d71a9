"""Panels and plain shapes: popup backgrounds, headers, pills and toasts (all
nine-sliceable), the generic white sprites for tinted images and fills, glows, the
loading ring and the particle sprites."""

import numpy as np

import glyphs
from canvas import Canvas, linear
from palette import GOLD, INK, NAVY, NAVY_EDGE, NAVY_LIGHT, NAVY_MID, WHITE, shade


def popup_bg(s=176, r=40):
    """The card of every popup: a lit navy panel with a bright edge and a lip."""
    c = Canvas(s, s)
    c.fill(c.mask().rrect(0, 4, s, s, r).blurred(2), INK, 0.5)
    c.fill(c.mask().rrect(0, 0, s, s - 2, r), shade(NAVY_EDGE, -0.06))
    c.fill(c.mask().rrect(0, 0, s, s - 10, r), shade(NAVY_EDGE, 0.06))
    body = c.mask().rrect(5, 5, s - 5, s - 13, r - 5)
    c.fill(body, linear(c, (0, 0), (0, s), [(0, NAVY_LIGHT), (0.5, NAVY_MID), (1, shade(NAVY_MID, -0.02))]))
    return c.to_image(), (60, 60, 60, 60)


def popup_header(w=160, h=88, r=30):
    """A gold title plate for the top of a popup."""
    c = Canvas(w, h)
    c.fill(c.mask().rrect(0, 3, w, h, r).blurred(1.5), INK, 0.45)
    c.fill(c.mask().rrect(0, 0, w, h - 2, r), shade(GOLD, -0.22))
    top = c.mask().rrect(0, 0, w, h - 10, r)
    c.fill(top, linear(c, (0, 0), (0, h), [(0, shade(GOLD, 0.08)), (1, shade(GOLD, -0.06))]))
    _, y = c.grid()
    c.fill(c.mask().rrect(8, 5, w - 8, h * 0.42, r * 0.6), WHITE, np.clip(0.35 * (1 - (y - 5) / (h * 0.37)), 0, 1))
    return c.to_image(), (40, 40, 40, 40)


def inner_panel(s=96, r=24):
    """A recessed darker area inside a popup (lists, rows, score boxes)."""
    c = Canvas(s, s)
    c.fill(c.mask().rrect(0, 0, s, s, r), shade(NAVY, -0.03), 0.9)
    c.fill(c.mask().rrect(0, 3, s, s, r), shade(NAVY, 0.01), 0.9)
    return c.to_image(), (32, 32, 32, 32)


def pill(w=96, h=64):
    """Dark counter plate (coins, scores) with a light edge."""
    r = h / 2
    c = Canvas(w, h)
    c.fill(c.mask().rrect(0, 0, w, h, r), NAVY_EDGE)
    c.fill(c.mask().rrect(3, 3, w - 3, h - 3, r - 3), shade(NAVY, -0.04), 0.95)
    return c.to_image(), (32, 32, 32, 32)


def toast(w=96, h=72):
    r = 26
    c = Canvas(w, h)
    c.fill(c.mask().rrect(0, 0, w, h, r), INK, 0.82)
    return c.to_image(), (32, 32, 32, 32)


def board_bg(s=176, r=36):
    """The frame behind the board."""
    c = Canvas(s, s)
    c.fill(c.mask().rrect(0, 0, s, s, r), shade(NAVY, -0.05), 0.9)
    c.fill(c.mask().rrect(0, 0, s, s, r).cut(c.mask().rrect(3, 3, s - 3, s - 3, r - 3)), NAVY_LIGHT, 0.8)
    return c.to_image(), (56, 56, 56, 56)


def white(s=4):
    c = Canvas(s, s, 1)
    c.fill(c.mask().rect(0, 0, s, s), WHITE)
    return c.to_image()


def round_rect(s=64, r=24):
    c = Canvas(s, s)
    c.fill(c.mask().rrect(0, 0, s, s, r), WHITE)
    return c.to_image(), (28, 28, 28, 28)


def circle(s=128):
    c = Canvas(s, s)
    c.fill(c.mask().circle(s / 2, s / 2, s / 2), WHITE)
    return c.to_image()


def glow(s, falloff=2.2):
    c = Canvas(s, s, 1)
    x, y = c.grid()
    d = np.clip(np.sqrt((x - s / 2) ** 2 + (y - s / 2) ** 2) / (s / 2), 0, 1)
    c.fill(np.ones_like(d), WHITE, (1 - d) ** falloff)
    return c.to_image()


def loading_ring(s=128):
    """A full ring for radial fills: the fill amount shows how far it has come."""
    c = Canvas(s, s)
    c.fill(c.mask().ring(s / 2, s / 2, s / 2 - 2, s / 2 - 18), WHITE)
    return c.to_image()


def particle_dot(s=32):
    return glow(s, 1.6)


def particle_square(s=32):
    c = Canvas(s, s)
    c.fill(c.mask().rrect(2, 2, s - 2, s - 2, 7), WHITE)
    return c.to_image()


def particle_star(s=48):
    c = Canvas(s, s)
    c.fill(glyphs.star(c, s / 2, s / 2 + 1, s * 0.96), WHITE)
    return c.to_image()


def particle_sparkle(s=48):
    c = Canvas(s, s)
    c.fill(c.mask().circle(s / 2, s / 2, s * 0.16).blurred(3), WHITE, 0.8)
    c.fill(glyphs.sparkle(c, s / 2, s / 2, s * 0.48), WHITE)
    return c.to_image()


def particle_ring(s=64):
    c = Canvas(s, s)
    c.fill(c.mask().ring(s / 2, s / 2, s / 2 - 2, s / 2 - 7), WHITE)
    return c.to_image()


def particle_confetti(w=24, h=12):
    c = Canvas(w, h)
    c.fill(c.mask().rrect(1, 1, w - 1, h - 1, 3), WHITE)
    return c.to_image()


def particle_smoke(s=64):
    """A soft dust puff made of a few overlapping blobs."""
    c = Canvas(s, s, 2)
    m = c.mask()
    for u, v, r in ((0.5, 0.55, 0.26), (0.33, 0.5, 0.18), (0.66, 0.48, 0.2), (0.5, 0.36, 0.18)):
        m.circle(s * u, s * v, s * r)
    c.fill(m.blurred(s * 0.06), WHITE, 0.9)
    return c.to_image()


def rays(s=512, n=16):
    """Sun rays behind the celebrated block; white, to be tinted and spun."""
    c = Canvas(s, s, 2)
    x, y = c.grid()
    ang = np.arctan2(y - s / 2, x - s / 2)
    d = np.sqrt((x - s / 2) ** 2 + (y - s / 2) ** 2) / (s / 2)
    beam = (np.cos(ang * n) > 0.35).astype(np.float32)
    a = beam * np.clip(1 - d, 0, 1) ** 1.3 * 0.85
    c.fill(np.ones_like(a), WHITE, a)
    c.fill(np.ones_like(a), WHITE, np.clip(1 - d * 2.2, 0, 1) ** 2 * 0.6)
    return c.to_image()


def sprites():
    out = []
    img, b = popup_bg()
    out.append(("G_Popup_BG", img, b))
    img, b = popup_header()
    out.append(("G_Popup_Header", img, b))
    img, b = inner_panel()
    out.append(("G_Panel", img, b))
    img, b = pill()
    out.append(("G_Pill", img, b))
    img, b = toast()
    out.append(("G_Toast_BG", img, b))
    out.append(("U_White", white(), (0, 0, 0, 0)))
    img, b = round_rect()
    out.append(("U_RoundRect", img, b))
    out.append(("U_Circle", circle(), None))
    out.append(("G_Glow", glow(128), None))
    out.append(("G_Loading", loading_ring(), None))
    out.append(("G_Particle_Dot", particle_dot(), None))
    out.append(("G_Particle_Square", particle_square(), None))
    out.append(("G_Particle_Star", particle_star(), None))
    out.append(("G_Particle_Sparkle", particle_sparkle(), None))
    out.append(("G_Particle_Ring", particle_ring(), None))
    out.append(("G_Particle_Confetti", particle_confetti(), None))
    out.append(("G_Particle_Smoke", particle_smoke(), None))
    return out


def game_sprites():
    img, b = board_bg()
    return [("GS_Board_BG", img, b)]

