#!/usr/bin/env python3
"""Server faults at the three moments that book something: nothing is lost and nothing is booked twice.

For each of devserver's fault kinds, against one devserver of its own:
  startup  every request faults for the whole run: the login fails, the start screen comes without the
           hub and level 1 is played to the award (the result screen's requests fault too); the saved
           record gains the award once; the server books nothing (a delay books the one earning);
  result   the level's report (game:earnedCalculation) faults once: the result screen still offers its
           skip button, the saved record gains the award once and the server books at most one earning
           (wrongtype and delay run the server's booking, the others never reach it);
  sign-in  a new player's first start faults throughout (onboarding's registration fails, the level
           plays, the next start is a first start again); once registered, its first claim (tasks:do)
           faults once and the player taps the day again: the day's reward is booked exactly once.
After each round the faults are cleared and the next start of the same player logs in normally (the
result round is the startup round's next start).

usage: ServerFaults.py --devserver EXE --hipporun EXE --content DIR --work DIR [--kinds K ...]
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys

# No bytecode left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from RunPlan import start_server  # noqa: E402

KINDS = ["http500", "nonjson", "empty", "wrongtype", "delay", "drop"]
DELAY_MS = 300
KEY = "HippoRun_SAVE_DATA"
BEFORE = {"startMoney": 1, "money": 7, "level": 1}
AFTER = {"startMoney": 1, "money": 47, "level": 2}  # level 1 steered as below gives 40
DAY1_REWARD = 10
EARNING = (5, 15)  # the starter hippo's efficiency
HERE = os.path.dirname(os.path.abspath(__file__))
# A request that failed is logged as an error with its address; nothing else may be.
FAILED_REQUEST = r"^\[error\] https://127\.0\.0\.1:\d+/api/v1/[a-zA-Z]+:[a-zA-Z]+$"
BAD_LINE = r"^\[(error|warning)\]"


def record(value):
    return '%s "%s"' % (KEY, json.dumps(value, separators=(",", ":")).replace('"', '\\"'))


# Level 1 from its start screen to the award, as in runner_content_level1_win.txt; the result screen's
# skip button comes with the earnings or, at the latest, after its 10 seconds.
PLAY_TO_AWARD = """click UIRoot/MainUI/StartBtn
expect-active UIRoot/GamingUI
wait-gone Level_1/Walls/Wall0/rightBlue 10
wait 0.4
press 540 1000
move 360 1000
wait 0.8
release
wait-gone Level_1/Walls/Wall1/leftBlue 10
wait 0.4
press 540 1000
move 720 1000
wait 1.05
release
wait-gone Level_1/Walls/Wall2/rightBlue 10
wait 0.4
press 540 1000
move 720 1000
wait 0.6
release
wait 4
press 540 1000
move 360 1000
wait 1.05
release
wait-for UIRoot/WinUI/btnGold 25
wait 1.1
click UIRoot/WinUI/btnGold
wait-for UIRoot/NFT_Result/Panel/SkipBtn 11
expect-pref {before}
click UIRoot/NFT_Result/Panel/SkipBtn
expect-missing UIRoot/NFT_Result
expect-pref {after}
wait 2.1
expect-active Level_2
expect-pref {after}
""".format(before=record(BEFORE), after=record(AFTER))


def startup_script(logged_in):
    hub = "expect-active UIRoot/MainUI/NFT_Main" if logged_in else "expect-inactive UIRoot/MainUI/NFT_Main"
    login = "钱包登录成功" if logged_in else "钱包登录失败"
    return "set-pref %s\nwait-for UIRoot/MainUI/StartBtn 15\nwait 0.5\nexpect-log \"%s\"\n%s\n%s" % (
        record(BEFORE), login, hub, PLAY_TO_AWARD)


# Starts as the startup round's next start: logged in again, the hub on the start screen.
RESULT_SCRIPT = "set-pref %s\nwait-for UIRoot/MainUI/NFT_Main/HeadBtn/HeadIcon 15\nexpect-log \"钱包登录成功\"\n%s" % (
    record(BEFORE), PLAY_TO_AWARD)

# The claim is tapped and answered (or not), then tapped again. Only a delayed reply is read as a
# claim; after any other the day stays claimable, and the second tap claims it unless the first went
# through on the server (wrongtype): then the server refuses it and the day still looks claimable.
def signin_script(kind):
    day = "UIRoot/NFT_SignIn/Panel/SignInBtns0"
    claimed = "expect-active %s/State/0\n" % day
    first = claimed if kind == "delay" else "expect-active %s/State/2\nexpect-inactive %s/State/0\n" % (day, day)
    second = "" if kind == "wrongtype" else claimed
    return """wait-for {day}/State/2 20
