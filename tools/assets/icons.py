"""Picture icons (hearts, check marks, coins, game items, boosts) and the plain white
glyph icons meant to be tinted by the image that shows them."""

import math

import blocks
import glyphs
from canvas import Canvas, linear, radial
from palette import CHECK_GREEN, GOLD, HEART, INK, NAVY_EDGE, NAVY_MID, WHITE, hex_rgb, shade


def _drop(c, m, dy=3, alpha=0.45):
    c.fill(m.shifted(0, dy).blurred(1.5), INK, alpha)


def heart(full=True, s=80):
    c = Canvas(s, s)
    m = glyphs.heart(c, s / 2, s / 2 + 1, s * 0.92)
    _drop(c, m)
    if full:
        c.fill(m, shade(HEART, -0.12))
        inner = glyphs.heart(c, s / 2, s / 2 - 1, s * 0.82)
        c.fill(inner, linear(c, (0, 0), (0, s), [(0, shade(HEART, 0.08)), (1, HEART)]))
        c.fill(c.mask().ellipse(s * 0.2, s * 0.2, s * 0.42, s * 0.36), WHITE, 0.6)
    else:
        c.fill(m, shade(NAVY_MID, -0.04))
        c.fill(m.cut(glyphs.heart(c, s / 2, s / 2, s * 0.72)), NAVY_EDGE)
    return c.to_image()


def check_circle(s=72):
    c = Canvas(s, s)
    m = c.mask().circle(s / 2, s / 2, s / 2 - 3)
    _drop(c, m, 2)
    c.fill(m, shade(CHECK_GREEN, -0.12))
    c.fill(c.mask().circle(s / 2, s / 2 - 1.5, s / 2 - 5), CHECK_GREEN)
    t = glyphs.check(c, s / 2, s / 2, s * 0.62)
    c.fill(t.shifted(0, 2), shade(CHECK_GREEN, -0.3), 0.5)
    c.fill(t, WHITE)
    return c.to_image()


def check_mark(s=64):
    """A bold tick in green with a dark edge, to stand on a check box."""
    c = Canvas(s, s)
    edge = glyphs.check(c, s / 2, s / 2, s * 0.8, width=s * 0.2)
    _drop(c, edge, 2, 0.35)
    c.fill(edge, shade(CHECK_GREEN, -0.3))
    c.fill(glyphs.check(c, s / 2, s / 2, s * 0.8, width=s * 0.13), CHECK_GREEN)
    return c.to_image()


def check_box(s=64):
    c = Canvas(s, s)
    c.fill(c.mask().rrect(2, 2, s - 2, s - 2, 14), NAVY_EDGE)
    c.fill(c.mask().rrect(6, 6, s - 6, s - 6, 10), shade(NAVY_MID, -0.05))
    return c.to_image()


def coin(s):
    c = Canvas(s, s)
    r = s / 2 - 2
    _drop(c, c.mask().circle(s / 2, s / 2, r), 2, 0.35)
    glyphs.draw_coin(c, s / 2, s / 2, r)
    return c.to_image()


def bomb_icon(s=96):
    c = Canvas(s, s)
    cx, cy, r = s * 0.42, s * 0.6, s * 0.36
    body = c.mask().circle(cx, cy, r)
    _drop(c, body)
    c.fill(body, hex_rgb("#262b4a"))
    c.fill(c.mask().circle(cx - r * 0.05, cy - r * 0.06, r * 0.88), radial(c, cx - r * 0.35, cy - r * 0.4, r * 1.3, [(0, hex_rgb("#5a628f")), (1, hex_rgb("#2a2f52"))]))
    c.fill(c.mask().ellipse(cx - r * 0.6, cy - r * 0.7, cx - r * 0.1, cy - r * 0.35), WHITE, 0.45)
    a = math.radians(-45)
    nx, ny = cx + r * 0.85 * math.cos(a), cy + r * 0.85 * math.sin(a)
    cap = c.mask().line([(nx - 3, ny + 3), (nx + 5, ny - 5)], s * 0.14, caps=False)
    c.fill(cap, hex_rgb("#8b93c4"))
    fuse = c.mask().arc(nx + s * 0.17, ny - s * 0.02, s * 0.13, 180, 265, s * 0.045)
    c.fill(fuse, hex_rgb("#d9b27c"))
    fx, fy = nx + s * 0.17, ny - s * 0.15
    c.fill(c.mask().circle(fx, fy, s * 0.1), hex_rgb("#ff7a1a"), 0.55)
    c.fill(glyphs.sparkle(c, fx, fy, s * 0.13), GOLD)
    c.fill(glyphs.sparkle(c, fx, fy, s * 0.06), WHITE)
    return c.to_image()


