"""Icon glyphs as coverage masks, drawn in a box of side `s` centred on (cx, cy).

Each function returns a Mask that the caller fills with a colour, so the same glyph
serves a white icon for tinting and the picture on a coloured button. Shapes are laid
out in box units: (-0.5, -0.5) is the top-left corner of the box, (0.5, 0.5) the
bottom-right."""

import math
import os

from palette import GOLD, GOLD_DARK, WHITE, shade

_NOTO = "/usr/share/fonts/truetype/noto/"
_DEJAVU = "/usr/share/fonts/truetype/dejavu/"


def _pick(*paths):
    for p in paths:
        if os.path.exists(p):
            return p
    raise FileNotFoundError("none of the fonts " + ", ".join(paths) + " is installed")


FONT_BOLD = _pick(_NOTO + "NotoSans-Bold.ttf", _DEJAVU + "DejaVuSans-Bold.ttf")
FONT_REGULAR = _pick(_NOTO + "NotoSans-Regular.ttf", _DEJAVU + "DejaVuSans.ttf")


class _Box:
    def __init__(self, cx, cy, s):
        self.cx, self.cy, self.s = cx, cy, s

    def p(self, u, v):
        return (self.cx + u * self.s, self.cy + v * self.s)

    def pts(self, uv):
        return [self.p(u, v) for u, v in uv]

    def len(self, u):
        return u * self.s


def sparkle(c, cx, cy, r):
    """A four-pointed twinkle."""
    k = 0.28
    pts = []
    for i in range(8):
        a = math.radians(i * 45 - 90)
        rr = r if i % 2 == 0 else r * k
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return c.mask().poly(pts)


def star(c, cx, cy, s, points=5, inner=0.46, rot=-90):
    r = s / 2
    pts = []
    for i in range(points * 2):
        a = math.radians(rot + i * 180 / points)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    m = c.mask().poly(pts)
    return m


def cross(c, cx, cy, r, width):
    """An X whose arms reach `r` from the centre (along the diagonals)."""
    d = r / math.sqrt(2)
    m = c.mask()
    m.line([(cx - d, cy - d), (cx + d, cy + d)], width)
    m.line([(cx - d, cy + d), (cx + d, cy - d)], width)
    return m


def check(c, cx, cy, s, width=None):
    b = _Box(cx, cy, s)
    w = width if width is not None else b.len(0.14)
    return c.mask().line(b.pts([(-0.34, 0.02), (-0.1, 0.26), (0.36, -0.24)]), w)


def heart(c, cx, cy, s):
    b = _Box(cx, cy, s)
    m = c.mask()
    r = b.len(0.25)
    m.circle(*b.p(-0.22, -0.14), r)
    m.circle(*b.p(0.22, -0.14), r)
    m.poly(b.pts([(-0.455, -0.05), (0.0, 0.42), (0.455, -0.05), (0.0, -0.2)]))
    return m


def crown(c, cx, cy, s):
    b = _Box(cx, cy, s)
    m = c.mask()
    m.poly(b.pts([(-0.46, -0.2), (-0.24, 0.02), (0, -0.34), (0.24, 0.02), (0.46, -0.2), (0.38, 0.3), (-0.38, 0.3)]))
    for u, v in ((-0.46, -0.22), (0, -0.36), (0.46, -0.22)):
        m.circle(*b.p(u, v), b.len(0.07))
    return m.cut(c.mask().rect(*b.p(-0.5, 0.18), *b.p(0.5, 0.22)))


def speaker(c, cx, cy, s, on=True):
    b = _Box(cx, cy, s)
    m = c.mask()
    m.rrect(*b.p(-0.42, -0.13), *b.p(-0.2, 0.13), b.len(0.03))
    m.poly(b.pts([(-0.26, -0.13), (0.0, -0.36), (0.0, 0.36), (-0.26, 0.13)]))
    if on:
        w = b.len(0.075)
        m.arc(*b.p(0.02, 0), b.len(0.17), -45, 45, w)
        m.arc(*b.p(0.02, 0), b.len(0.33), -50, 50, w)
    else:
        x = cross(c, *b.p(0.25, 0), b.len(0.19), b.len(0.085))
        m = m._from_array(m.array() + x.array())
    return m


def phone_vibrate(c, cx, cy, s, on=True):
    b = _Box(cx, cy, s)
    m = c.mask()
    m.rrect(*b.p(-0.17, -0.34), *b.p(0.17, 0.34), b.len(0.07))
    m.rrect(*b.p(-0.11, -0.26), *b.p(0.11, 0.2), b.len(0.02), fill=0)
    m.circle(*b.p(0, 0.27), b.len(0.03), fill=0)
    w = b.len(0.06)
    for side in (-1, 1):
        zig = [(side * 0.27, -0.2), (side * 0.34, -0.1), (side * 0.27, 0.0), (side * 0.34, 0.1), (side * 0.27, 0.2)]
        m.line(b.pts(zig), w)
    if not on:
        slash = c.mask().line(b.pts([(-0.4, -0.4), (0.4, 0.4)]), b.len(0.16))
        m = m.cut(slash)
        m = m._from_array(m.array() + c.mask().line(b.pts([(-0.4, -0.4), (0.4, 0.4)]), b.len(0.08)).array())
    return m


