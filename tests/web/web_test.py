#!/usr/bin/python3
"""The browser build, played in headless Chromium.

Builds the web game (scripts/build web), serves build/web on the loopback address, opens
the page with a script in its address (the same commands as --script) and reads what the
run reports: the --dump-state dump, and a screenshot of its last frame. Screenshots are
checked against the desktop build's picture of the same frame size: every text line must
look the same (a string drawn without shaping, or with the wrong font, does not). The
phone checks drive Chromium through its DevTools protocol (devtools.py) under phone
emulation: touches, a notch, hiding the page, and a reload with the server stopped that
plays from the offline cache. The server sends each file's precompressed copy
(page_server.py).

  web_test.py --repo DIR --desktop BINARY [--out DIR] [--only NAME ...] [--no-build]

Prints the page's size and the time to its first frame, then one line per check.
"""
import argparse
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import urllib.parse
import zlib

import devtools
from page_checks import AGREE, GAME_SCRIPT, RUN_SECONDS, TO_TITLE, board_cells, expect
from page_server import PageServer
from phone_checks import (check_new_build_taken_at_next_start, check_phone_plays_by_touch_offline_and_pauses,
                          check_published_page_ignores_test_parameters)

WIDTH, HEIGHT = 540, 960  # the page's window: the canvas fills it at the phone's aspect


# --- PNG reading (the game writes 8-bit RGB or RGBA, not interlaced) -------------------

def read_png(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, chunks, head = 8, [], None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            head = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = head
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError("unsupported PNG layout")
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = prev[x]
            c = prev[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[i * channels:i * channels + 3]) for i in range(width)])
        prev = line
    return width, height, rows


def differs(p, q, tolerance=48):
    return max(abs(p[0] - q[0]), abs(p[1] - q[1]), abs(p[2] - q[2])) > tolerance


def compare_text(web, desktop, band=24, limit=0.05):
    """Bands of rows where the page's picture departs from the desktop's. Counted on the
    edges of the desktop's picture (strokes of glyphs, outlines), among the pixels that
    stand still through several desktop frames (moving parts are left out): a line
    shaped or placed otherwise moves its strokes, and most of them then differ."""
    (w, h, rows), (w2, h2, ref) = web, desktop[0]
    if (w, h) != (w2, h2):
        return [f"size {w}x{h}, desktop {w2}x{h2}"]
    others = [d[2] for d in desktop[1:]]
    bad = []
    for top in range(0, h, band):
        edges = off = 0
        for y in range(top, min(h, top + band)):
            line = ref[y]
            for x in range(2, w - 2):
                p = line[x]
                if not (differs(p, line[x - 2]) or differs(p, line[x + 2])):
                    continue
                if any(differs(p, o[y][x], 8) for o in others):
                    continue
                edges += 1
                off += differs(rows[y][x], p)
        if edges >= 150 and off / edges > limit:
            bad.append(f"rows {top}-{top + band}: {100 * off / edges:.0f}% of {edges} edge pixels differ")
    return bad


def find_chromium():
    for name in (os.environ.get("KESTROVA_CHROMIUM"), "chromium", "chromium-browser", "google-chrome"):
        if name and shutil.which(name):
            return shutil.which(name)
    return None


class Browser:
    """One headless Chromium profile; each visit starts the browser anew on it, so a visit
    after another is a reload of the page with the same storage."""

    def __init__(self, chromium, profile, log):
        self.chromium, self.profile, self.log = chromium, profile, log

    def visit(self, url, reports, key):
        b = devtools.Chromium(self.chromium, self.profile, self.log, [f"--window-size={WIDTH},{HEIGHT}"])
        try:
            b.navigate(url)
            end = reports.wait(key + "/end", RUN_SECONDS)
            shot = reports.wait(key + "/shot", 1) if end is not None else None
        finally:
            b.close()
        return (json.loads(end) if end is not None else None), shot


# --- The checks ---------------------------------------------------------------------------

