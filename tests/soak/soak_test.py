#!/usr/bin/python3
"""Plays many games headless with the built-in player and the game's invariant checks
after every frame, and reports the games played, the frames, the games per second and the
memory of each process over its run.

--jobs N splits the games over N processes of consecutive seeds (seed, seed + 1, ...).
A broken invariant ends its process with the line that reproduces it (seed, game, frame)
and this script exits 1; so does a process that ends otherwise than after all its games.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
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


class Shard:
    """One process: its games, its memory samples, its outcome."""

    def __init__(self, args, seed, games):
        self.args, self.seed, self.games = args, seed, games
        self.played, self.samples, self.peak, self.frames = 0, [], 0, None
        self.status, self.error = None, ""
        self.data_dir = tempfile.mkdtemp(prefix="kestrova-soak-", dir=args.tmp)
        self.command = [args.game, "--headless", "--data-dir", self.data_dir, "--bot", str(games), "--seed",
                        str(seed), "--check-invariants"]
        if args.strategy:
            self.command += ["--bot-strategy", args.strategy]

    def sample(self, pid):
        memory = memory_kib(pid)
        if memory:
            self.samples.append((self.played, memory[0]))
            self.peak = max(self.peak, memory[1])

    def run(self):
        game_line = re.compile(self.args.game_line)
        errors = tempfile.TemporaryFile(mode="w+")
        try:
            play = subprocess.Popen(self.command, stdout=subprocess.PIPE, stderr=errors, text=True)
            for line in play.stdout:
                line = line.rstrip("\n")
                if game_line.match(line):
                    self.played += 1
                    if self.played == 1 or self.played % self.args.sample_every == 0:
                        self.sample(play.pid)
                elif SUMMARY.match(line):
                    self.frames = int(SUMMARY.match(line).group(1))
                    self.sample(play.pid)
            # The peak over the whole life of the process, its last frames included.
            _, wait_status, usage = os.wait4(play.pid, 0)
            play.returncode = self.status = os.waitstatus_to_exitcode(wait_status)
            self.peak = max(self.peak, usage.ru_maxrss)
            errors.seek(0)
            self.error = errors.read()
        finally:
            shutil.rmtree(self.data_dir, ignore_errors=True)

    def failed(self):
        return self.status != 0 or self.frames is None or self.played != self.games


def run(args):
    jobs = max(1, min(args.jobs, args.games))
    shards = [Shard(args, args.seed + i, args.games // jobs + (i < args.games % jobs)) for i in range(jobs)]
    started = time.monotonic()
    threads = [threading.Thread(target=shard.run) for shard in shards]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    seconds = time.monotonic() - started
    status = 0
    for shard in shards:
        if shard.failed():
            print(f"seed {shard.seed}: the run ended with status {shard.status} after {shard.played} of "
                  f"{shard.games} games: {shard.error.strip()[-4000:]}", file=sys.stderr)
            print(f"reproduce: {' '.join(shard.command[:3])} DIR {' '.join(shard.command[4:])}", file=sys.stderr)
            status = 1
    if status:
        return status
    games = sum(s.played for s in shards)
    frames = sum(s.frames for s in shards)
    print(f"{games} games, {frames} frames in {seconds:.1f} s by {jobs} processes: {games / seconds:.2f} games/s, "
          f"{frames / seconds:.0f} frames/s; every invariant held")
    for shard in shards:
        if not shard.samples:
            continue
        print(f"seed {shard.seed}, {shard.played} games: resident memory (MiB) start {shard.samples[0][1] / 1024:.1f}, "
              f"end {shard.samples[-1][1] / 1024:.1f}, peak {shard.peak / 1024:.1f}; by game: " +
              ", ".join(f"{g}: {kib / 1024:.1f}" for g, kib in shard.samples))
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True, help="the kestrova binary")
    parser.add_argument("--games", type=int, default=10000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=1, help="processes sharing the games")
    parser.add_argument("--strategy", default=None, help="--bot-strategy of the run")
    parser.add_argument("--sample-every", type=int, default=500, help="games between memory samples")
    parser.add_argument("--game-line", default=r"^game \d+:", help="pattern of the player's per-game line")
    parser.add_argument("--tmp", default=None, help="where the data folders are made")
    return run(parser.parse_args())


if __name__ == "__main__":
    sys.exit(main())
