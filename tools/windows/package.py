#!/usr/bin/python3
"""Zips the Windows program's folder (build/windows, as the build laid it out) into the
archive a player unpacks: a folder Kestrova/ with kestrova.exe, its DLLs, assets/ (the
fonts and their licences in assets/Fonts/) and README.txt.

  package.py --build DIR --out FILE.zip
"""
import argparse
import os
import zipfile

README = """Kestrova for Windows (64-bit)
=============================

A merge-drop puzzle game of numbered blocks. Unpack the whole folder anywhere and start
kestrova.exe. Mouse: press to aim the falling block, drag to choose its column, release
to drop it. Keys: Left and Right or 1 to 5 aim, Space or Down drops, Escape goes back.

Saves: %APPDATA%\\Kestrova (for example C:\\Users\\NAME\\AppData\\Roaming\\Kestrova),
the same files as the game keeps on Linux; copy the folder to take your game along.
`kestrova.exe --data-dir DIR` keeps them in DIR\\Kestrova instead.

From a command prompt, `kestrova.exe --help` lists its options (a headless built-in
player: `kestrova.exe --bot 3 --seed 1`).

Fonts: Noto Sans and Noto Sans CJK, under the SIL Open Font License (assets\\Fonts\\LICENSE-*).
Libraries: SDL2, SDL2_ttf, SDL2_image, SDL2_mixer (zlib licence), FreeType (FreeType
licence), HarfBuzz (MIT licence), winpthreads of mingw-w64 (MIT licence).
"""

PROGRAM_FILES = ("kestrova.exe",)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    names = list(PROGRAM_FILES)
    names += sorted(n for n in os.listdir(args.build) if n.lower().endswith(".dll"))
    temp = args.out + ".part"
    with zipfile.ZipFile(temp, "w", zipfile.ZIP_DEFLATED) as z:
        for name in names:
            z.write(os.path.join(args.build, name), "Kestrova/" + name)
        assets = os.path.join(args.build, "assets")
        for root, dirs, files in os.walk(assets):
            dirs.sort()
            for name in sorted(files):
                path = os.path.join(root, name)
                z.write(path, "Kestrova/" + os.path.relpath(path, args.build).replace(os.sep, "/"))
        z.writestr("Kestrova/README.txt", README.replace("\n", "\r\n"))
    os.replace(temp, args.out)
    print(args.out)


if __name__ == "__main__":
    main()