click {day}
wait 1
{first}click {day}
wait 1
{second}click UIRoot/NFT_SignIn/Panel/CloseBtn
wait-for UIRoot/NFT_BuyTips/Panel/CloseBtn 5
click UIRoot/NFT_BuyTips/Panel/CloseBtn
wait-gone UIRoot/NFT_BuyTips 2
expect-active UIRoot/MainUI/StartBtn
""".format(day=day, first=first, second=second)


# A new player's first start while every request faults: onboarding's create button fails, which
# ends onboarding, and the level is played without the online layer.
ONBOARDING_SCRIPT = """wait-for UIRoot/NFT_WalletCreate/Panel/NewCard/RegisterBtn 15
click UIRoot/NFT_WalletCreate/Panel/NewCard/RegisterBtn
wait-for UIRoot/MainUI/StartBtn 10
expect-log "注册钱包失败"
expect-missing UIRoot/NFT_WalletCreate
expect-inactive UIRoot/MainUI/NFT_Main
click UIRoot/MainUI/StartBtn
expect-active UIRoot/GamingUI/GamingInput
"""

# A later start of the same player with the faults cleared: logged in, the day's sign-in taken.
LOGGED_IN_SCRIPT = """wait-for UIRoot/MainUI/NFT_Main/HeadBtn/HeadIcon 15
expect-log "钱包登录成功"
wait 1
expect-missing UIRoot/NFT_SignIn
"""


class Driver:
    def __init__(self, args):
        self.args = args
        self.server = os.path.join(args.work, "server")
        self.settings = os.path.join(self.server, "client-settings.json")

    def ctl(self, *words):
        result = subprocess.run([self.args.devserver, "ctl", "--data-dir", self.server] + list(words),
                                capture_output=True, text=True, timeout=60)
        if result.returncode != 0:
            sys.exit("ctl %s failed (%d): %s" % (" ".join(words), result.returncode, result.stderr))
        return result.stdout

    def player(self, user):
        """The player's ZEP and the stamina of the hippo in use."""
        player = next(p for p in json.loads(self.ctl("show"))["players"] if p["id"] == user)
        hippos = [json.loads(line) for line in self.ctl("hippo", "list", "--user", str(user)).splitlines()]
        stamina = next(h["stamina"] for h in hippos if str(h["id"]) == player["usingHippo"])
        return float(player["assets"]["ZEP"]), stamina

    def run(self, name, data, text, allow_failed_requests=False):
        path = os.path.join(self.args.work, name + ".txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        log_path = os.path.join(data, "hipporun.log")
        # The log grows from start to start: only this run's part is read.
        start = os.path.getsize(log_path) if os.path.exists(log_path) else 0
        command = [self.args.hipporun, "--headless", "--content", self.args.content, "--data-dir", data,
                   "--seed", "7", "--settings", self.settings, "--script", path]
        result = subprocess.run(command, capture_output=True, text=True, timeout=300)
        if result.returncode != 0:
            sys.exit("%s: exit code %d\n%s--- stderr ---\n%s" % (name, result.returncode, result.stdout,
                                                                  result.stderr[-4000:]))
        with open(log_path, "rb") as f:
            f.seek(start)
            log = f.read().decode("utf-8", errors="replace")
        bad = [line for line in log.splitlines() if re.search(BAD_LINE, line) and
               not (allow_failed_requests and re.search(FAILED_REQUEST, line))]
        if bad:
            sys.exit("%s: the log has lines it must not have:\n%s" % (name, "\n".join(bad)))

    def fault(self, path, kind, count):
        words = ["fault", "--path", path, "--kind", kind, "--count", str(count)]
        if kind == "delay":
            words += ["--ms", str(DELAY_MS)]
        self.ctl(*words)

    def new_player(self, name, keep=False):
        """A registered player's data folder and server id."""
        data = os.path.join(self.args.work, name)
        if not keep:
            shutil.rmtree(data, ignore_errors=True)
        self.run(name + "-register", data, open(os.path.join(HERE, "startup_new_player.txt")).read())
        return data, json.loads(self.ctl("show"))["players"][-1]["id"]

    def clear_faults(self, round_name, one_shot):
        # A fault for one request that is still listed never met the request it was meant for.
        left = self.ctl("faults").strip()
        if one_shot and left:
            sys.exit("%s: the fault was never taken: %s" % (round_name, left))
        self.ctl("clear-faults")

    def expect_booked(self, round_name, user, before, zep_delta, stamina_delta):
        zep, stamina = self.player(user)
        if stamina - before[1] != stamina_delta:
            sys.exit("%s: the hippo's stamina went from %s to %s, expected a change of %d" %
                     (round_name, before[1], stamina, stamina_delta))
        change = zep - before[0]
        expected = zep_delta if isinstance(zep_delta, tuple) else (zep_delta, zep_delta)
        if not expected[0] <= change <= expected[1]:
            sys.exit("%s: ZEP went from %s to %s, expected a change in %s" % (round_name, before[0], zep, expected))

    def startup_round(self, kind, data, user):
        name = "startup-" + kind
        before = self.player(user)
        self.fault("*", kind, -1)
        self.run(name, data, startup_script(kind == "delay"), allow_failed_requests=True)
        self.clear_faults(name, False)
        # Only a delayed reply lets the player log in, and then the level's one earning is booked.
        booked = kind == "delay"
        self.expect_booked(name, user, before, EARNING if booked else 0, -1 if booked else 0)

    def result_round(self, kind, data, user):
        name = "result-" + kind
        before = self.player(user)
        self.fault("game:earnedCalculation", kind, 1)
        self.run(name, data, RESULT_SCRIPT, allow_failed_requests=True)
        self.clear_faults(name, True)
        booked = kind in ("wrongtype", "delay")
        self.expect_booked(name, user, before, EARNING if booked else 0, -1 if booked else 0)

    def signin_round(self, kind):
        name = "signin-" + kind
        if kind != "delay":
            # No wallet is stored, so the next start is a first start again (new_player checks it).
            data = os.path.join(self.args.work, name)
            shutil.rmtree(data, ignore_errors=True)
            self.fault("*", kind, -1)
            self.run(name + "-onboarding", data, ONBOARDING_SCRIPT, allow_failed_requests=True)
            self.clear_faults(name, False)
        data, user = self.new_player(name, keep=True)
        before = self.player(user)
        self.fault("tasks:do", kind, 1)
        self.run(name, data, signin_script(kind), allow_failed_requests=True)
        self.clear_faults(name, True)
        self.expect_booked(name, user, before, DAY1_REWARD, 0)
        self.run(name + "-again", data, LOGGED_IN_SCRIPT)

    def main(self):
        shutil.rmtree(self.args.work, ignore_errors=True)
        os.makedirs(self.server, mode=0o700)
        proc, _ = start_server(self.args.devserver, self.server)
        try:
            data, user = self.new_player("player")
            # Day 1 taken, so the sign-in offer does not cover the start screen in the rounds below.
            self.run("player-signin", data, open(os.path.join(HERE, "signin_startup_day1.txt")).read())
            for kind in self.args.kinds:
                self.startup_round(kind, data, user)
                self.result_round(kind, data, user)
            for kind in self.args.kinds:
                self.signin_round(kind)
        finally:
            proc.terminate()
            try:
                proc.wait(10)
            except subprocess.TimeoutExpired:
                proc.kill()
        print("faults %s at startup, on the result screen and on the sign-in: nothing lost, nothing booked twice" %
              " ".join(self.args.kinds))
        return 0


def main():
    parser = argparse.ArgumentParser()
    for name in ("--devserver", "--hipporun", "--content", "--work"):
        parser.add_argument(name, required=True)
    parser.add_argument("--kinds", nargs="+", default=KINDS, choices=KINDS)
    return Driver(parser.parse_args()).main()


if __name__ == "__main__":
    sys.exit(main())
