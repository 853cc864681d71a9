#!/usr/bin/python3
"""Kills the game with SIGKILL at random moments while it plays and saves, and checks
after each kill that nothing of the saved game is lost.

One data folder for the whole run. Each round starts the game headless with the built-in
player, kills it after a random time (seeded), then checks:
  - every record file decodes with the game's own decoder (kestrova-save), never partial,
    and the game history is whole JSON;
  - the next start runs, removes the temporary files the killed run left, and makes none
    it keeps;
  - the next start resumes the saved game with every block of the board record the
    killed run left (the board of its last rest that reached the disk).
A failure names the round, the file and what differed, and exits 1.
"""
import argparse
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

RECORDS = ("AppInfo.bytes", "UserInfo.bytes", "GameInfo.bytes", "BoardInfo.bytes")
HISTORY = "GameHistory.json"
# Kestrova.lock: the folder lock's file on Windows.
KEPT = set(RECORDS) | {"Log.txt", HISTORY, "Kestrova.lock"}
TEMP = re.compile(r".+\.[0-9a-f]{16}\.tmp$")
# A check run lasts at most this many frames (the start-up to the resumed game is far less).
CHECK_FRAMES = 6000
ROW0, PITCH, LEFT = 58.5, 117.0, 70.0


class Failure(Exception):
    pass


def save_dir(data_dir):
    return os.path.join(data_dir, "Kestrova")


def decode(tool, path):
    done = subprocess.run([tool, "dump", path], capture_output=True, text=True)
    if done.returncode != 0:
        raise Failure(f"{os.path.basename(path)} is not a valid record: {done.stderr.strip()}")
    return json.loads(done.stdout)


def cell(block):
    floats, ints = block["float"], block["int"]
    col = round((floats.get("PosX", 0) - LEFT - 56) / PITCH)
    row = round((floats.get("PosY", 0) - ROW0) / PITCH)
    kind = "COIN" if ints.get("BlockKinds") == 1 else "NORMAL"
    return (col, row, ints.get("BlockType"), kind)


def saved_board(board):
    """The blocks a resumed game must show: every block record, each on its cell."""
    return sorted(cell(b) for b in board["blockInfoList"] + board["dropBlockInfoList"])


def read_records(tool, data_dir):
    records = {}
    for name in RECORDS:
        path = os.path.join(save_dir(data_dir), name)
        if os.path.exists(path):
            records[name] = decode(tool, path)
    history = os.path.join(save_dir(data_dir), HISTORY)
    if os.path.exists(history):
        try:
            with open(history, encoding="utf-8") as f:
                games = json.load(f)["Games"]
        except (ValueError, KeyError, TypeError) as e:
            raise Failure(f"{HISTORY} is not whole: {e}")
        if not isinstance(games, list):
            raise Failure(f"{HISTORY} holds no list of games")
    return records


def temp_files(data_dir):
    folder = save_dir(data_dir)
    if not os.path.isdir(folder):
        return []
    names = sorted(os.listdir(folder))
    strangers = [n for n in names if n not in KEPT and not TEMP.match(n)]
    if strangers:
        raise Failure(f"unknown files in the save folder: {strangers}")
    return [n for n in names if TEMP.match(n)]


def check_resume(args, data_dir, expected, work):
    """Starts the game once more on the folder and compares the board it resumes."""
    script = os.path.join(work, "check.txt")
    dump = os.path.join(work, "dump.json")
    with open(script, "w") as f:
        # A saved game opens under the pause popup; without one the title stays.
        f.write("wait-popup PausePopup\nquit\n" if expected else "wait-scene 01.TitleScene\nquit\n")
    if os.path.exists(dump):
        os.remove(dump)
    done = subprocess.run(args.game + ["--headless", "--data-dir", data_dir, "--frames", str(CHECK_FRAMES),
                           "--script", script, "--dump-state", dump, "--check-invariants"],
                          capture_output=True, text=True)
    if done.returncode != 0:
        raise Failure(f"the next start failed (status {done.returncode}): {done.stderr.strip()[-2000:]}")
    with open(dump) as f:
        state = json.load(f)
    game = state.get("game")
    shown = sorted((b["col"], b["row"], b["value"], b["kind"]) for b in game["board"]) if game else []
    if shown != expected:
        missing = sorted(set(expected) - set(shown))
        extra = sorted(set(shown) - set(expected))
        raise Failure(f"the resumed board differs from BoardInfo.bytes: missing {missing}, extra {extra} "
                      f"(saved {expected}, resumed {shown})")