def gear(c, cx, cy, s):
    b = _Box(cx, cy, s)
    m = c.mask()
    m.circle(cx, cy, b.len(0.31))
    for i in range(8):
        a = math.radians(i * 45)
        ca, sa = math.cos(a), math.sin(a)
        hw, r0, r1 = 0.08, 0.2, 0.44
        pts = []
        for r, t in ((r0, -hw), (r1, -hw * 0.8), (r1, hw * 0.8), (r0, hw)):
            pts.append(b.p(r * ca - t * sa, r * sa + t * ca))
        m.poly(pts)
    m.circle(cx, cy, b.len(0.13), fill=0)
    return m


def globe(c, cx, cy, s):
    b = _Box(cx, cy, s)
    w = b.len(0.065)
    r = b.len(0.4)
    m = c.mask().ring(cx, cy, r + w / 2, r - w / 2)
    m.ellipse(cx - b.len(0.18) - w / 2, cy - r, cx + b.len(0.18) + w / 2, cy + r)
    m.ellipse(cx - b.len(0.18) + w / 2, cy - r + w, cx + b.len(0.18) - w / 2, cy + r - w, fill=0)
    m.line([b.p(0, -0.4), b.p(0, 0.4)], w, caps=False)
    m.line([b.p(-0.4, 0), b.p(0.4, 0)], w, caps=False)
    for v in (-0.2, 0.2):
        hw = math.sqrt(0.4**2 - v**2) - 0.02
        m.line([b.p(-hw, v), b.p(hw, v)], w * 0.9, caps=False)
    return m


def trophy(c, cx, cy, s):
    b = _Box(cx, cy, s)
    m = c.mask()
    m.poly(b.pts([(-0.27, -0.38), (0.27, -0.38), (0.22, -0.02), (0.06, 0.1), (-0.06, 0.1), (-0.22, -0.02)]))
    m.ellipse(*b.p(-0.22, -0.2), *b.p(0.22, 0.12))
    w = b.len(0.07)
    m.arc(*b.p(-0.26, -0.2), b.len(0.13), 90, 270, w)
    m.arc(*b.p(0.26, -0.2), b.len(0.13), -90, 90, w)
    m.rect(*b.p(-0.06, 0.08), *b.p(0.06, 0.26))
    m.rrect(*b.p(-0.22, 0.24), *b.p(0.22, 0.38), b.len(0.03))
    return m


def envelope(c, cx, cy, s):
    b = _Box(cx, cy, s)
    m = c.mask().rrect(*b.p(-0.42, -0.28), *b.p(0.42, 0.28), b.len(0.06))
    m.line(b.pts([(-0.36, -0.2), (0, 0.06), (0.36, -0.2)]), b.len(0.07), fill=0)
    return m


def home(c, cx, cy, s):
    b = _Box(cx, cy, s)
    m = c.mask()
    m.poly(b.pts([(0, -0.4), (0.44, 0.0), (0.32, 0.0), (0.32, 0.38), (-0.32, 0.38), (-0.32, 0.0), (-0.44, 0.0)]))
    m.rrect(*b.p(-0.09, 0.12), *b.p(0.09, 0.39), b.len(0.03), fill=0)
    return m


def pause(c, cx, cy, s):
    b = _Box(cx, cy, s)
    m = c.mask()
    m.rrect(*b.p(-0.27, -0.33), *b.p(-0.07, 0.33), b.len(0.05))
    m.rrect(*b.p(0.07, -0.33), *b.p(0.27, 0.33), b.len(0.05))
    return m


def play(c, cx, cy, s):
    b = _Box(cx, cy, s)
    m = c.mask().poly(b.pts([(-0.24, -0.36), (0.38, 0.0), (-0.24, 0.36)]))
    return m


def retry(c, cx, cy, s):
    """A circular arrow turning clockwise."""
    b = _Box(cx, cy, s)
    r, w = b.len(0.3), b.len(0.12)
    a0, a1 = 35, 290
    m = c.mask().arc(cx, cy, r, a0, a1, w, caps=False)
    m.circle(cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)), w / 2)
    a = math.radians(a1)
    ex, ey = cx + r * math.cos(a), cy + r * math.sin(a)
    tx, ty = -math.sin(a), math.cos(a)  # direction of travel
    nx, ny = math.cos(a), math.sin(a)
    hl, hw = b.len(0.2), b.len(0.2)
    m.poly(
        [
            (ex + tx * hl, ey + ty * hl),
            (ex + nx * hw - tx * b.len(0.02), ey + ny * hw - ty * b.len(0.02)),
            (ex - nx * hw - tx * b.len(0.02), ey - ny * hw - ty * b.len(0.02)),
        ]
    )
    return m


def share(c, cx, cy, s):
    b = _Box(cx, cy, s)
    m = c.mask()
    w = b.len(0.08)
    a, p, q = b.p(-0.24, 0), b.p(0.22, -0.26), b.p(0.22, 0.26)
    m.line([p, a, q], w)
    for x, y in (a, p, q):
        m.circle(x, y, b.len(0.13))
    return m


