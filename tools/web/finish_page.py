#!/usr/bin/python3
"""Finishes the browser build's folder after the game is linked: copies the web app's
files (manifest, icons, favicon) beside the page, writes the service worker with the
build's file list and a version made from their contents, and writes a precompressed
FILE.br and FILE.gz beside each file, for a server to send to browsers that take them
(not beside the PNG icons, compressed already).

  finish_page.py --app DIR --out DIR

Prints one line: the files' total size raw, with gzip and with brotli.
"""
import argparse
import gzip
import hashlib
import json
import os
import subprocess
import sys

PAGE = ["kestrova.html", "kestrova.js", "kestrova.wasm", "kestrova.data", "kestrova-late.data"]
APP = ["manifest.webmanifest", "favicon.png", "icon-192.png", "icon-512.png", "icon-maskable-192.png",
       "icon-maskable-512.png"]
WORKER = "sw.js"


def write_if_changed(path, data):
    """Leaves a file of the same bytes untouched, so its compressed copies stay valid."""
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    with open(path + ".tmp", "wb") as f:
        f.write(data)
    os.replace(path + ".tmp", path)
    return True


def compress(path):
    """FILE.gz and FILE.br beside FILE, unless they are newer than it already."""
    stamp = os.path.getmtime(path)
    gz, br = path + ".gz", path + ".br"
    if not os.path.exists(gz) or os.path.getmtime(gz) < stamp:
        with open(path, "rb") as f:
            data = f.read()
        write_if_changed(gz, gzip.compress(data, compresslevel=9, mtime=0))
    if not os.path.exists(br) or os.path.getmtime(br) < stamp:
        # A 16 MB window (the most a browser's decoder takes): the data file's far repeats.
        subprocess.run(["brotli", "--force", "--best", "--lgwin=24", "--output=" + br, path], check=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True, help="the web app's files (src/platform/web/app)")
    parser.add_argument("--out", required=True, help="the build folder holding the page")
    args = parser.parse_args()
    for name in APP:
        with open(os.path.join(args.app, name), "rb") as f:
            write_if_changed(os.path.join(args.out, name), f.read())
    files = PAGE + APP
    digest = hashlib.sha256()
    for name in files:
        with open(os.path.join(args.out, name), "rb") as f:
            digest.update(name.encode() + b"\0" + hashlib.sha256(f.read()).digest())
    with open(os.path.join(args.app, WORKER), encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(files))
    write_if_changed(os.path.join(args.out, WORKER), worker.encode())
    raw = gz = br = 0
    for name in files + [WORKER]:
        path = os.path.join(args.out, name)
        raw += os.path.getsize(path)
        if name.endswith(".png"):
            gz += os.path.getsize(path)
            br += os.path.getsize(path)
            continue
        compress(path)
        gz += os.path.getsize(path + ".gz")
        br += os.path.getsize(path + ".br")
    print(f"page: {raw / 1e6:.2f} MB, {gz / 1e6:.2f} MB with gzip, {br / 1e6:.2f} MB with brotli")
    return 0


if __name__ == "__main__":
    sys.exit(main())
