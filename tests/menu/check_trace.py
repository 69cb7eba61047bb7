#!/usr/bin/python3
"""Runs a headless script through the menulis runner and checks its trace against an .expect
file: expected lines in order (others may come between), optional time windows, lines that
must never appear, and "shot NAME" lines for pictures that must have been taken.
Usage: check_trace.py MENULIS SCRIPT EXPECT WORKDIR (the trace and the pictures go to WORKDIR)"""
import os
import re
import shutil
import subprocess
import sys

WINDOW = re.compile(r"^@(\d+(?:\.\d+)?)\.\.(\d+(?:\.\d+)?)\s+(.*)$")


def read_expectations(path):
    ordered, never, shots = [], [], []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("never "):
                never.append(line[len("never "):].strip())
                continue
            if line.startswith("shot "):
                shots.append(line[len("shot "):].strip())
                continue
            window = WINDOW.match(line)
            if window:
                ordered.append((number, float(window.group(1)), float(window.group(2)), window.group(3).strip()))
            else:
                ordered.append((number, None, None, line))
    return ordered, never, shots


def read_trace(path):
    events = []
    with open(path, encoding="utf-8") as f:
        for raw in f:
            time, _, event = raw.rstrip("\n").partition(" ")
            events.append((float(time), event))
    return events


def check(events, ordered, never, expect_name):
    problems = []
    for time, event in events:
        if event in never:
            problems.append(f"{time:.3f} {event}: must never happen")
    at = 0
    for number, low, high, wanted in ordered:
        found = next((i for i in range(at, len(events)) if events[i][1] == wanted), None)
        if found is None:
            after = f" after {events[at - 1][0]:.3f} {events[at - 1][1]}" if at else ""
            problems.append(f"{expect_name}:{number}: '{wanted}' not found{after}")
            break
        time = events[found][0]
        if low is not None and not low - 1e-6 <= time <= high + 1e-6:
            problems.append(f"{expect_name}:{number}: '{wanted}' at {time:.3f}, not within {low}..{high}")
        at = found + 1
    return problems


def main():
    if len(sys.argv) != 5:
        print(__doc__)
        return 2
    menulis, script, expect, workdir = sys.argv[1:]
    shutil.rmtree(workdir, ignore_errors=True)
    os.makedirs(workdir)
    trace = os.path.join(workdir, "trace.txt")
    # A fresh data folder: the road starts from a new installation, music on.
    run = subprocess.run([menulis, "--headless", "--script", script, "--trace", trace, "--shots", workdir,
                          "--data-dir", os.path.join(workdir, "data")], capture_output=True, text=True)
    if run.returncode != 0:
        print(f"runner exit status {run.returncode}\n{run.stderr}")
        return 1
    ordered, never, shots = read_expectations(expect)
    events = read_trace(trace)
    problems = check(events, ordered, never, os.path.basename(expect))
    for name in shots:
        picture = os.path.join(workdir, name + ".png")
        if not os.path.isfile(picture) or os.path.getsize(picture) == 0:
            problems.append(f"picture {picture} was not taken")
    for problem in problems:
        print(problem)
    if problems:
        print(f"trace: {trace}")
        return 1
    print(f"{len(ordered)} expected events in order, trace {trace}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
