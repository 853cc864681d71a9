"""Supersampled drawing surface for the sprite generators.

Shapes are rasterised as coverage masks at `ss` times the final size and composited
onto a premultiplied RGBA float image; `to_image` box-filters down to the final size,
which gives every edge smooth anti-aliasing. All coordinates taken by the helpers are
in final pixels (floats allowed); y grows downward as in the PNG.
"""

import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

SS = 4  # default supersampling factor

_font_cache = {}


def font(path, size_px, index=0):
    """A FreeType font at a pixel size, cached. Uses the basic layout engine so the
    output does not depend on whether the shaping library is present."""
    key = (path, size_px, index)
    if key not in _font_cache:
        _font_cache[key] = ImageFont.truetype(
            path, size_px, index=index, layout_engine=ImageFont.Layout.BASIC
        )
    return _font_cache[key]


class Mask:
    """A coverage mask (0..255) at the canvas's supersampled size."""

    def __init__(self, canvas):
        self.w, self.h, self.s = canvas.w, canvas.h, canvas.ss
        self.img = Image.new("L", (self.w * self.s, self.h * self.s), 0)
        self.d = ImageDraw.Draw(self.img)

    def _p(self, pts):
        return [(x * self.s, y * self.s) for x, y in pts]

    def rrect(self, x0, y0, x1, y1, r, fill=255):
        s = self.s
        self.d.rounded_rectangle(
            (x0 * s, y0 * s, x1 * s - 1, y1 * s - 1), radius=max(0, r * s), fill=fill
        )
        return self

    def rect(self, x0, y0, x1, y1, fill=255):
        s = self.s
        self.d.rectangle((x0 * s, y0 * s, x1 * s - 1, y1 * s - 1), fill=fill)
        return self

    def ellipse(self, x0, y0, x1, y1, fill=255):
        s = self.s
        self.d.ellipse((x0 * s, y0 * s, x1 * s - 1, y1 * s - 1), fill=fill)
        return self

    def circle(self, cx, cy, r, fill=255):
        return self.ellipse(cx - r, cy - r, cx + r, cy + r, fill)

    def ring(self, cx, cy, r_out, r_in):
        self.circle(cx, cy, r_out, 255)
        return self.circle(cx, cy, r_in, 0)

    def poly(self, pts, fill=255):
        self.d.polygon(self._p(pts), fill=fill)
        return self

    def line(self, pts, width, fill=255, caps=True):
        """A polyline of the given width; round caps and joins when `caps`."""
        s = self.s
        pp = self._p(pts)
        self.d.line(pp, fill=fill, width=int(round(width * s)), joint="curve")
        if caps:
            r = width * s / 2
            for x, y in pp:
                self.d.ellipse((x - r, y - r, x + r, y + r), fill=fill)
        return self

    def arc(self, cx, cy, r, start, end, width, fill=255, caps=True):
        """An arc of a circle, angles in degrees clockwise from +x (PIL's convention)."""
        s = self.s
        ro = (r + width / 2) * s
        self.d.arc(
            (cx * s - ro, cy * s - ro, cx * s + ro, cy * s + ro),
            start,
            end,
            fill=fill,
            width=int(round(width * s)),
        )
        if caps:
            for a in (np.radians(start), np.radians(end)):
                self.circle(cx + r * np.cos(a), cy + r * np.sin(a), width / 2, fill)
        return self

    def text(self, cx, cy, txt, path, size, fill=255, stroke=0, index=0):
        """Text whose ink box is centred on (cx, cy)."""
        s = self.s
        f = font(path, int(round(size * s)), index)
        sw = int(round(stroke * s))
        x0, y0, x1, y1 = self.d.textbbox((0, 0), txt, font=f, anchor="ls", stroke_width=sw)
        ox = cx * s - (x0 + x1) / 2
        oy = cy * s - (y0 + y1) / 2
        self.d.text((ox, oy), txt, font=f, fill=fill, anchor="ls", stroke_width=sw, stroke_fill=fill)
        return self

    def text_size(self, txt, path, size, stroke=0, index=0):
        """Ink width and height of text in final pixels."""
        s = self.s
        f = font(path, int(round(size * s)), index)
        x0, y0, x1, y1 = self.d.textbbox(
            (0, 0), txt, font=f, anchor="ls", stroke_width=int(round(stroke * s))
        )
        return (x1 - x0) / s, (y1 - y0) / s

    def blurred(self, radius):
        """A copy blurred by a Gaussian of `radius` final pixels."""
        m = Mask.__new__(Mask)
        m.w, m.h, m.s = self.w, self.h, self.s
        m.img = self.img.filter(ImageFilter.GaussianBlur(radius * self.s))
        m.d = ImageDraw.Draw(m.img)
        return m

    def shifted(self, dx, dy):
        m = Mask.__new__(Mask)
        m.w, m.h, m.s = self.w, self.h, self.s
        m.img = Image.new("L", self.img.size, 0)
        m.img.paste(self.img, (int(round(dx * self.s)), int(round(dy * self.s))))
        m.d = ImageDraw.Draw(m.img)
        return m

    def cut(self, other):
        """Removes the coverage of `other` from this mask."""
        a = self.array() * (1.0 - other.array())
        return self._from_array(a)

    def intersect(self, other):
        return self._from_array(self.array() * other.array())

    def _from_array(self, a):
        m = Mask.__new__(Mask)
        m.w, m.h, m.s = self.w, self.h, self.s
        m.img = Image.fromarray(np.clip(a * 255 + 0.5, 0, 255).astype(np.uint8), "L")
        m.d = ImageDraw.Draw(m.img)
        return m

    def array(self):
        return np.asarray(self.img, dtype=np.float32) / 255.0


