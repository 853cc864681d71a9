"""Buttons: nine-sliced wide buttons in the theme colours, round icon buttons (menu and
settings toggles) and the game item buttons."""

import numpy as np

import glyphs
from canvas import Canvas, linear
from palette import BUTTONS, GOLD, INK, NAVY_EDGE, NAVY_LIGHT, NAVY_MID, WHITE, hex_rgb, shade

LIP = 8


def _gloss(c, x0, y0, x1, y1, r, strength=0.28):
    _, y = c.grid()
    m = c.mask().rrect(x0, y0, x1, y1, r)
    c.fill(m, WHITE, np.clip(strength * (1 - (y - y0) / max(y1 - y0, 1)), 0, 1))


def wide(color, w=128, h=100, r=36):
    """A pill button with a darker lip; nine-slice borders keep the rounded ends."""
    c = Canvas(w, h)
    c.fill(c.mask().rrect(0, 2, w, h, r), INK, 0.35)  # contact shadow
    c.fill(c.mask().rrect(0, 0, w, h - 2, r), shade(color, -0.17, 0.05))
    top = c.mask().rrect(0, 0, w, h - 2 - LIP, r)
    c.fill(top, linear(c, (0, 0), (0, h - LIP), [(0, shade(color, 0.07)), (1, shade(color, -0.03))]))
    _gloss(c, 8, 5, w - 8, (h - LIP) * 0.45, r * 0.6, 0.3)
    border = (44, 44, 44, 44)
    return c.to_image(), border


def round_face(c, color, d):
    """The body of a round button of diameter d with its lip and gloss."""
    c.fill(c.mask().circle(d / 2, d / 2 + 1, d / 2 - 1), INK, 0.35)
    c.fill(c.mask().circle(d / 2, d / 2, d / 2 - 1), shade(color, -0.17, 0.05))
    top = c.mask().circle(d / 2, d / 2 - LIP / 2, d / 2 - LIP / 2 - 1)
    c.fill(top, linear(c, (0, 0), (0, d - LIP), [(0, shade(color, 0.07)), (1, shade(color, -0.03))]))
    gl = c.mask().ellipse(d * 0.2, d * 0.08, d * 0.8, d * 0.42)
    _, y = c.grid()
    c.fill(gl, WHITE, np.clip(0.3 * (1 - (y - d * 0.08) / (d * 0.34)), 0, 1))
    return (d / 2, d / 2 - LIP / 2)


def round_icon(color, glyph, d=112, icon=0.56, **kw):
    c = Canvas(d, d)
    cx, cy = round_face(c, color, d)
    m = glyph(c, cx, cy, d * icon, **kw)
    c.fill(m.shifted(0, 2.5), shade(color, -0.3, 0.1), 0.6)
    c.fill(m, WHITE)
    return c.to_image()


def item_button(selected):
    """Square tile behind a game item; the selected one glows gold."""
    s = 136
    c = Canvas(s, s)
    r = 30
    c.fill(c.mask().rrect(0, 2, s, s, r), INK, 0.4)
    if selected:
        c.fill(c.mask().rrect(0, 0, s, s - 2, r), shade(GOLD, -0.2))
        c.fill(c.mask().rrect(0, 0, s, s - 2 - LIP, r), GOLD)
        inner = c.mask().rrect(7, 7, s - 7, s - 9 - LIP, r - 6)
        c.fill(inner, linear(c, (0, 0), (0, s), [(0, hex_rgb("#fff3c4")), (1, hex_rgb("#ffd96b"))]))
    else:
        c.fill(c.mask().rrect(0, 0, s, s - 2, r), shade(NAVY_LIGHT, -0.08))
        top = c.mask().rrect(0, 0, s, s - 2 - LIP, r)
        c.fill(top, linear(c, (0, 0), (0, s), [(0, shade(NAVY_EDGE, 0.02)), (1, NAVY_LIGHT)]))
        inner = c.mask().rrect(7, 7, s - 7, s - 9 - LIP, r - 6)
        c.fill(inner, linear(c, (0, 0), (0, s), [(0, NAVY_MID), (1, shade(NAVY_MID, -0.03))]))
    _gloss(c, 10, 9, s - 10, 50, r - 10, 0.12)
    return c.to_image()


def sprites():
    out = []
    names = {
        "green": "G_greem_Btn",
        "purple": "G_purple_Btn",
        "blue": "G_blue_Btn",
        "orange": "G_orange_Btn",
        "red": "G_red_Btn",
        "gray": "G_gray_Btn",
    }
    for key, name in names.items():
        img, border = wide(BUTTONS[key])
        out.append((name, img, border))

    purple, blue, gray = BUTTONS["purple"], BUTTONS["blue"], BUTTONS["gray"]
    out.append(("G_Setting_BGM_ON", round_icon(purple, glyphs.speaker, on=True), None))
    out.append(("G_Setting_BGM_OFF", round_icon(gray, glyphs.speaker, on=False), None))
    out.append(("G_Setting_Vibrate_ON", round_icon(purple, glyphs.phone_vibrate, on=True), None))
    out.append(("G_Setting_Vibrate_OFF", round_icon(gray, glyphs.phone_vibrate, on=False), None))
    round_btns = [
        ("G_Btn_Setting", blue, glyphs.gear, 0.58),
        ("G_Btn_Language", purple, glyphs.globe, 0.58),
        ("G_Btn_Ranking", BUTTONS["orange"], glyphs.trophy, 0.58),
        ("G_Btn_Support", purple, glyphs.envelope, 0.56),
        ("G_Btn_Home", blue, glyphs.home, 0.54),
        ("G_Btn_Pause", blue, glyphs.pause, 0.5),
        ("G_Btn_Share", BUTTONS["green"], glyphs.share, 0.52),
        ("G_Btn_Retry", BUTTONS["green"], glyphs.retry, 0.58),
        ("G_Btn_Play", BUTTONS["green"], glyphs.play, 0.5),
        ("G_Btn_Ads", BUTTONS["orange"], glyphs.video, 0.58),
    ]
    for name, color, g, k in round_btns:
        out.append((name, round_icon(color, g, icon=k), None))
    close = round_icon(BUTTONS["red"], lambda c, x, y, s: glyphs.cross(c, x, y, s * 0.45, s * 0.2), d=80, icon=0.6)
    out.append(("G_Btn_Close", close, None))
    out.append(("GS_ItemBtn", item_button(False), None))
    out.append(("GS_ItemBtn_Select", item_button(True), None))
    return out
