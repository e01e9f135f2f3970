#!/usr/bin/env python3
"""Runs an end-to-end plan against a devserver of its own.

A plan is a text file, one step per line ('#' starts a comment):
  ctl ARGS...                          devserver ctl --data-dir SERVER ARGS... (must exit 0)
  run SCRIPT CODE [expect-log RE] [forbid-log RE] [scene NAME] [offline]
                                       hipporun --headless --script SCRIPT, expecting exit CODE; the game's
                                       data folder is kept from run to run, so a later run is the same
                                       player starting again; "offline" plays without the server
                                       (hipporun --offline: every request fails at once)
  let NAME RE ctl ARGS...              runs the ctl command and keeps group 1 of the last match of RE in
                                       its output as NAME; the scripts of later runs get ${NAME} replaced
                                       by it (a mailed code, say)
Arguments are split like a shell's words (quotes allowed) but nothing runs through a shell.

usage: RunPlan.py --devserver EXE --hipporun EXE --content DIR --work DIR PLAN
"""
import argparse
import os
import re
import shlex
import shutil
import subprocess
import sys
import threading


def start_server(devserver, folder):
    proc = subprocess.Popen([devserver, "serve", "--data-dir", folder, "--port", "0", "--exit-with-parent"],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    ready = threading.Event()
    lines = []

    def read():
        for line in proc.stdout:
            lines.append(line.rstrip("\n"))
            if line.startswith("listening "):
                ready.set()
        ready.set()

    threading.Thread(target=read, daemon=True).start()
    if not ready.wait(30) or proc.poll() is not None:
        sys.exit("devserver did not start:\n" + "\n".join(lines))
    return proc, lines


def script_with_values(args, script, values):
    """The script itself, or a copy in the work folder with the plan's ${NAME} values put in."""
    plan_dir = os.path.dirname(os.path.abspath(args.plan))
    path = os.path.join(plan_dir, script)
    if not values:
        return path
    text = open(path, encoding="utf-8").read()
    for name, value in values.items():
        text = text.replace("${" + name + "}", value)
    copy = os.path.join(args.work, os.path.basename(script))
    with open(copy, "w", encoding="utf-8") as out:
        out.write(text)
    return copy


def run_game(args, step, settings, data, values):
    words = step[1:]
    script, code = words[0], int(words[1])
    options = {"expect-log": [], "forbid-log": [], "scene": None}
    rest = words[2:]
    offline = False
    while rest:
        key = rest.pop(0)
        if key == "offline":
            offline = True
            continue
        value = rest.pop(0)
        if key == "scene":
            options["scene"] = value
        else:
            options[key].append(value)
    command = [args.hipporun, "--headless", "--content", args.content, "--data-dir", data, "--seed", "7",
               "--script", script_with_values(args, script, values)]
    command += ["--offline"] if offline else ["--settings", settings]
    if options["scene"]:
        command += ["--scene", options["scene"]]
    result = subprocess.run(command, capture_output=True, text=True, timeout=300)
    print(result.stdout)
    if result.returncode != code:
        sys.exit(f"{script}: exit code {result.returncode}, expected {code}\n--- stderr ---\n{result.stderr}")
    log_path = os.path.join(data, "hipporun.log")
    log = open(log_path, encoding="utf-8", errors="replace").read() if os.path.exists(log_path) else ""
    for pattern in options["expect-log"]:
        if not re.search(pattern, log, re.M):
            sys.exit(f"{script}: the log has no line matching {pattern}")
    for pattern in options["forbid-log"]:
        found = [line for line in log.splitlines() if re.search(pattern, line)]
        if found:
            sys.exit(f"{script}: the log has lines it must not have ({pattern}):\n" + "\n".join(found))


def main():
    parser = argparse.ArgumentParser()
    for name in ("--devserver", "--hipporun", "--content", "--work"):
        parser.add_argument(name, required=True)
    parser.add_argument("plan")
    args = parser.parse_args()
    shutil.rmtree(args.work, ignore_errors=True)
    server_dir = os.path.join(args.work, "server")
    data = os.path.join(args.work, "game")
    os.makedirs(server_dir, mode=0o700)
    proc, server_lines = start_server(args.devserver, server_dir)
    settings = os.path.join(server_dir, "client-settings.json")
    values = {}
    try:
        for number, line in enumerate(open(args.plan, encoding="utf-8"), 1):
            step = shlex.split(line, comments=True)
            if not step:
                continue
            if step[0] == "let":
                if len(step) < 4 or step[3] != "ctl":
                    sys.exit(f"plan line {number}: let NAME RE ctl ARGS...")
                result = subprocess.run([args.devserver, "ctl", "--data-dir", server_dir] + step[4:],
                                        capture_output=True, text=True, timeout=60)
                found = re.findall(step[2], result.stdout)
                if result.returncode != 0 or not found:
                    sys.exit(f"plan line {number}: ctl {' '.join(step[4:])} gave nothing matching {step[2]}")
                values[step[1]] = found[-1]
                print(f"let {step[1]}: from ctl {' '.join(step[4:])}")
            elif step[0] == "ctl":
                result = subprocess.run([args.devserver, "ctl", "--data-dir", server_dir] + step[1:],
                                        capture_output=True, text=True, timeout=60)
                print(f"ctl {' '.join(step[1:])}: {result.stdout.strip()}")
                if result.returncode != 0:
                    sys.exit(f"plan line {number}: ctl failed ({result.returncode}): {result.stderr}")
            elif step[0] == "run":
                run_game(args, step, settings, data, values)
            else:
                sys.exit(f"plan line {number}: unknown step {step[0]!r}")
    finally:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()


if __name__ == "__main__":
    main()
