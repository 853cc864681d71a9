#!/usr/bin/python3
"""Plays the game from an installed tree, with the source tree's assets out of reach.

  --mode prefix: `cmake --install` into a temporary prefix;
  --mode deb:    CPack's Debian package, unpacked with `dpkg-deb -x` (and, where lintian
                 is installed, checked by it: no errors).

Either way the tree must hold the program, its desktop module, the assets, the desktop
entry, the icons, the metadata and the man page (the entry and the metadata validated
where their validators are installed), no file of it may name the build machine's
source folder, and the installed program plays a scripted game headless. Where the
system lets an unprivileged user have a mount namespace (unshare), the game runs with an
empty folder mounted over the source tree's assets/.
A failure says what is wrong and exits 1.
"""
import argparse
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile

APP_ID = "io.kestrova.game"
# From the start-up (the desktop asks for the agreement) into a new game, three blocks
# dropped, then the state is dumped.
SCRIPT = """wait-popup AgreePopup
wait 0.5
tap AgreeBtn
tap AgreeBtn#2
wait-popup BoostItemPopup
wait 0.6
tap BoostItemPopup/StartBtn
wait-state PLAY
key 1
key Space
wait 1
key 5
key Space
wait 1
key 3
key Space
wait 1
quit
"""


class Failure(Exception):
    pass


def run(cmd, **kw):
    done = subprocess.run(cmd, capture_output=True, text=True, **kw)
    if done.returncode != 0:
        raise Failure(f"{' '.join(cmd)} exited {done.returncode}:\n{done.stdout}{done.stderr}")
    return done


def install_prefix(build, work):
    prefix = os.path.join(work, "prefix")
    run(["cmake", "--install", build, "--prefix", prefix, "--strip"])
    return prefix


def unpack_deb(build, work):
    out = os.path.join(work, "package")
    run(["cpack", "-G", "DEB", "-B", out, "--config", os.path.join(build, "CPackConfig.cmake")])
    debs = glob.glob(os.path.join(out, "*.deb"))
    if len(debs) != 1:
        raise Failure(f"cpack made {debs} in {out}")
    if shutil.which("lintian"):
        done = subprocess.run(["lintian", "--tag-display-limit", "0", debs[0]], capture_output=True, text=True)
        errors = [line for line in done.stdout.splitlines() if line.startswith("E:")]
        if errors:
            raise Failure("lintian:\n" + "\n".join(errors))
    info = run(["dpkg-deb", "--field", debs[0], "Depends"]).stdout
    for needed in ("libsdl2", "fonts-noto-core", "fonts-noto-cjk"):
        if needed not in info:
            raise Failure(f"the package's Depends lacks {needed}: {info.strip()}")
    root = os.path.join(work, "root")
    run(["dpkg-deb", "-x", debs[0], root])
    return os.path.join(root, "usr")


def check_tree(prefix, source):
    wanted = [
        "bin/kestrova",
        "lib/kestrova/libkestrova_desktop.so",
        "share/kestrova/assets/Scenes/00.InitScene.json",
        f"share/applications/{APP_ID}.desktop",
        f"share/metainfo/{APP_ID}.metainfo.xml",
        f"share/icons/hicolor/scalable/apps/{APP_ID}.svg",
        f"share/icons/hicolor/48x48/apps/{APP_ID}.png",
        f"share/icons/hicolor/256x256/apps/{APP_ID}.png",
        "share/man/man6/kestrova.6.gz",
        "share/doc/kestrova/copyright",
    ]
    for path in wanted:
        if not os.path.isfile(os.path.join(prefix, path)):
            raise Failure(f"the installed tree lacks {path}")
    if shutil.which("desktop-file-validate"):
        run(["desktop-file-validate", os.path.join(prefix, wanted[3])])
    if shutil.which("appstreamcli"):
        run(["appstreamcli", "validate", "--no-net", os.path.join(prefix, wanted[4])])
    for path in wanted[:2]:
        with open(os.path.join(prefix, path), "rb") as f:
            if source.encode() in f.read():
                raise Failure(f"{path} names the source folder {source}")


def can_hide(folder):
    probe = ["unshare", "-rm", "sh", "-c", f"mount -t tmpfs none '{folder}' && test ! -e '{folder}/Scenes'"]
    return shutil.which("unshare") and subprocess.run(probe, capture_output=True).returncode == 0


def play(prefix, source, work):
    data = os.path.join(work, "data")
    script = os.path.join(work, "game.txt")
    dump = os.path.join(work, "dump.json")
    with open(script, "w") as f:
        f.write(SCRIPT)
    game = [os.path.join(prefix, "bin", "kestrova"), "--headless", "--data-dir", data, "--scene", "02.GameScene",
            "--script", script, "--dump-state", dump, "--frames", "20000"]
    assets = os.path.join(source, "assets")
    if can_hide(assets):
        cmd = ["unshare", "-rm", "sh", "-c", f"mount -t tmpfs none '{assets}' && exec \"$@\"", "sh"] + game
    else:
        print(f"install test: cannot hide {assets} here; the game runs beside it", file=sys.stderr)
        cmd = game
    env = {k: v for k, v in os.environ.items() if k != "KESTROVA_ASSETS"}
    done = run(cmd, cwd=work, env=env)
    if "cannot find the game's assets" in done.stderr:
        raise Failure(done.stderr)
    state = json.load(open(dump))
    game_state = state.get("game") or {}
    if game_state.get("state") is None or len(game_state.get("board", [])) < 3:
        raise Failure(f"the installed game did not play: {json.dumps(game_state)[:400]}")
    version = run([game[0], "--version"]).stdout.strip()
    print(f"install test: {version} played {len(game_state['board'])} blocks from {prefix}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--mode", choices=["prefix", "deb"], required=True)
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="kestrova-install-")
    try:
        prefix = install_prefix(args.build, work) if args.mode == "prefix" else unpack_deb(args.build, work)
        check_tree(prefix, os.path.realpath(args.source))
        play(prefix, os.path.realpath(args.source), work)
    except Failure as e:
        print(f"install test ({args.mode}): {e}", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
