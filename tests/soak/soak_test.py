#!/usr/bin/python3
"""Plays many games headless with the built-in player and the game's invariant checks
after every frame, and reports the games played, the frames, the games per second and the
process's memory over the run.

A broken invariant ends the run with the line that reproduces it (seed, game, frame) and
this script exits 1; so does a run that ends otherwise than after all its games.
"""
import argparse
import re
import shutil
import subprocess
import sys
import tempfile
import time

SUMMARY = re.compile(r"^invariants held: (\d+) frames, (\d+) games$")


def memory_kib(pid):
    """(resident, peak resident) of the process in KiB, or None once it is gone."""
    try:
        with open(f"/proc/{pid}/status") as f:
            fields = dict(line.split(":", 1) for line in f if ":" in line)
        return int(fields["VmRSS"].split()[0]), int(fields["VmHWM"].split()[0])
    except (OSError, KeyError, ValueError):
        return None


def run(args):
    data_dir = tempfile.mkdtemp(prefix="kestrova-soak-", dir=args.tmp)
    command = [args.game, "--headless", "--data-dir", data_dir, "--bot", str(args.games), "--seed",
               str(args.seed), "--check-invariants"]
    if args.strategy:
        command += ["--bot-strategy", args.strategy]
    started = time.monotonic()
    game_line = re.compile(args.game_line)
    games, samples, peak, held = 0, [], 0, None
    errors = tempfile.TemporaryFile(mode="w+")
    try:
        play = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=errors, text=True)
        for line in play.stdout:
            line = line.rstrip("\n")
            if game_line.match(line):
                games += 1
                if games == 1 or games % args.sample_every == 0:
                    memory = memory_kib(play.pid)
                    if memory:
                        samples.append((games, memory[0]))
                        peak = max(peak, memory[1])
            elif SUMMARY.match(line):
                held = SUMMARY.match(line)
                memory = memory_kib(play.pid)
                if memory:
                    samples.append((games, memory[0]))
                    peak = max(peak, memory[1])
        status = play.wait()
        errors.seek(0)
        error = errors.read()
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
    seconds = time.monotonic() - started
    if status != 0 or not held:
        print(f"the soak ended with status {status} after {games} games: {error.strip()[-4000:]}",
              file=sys.stderr)
        print(f"reproduce: {' '.join(command[:3])} DIR {' '.join(command[4:])}", file=sys.stderr)
        return 1
    frames = int(held.group(1))
    print(f"{games} games, {frames} frames in {seconds:.1f} s: {games / seconds:.1f} games/s, "
          f"{frames / seconds:.0f} frames/s; every invariant held")
    if samples:
        print(f"memory (resident, MiB): start {samples[0][1] / 1024:.1f}, end {samples[-1][1] / 1024:.1f}, "
              f"peak {peak / 1024:.1f}")
        print("by game: " + ", ".join(f"{g}: {kib / 1024:.1f}" for g, kib in samples))
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True, help="the kestrova binary")
    parser.add_argument("--games", type=int, default=10000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--strategy", default=None, help="--bot-strategy of the run")
    parser.add_argument("--sample-every", type=int, default=500, help="games between memory samples")
    parser.add_argument("--game-line", default=r"^game \d+", help="pattern of the player's per-game line")
    parser.add_argument("--tmp", default=None, help="where the data folder is made")
    return run(parser.parse_args())


if __name__ == "__main__":
    sys.exit(main())
