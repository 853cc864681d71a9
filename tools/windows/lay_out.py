#!/usr/bin/python3
"""Lays out the Windows program's folder beside the program (build/windows): the DLLs of the
libraries, the assets, and the fonts that the font manifest names, cut down to the
characters of the assets' texts and kept in assets/Fonts/ with their licences, the
manifest rewritten to name them there.

  lay_out.py --assets DIR --libs PREFIX --out DIR
"""
import argparse
import json
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web"))
import subset_fonts  # noqa: E402

# The fonts' licences, from their Debian packages.
FONT_LICENCES = {
    "LICENSE-noto-core.txt": "/usr/share/doc/fonts-noto-core/copyright",
    "LICENSE-noto-cjk.txt": "/usr/share/doc/fonts-noto-cjk/copyright",
}
SOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")
WINPTHREAD_DLL = "/usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll"


def copy_tree(source, target):
    if os.path.isdir(target):
        shutil.rmtree(target)
    shutil.copytree(source, target)


def lay_out_fonts(assets, out_assets):
    manifest_path = os.path.join(assets, "Fonts", "manifest.json")
    with open(manifest_path, encoding="utf-8") as f:
        manifest = json.load(f)
    fonts_dir = os.path.join(out_assets, "Fonts")
    # The characters of the assets' texts and of the code's own strings, as the browser build cuts.
    text = subset_fonts.game_text([assets, SOURCES])
    last_indexes = subset_fonts.manifest_files(assets)
    written = {}
    for name, entry in manifest["fonts"].items():
        source = entry["file"] if isinstance(entry, dict) else entry
        if source not in written:
            target = os.path.basename(source)
            subset_fonts.subset_file(source, os.path.join(fonts_dir, target), text, last_indexes[source])
            written[source] = target
        if isinstance(entry, dict):
            entry["file"] = written[source]
        else:
            manifest["fonts"][name] = written[source]
    with open(os.path.join(fonts_dir, "manifest.json"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, indent=1, ensure_ascii=False)
    for target, source in FONT_LICENCES.items():
        shutil.copyfile(source, os.path.join(fonts_dir, target))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--assets", required=True)
    parser.add_argument("--libs", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    for name in sorted(os.listdir(os.path.join(args.libs, "bin"))):
        if name.lower().endswith(".dll"):
            shutil.copyfile(os.path.join(args.libs, "bin", name), os.path.join(args.out, name))
    # HarfBuzz's threads come from the compilers' own winpthreads DLL.
    shutil.copyfile(WINPTHREAD_DLL, os.path.join(args.out, os.path.basename(WINPTHREAD_DLL)))
    out_assets = os.path.join(args.out, "assets")
    copy_tree(args.assets, out_assets)
    lay_out_fonts(args.assets, out_assets)


if __name__ == "__main__":
    main()