def agree(args, data_dir, work):
    """The first start on the folder: the player agrees, as a player who has played before."""
    script = os.path.join(work, "agree.txt")
    with open(script, "w") as f:
        f.write("wait-popup AgreePopup\nwait 0.5\ntap AgreeBtn\ntap AgreeBtn#2\nwait-scene 01.TitleScene\n"
                "quit\n")
    done = subprocess.run(args.game + ["--headless", "--data-dir", data_dir, "--frames", str(CHECK_FRAMES),
                           "--script", script], capture_output=True, text=True)
    if done.returncode != 0:
        raise Failure(f"the first start did not reach the title: {done.stderr.strip()[-2000:]}")


def run(args):
    rng = random.Random(args.seed)
    data_dir = tempfile.mkdtemp(prefix="kestrova-kill-", dir=args.tmp)
    work = tempfile.mkdtemp(prefix="kestrova-kill-work-", dir=args.tmp)
    stats = {"resumed": 0, "empty": 0, "temps": 0, "changed": 0, "exited": 0}
    previous = {}
    started = time.monotonic()
    try:
        try:
            agree(args, data_dir, work)
        except Failure as failure:
            print(f"before the first kill: {failure}", file=sys.stderr)
            return 1
        for round_no in range(1, args.kills + 1):
            try:
                seed = rng.randrange(1, 2**31)
                log = tempfile.TemporaryFile()
                player = ["--script", args.script] if args.script else ["--bot", "1000000"]
                play = subprocess.Popen(args.game + ["--headless", "--data-dir", data_dir, "--seed", str(seed)] +
                                        player, stdout=subprocess.DEVNULL, stderr=log)
                time.sleep(rng.uniform(0, args.max_life))
                if play.poll() is not None and play.returncode != 0:
                    log.seek(0)
                    err = log.read().decode(errors="replace")
                    raise Failure(f"the game (seed {seed}) ended before the kill, status {play.returncode}: "
                                  f"{err.strip()[-2000:]}")
                stats["exited"] += play.poll() is not None
                play.send_signal(signal.SIGKILL)
                play.wait()
                log.close()

                left = temp_files(data_dir)
                stats["temps"] += bool(left)
                records = read_records(args.save_tool, data_dir)
                stats["changed"] += any(records.get(n) != previous.get(n) for n in RECORDS)
                board = records.get("BoardInfo.bytes")
                expected = saved_board(board) if board else []
                stats["resumed" if expected else "empty"] += 1

                check_resume(args, data_dir, expected, work)
                still = [n for n in temp_files(data_dir) if n in left]
                if still:
                    raise Failure(f"the next start left the killed run's temporary files {still}")
                if temp_files(data_dir):
                    raise Failure(f"the next start left temporary files {temp_files(data_dir)}")
                previous = read_records(args.save_tool, data_dir)
            except Failure as failure:
                print(f"kill {round_no} (seed {args.seed}): {failure}", file=sys.stderr)
                print(f"the data folder is kept: {data_dir}", file=sys.stderr)
                return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    shutil.rmtree(data_dir, ignore_errors=True)
    seconds = time.monotonic() - started
    print(f"{args.kills} kills in {seconds:.1f} s: {stats['resumed']} with a saved game resumed whole, "
          f"{stats['empty']} with no saved game, {stats['temps']} left temporary files (all removed "
          f"by the next start), {stats['changed']} with new record versions, {stats['exited']} runs ended before "
          f"their kill; every record valid")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True, help="the kestrova binary")
    parser.add_argument("--runner", default=None, help="runs the game through this program (wine)")
    parser.add_argument("--save-tool", required=True, help="the kestrova-save binary")
    parser.add_argument("--kills", type=int, default=300)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--max-life", type=float, default=1.0, help="longest run before a kill, seconds")
    parser.add_argument("--script", default=None, help="plays this script instead of the built-in player")
    parser.add_argument("--tmp", default=None, help="where the data folder is made")
    args = parser.parse_args()
    args.game = ([args.runner] if args.runner else []) + [args.game]
    return run(args)


if __name__ == "__main__":
    sys.exit(main())