def video(c, cx, cy, s):
    """A film camera, the mark of buttons that play a rewarded advertisement."""
    b = _Box(cx, cy, s)
    m = c.mask().rrect(*b.p(-0.44, -0.24), *b.p(0.16, 0.24), b.len(0.08))
    m.poly(b.pts([(0.12, -0.04), (0.44, -0.24), (0.44, 0.24), (0.12, 0.04)]))
    m.poly(b.pts([(-0.22, -0.12), (-0.02, 0.0), (-0.22, 0.12)]), fill=0)
    return m


def plus(c, cx, cy, s):
    b = _Box(cx, cy, s)
    w = b.len(0.18)
    m = c.mask().line([b.p(-0.32, 0), b.p(0.32, 0)], w)
    m.line([b.p(0, -0.32), b.p(0, 0.32)], w)
    return m


def lightning(c, cx, cy, s):
    b = _Box(cx, cy, s)
    return c.mask().poly(b.pts([(0.08, -0.46), (-0.28, 0.06), (-0.02, 0.06), (-0.1, 0.46), (0.28, -0.08), (0.02, -0.08)]))


def eye(c, cx, cy, s):
    b = _Box(cx, cy, s)
    m = c.mask()
    pts = []
    for i in range(41):
        t = i / 40 * 2 * math.pi
        pts.append(b.p(0.46 * math.cos(t), 0.26 * math.sin(t) * (abs(math.sin(t)) ** 0.25)))
    m.poly(pts)
    m.circle(cx, cy, b.len(0.19), fill=0)
    m.circle(cx, cy, b.len(0.12))
    return m


def hammer(c, cx, cy, s):
    """A mallet tilted to strike down-left."""
    b = _Box(cx, cy, s)
    a = math.radians(-40)
    ca, sa = math.cos(a), math.sin(a)

    def rot(u, v):
        return b.p(u * ca - v * sa, u * sa + v * ca)

    m = c.mask()
    m.poly([rot(-0.06, -0.12), rot(0.06, -0.12), rot(0.06, 0.52), rot(-0.06, 0.52)])
    m.poly([rot(-0.38, -0.4), rot(0.38, -0.4), rot(0.38, -0.1), rot(-0.38, -0.1)])
    m.poly([rot(-0.46, -0.35), rot(-0.38, -0.35), rot(-0.38, -0.15), rot(-0.46, -0.15)])
    return m


def bomb(c, cx, cy, s):
    b = _Box(cx, cy, s)
    m = c.mask().circle(*b.p(-0.06, 0.1), b.len(0.34))
    a = math.radians(-45)
    ca, sa = math.cos(a), math.sin(a)
    cx2, cy2 = b.p(0.18, -0.16)
    hw, hl = b.len(0.09), b.len(0.1)
    m.poly(
        [
            (cx2 - hw * sa - hl * ca, cy2 + hw * ca - hl * sa),
            (cx2 + hw * sa - hl * ca, cy2 - hw * ca - hl * sa),
            (cx2 + hw * sa + hl * ca, cy2 - hw * ca + hl * sa),
            (cx2 - hw * sa + hl * ca, cy2 + hw * ca + hl * sa),
        ]
    )
    m.arc(*b.p(0.38, -0.2), b.len(0.14), 180, 270, b.len(0.05))
    return m


def rocket(c, cx, cy, s):
    b = _Box(cx, cy, s)
    m = c.mask()
    m.poly(b.pts([(0, -0.46), (0.14, -0.28), (0.14, 0.2), (-0.14, 0.2), (-0.14, -0.28)]))
    m.circle(*b.p(0, -0.26), b.len(0.14))
    m.poly(b.pts([(-0.14, 0.0), (-0.3, 0.18), (-0.3, 0.3), (-0.14, 0.2)]))
    m.poly(b.pts([(0.14, 0.0), (0.3, 0.18), (0.3, 0.3), (0.14, 0.2)]))
    m.circle(*b.p(0, -0.12), b.len(0.06), fill=0)
    m.poly(b.pts([(-0.09, 0.24), (0.09, 0.24), (0, 0.46)]))
    return m


def draw_coin(c, cx, cy, r):
    """A full-colour gold coin with a star, drawn directly onto the canvas."""
    c.fill(c.mask().circle(cx, cy, r), GOLD_DARK)
    c.fill(c.mask().circle(cx, cy - r * 0.06, r * 0.94), GOLD)
    c.fill(c.mask().ring(cx, cy - r * 0.06, r * 0.78, r * 0.68), GOLD_DARK, 0.55)
    c.fill(star(c, cx, cy - r * 0.06, r * 0.95), shade(GOLD, 0.09))
    c.fill(star(c, cx, cy - r * 0.06, r * 0.95).cut(star(c, cx, cy - r * 0.04, r * 0.95).shifted(0, -r * 0.05)), GOLD_DARK, 0.6)
    hl = c.mask().ellipse(cx - r * 0.62, cy - r * 0.82, cx + r * 0.1, cy - r * 0.4)
    c.fill(hl, WHITE, 0.35)