class Context:
    def __init__(self, args, out):
        self.args, self.out = args, out
        self.server = PageServer(os.path.join(args.repo, "build", "web"))
        self.reports = self.server.reports
        self.chromium = find_chromium()
        self.runs = 0
        self.first_frames = []

    def page(self, browser, script, **params):
        """Opens the page with the script; returns (dump, exit code, screenshot bytes, the
        page's notices)."""
        self.runs += 1
        key = f"run{self.runs}"
        query = {"script": script, "report": f"/report/{key}", "seed": "7", **params}
        url = f"http://127.0.0.1:{self.server.port}/kestrova.html?" + urllib.parse.urlencode(query)
        end, shot = browser.visit(url, self.reports, key)
        if end is None:
            raise AssertionError(f"the page sent no report within {RUN_SECONDS} s (see {browser.log})")
        if end.get("firstFrameMs") is not None:
            self.first_frames.append(end["firstFrameMs"])
        dump = json.loads(end["dump"]) if end.get("dump") else None
        if shot is not None:
            with open(os.path.join(self.out, f"{key}.png"), "wb") as f:
                f.write(shot)
        return dump, end.get("exitCode"), shot, end.get("notices") or []

    def browser(self, name):
        profile = tempfile.mkdtemp(prefix=f"profile-{name}-", dir=self.out)
        return Browser(self.chromium, profile, os.path.join(self.out, f"chromium-{name}.log"))

    def desktop_shots(self, name, size, extra, script=None):
        """Desktop frames of a window of the page's canvas size, at uneven times, for
        compare_text."""
        shots = []
        for frames in (100, 125, 150, 175):
            path = os.path.join(self.out, f"{name}-desktop-{frames}.png")
            data = tempfile.mkdtemp(prefix="data-", dir=self.out)
            more = []
            if script:  # the script's end, then the frames of the picture
                with open(os.path.join(data, "script.txt"), "w") as f:
                    f.write(script.replace("quit", f"wait {frames / 60:.2f}\nquit"))
                more = ["--script", os.path.join(data, "script.txt")]
                frames = 3600
            # Drawn through OpenGL as the page draws through WebGL: edges then fall alike
            # (the desktop's software renderer puts copies on whole pixels).
            subprocess.run([self.args.desktop, "--window", f"{size[0]}x{size[1]}", "--frames", str(frames),
                            "--seed", "7", "--data-dir", data, "--screenshot", path, *extra, *more],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120,
                           env={**os.environ, "SDL_RENDER_DRIVER": "opengl"})
            with open(path, "rb") as f:
                shots.append(read_png(f.read()))
        return shots


def check_demo_boots_and_taps(ctx):
    dump, code, _, _ = ctx.page(ctx.browser("demo"), "wait 0.5\ntap TapBtn\nwait 0.2\ntap TapBtn\nwait 0.2\nquit",
                             scene="Demo")
    expect(code == 0, f"exit code {code}")
    expect(dump is not None and dump.get("scenes") == ["Demo"], f"scenes {dump and dump.get('scenes')}")
    expect(dump["demo"]["taps"] == 2, f"taps {dump['demo']['taps']}")
    expect(dump["app"] is not None, "no app state")


def check_demo_text_is_shaped(ctx):
    # The demo's text lines in all 18 languages, Arabic and Thai among them.
    _, code, shot, _ = ctx.page(ctx.browser("text"), "wait 2\nquit", scene="Demo", shot="1")
    expect(code == 0 and shot is not None, f"exit code {code}, screenshot {'yes' if shot else 'none'}")
    web = read_png(shot)
    bad = compare_text(web, ctx.desktop_shots("demo", web[:2], ["--scene", "Demo"]))
    expect(not bad, "the page's text differs from the desktop's: " + "; ".join(bad))


def check_storage_refused_still_plays(ctx):
    dump, code, _, _ = ctx.page(ctx.browser("nostorage"), "wait 0.5\ntap TapBtn\nwait 0.2\nquit",
                                scene="Demo", storage="none")
    expect(code == 0 and dump is not None and dump["demo"]["taps"] == 1, f"exit code {code}, dump {dump}")


