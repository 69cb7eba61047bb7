#!/usr/bin/python3
"""Draws the game's images from the generators in screens/ into an asset folder.

    /usr/bin/python3 art/gfx/build_gfx.py --out build/assets [--state DIR] [--jobs N]
    /usr/bin/python3 art/gfx/build_gfx.py --list

Every module screens/<name>.py is one generator; it declares its images with artkit.image or
artkit.button_pair. A generator is drawn again only when its source, the art kit or this file
changed, or when one of its outputs is missing; the digests live in <state>/index.json.
"""
import argparse
import hashlib
import importlib.util
import json
import multiprocessing
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from artkit import registry, text  # noqa: E402

SCREENS = os.path.join(HERE, "screens")
KIT = os.path.join(HERE, "artkit")


def _file_digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def kit_digest():
    """One digest of everything every generator depends on: the kit, this file and the font."""
    h = hashlib.sha256()
    files = [os.path.join(KIT, n) for n in sorted(os.listdir(KIT)) if n.endswith(".py")]
    files.append(os.path.abspath(__file__))
    for path in files:
        h.update(os.path.basename(path).encode())
        h.update(_file_digest(path).encode())
    if os.path.exists(text.FONT_FILE):
        h.update(_file_digest(text.FONT_FILE).encode())
    return h.hexdigest()


def generator_files(screens_dir=SCREENS):
    return sorted(os.path.join(screens_dir, n) for n in os.listdir(screens_dir)
                  if n.endswith(".py") and not n.startswith("_"))


def load_modules(screens_dir=SCREENS):
    """Imports every generator module afresh (the registry is emptied first); returns
    {generator name: module}."""
    registry.clear()
    modules = {}
    for path in generator_files(screens_dir):
        name = os.path.splitext(os.path.basename(path))[0]
        registry.begin_generator(name)
        spec = importlib.util.spec_from_file_location("screens." + name, path)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        modules[name] = module
    registry.begin_generator(None)
    return modules


def load_generators(screens_dir=SCREENS):
    """Imports every generator module; returns {generator name: source path}."""
    return {name: module.__file__ for name, module in load_modules(screens_dir).items()}


def outputs_by_generator():
    grouped = {}
    for spec in registry.images().values():
        grouped.setdefault(spec.generator, []).append(spec.path)
    for paths in grouped.values():
        paths.sort()
    return grouped


def read_index(path):
    try:
        with open(path) as f:
            data = json.load(f)
        return data if isinstance(data, dict) else {}
    except (OSError, ValueError):
        return {}


def write_index(path, index):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    temp = path + ".tmp"
    with open(temp, "w") as f:
        json.dump(index, f, indent=1, sort_keys=True)
    os.replace(temp, path)


def plan(generators, grouped, index, out_dir, shared):
    """Which generators must be drawn again: {name: digest} of the stale ones, plus the digests of
    all of them."""
    digests, stale = {}, {}
    for name, path in generators.items():
        digest = hashlib.sha256((shared + _file_digest(path)).encode()).hexdigest()
        digests[name] = digest
        outputs = grouped.get(name, [])
        old = index.get(name, {})
        missing = any(not os.path.exists(os.path.join(out_dir, p)) for p in outputs)
        if old.get("digest") != digest or old.get("outputs") != outputs or missing:
            stale[name] = digest
    return digests, stale


def _render_one(args):
    path, out_dir = args
    try:
        registry.render_to(registry.images()[path], out_dir)
        return path, None
    except Exception as exc:  # reported by the parent with the image's name
        return path, "%s: %s" % (type(exc).__name__, exc)


def remove_dropped(index, grouped, out_dir):
    """Deletes files that a generator made before but no longer declares."""
    current = {p for paths in grouped.values() for p in paths}
    for entry in index.values():
        for p in entry.get("outputs", []):
            if p not in current:
                target = os.path.join(out_dir, p)
                if os.path.exists(target):
                    os.remove(target)


def build(out_dir, state_dir, jobs, screens_dir=SCREENS, log=print):
    """Draws every stale generator's images. Returns the names of the generators drawn."""
    text.require_font()
    generators = load_generators(screens_dir)
    grouped = outputs_by_generator()
    index_path = os.path.join(state_dir, "index.json")
    index = read_index(index_path)
    digests, stale = plan(generators, grouped, index, out_dir, kit_digest())
    remove_dropped(index, grouped, out_dir)
    work = [(p, out_dir) for name in sorted(stale) for p in grouped.get(name, [])]
    failures = []
    if work:
        log("drawing %d images of %s" % (len(work), ", ".join(sorted(stale))))
        if jobs > 1 and len(work) > 1:
            # fork: the workers inherit the registry that was just filled.
            with multiprocessing.get_context("fork").Pool(min(jobs, len(work))) as pool:
                results = pool.map(_render_one, work, chunksize=1)
        else:
            results = [_render_one(w) for w in work]
        failures = [(p, err) for p, err in results if err]
    failed_generators = {registry.images()[p].generator for p, _ in failures}
    new_index = {}
    for name in generators:
        if name in failed_generators:
            continue
        new_index[name] = {"digest": digests[name], "outputs": grouped.get(name, [])}
    write_index(index_path, new_index)
    for p, err in failures:
        log("error drawing %s: %s" % (p, err))
    if failures:
        raise SystemExit(1)
    return sorted(stale)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", help="asset folder; images go to <out>/gfx/... and <out>/collections/...")
    parser.add_argument("--state", help="folder for the digest index (default <out>/../gfx_state)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--stamp", help="file to touch after a successful build")
    parser.add_argument("--list", action="store_true", help="print every output path and exit")
    args = parser.parse_args(argv)
    if args.list:
        load_generators()
        for p in sorted(registry.images()):
            print(p)
        return 0
    if not args.out:
        parser.error("--out is required")
    out_dir = os.path.abspath(args.out)
    state_dir = os.path.abspath(args.state or os.path.join(out_dir, os.pardir, "gfx_state"))
    build(out_dir, state_dir, max(1, args.jobs))
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("ok\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
