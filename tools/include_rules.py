#!/usr/bin/env python3
"""Checks which room of the house may include what (docs/HOUSE.md has the rules and why).

    tools/include_rules.py [--root DIR]

Reads every C and C++ source under the rooms below, sorts each #include into the room that
holds the named header (or a platform library: SDL, GL, EGL, JNI, libpng), and prints one line
"FILE:LINE: ROOM may not include HEADER (ROOM)" for each include the rules forbid. Exits 1 when
there is any, 0 when there is none. Standard library headers are always allowed.
"""
import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')

# Rooms, from the most specific path prefix to the least. A file's room is the first whose
# prefix its path (relative to the root, with "/") starts with.
ROOMS = [
    ("kapur/include/", "engine interface"),
    ("kapur/src/core/", "engine core"),
    ("kapur/src/", "engine backend"),
    ("Classes/", "game"),
    ("native/common/", "start-up"),
    ("native/", "entry point"),
    ("runner/", "runner"),
    ("tools/", "tool"),
    ("tests/", "test"),
    ("bench/", "test"),
    ("fuzz/", "test"),
]

# Game headers that the rooms around the game may include: the launch delegate for start-up,
# and the one header of hooks the runner and the tools are given.
GAME_DOORS = {"AppDelegate.h", "RunnerHooks.h", "WritingSetups.h", "TracingJudge.h", "StrokeFile.h"}

PLATFORM = [
    (re.compile(r"^SDL"), "SDL"),
    (re.compile(r"^(GLES2|GLES3|GL)/"), "GL"),
    (re.compile(r"^EGL/"), "EGL"),
    (re.compile(r"^jni(_md)?\.h$"), "JNI"),
    (re.compile(r"^png\.h$"), "libpng"),
    (re.compile(r"^emscripten"), "browser"),
    (re.compile(r"^(ft2build|freetype)"), "FreeType"),
]

# What each room may include, by the room (or platform library) of the header.
ALLOWED = {
    "engine interface": {"engine interface"},
    "engine core": {"engine interface", "engine core", "SDL", "libpng"},
    "engine backend": {"engine interface", "engine core", "engine backend", "SDL", "GL", "EGL",
                       "browser", "FreeType"},
    "game": {"engine interface", "game"},
    "start-up": {"engine interface", "start-up", "game door", "engine backend"},
    "entry point": {"engine interface", "engine core", "engine backend", "start-up",
                    "entry point", "runner", "game door", "SDL", "GL", "EGL", "JNI", "browser"},
    "runner": {"engine interface", "engine core", "engine backend", "start-up", "runner",
               "tool", "game door"},
    "tool": {"engine interface", "engine core", "engine backend", "tool", "game door",
             "libpng"},
}

# The engine core may use an image library (libpng, or SDL's) only to decode and write PNG files.
CORE_SDL_FILES = {"kapur/src/core/image.cpp"}


def room_of(path):
    for prefix, room in ROOMS:
        if path.startswith(prefix):
            return room
    return None


def source_files(root):
    for top, _ in ROOMS:
        base = os.path.join(root, top)
        if not os.path.isdir(base):
            continue
        for folder, dirs, files in os.walk(base):
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    full = os.path.join(folder, name)
                    yield os.path.relpath(full, root).replace(os.sep, "/")


def header_index(paths):
    """Maps every name a header can be included by to the paths that hold it."""
    index = {}
    for path in paths:
        if not path.endswith((".h", ".hpp")):
            continue
        parts = path.split("/")
        for i in range(len(parts)):
            index.setdefault("/".join(parts[i:]), []).append(path)
    return index


def classify(including, spelled, angle, index):
    for pattern, library in PLATFORM:
        if pattern.search(spelled):
            return library, spelled
    candidates = index.get(spelled, [])
    if not candidates:
        return None, spelled  # the standard library or a header the build makes
    # A quoted name resolves in the including file's folder first, as the compiler does.
    here = os.path.dirname(including)
    local = here + "/" + spelled if here else spelled
    target = local if (not angle and local in candidates) else sorted(candidates)[0]
    room = room_of(target)
    if room == "game" and os.path.basename(target) in GAME_DOORS:
        return "game door", target
    return room, target


def check(root):
    paths = sorted(set(source_files(root)))
    index = header_index(paths)
    faults = []
    for path in paths:
        room = room_of(path)
        allowed = ALLOWED.get(room)
        if allowed is None:
            continue  # tests, benchmarks and fuzzers may include anything
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                angle, spelled = match.group(1) == "<", match.group(2)
                kind, target = classify(path, spelled, angle, index)
                if kind is None:
                    continue
                ok = kind in allowed or (kind == "game door" and "game" in allowed)
                if ok and room == "engine core" and kind in ("SDL", "libpng") and path not in CORE_SDL_FILES:
                    ok = False
                if not ok:
                    faults.append(f"{path}:{number}: {room} may not include {spelled} ({kind})")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    args = parser.parse_args()
    faults = check(os.path.abspath(args.root))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) cross a seam; see docs/HOUSE.md", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