def hammer_icon(s=96):
    c = Canvas(s, s)
    a = math.radians(-38)
    ca, sa = math.cos(a), math.sin(a)
    cx, cy = s * 0.5, s * 0.46

    def rot(u, v):
        return (cx + (u * ca - v * sa) * s, cy + (u * sa + v * ca) * s)

    handle = c.mask().poly([rot(-0.055, -0.1), rot(0.055, -0.1), rot(0.055, 0.5), rot(-0.055, 0.5)])
    head = c.mask()
    head.poly([rot(-0.3, -0.38), rot(0.26, -0.38), rot(0.26, -0.08), rot(-0.3, -0.08)])
    face = c.mask().poly([rot(-0.38, -0.41), rot(-0.28, -0.41), rot(-0.28, -0.05), rot(-0.38, -0.05)])
    face2 = c.mask().poly([rot(0.24, -0.41), rot(0.34, -0.41), rot(0.34, -0.05), rot(0.24, -0.05)])
    for m in (handle, head, face, face2):
        _drop(c, m, 3, 0.3)
    c.fill(handle, linear(c, rot(-0.06, 0), rot(0.06, 0), [(0, hex_rgb("#e0a064")), (1, hex_rgb("#9c5f2e"))]))
    c.fill(c.mask().poly([rot(-0.06, 0.3), rot(0.06, 0.3), rot(0.06, 0.5), rot(-0.06, 0.5)]), hex_rgb("#4a4f7a"))
    steel = linear(c, rot(0, -0.38), rot(0, -0.08), [(0, hex_rgb("#e6ecff")), (0.5, hex_rgb("#a9b3d9")), (1, hex_rgb("#6d77a6"))])
    c.fill(head, steel)
    c.fill(face, hex_rgb("#ff6b3d"))
    c.fill(face2, hex_rgb("#ff6b3d"))
    return c.to_image()


def boost_first_block(s=96):
    """Boost A: the game opens with a 512 block, shown with a rising arrow."""
    c = Canvas(s, s)
    c.paste_image(blocks.number_face(512), s * 0.04, s * 0.18, s * 0.78, s * 0.78)
    ax, ay = s * 0.78, s * 0.3
    m = c.mask().circle(ax, ay, s * 0.2)
    _drop(c, m, 2)
    c.fill(m, hex_rgb("#22c55e"))
    up = c.mask().poly([(ax, ay - s * 0.13), (ax + s * 0.11, ay), (ax - s * 0.11, ay)])
    up.rect(ax - s * 0.045, ay - s * 0.01, ax + s * 0.045, ay + s * 0.12)
    c.fill(up, WHITE)
    return c.to_image()


def boost_next_block(s=96):
    """Boost B: the next block is shown, an eye over a small face."""
    c = Canvas(s, s)
    m = c.mask().rrect(s * 0.12, s * 0.12, s * 0.88, s * 0.88, s * 0.18)
    _drop(c, m)
    c.fill(m, shade(hex_rgb("#8b5cf6"), -0.15))
    c.fill(c.mask().rrect(s * 0.12, s * 0.12, s * 0.88, s * 0.82, s * 0.18), hex_rgb("#8b5cf6"))
    e = glyphs.eye(c, s / 2, s * 0.47, s * 0.62)
    c.fill(e.shifted(0, 2), INK, 0.35)
    c.fill(e, WHITE)
    return c.to_image()


def white_icon(glyph, s=64, k=0.86, **kw):
    c = Canvas(s, s)
    c.fill(glyph(c, s / 2, s / 2, s * k, **kw), WHITE)
    return c.to_image()


def sprites():
    out = [
        ("G_Heart", heart(True), None),
        ("G_Heart_Empty", heart(False), None),
        ("G_Check", check_circle(), None),
        ("G_CheckMark", check_mark(), None),
        ("G_CheckBox", check_box(), None),
        ("G_Coin", coin(64), None),
        ("G_Coin_Big", coin(128), None),
    ]
    whites = [
        ("G_Icon_Ads", glyphs.video, {}),
        ("G_Icon_Play", glyphs.play, {}),
        ("G_Icon_Share", glyphs.share, {}),
        ("G_Icon_Retry", glyphs.retry, {}),
        ("G_Icon_Close", lambda c, x, y, s: glyphs.cross(c, x, y, s * 0.45, s * 0.16), {}),
        ("G_Icon_Plus", glyphs.plus, {}),
        ("G_Icon_Check", glyphs.check, {}),
        ("G_Icon_Star", glyphs.star, {}),
        ("G_Icon_Crown", glyphs.crown, {}),
        ("G_Icon_Trophy", glyphs.trophy, {}),
        ("G_Icon_Home", glyphs.home, {}),
        ("G_Icon_Setting", glyphs.gear, {}),
        ("G_Icon_Language", glyphs.globe, {}),
        ("G_Icon_Support", glyphs.envelope, {}),
        ("G_Icon_Pause", glyphs.pause, {}),
        ("G_Icon_Heart", glyphs.heart, {}),
        ("G_Icon_Lightning", glyphs.lightning, {}),
        ("G_Icon_Sound_ON", glyphs.speaker, {"on": True}),
        ("G_Icon_Sound_OFF", glyphs.speaker, {"on": False}),
        ("G_Icon_Vibrate_ON", glyphs.phone_vibrate, {"on": True}),
        ("G_Icon_Vibrate_OFF", glyphs.phone_vibrate, {"on": False}),
    ]
    for name, g, kw in whites:
        out.append((name, white_icon(g, **kw), None))
    return out


def game_sprites():
    return [
        ("GS_ItemIcon_01", bomb_icon(), None),
        ("GS_ItemIcon_02", hammer_icon(), None),
        ("GS_BoostIcon_01", boost_first_block(), None),
        ("GS_BoostIcon_02", boost_next_block(), None),
    ]
