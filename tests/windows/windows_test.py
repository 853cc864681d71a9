#!/usr/bin/python3
"""The Windows build (build/windows, from scripts/build windows) run under Wine, checked
against the Linux build.

  windows_test.py --repo DIR --linux BINARY --save-tool BINARY --part NAME [--kills N]

Parts:
  build    builds build/windows and its zip (scripts/build windows)
  unit     the engine, foundation, data and game unit tests built for Windows
  same     `--bot 3 --seed 1` and a scripted headless game print and dump the same
  records  records written on Linux are read on Windows, and records Windows wrote back on
           Linux: the resumed games are the same and every record decodes
  folder   without --data-dir, a user whose name is outside ASCII has the records in
           %APPDATA%\Kestrova
  kill     the kill test (tests/kill) with the Windows program under Wine
Each part prints what it checked and exits 1 with the first difference.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

UNIT_TESTS = ("engine", "foundation", "data", "game")
# Tests that are about symbolic links, which Wine cannot make (the other tests that make
# links leave those cases out where they cannot be made), and one that makes an 8 GiB
# sparse file, which Wine's file system layer refuses.
LINK_TESTS = ("FuncBackupTest.AFileLargerThanTheGameReadsIsNotCopied",
              "InfoStorageTest.FilesThatCannotBeCopiedAreLeftInPlaceAndNeverWritten",
              "FuncFileTest.NoReadNorStreamGoesThroughALink",
              "FuncBackupTest.NoCopyIsMadeThroughALinkAndNothingIsRemoved")
RUN_SECONDS = 600
# Wine's own messages are not the game's output; no .NET or HTML engine is asked for.
WINE_ENV = dict(os.environ, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")

AGREE = ["wait-popup AgreePopup", "wait 0.5", "tap AgreeBtn", "tap AgreeBtn#2", "wait-scene 01.TitleScene"]
# A new game: through the boost choice to play, shots dropped in turn in each column, then
# the application pause, which saves the board.
GAME = AGREE + ["wait 0.5", "tap StartBtn", "wait-scene 02.GameScene", "wait-popup BoostItemPopup", "wait 0.6",
                "tap BoostItemPopup/StartBtn", "wait-state PLAY"] + [
    line for col in (1, 1, 2, 2, 3, 3, 4, 4, 5, 5) for line in (f"key {col}", "key Space", "wait 1", "wait-state PLAY")]
RESUME = ["wait-scene 02.GameScene", "wait-popup PausePopup", "wait 0.5", "tap PausePopup/ContinueBtn", "wait-popup ReadyPopup", "wait 0.5", "tap ReadyPopup/TouchResponder",
          "wait-state PLAY", "key 3", "key Space", "wait 1", "wait-state PLAY", "pause", "wait 0.5", "quit"]


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


class Context:
    def __init__(self, args):
        self.args = args
        self.build = os.path.join(os.path.abspath(args.repo), "build", "windows")
        self.exe = os.path.join(self.build, "kestrova.exe")
        self.work = tempfile.mkdtemp(prefix="kestrova-windows-")
        # A Wine folder of the tests' own, kept with the build: the user's stays untouched.
        self.env = dict(WINE_ENV, WINEPREFIX=os.path.join(self.build, "wine-prefix"))

    def run(self, game, options, what):
        """Runs one program ('linux' or 'windows') headless; its stdout, line ends as on Linux."""
        command = ([self.args.linux] if game == "linux" else ["wine", self.exe]) + options
        done = subprocess.run(command, capture_output=True, timeout=RUN_SECONDS,
                              env=self.env if game == "windows" else None)
        out = done.stdout.decode(errors="replace").replace("\r\n", "\n")
        if done.returncode != 0:
            raise Failure(f"{what} on {game} exited {done.returncode}: "
                          f"{done.stderr.decode(errors='replace').strip()[-2000:]}")
        return out

    def script(self, name, lines):
        path = os.path.join(self.work, name)
        with open(path, "w") as f:
            f.write("\n".join(lines) + "\n")
        return path

    def play(self, game, data_dir, lines, name):
        """A scripted headless run on the folder; its --dump-state dump."""
        dump = os.path.join(self.work, f"{name}-{game}.json")
        self.run(game, ["--headless", "--data-dir", data_dir, "--frames", "7200", "--script",
                        self.script(f"{name}.txt", lines), "--dump-state", dump], name)
        with open(dump, encoding="utf-8") as f:
            return f.read()

    def folder(self, name):
        path = os.path.join(self.work, name)
        os.makedirs(path)
        return path

    def decode_all(self, data_dir):
        folder = os.path.join(data_dir, "Kestrova")
        records = {}
        for name in sorted(os.listdir(folder)):
            if name.endswith(".bytes"):
                done = subprocess.run([self.args.save_tool, "dump", os.path.join(folder, name)], capture_output=True,
                                      text=True)
                expect(done.returncode == 0, f"{name} does not decode: {done.stderr.strip()}")
                records[name] = json.loads(done.stdout)
        return records


def part_build(ctx):
    subprocess.run([os.path.join(ctx.args.repo, "scripts", "build"), "windows"], check=True)
    print(f"built {ctx.exe} and {os.path.join(ctx.build, 'kestrova-windows-x64.zip')}")


def part_unit(ctx):
    failed = []
    for layer in UNIT_TESTS:
        exe = os.path.join(ctx.build, "tests", f"test_{layer}.exe")
        done = subprocess.run(["wine", exe, "--gtest_brief=1", "--gtest_filter=-" + ":".join(LINK_TESTS)], capture_output=True, env=ctx.env,
                              timeout=RUN_SECONDS)
        out = done.stdout.decode(errors="replace").replace("\r\n", "\n")
        summary = [line for line in out.splitlines() if line.startswith("[  PASSED  ]") or "FAILED" in line]
        print(f"{layer}: " + "; ".join(summary[:6]))
        if done.returncode != 0:
            failed.append(layer)
            print(out[-4000:])
    expect(not failed, f"unit tests failed under Wine: {failed}")


def part_same(ctx):
    bot = ["--headless", "--bot", "3", "--seed", "1"]
    linux, windows = ctx.run("linux", bot, "the bot"), ctx.run("windows", bot, "the bot")
    expect(linux == windows, f"--bot 3 --seed 1 differs:\nlinux:\n{linux}\nwindows:\n{windows}")
    print(f"--bot 3 --seed 1: the same {len(linux.splitlines())} lines")
    dumps = {game: ctx.play(game, ctx.folder(f"same-{game}"), GAME + ["pause", "wait 0.5", "quit"], "game")
             for game in ("linux", "windows")}
    expect(dumps["linux"] == dumps["windows"], "the scripted game's dumps differ: "
           f"{os.path.join(ctx.work, 'game-linux.json')} and {os.path.join(ctx.work, 'game-windows.json')}")
    game = json.loads(dumps["linux"])["game"]
    expect(game and game["board"], f"the scripted game left no board: {game}")
    print(f"a scripted game: the same dump ({len(dumps['linux'])} bytes, score {game['score']}, "
          f"{len(game['board'])} blocks)")


def part_records(ctx):
    # Linux writes a saved game; both resume it from copies and play one more shot.
    start = ctx.folder("from-linux")
    ctx.play("linux", start, GAME + ["pause", "wait 0.5", "quit"], "write")
    written = ctx.decode_all(start)
    resumed = {}
    for game in ("linux", "windows"):
        copy = os.path.join(ctx.work, f"resumed-{game}")
        shutil.copytree(start, copy)
        resumed[game] = (ctx.play(game, copy, RESUME, "resume"), ctx.decode_all(copy))
    expect(resumed["linux"][0] == resumed["windows"][0], "the game resumed from Linux's records differs on Windows")
    print(f"records written on Linux ({', '.join(sorted(written))}): Windows resumes the same game")
    # What Windows wrote reads on Linux as what Linux wrote, and resumes the same game there.
    for name, record in resumed["linux"][1].items():
        theirs = resumed["windows"][1].get(name)
        expect(theirs is not None, f"Windows wrote no {name}")
        expect(strip_times(theirs) == strip_times(record), f"{name} as Windows wrote it differs from Linux's")
    again = ctx.play("linux", os.path.join(ctx.work, "resumed-windows"), RESUME, "back")
    expect(json.loads(again)["game"]["board"], "Linux resumed no board from Windows's records")
    print(f"records written on Windows ({', '.join(sorted(resumed['windows'][1]))}): Linux decodes them as its own "
          "and resumes the game")


def strip_times(value):
    """A record without the wall-clock readings (the two runs start at different times)."""
    if isinstance(value, dict):
        return {k: strip_times(v) for k, v in value.items() if "Time" not in k and "Date" not in k}
    if isinstance(value, list):
        return [strip_times(v) for v in value]
    return value


def part_kill(ctx):
    done = subprocess.run(["/usr/bin/python3", os.path.join(ctx.args.repo, "tests", "kill", "kill_test.py"),
                           "--runner", "wine", "--game", ctx.exe, "--save-tool", ctx.args.save_tool,
                           "--kills", str(ctx.args.kills), "--max-life", "1.5"], env=ctx.env)
    expect(done.returncode == 0, "the kill test under Wine failed")


def part_folder(ctx):
    user = "Jürgen日"
    prefix = os.path.join(ctx.work, "wine-prefix")  # a new Wine folder makes the user's profile
    env = dict(ctx.env, WINEPREFIX=prefix, USER=user, LOGNAME=user)
    script = ctx.script("first.txt", AGREE + ["quit"])
    done = subprocess.run(["wine", ctx.exe, "--headless", "--frames", "3600", "--script", script], env=env,
                          capture_output=True, timeout=RUN_SECONDS)
    expect(done.returncode == 0, f"the first start exited {done.returncode}: {done.stderr.decode(errors='replace')}")
    folder = os.path.join(prefix, "drive_c", "users", user, "AppData", "Roaming", "Kestrova")
    expect(os.path.isfile(os.path.join(folder, "UserInfo.bytes")),
           f"no records in {folder}; the users' folders hold {sorted(walk_names(prefix))}")
    records = ctx.decode_all(os.path.dirname(folder))
    expect(records["UserInfo.bytes"]["bool"].get("IsAgree") is True, f"the agreement is not in {folder}")
    print(f"the records of user {user} are in %APPDATA%\\Kestrova: {', '.join(sorted(records))}")


def walk_names(prefix):
    users = os.path.join(prefix, "drive_c", "users")
    return [os.path.relpath(os.path.join(r, d), users) for r, ds, _ in os.walk(users) for d in ds if d == "Kestrova"]


PARTS = {"folder": part_folder, "build": part_build, "unit": part_unit, "same": part_same, "records": part_records, "kill": part_kill}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--repo", required=True)
    parser.add_argument("--linux", required=True, help="the Linux build's kestrova")
    parser.add_argument("--save-tool", required=True, help="the Linux build's kestrova-save")
    parser.add_argument("--part", required=True, choices=sorted(PARTS))
    parser.add_argument("--kills", type=int, default=30)
    args = parser.parse_args()
    ctx = Context(args)
    try:
        PARTS[args.part](ctx)
    except (Failure, subprocess.TimeoutExpired, subprocess.CalledProcessError) as failure:
        print(f"windows {args.part}: {failure}", file=sys.stderr)
        print(f"kept: {ctx.work}", file=sys.stderr)
        return 1
    shutil.rmtree(ctx.work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