def check_refusing_storage_plays_and_says_so(ctx):
    # No storage at all, one that refuses to open, one that aborts every write: the start-up
    # saves the agreement, the run ends and reports (no write left waiting), the page says
    # that nothing is kept, and a reload asks for the agreement again.
    for mode in ("none", "refuse", "full"):
        browser = ctx.browser(f"storage-{mode}")
        for visit in ("first", "reload"):
            dump, code, _, notices = ctx.page(browser, AGREE + TO_TITLE + "quit", frames="3600", storage=mode)
            expect(code == 0 and dump is not None and "01.TitleScene" in dump["scenes"],
                   f"storage {mode}, {visit} visit: exit code {code}, scenes {dump and dump['scenes']}")
            expect(dump["user"].get("IsAgree") is True, f"storage {mode}, {visit} visit: user {dump['user']}")
            expect(notices, f"storage {mode}, {visit} visit: the page did not say that saves are not kept")


def check_failed_start_is_reported(ctx):
    # A run that cannot start reports its exit code instead of leaving a page that waits.
    dump, code, _, _ = ctx.page(ctx.browser("nostart"), "quit", scene="NoSuchScene")
    expect(code == 1 and dump is None, f"exit code {code}, dump {dump}")


def title_scene_exists(ctx):
    return os.path.exists(os.path.join(ctx.args.repo, "assets", "Scenes", "01.TitleScene.json"))


def check_startup_reaches_title_and_reload_keeps_the_records(ctx):
    browser = ctx.browser("startup")
    first, code, _, _ = ctx.page(browser, AGREE + TO_TITLE + "quit", frames="3600")
    expect(code == 0, f"exit code {code}")
    expect("01.TitleScene" in first["scenes"], f"scenes {first['scenes']}")
    expect(first["user"].get("IsAgree") is True, f"user {first['user']}")
    # A reload: the records come back from the browser's storage, so no agreement again.
    again, code, _, _ = ctx.page(browser, TO_TITLE + "quit", frames="3600")
    expect(code == 0, f"exit code {code} after the reload")
    expect("01.TitleScene" in again["scenes"], f"scenes after the reload {again['scenes']}")
    expect(again["user"].get("SumSessions") == first["user"].get("SumSessions", 0) + 1,
           f"sessions {first['user'].get('SumSessions')} then {again['user'].get('SumSessions')}")


def check_start_goes_on_without_the_late_package(ctx):
    # The later package (atlases, sounds, most fonts) held back: the first frame comes
    # without it, and the start-up scenes wait for it before the splash.
    held = 3
    ctx.server.held["kestrova-late.data"] = held
    try:
        dump, code, _, _ = ctx.page(ctx.browser("late"), "wait-scene 01.SplashScene\nquit", frames="3600")
    finally:
        ctx.server.held.clear()
    expect(code == 0 and dump is not None, f"exit code {code}")
    expect(ctx.first_frames and ctx.first_frames[-1] < held * 1000, f"first frame at {ctx.first_frames[-1:]} ms")
    # Without the wait the splash comes in frame 64.
    expect(dump["frame"] > 64 + held * 30, f"the splash came in frame {dump['frame']}")


def check_game_merges_and_reload_resumes(ctx):
    browser = ctx.browser("game")
    first, code, _, _ = ctx.page(browser, GAME_SCRIPT, frames="7200")
    expect(code == 0, f"exit code {code}")
    expect(first["game"] is not None and first["game"]["score"] > 0, f"no merge: game {first['game']}")
    board = board_cells(first)
    expect(board, "empty board after the game")
    # The same profile again: the title jumps into the saved game, from the browser's storage.
    again, code, _, _ = ctx.page(browser, "wait-scene 02.GameScene\nwait-popup PausePopup\nwait 0.5\nquit",
                              frames="3600")
    expect(code == 0, f"exit code {code} after the reload")
    expect(again["game"] is not None and board_cells(again) == board,
           f"board after the reload {again['game'] and board_cells(again)}, saved {board}")


