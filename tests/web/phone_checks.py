"""The browser test's phone checks: Chromium through its DevTools protocol under phone
emulation (390 x 844 at 3x, touch, a notch), on pages served by page_server.py."""
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.parse

import devtools
from page_checks import RUN_SECONDS, START_GAME, board_cells, expect
from page_server import PageServer

PHONE = {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True}
NOTCH = {"top": 47, "bottom": 34, "left": 0, "right": 0}  # CSS pixels, a phone held upright
PITCH = 117  # reference units from one board column to the next


def phone(ctx, name, flags=()):
    profile = os.path.join(ctx.out, f"profile-{name}")
    os.makedirs(profile, exist_ok=True)
    b = devtools.Chromium(ctx.chromium, profile, os.path.join(ctx.out, f"chromium-{name}.log"), flags)
    b.page("Emulation.setDeviceMetricsOverride", **PHONE)
    b.page("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    b.page("Emulation.setSafeAreaInsetsOverride", insets=NOTCH)
    return b


def page_url(host, port, **params):
    return f"http://{host}:{port}/kestrova.html?" + urllib.parse.urlencode({"seed": "7", **params})


def state(b):
    return b.evaluate("window.Module && Module.calledRun && Module.kestrovaState ? JSON.stringify(Module.kestrovaState()) : null")


def wait_state(b, test, seconds, what):
    end = time.monotonic() + seconds
    while True:
        text = state(b)
        dump = json.loads(text) if text else None
        if dump and test(dump):
            return dump
        if time.monotonic() > end:
            raise AssertionError(f"waited {seconds} s for {what}; state {dump and {k: dump.get(k) for k in ('scenes', 'popups', 'game')}}")
        time.sleep(0.1)


def playing(dump):
    g = dump.get("game")
    return g is not None and g["state"] == "PLAY" and not any(b["falling"] or b["merging"] for b in g["board"])


def drop_by_touch(b, dump, col):
    """Presses over the falling block's column, drags to col and lets go, as a finger does."""
    x0, x1 = 360 + (dump["game"]["shot"]["col"] - 2) * PITCH, 360 + (col - 2) * PITCH
    touch_path(b, dump, [(x0 + (x1 - x0) * i / 6, 640) for i in range(7)])


def touch_path(b, dump, points):
    """One finger down at the first of the points (reference coordinates, as script
    taps), moved through the others, then lifted; mapped onto the canvas's CSS box."""
    rect = b.evaluate("(r => [r.left, r.top, r.width, r.height])(Module.canvas.getBoundingClientRect())")
    cw, ch = dump["layout"]["canvasWidth"], dump["layout"]["canvasHeight"]

    def css(x, y):
        return (rect[0] + (x + (cw - 720) / 2) * rect[2] / cw, rect[1] + rect[3] - (y + (ch - 1280) / 2) * rect[3] / ch)

    steps = [css(x, y) for x, y in points]
    b.page("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": steps[0][0], "y": steps[0][1]}])
    for x, y in steps[1:]:
        time.sleep(0.03)
        b.page("Input.dispatchTouchEvent", type="touchMove", touchPoints=[{"x": x, "y": y}])
    time.sleep(0.05)
    b.page("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


def save_times(b, folder):
    return b.evaluate(f"""(() => {{ const d = "{folder}/Kestrova";
        return FS.readdir(d).filter(n => n.endsWith(".bytes")).map(n => [n, FS.stat(d + "/" + n).mtime.getTime()]); }})()""")


def stored_files(b, folder):
    """The save files in the browser's storage (IDBFS's database of the folder)."""
    return b.evaluate(f"""new Promise(done => {{ const open = indexedDB.open("{folder}");
        open.onsuccess = () => {{ const all = open.result.transaction("FILE_DATA").objectStore("FILE_DATA").getAll();
          all.onsuccess = () => done(all.result.filter(e => e.contents).map(e => [e.timestamp.getTime(), e.contents.length]));
          all.onerror = () => done(null); }};
        open.onerror = () => done(null); }})""")


def check_phone_plays_by_touch_offline_and_pauses(ctx):
    server = PageServer(os.path.join(ctx.args.repo, "build", "web"))
    b = phone(ctx, "phone")
    try:
        b.navigate(page_url("127.0.0.1", server.port, script="\n".join(START_GAME)))
        dump = wait_state(b, playing, RUN_SECONDS, "the game to play")
        # The notch: the layout the desktop makes for the same screen with --safe-area.
        px = [round(NOTCH[k] * PHONE["deviceScaleFactor"]) for k in ("left", "top", "right", "bottom")]
        size = (PHONE["width"] * PHONE["deviceScaleFactor"], PHONE["height"] * PHONE["deviceScaleFactor"])
        desktop = desktop_layout(ctx, size, px)
        expect(all(abs(dump["layout"][k] - desktop[k]) < 0.5 for k in desktop),
               f"layout {dump['layout']}, the desktop's with --safe-area {','.join(map(str, px))}: {desktop}")
        # Sound waits for a touch (the script's taps are none): no sound context before it,
        # and the first one makes and starts it.
        sound = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
        expect(b.evaluate(sound) == "none", f"sound before any touch: {b.evaluate(sound)}")
        # Drops by touch, two in each column, until blocks merged.
        for col in (0, 0, 1, 1, 2, 2, 3, 3, 4, 4):
            before = len(dump["game"]["board"]) + dump["game"]["score"]
            drop_by_touch(b, dump, col)
            dump = wait_state(b, lambda d: playing(d) and len(d["game"]["board"]) + d["game"]["score"] != before,
                              30, f"a drop into column {col}")
        expect(dump["game"]["score"] > 0, f"no merge after the drops: {dump['game']}")
        expect(b.evaluate(sound) == "running", f"sound after the touches: {b.evaluate(sound)}")
        # ... and the game opened its sound device on it at the first touch.
        expect(b.evaluate("!!(Module.SDL2.audio && Module.SDL2.audio.scriptProcessorNode)"),
               "the game opened no sound device after the touches")
        expect(not [c for c in b.console if "early WebGL context" in c], "the early WebGL context differs: "
               + "; ".join(c for c in b.console if "early WebGL context" in c))
        expect(any(blk["col"] == 4 for blk in dump["game"]["board"]), f"no block in the last column: {dump['game']}")
        # Hidden: the application pause saves, into the browser's storage; no frame runs
        # while hidden, and frames run again once shown.
        saved, stored = save_times(b, "/data-scripted"), stored_files(b, "/data-scripted")
        b.page("Emulation.setFocusEmulationEnabled", enabled=False)
        hide = b.send("Target.createTarget", url="about:blank")["targetId"]
        b.wait_for("document.visibilityState === 'hidden'", 10, "the page to be hidden")
        frame = json.loads(state(b))["frame"]
        time.sleep(1)
        expect(json.loads(state(b))["frame"] == frame, "frames ran while the page was hidden")
        expect(save_times(b, "/data-scripted") != saved, f"no save at hiding: {saved}")
        end = time.monotonic() + 10
        while stored_files(b, "/data-scripted") == stored and time.monotonic() < end:
            time.sleep(0.1)
        expect(stored_files(b, "/data-scripted") != stored, "the save at hiding did not reach the browser's storage")
        b.send("Target.closeTarget", targetId=hide)
        b.send("Target.activateTarget", targetId=b.target)
        b.wait_for("document.visibilityState === 'visible'", 10, "the page to be shown")
        shown = wait_state(b, lambda d: d["frame"] > frame + 10, 10, "frames after showing the page")
        expect("PausePopup" in shown["popups"], f"no pause popup after coming back: {shown['popups']}")
        board = board_cells(shown)
        # The offline cache is complete before the network goes.
        b.wait_for("navigator.serviceWorker.ready.then(r => !!r.active)", 60, "the service worker")
        b.wait_for("""caches.keys().then(k => Promise.all(k.map(n => caches.open(n).then(c => c.keys()))))
                      .then(l => l.some(r => r.some(q => q.url.endsWith('/kestrova.data'))))""", 60, "the cached build")
    finally:
        b.close()
    # The browser started again with the server gone: the page comes from the cache, the
    # game from its saves, and a touch still drops a block.
    server.stop()
    b = phone(ctx, "phone")
    try:
        b.navigate(page_url("127.0.0.1", server.port,
                            script="wait-scene 02.GameScene\nwait-popup PausePopup\nwait 0.5\ntap ContinueBtn"))
        # The resumed game waits for a touch.
        dump = wait_state(b, lambda d: "ReadyPopup" in d["popups"], RUN_SECONDS, "the saved game offline")
        touch_path(b, dump, [(360, 640)])
        dump = wait_state(b, playing, 30, "play after the touch")
        expect(b.evaluate("!!navigator.serviceWorker.controller"), "the offline page is not the service worker's")
        expect(board_cells(dump) == board, f"board offline {board_cells(dump)}, saved {board}")
        drop_by_touch(b, dump, 2)
        wait_state(b, lambda d: playing(d) and board_cells(d) != board, 30, "a drop offline")
    finally:
        b.close()


def check_new_build_taken_at_next_start(ctx):
    # A build is published over the one a phone has cached: the next start still plays the
    # cached one while it fetches the new one, which then replaces the old cache; the
    # start after that plays the new build.
    folder = tempfile.mkdtemp(prefix="site-", dir=ctx.out)
    built = os.path.join(ctx.args.repo, "build", "web")
    for name in os.listdir(built):
        if os.path.isfile(os.path.join(built, name)) and not name.endswith((".br", ".gz")):
            shutil.copy(os.path.join(built, name), folder)
    server = PageServer(folder)
    url = page_url("127.0.0.1", server.port)
    caches = "caches.keys().then(k => k.join())"
    try:
        b = phone(ctx, "update")
        try:
            b.navigate(url)
            old = b.wait_for(f"navigator.serviceWorker.ready.then(() => {caches})", 60, "the first build's cache")
        finally:
            b.close()
        marker = "<!-- the new build -->"
        with open(os.path.join(folder, "kestrova.html"), "a") as f:
            f.write(marker)
        with open(os.path.join(folder, "sw.js")) as f:
            worker = f.read()
        with open(os.path.join(folder, "sw.js"), "w") as f:
            f.write(worker.replace('const VERSION = "', 'const VERSION = "new-'))
        # Published later: the server's dates (whole seconds) tell the files from the cached ones.
        later = time.time() + 10
        for name in ("kestrova.html", "sw.js"):
            os.utime(os.path.join(folder, name), (later, later))
        has_marker = f"new XMLSerializer().serializeToString(document).includes({json.dumps(marker)})"
        new = old.replace("kestrova-", "kestrova-new-")
        for start, expected in (("next", False), ("after", True)):
            b = phone(ctx, "update")
            try:
                b.navigate(url)
                b.wait_for("window.Module && Module.kestrovaFirstFrameMs", RUN_SECONDS, f"the {start} start")
                expect(b.evaluate(has_marker) == expected, f"the {start} start played the {'old' if expected else 'new'} build")
                b.wait_for(f"{caches}.then(k => k === {json.dumps(new)})", 60, f"only the new build's cache ({start} start)")
            finally:
                b.close()
    finally:
        server.stop()


def desktop_layout(ctx, size, safe_area):
    data = tempfile.mkdtemp(prefix="data-", dir=ctx.out)
    path = os.path.join(data, "dump.json")
    subprocess.run([ctx.args.desktop, "--headless", "--window", f"{size[0]}x{size[1]}", "--frames", "30",
                    "--safe-area", ",".join(map(str, safe_area)), "--data-dir", data, "--dump-state", path],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    with open(path) as f:
        return json.load(f)["layout"]


def check_published_page_ignores_test_parameters(ctx):
    # Served under a name that is not the loopback address, as a published page is: a
    # link's script, report, storage, screenshot and frame count are not followed.
    b = phone(ctx, "published", ["--host-resolver-rules=MAP kestrova.test 127.0.0.1"])
    try:
        b.navigate(page_url("kestrova.test", ctx.server.port, script="tap StartBtn\nquit", report="/report/published",
                            storage="none", shot="1", frames="30", data="player"))
        b.wait_for("window.Module && Module.kestrovaFirstFrameMs", RUN_SECONDS, "the first frame")
        time.sleep(2)  # past the 30 frames the link asks for
        args = b.evaluate("Module.arguments")
        expect(not {"--script", "--frames", "--screenshot", "--dump-state"} & set(args), f"arguments {args}")
        expect(args[:2] == ["--data-dir", "/data"], f"arguments {args}")
        expect(b.evaluate("Module.kestrovaState === undefined"), "the state hook is open on a published page")
        expect(not [k for k in ctx.reports.keys() if k.startswith("published")], "the page posted a report")
        expect("ended" not in b.evaluate("document.title"), "the run ended")
        expect(b.evaluate("document.getElementById('kestrova-notice').hidden"), "the storage was refused")
    finally:
        b.close()