class Canvas:
    """Premultiplied RGBA at `ss` times the final size."""

    def __init__(self, w, h, ss=SS):
        self.w, self.h, self.ss = w, h, ss
        self.px = np.zeros((h * ss, w * ss, 4), np.float32)

    def mask(self):
        return Mask(self)

    def grid(self):
        """Final-pixel coordinates (x, y) of every supersample centre."""
        s = self.ss
        ys = (np.arange(self.h * s, dtype=np.float32) + 0.5) / s
        xs = (np.arange(self.w * s, dtype=np.float32) + 0.5) / s
        return np.meshgrid(xs, ys)

    def fill(self, mask, color, alpha=1.0):
        """Composites `color` (an RGB tuple 0..1, or an HxWx3 array) over the canvas
        through the mask; `alpha` may be a number or an HxW array."""
        a = (mask.array() if isinstance(mask, Mask) else mask) * alpha
        c = np.asarray(color, np.float32)
        src = np.empty_like(self.px)
        src[..., :3] = c * a[..., None]
        src[..., 3] = a
        self.px = src + self.px * (1.0 - a[..., None])
        return self

    def paste(self, other, x, y):
        """Composites another canvas of the same supersampling at final (x, y)."""
        assert other.ss == self.ss
        s = self.ss
        x0, y0 = int(round(x * s)), int(round(y * s))
        h, w = other.px.shape[:2]
        dx0, dy0 = max(0, x0), max(0, y0)
        dx1, dy1 = min(self.px.shape[1], x0 + w), min(self.px.shape[0], y0 + h)
        if dx1 <= dx0 or dy1 <= dy0:
            return self
        src = other.px[dy0 - y0 : dy1 - y0, dx0 - x0 : dx1 - x0]
        dst = self.px[dy0:dy1, dx0:dx1]
        self.px[dy0:dy1, dx0:dx1] = src + dst * (1.0 - src[..., 3:4])
        return self

    def paste_image(self, img, x, y, w, h):
        """Composites a PIL RGBA image scaled to w x h final pixels at final (x, y)."""
        s = self.ss
        im = img.convert("RGBA").resize((int(round(w * s)), int(round(h * s))), Image.LANCZOS)
        arr = np.asarray(im, np.float32) / 255.0
        arr[..., :3] *= arr[..., 3:4]
        tile = Canvas.__new__(Canvas)
        tile.w, tile.h, tile.ss, tile.px = w, h, s, arr
        return self.paste(tile, x, y)

    def blurred(self, radius):
        """A copy blurred by a Gaussian of `radius` final pixels (premultiplied, so
        colours do not darken at the edges)."""
        sigma = radius * self.ss
        out = Canvas(self.w, self.h, self.ss)
        out.px = _gauss(_gauss(self.px, sigma, 0), sigma, 1) if sigma > 0 else self.px.copy()
        return out

    def rotated(self, degrees):
        """A same-size copy rotated counter-clockwise about the centre."""
        out = Canvas(self.w, self.h, self.ss)
        chans = []
        for i in range(4):
            im = Image.fromarray(self.px[..., i], "F")
            chans.append(np.asarray(im.rotate(degrees, Image.BICUBIC), np.float32))
        out.px = np.clip(np.stack(chans, -1), 0.0, 1.0)
        return out

    def to_image(self, dither=False):
        """The final-size RGBA image. `dither` spreads the 8-bit rounding with an
        ordered pattern, which keeps wide, slow gradients free of bands."""
        s = self.ss
        p = self.px.reshape(self.h, s, self.w, s, 4).mean(axis=(1, 3))
        a = p[..., 3]
        rgb = np.where(a[..., None] > 1e-6, p[..., :3] / np.maximum(a[..., None], 1e-6), 0.0)
        out = np.concatenate([rgb, a[..., None]], -1)
        offset = 0.5
        if dither:
            bayer = (np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) + 0.5) / 16
            offset = np.tile(bayer, (self.h // 4 + 1, self.w // 4 + 1))[: self.h, : self.w, None]
        out = np.clip(np.floor(out * 255.0 + offset), 0, 255).astype(np.uint8)
        out[a * 255.0 < 0.5] = 0  # fully transparent pixels carry no colour
        return Image.fromarray(out, "RGBA")


def linear(canvas, p0, p1, stops):
    """An HxWx3 gradient along p0 -> p1; stops are [(t, rgb), ...] with t in 0..1."""
    x, y = canvas.grid()
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    t = ((x - p0[0]) * dx + (y - p0[1]) * dy) / max(dx * dx + dy * dy, 1e-9)
    return _ramp(np.clip(t, 0, 1), stops)


def radial(canvas, cx, cy, r, stops):
    x, y = canvas.grid()
    t = np.sqrt((x - cx) ** 2 + (y - cy) ** 2) / r
    return _ramp(np.clip(t, 0, 1), stops)


def _ramp(t, stops):
    ts = np.array([s[0] for s in stops], np.float32)
    out = np.empty(t.shape + (3,), np.float32)
    for i in range(3):
        out[..., i] = np.interp(t, ts, [s[1][i] for s in stops])
    return out


def _gauss(a, sigma, axis):
    n = int(math.ceil(sigma * 3))
    k = np.exp(-0.5 * (np.arange(-n, n + 1) / sigma) ** 2)
    k /= k.sum()
    pad = [(0, 0)] * a.ndim
    pad[axis] = (n, n)
    p = np.pad(a, pad)
    out = np.zeros_like(a)
    size = a.shape[axis]
    for i, w in enumerate(k):
        out += w * np.take(p, np.arange(i, i + size), axis=axis)
    return out
