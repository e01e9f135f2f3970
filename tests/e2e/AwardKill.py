#!/usr/bin/env python3
"""Kills the game with SIGKILL at many moments around a level's award and reads its store each time.

Each round plays level 1 of the test levels on the game's screens (tests/e2e/content) through
`--script -` up to the win screen, with a saved record to start from, presses the plain award
button and kills the process a varying time after the press was sent. The award and the next level
number are saved in one flush, so the record read back from the store (store.sqlite in the round's
data folder, key HippoRun_SAVE_DATA) must be the old one or the new one, never a mix, and the
database must pass SQLite's integrity check.

The first round kills before the press (the old record must be there), the last one after the press
was answered (the new one must be); the rounds between spread their kills from the moment the press
is sent to half as long again as a press takes to be answered, measured first, and a few kill later
in the award step (coins flying, the next level being made).

usage: AwardKill.py --hipporun EXE --content DIR --work DIR [--rounds N]
"""
import argparse
import json
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import time

KEY = "HippoRun_SAVE_DATA"
OLD = {"startMoney": 1, "money": 7, "level": 1}
NEW = {"startMoney": 1, "money": 262, "level": 2}  # level 1 steered left gives 255 gold

PLAY = [
    'set-pref %s "%s"' % (KEY, json.dumps(OLD, separators=(",", ":")).replace('"', '\\"')),
    "create-game 1",
    "frames 1",
    "click UIRoot/MainUI/StartBtn",
    "press 540 1000",
    "move 360 1000",
    "wait 0.9",
    "release",
    "wait-for UIRoot/WinUI 30",
    "wait 1.1",
    # The award is booked when the level result screen closes: its skip button is the press.
    "click UIRoot/WinUI/btnGold",
    "wait-for UIRoot/NFT_Result/**/SkipBtn 11",
]
PRESS = "click UIRoot/NFT_Result/**/SkipBtn"


class Game:
    def __init__(self, args, data):
        command = [args.hipporun, "--headless", "--content", args.content, "--scene", "ScreensTest", "--data-dir",
                   data, "--seed", "7", "--script", "-"]
        self.proc = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def answer(self):
        while True:
            line = self.proc.stdout.readline()
            if not line:
                sys.exit("the game ended before it answered")
            if line.startswith("ok ") or line.startswith("FAIL "):
                return line.rstrip("\n")

    def run(self, line):
        self.send(line)
        answer = self.answer()
        if not answer.startswith("ok "):
            sys.exit("the script step failed: " + answer)

    def kill(self):
        if self.proc.poll() is None:
            os.kill(self.proc.pid, signal.SIGKILL)
        self.proc.wait()


def read_store(data):
    db = sqlite3.connect(os.path.join(data, "store.sqlite"))
    try:
        integrity = db.execute("PRAGMA integrity_check").fetchone()[0]
        row = db.execute("SELECT value FROM kv WHERE key = ?", (KEY,)).fetchone()
    finally:
        db.close()
    return integrity, (json.loads(row[0]) if row else None)


def round_(args, index, kill_after, later=None):
    """One round; kill_after is seconds after the press was sent (None: before it is sent), later a
    script step sent after the press was answered, killed kill_after seconds into it."""
    data = os.path.join(args.work, "round-%d" % index)
    shutil.rmtree(data, ignore_errors=True)
    game = Game(args, data)
    for line in PLAY:
        game.run(line)
    if kill_after is not None:
        if later is None:
            game.send(PRESS)
        else:
            game.run(PRESS)
            game.send(later)
        time.sleep(kill_after)
    game.kill()
    integrity, record = read_store(data)
    if integrity != "ok":
        sys.exit("round %d: the store fails its integrity check: %s" % (index, integrity))
    if record not in (OLD, NEW):
        sys.exit("round %d: the record is neither the old nor the new one: %s" % (index, record))
    return "new" if record == NEW else "old"


def measure_press(args):
    data = os.path.join(args.work, "measure")
    shutil.rmtree(data, ignore_errors=True)
    game = Game(args, data)
    for line in PLAY:
        game.run(line)
    start = time.monotonic()
    game.run(PRESS)
    took = time.monotonic() - start
    game.kill()
    return took


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--hipporun", required=True)
    parser.add_argument("--content", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--rounds", type=int, default=40)
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)

    press = measure_press(args)
    seen = {"old": 0, "new": 0}
    if round_(args, 0, None) != "old":
        sys.exit("killed before the press, the new record is already there")
    for i in range(args.rounds):
        seen[round_(args, i + 1, press * 1.5 * i / max(1, args.rounds - 1))] += 1
    for i, after in enumerate((0.0005, 0.002, 0.01)):
        if round_(args, args.rounds + 1 + i, after, later="wait 3") != "new":
            sys.exit("killed after the press was answered, the old record is back")
    if round_(args, args.rounds + 4, 0.0, later="frames 1") != "new":
        sys.exit("killed after the press was answered, the old record is back")
    print("press answered in %.1f ms; kills around it left the old record %d times, the new one %d times; "
          "every store intact" % (press * 1000, seen["old"], seen["new"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
