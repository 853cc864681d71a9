#!/usr/bin/python3
"""Packs the page's later files (atlases, sounds, most fonts) into their own data file
with emscripten's file packager, and writes its loader as a script for the page to run
before the game: the package is fetched at once, alongside the first one, but the game
does not wait for it to start. Its files are in place when Module.kestrovaAssetsPresent
is set (the start-up scenes wait for that); a page with Module.kestrovaAwaitAssets set
waits for them before the game starts, as for the first package.

  late_package.py --packager FILE_PACKAGER --data OUT.data --js OUT.js SRC@DST...
"""
import argparse
import os
import subprocess
import sys

WRAPPER = """// The later package's loader (emscripten's file packager), run on a stand-in for
// Module whose run dependencies do not hold the game's start.
(function () {
  var late = Object.create(Module);
  late.setStatus = function () {};
  late.addRunDependency = function (id) {
    if (Module.kestrovaAwaitAssets) Module.addRunDependency(id);
  };
  late.removeRunDependency = function (id) {
    // The package's own dependency goes last, once all its files are written.
    if (String(id).indexOf("datafile_") === 0) Module.kestrovaAssetsPresent = true;
    if (Module.kestrovaAwaitAssets) Module.removeRunDependency(id);
  };
  (function (Module) {
%s
  })(late);
})();
"""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--packager", required=True, help="emscripten's tools/file_packager.py")
    parser.add_argument("--data", required=True, help="the package to write")
    parser.add_argument("--js", required=True, help="its loader, for the page's --pre-js")
    parser.add_argument("files", nargs="+", help="SRC@DST as for --preload-file")
    args = parser.parse_args()
    loader = args.js + ".packager"
    subprocess.run([sys.executable, args.packager, os.path.basename(args.data), "--preload", *args.files,
                    "--no-node", "--js-output=" + loader], check=True, cwd=os.path.dirname(os.path.abspath(args.data)))
    with open(loader, encoding="utf-8") as f:
        code = f.read()
    os.remove(loader)
    with open(args.js + ".tmp", "w", encoding="utf-8") as f:
        f.write(WRAPPER % code)
    os.replace(args.js + ".tmp", args.js)
    return 0


if __name__ == "__main__":
    sys.exit(main())