def check_title_in_language(ctx):
    for language in ("Arabic", "Thai"):
        _, code, shot, _ = ctx.page(ctx.browser(f"title-{language}"), AGREE + TO_TITLE + "wait 0.5\nquit",
                                 lang=language, shot="1", frames="3600")
        expect(code == 0 and shot is not None, f"{language}: exit code {code}")
        web = read_png(shot)
        bad = compare_text(web, ctx.desktop_shots(f"title-{language}", web[:2], ["--device-language", language],
                                                  AGREE + TO_TITLE + "wait 0.5\nquit"))
        expect(not bad, f"{language}: the page's title differs from the desktop's: " + "; ".join(bad))


DEMO_CHECKS = [check_demo_boots_and_taps, check_demo_text_is_shaped, check_storage_refused_still_plays,
               check_failed_start_is_reported, check_published_page_ignores_test_parameters]
def game_scene_exists(ctx):
    return os.path.exists(os.path.join(ctx.args.repo, "assets", "Scenes", "02.GameScene.json"))


# The start-up and title checks need the title scene; the game's need the game scene.
START_CHECKS = [check_startup_reaches_title_and_reload_keeps_the_records, check_title_in_language,
                check_refusing_storage_plays_and_says_so, check_start_goes_on_without_the_late_package]
GAME_CHECKS = [check_game_merges_and_reload_resumes, check_phone_plays_by_touch_offline_and_pauses,
               check_new_build_taken_at_next_start]


def page_size(folder):
    sizes = {ext: os.path.getsize(os.path.join(folder, "kestrova" + ext)) for ext in (".html", ".js", ".wasm", ".data")}
    return sizes


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--repo", required=True)
    parser.add_argument("--desktop", required=True, help="the desktop build's kestrova, for reference pictures")
    parser.add_argument("--out", help="folder for screenshots and browser logs (default: a temporary one)")
    parser.add_argument("--only", nargs="*", help="names of the checks to run")
    parser.add_argument("--no-build", action="store_true")
    args = parser.parse_args()

    if not args.no_build:
        subprocess.run([os.path.join(args.repo, "scripts", "setup"), "--web", "--browser"], check=True)
        subprocess.run([os.path.join(args.repo, "scripts", "build"), "web"], check=True, stdout=subprocess.DEVNULL)
    out = args.out or tempfile.mkdtemp(prefix="kestrova-web-test-")
    os.makedirs(out, exist_ok=True)
    ctx = Context(args, out)
    if not ctx.chromium:
        print("web test: no chromium found (scripts/setup --browser installs it)")
        return 1

    checks = DEMO_CHECKS + (START_CHECKS if title_scene_exists(ctx) else []) + (
        GAME_CHECKS if game_scene_exists(ctx) else [])
    if args.only:
        checks = [c for c in checks if c.__name__ in args.only]
    sizes = page_size(os.path.join(args.repo, "build", "web"))
    print("page: " + ", ".join(f"kestrova{k} {v / 1e6:.2f} MB" for k, v in sizes.items())
          + f"; wasm + data {(sizes['.wasm'] + sizes['.data']) / 1e6:.2f} MB")
    if not title_scene_exists(ctx):
        print("no title scene in this tree: the start-up and title checks are off")
    if not game_scene_exists(ctx):
        print("no game scene in this tree: the game checks are off")
    passed = failed = 0
    for check in checks:
        try:
            check(ctx)
            passed += 1
            print(f"PASS {check.__name__}")
        except Exception as e:  # a failed check is reported, the others still run
            failed += 1
            print(f"FAIL {check.__name__}: {e}")
        sys.stdout.flush()
    if ctx.first_frames:
        print(f"time to first frame: {min(ctx.first_frames):.0f} ms best, {max(ctx.first_frames):.0f} ms worst "
              f"of {len(ctx.first_frames)} page loads (from navigation, loopback server)")
    print(f"output in {out}")
    print(f"{passed} passed, {failed} failed")
    ctx.server.stop()
    return 0 if failed == 0 and passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
