#!/usr/bin/python3
"""Runs one headless script twice, with the teaching aids switched off and on (`set demo|hint|
progress` put before it), and checks that the aids change nothing of the game: with them off the
trace has not a line of theirs, and with them on every sound, music, scene, host and store line
is the same, at the same time, as with them off (the store lines of their own progress keys
aside). With them on it also checks that the demonstration's lines are well formed.
Usage: check_switches.py MENULIS SCRIPT WORKDIR"""
import os
import re
import shutil
import subprocess
import sys

GAME_KINDS = ("effect", "effects", "music", "scene", "host", "prefs", "end")
OWN_KEYS = re.compile(r"^prefs (progress\.|TEACH_)")
DEMO_LINE = re.compile(r"^log demo (start \S+ \d+ \S+ strokes \d+ pace [\d.]+|hint \S+ \d+ \S+ stroke \d+ pace [\d.]+"
                       r"|stroke \d+|end|stop)$")


def run(menulis, script, workdir, name, switch):
    folder = os.path.join(workdir, name)
    os.makedirs(folder)
    with open(script, encoding="utf-8") as f:
        body = f.read()
    prefixed = os.path.join(folder, "script.txt")
    with open(prefixed, "w", encoding="utf-8") as f:
        f.write("".join(f"set {s} {switch}\n" for s in ("demo", "hint", "progress")) + body)
    trace = os.path.join(folder, "trace.txt")
    done = subprocess.run([menulis, "--headless", "--script", prefixed, "--trace", trace, "--shots", folder,
                           "--data-dir", os.path.join(folder, "data")], capture_output=True, text=True)
    if done.returncode != 0:
        raise SystemExit(f"{name}: runner exit status {done.returncode}\n{done.stderr}")
    with open(trace, encoding="utf-8") as f:
        return [line.rstrip("\n") for line in f]


def game_lines(lines):
    kept = []
    for line in lines:
        time, _, event = line.partition(" ")
        if event.split(" ", 1)[0] in GAME_KINDS and not OWN_KEYS.match(event):
            kept.append(line)
    return kept


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    menulis, script, workdir = sys.argv[1:]
    shutil.rmtree(workdir, ignore_errors=True)
    os.makedirs(workdir)
    off = run(menulis, script, workdir, "off", 0)
    on = run(menulis, script, workdir, "on", 1)
    problems = []
    for line in off:
        event = line.partition(" ")[2]
        if event.startswith("log demo") or OWN_KEYS.match(event) or " StrokeDemonstration " in event:
            problems.append(f"switched off, yet: {line}")
    for line in on:
        event = line.partition(" ")[2]
        if event.startswith("log demo") and not DEMO_LINE.match(event):
            problems.append(f"not a demonstration line: {line}")
    a, b = game_lines(off), game_lines(on)
    if a != b:
        for i, (x, y) in enumerate(zip(a, b)):
            if x != y:
                problems.append(f"game line {i + 1}: off '{x}', on '{y}'")
                break
        else:
            problems.append(f"off has {len(a)} game lines, on {len(b)}")
    for problem in problems[:20]:
        print(problem)
    if problems:
        print(f"traces in {workdir}")
        return 1
    demos = sum(1 for line in on if " log demo " in line)
    print(f"{len(a)} game lines alike with the aids off and on; {demos} demonstration lines on")
    return 0


if __name__ == "__main__":
    sys.exit(main())
