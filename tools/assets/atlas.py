"""Packs sprites into one atlas texture and writes it as PNG plus a JSON table of rects.

JSON layout, read by the game's resource loader:
  {"texture": "<name>.png",
   "sprites": {"<sprite>": {"x": 0, "y": 0, "w": 112, "h": 112, "pivot": [0.5, 0.5],
                            "border": [left, bottom, right, top], "ppu": 1}, ...}}
x and y are pixels from the top-left of the PNG. Sprites are GAP pixels apart; each one's
edge pixels are repeated once into the gap, so filtering at a sprite's border never
picks up a neighbour and a stretched opaque sprite keeps solid edges.
"""

import json

from PIL import Image

GAP = 2
MARGIN = 1
MAX_SIZE = 2048


class Sprite:
    def __init__(self, name, image, border=None, ppu=1, pivot=(0.5, 0.5)):
        self.name, self.image, self.ppu, self.pivot = name, image, ppu, pivot
        self.border = tuple(border) if border else (0, 0, 0, 0)
        self.x = self.y = 0


def _shelf(sprites, width):
    """Places sprites on shelves, tallest first; returns the height used, or None
    when a sprite is wider than the atlas."""
    order = sorted(sprites, key=lambda s: (-s.image.height, -s.image.width, s.name))
    x, y, shelf = MARGIN, MARGIN, 0
    for s in order:
        w, h = s.image.size
        if w + 2 * MARGIN > width:
            return None
        if x + w + MARGIN > width:
            x, y, shelf = MARGIN, y + shelf + GAP, 0
        s.x, s.y = x, y
        x += w + GAP
        shelf = max(shelf, h)
    return y + shelf + MARGIN


def _pow2(n):
    p = 1
    while p < n:
        p *= 2
    return p


def pack(sprites):
    """Chooses the smallest power-of-two texture that holds every sprite."""
    best = None
    w = 64
    while w <= MAX_SIZE:
        used = _shelf(sprites, w)
        if used is not None and _pow2(used) <= MAX_SIZE:
            size = (w, _pow2(used))
            key = (size[0] * size[1], abs(size[0] - size[1]), size[0])
            if best is None or key < best[0]:
                best = (key, size)
        w *= 2
    if best is None:
        raise ValueError("sprites do not fit in a %d x %d atlas" % (MAX_SIZE, MAX_SIZE))
    _shelf(sprites, best[1][0])  # final placement
    return best[1]


def _extrude(tex, s):
    w, h = s.image.size
    im = s.image
    tex.paste(im.crop((0, 0, w, 1)), (s.x, s.y - 1))
    tex.paste(im.crop((0, h - 1, w, h)), (s.x, s.y + h))
    tex.paste(im.crop((0, 0, 1, h)), (s.x - 1, s.y))
    tex.paste(im.crop((w - 1, 0, w, h)), (s.x + w, s.y))
    for cx, cy, px, py in ((0, 0, -1, -1), (w - 1, 0, w, -1), (0, h - 1, -1, h), (w - 1, h - 1, w, h)):
        tex.putpixel((s.x + px, s.y + py), im.getpixel((cx, cy)))


def write(folder, name, sprites):
    """Packs `sprites` and writes folder/name.png and folder/name.json."""
    names = [s.name for s in sprites]
    dup = {n for n in names if names.count(n) > 1}
    if dup:
        raise ValueError("duplicate sprite names in %s: %s" % (name, sorted(dup)))
    size = pack(sprites)
    tex = Image.new("RGBA", size, (0, 0, 0, 0))
    for s in sprites:
        _extrude(tex, s)
    for s in sprites:
        tex.paste(s.image, (s.x, s.y))
    folder.mkdir(parents=True, exist_ok=True)
    tex.save(folder / (name + ".png"), optimize=True)
    table = {
        "texture": name + ".png",
        "sprites": {
            s.name: {
                "x": s.x,
                "y": s.y,
                "w": s.image.width,
                "h": s.image.height,
                "pivot": list(s.pivot),
                "border": list(s.border),
                "ppu": s.ppu,
            }
            for s in sprites
        },
    }
    (folder / (name + ".json")).write_text(json.dumps(table, indent=1) + "\n")
    return size
