"""The font manifest: resource names (as in "Fonts/NotoSansThai-Regular") mapped to the
system's Noto files from fonts-noto-core and fonts-noto-cjk.

A TrueType file is given as its path; a face inside a collection as
{"file": path, "index": face}. `fallbacks` names the face to use per script when the
default face lacks its glyphs; `bold` pairs each regular face with its bold face, so a
bold text falls back to the bold face of another script. Every script the game shows
has a bold face in these packages."""

import json

from PIL import ImageFont

CORE = "/usr/share/fonts/truetype/noto/"
CJK = "/usr/share/fonts/opentype/noto/"

# collection faces, checked against the family name inside the file
_CJK_FACES = {"jp": (0, "Noto Sans CJK JP"), "kr": (1, "Noto Sans CJK KR"), "sc": (2, "Noto Sans CJK SC"), "tc": (3, "Noto Sans CJK TC")}


def manifest():
    fonts = {}
    for family in ("NotoSans", "NotoSansThai", "NotoSansArabic", "NotoSansDevanagari"):
        for weight in ("Regular", "Bold"):
            fonts["%s-%s" % (family, weight)] = CORE + "%s-%s.ttf" % (family, weight)
    for weight in ("Regular", "Bold"):
        for key, (index, family) in _CJK_FACES.items():
            fonts["NotoSansCJK%s-%s" % (key, weight)] = {"file": CJK + "NotoSansCJK-%s.ttc" % weight, "index": index}
    bold = {name: name[: -len("Regular")] + "Bold" for name in fonts if name.endswith("-Regular")}
    return {
        "fonts": fonts,
        "default": "NotoSans-Regular",
        "fallbacks": {
            "thai": "NotoSansThai-Regular",
            "arabic": "NotoSansArabic-Regular",
            "devanagari": "NotoSansDevanagari-Regular",
            "cjk_ko": "NotoSansCJKkr-Regular",
            "cjk_ja": "NotoSansCJKjp-Regular",
            "cjk_sc": "NotoSansCJKsc-Regular",
            "cjk_tc": "NotoSansCJKtc-Regular",
        },
        "bold": bold,
    }


def verify(m):
    """Opens every face; raises when a file is missing or a collection index does not
    hold the family it is meant to."""
    families = {"NotoSansCJK%s-" % k: fam for k, (_, fam) in _CJK_FACES.items()}
    for name, entry in m["fonts"].items():
        path, index = (entry, 0) if isinstance(entry, str) else (entry["file"], entry["index"])
        family, _ = ImageFont.truetype(path, 12, index=index).getname()
        for prefix, want in families.items():
            if name.startswith(prefix) and family != want:
                raise ValueError("%s: face %d of %s is %s, not %s" % (name, index, path, family, want))


def write(path):
    m = manifest()
    verify(m)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(m, indent=1) + "\n")
