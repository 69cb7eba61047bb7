#!/usr/bin/python3
"""Builds every sound of the game into OUT/<name>.ogg from the sources beside this file:
the voice script (voices.txt), the effects (effects.py) and the scores (score/*.txt).

A clip is made again only when its recipe changed: its own source (a script line, a score
file), the code that makes it or the version of a tool it runs. The index of recipe hashes
lives outside the sources (--index, in the build folder). Clips are made in parallel.

    /usr/bin/python3 build_sounds.py --out build/assets/sfx --index build/sounds-index.json
"""

import argparse
import hashlib
import json
import multiprocessing
import os
import subprocess
import sys
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import audio_io  # noqa: E402
import effects  # noqa: E402
import score  # noqa: E402
import soundfont  # noqa: E402
import voices  # noqa: E402

# The drop-in folder: a recording named after a voice line replaces the spoken line.
RECORDED = 'recorded'

# The code behind each kind of clip; editing one of these remakes every clip of that kind.
CODE = {
    'voice': ['voices.py', 'synth.py', 'loudness.py', 'audio_io.py'],
    'effect': ['effects.py', 'synth.py', 'loudness.py', 'audio_io.py'],
    'music': ['score.py', 'soundfont.py', 'loudness.py', 'audio_io.py'],
}


class Job:
    """One clip to make: its sound name, its kind and what it is made from."""

    def __init__(self, name, kind, source):
        self.name = name
        self.kind = kind
        # voice: (text, settings, recording path or None); effect: name; music: score path
        self.source = source

    def recipe(self, code_digest, tools):
        source = self.source
        if self.kind == 'music':
            source = file_digest(source)
        elif self.kind == 'voice' and source[2] is not None:
            source = [source[0], source[1], 'recorded', file_digest(source[2])]
        text = json.dumps([self.kind, source, code_digest[self.kind], tools], sort_keys=True)
        return hashlib.sha256(text.encode('utf-8')).hexdigest()


def soundfont_digest():
    """The SoundFont's size and hash: another SoundFont (or a new release of it) remakes the
    music."""
    try:
        digest = hashlib.sha256()
        with open(soundfont.SOUNDFONT, 'rb') as font:
            for block in iter(lambda: font.read(1 << 20), b''):
                digest.update(block)
        return digest.hexdigest()
    except OSError:
        return 'missing'


def file_digest(path):
    with open(path, 'rb') as source:
        return hashlib.sha256(source.read()).hexdigest()


def tool_versions():
    """The tools' own version lines: a new espeak-ng, FluidSynth or libvorbis remakes what
    it made."""
    versions = {}
    for tool, flag in (('espeak-ng', '--version'), ('oggenc', '--version'), ('sox', '--version')):
        try:
            result = subprocess.run([tool, flag], capture_output=True, text=True, check=False)
            versions[tool] = result.stdout.strip()
        except FileNotFoundError:
            versions[tool] = 'missing'
    versions['fluidsynth'] = soundfont.fluidsynth_version()
    versions['soundfont'] = soundfont_digest()
    return versions


def code_digests():
    digests = {}
    for kind, files in CODE.items():
        digest = hashlib.sha256()
        for name in files:
            with open(os.path.join(HERE, name), 'rb') as code:
                digest.update(code.read())
        digests[kind] = digest.hexdigest()
    return digests


def collect_jobs(source_dir):
    """Every clip the sources describe; raises a ValueError subclass on a broken source (or a
    recording that no line names), or ValueError when two sources name the same clip."""
    jobs = []
    script = os.path.join(source_dir, 'voices.txt')
    with open(script, encoding='utf-8') as script_file:
        lines = voices.parse_script(script_file.read(), source=script)
    recordings = voices.find_recordings(os.path.join(source_dir, RECORDED), lines)
    for name, (text, settings) in lines.items():
        jobs.append(Job(name, 'voice', (text, settings, recordings.get(name))))
    for name in effects.all_effects():
        jobs.append(Job(name, 'effect', name))
    score_dir = os.path.join(source_dir, 'score')
    for file_name in sorted(os.listdir(score_dir)):
        if file_name.endswith('.txt'):
            jobs.append(Job(file_name[:-4], 'music', os.path.join(score_dir, file_name)))
    seen = set()
    for job in jobs:
        if job.name in seen:
            raise ValueError(f'two sources make the sound {job.name!r}')
        seen.add(job.name)
    return jobs


def make_samples(job):
    if job.kind == 'voice':
        return voices.render(*job.source)
    if job.kind == 'effect':
        return effects.all_effects()[job.source]()
    return score.render_file(job.source)


def build_one(task):
    """Worker: makes one clip. Returns (name, None) or (name, error text); never raises, so
    one broken clip does not stop the others."""
    job, out_dir = task
    try:
        audio_io.write_ogg(os.path.join(out_dir, job.name + '.ogg'), make_samples(job))
        return job.name, None
    except FileNotFoundError as error:
        if error.filename in ('espeak-ng', 'sox', 'oggenc', 'fluidsynth'):
            return job.name, f'{error.filename} is not installed (tools/deps.sh installs it)'
        return job.name, str(error)
    except ValueError as error:  # a mistake in a score or a failed voice check says it all
        return job.name, str(error)
    except subprocess.CalledProcessError as error:
        stderr = error.stderr.decode('utf-8', 'replace').strip() if error.stderr else ''
        return job.name, f'{" ".join(map(str, error.cmd[:1]))} failed: {stderr or error}'
    except Exception:  # a report per clip beats losing the whole build to one of them
        return job.name, traceback.format_exc(limit=3).strip()


def load_index(path):
    try:
        with open(path, encoding='utf-8') as index_file:
            index = json.load(index_file)
        return index if isinstance(index, dict) else {}
    except (OSError, ValueError):
        return {}


def save_index(path, index):
    temporary = path + '.tmp'
    with open(temporary, 'w', encoding='utf-8') as index_file:
        json.dump(index, index_file, indent=1, sort_keys=True)
        index_file.write('\n')
    os.replace(temporary, path)


def build(source_dir, out_dir, index_path, jobs_wanted=None, workers=None, log=print):
    """Makes what is missing or out of date. Returns (names made, [(name, error)] failures)."""
    os.makedirs(out_dir, exist_ok=True)
    index_dir = os.path.dirname(os.path.abspath(index_path))
    os.makedirs(index_dir, exist_ok=True)
    jobs = collect_jobs(source_dir)
    if jobs_wanted is not None:
        unknown = set(jobs_wanted) - {job.name for job in jobs}
        if unknown:
            raise ValueError(f'no source makes {", ".join(sorted(unknown))}')
        jobs = [job for job in jobs if job.name in jobs_wanted]

    old_index = load_index(index_path)
    digests = code_digests()
    tools = tool_versions()
    recipes = {job.name: job.recipe(digests, tools) for job in jobs}
    stale = [job for job in jobs
             if old_index.get(job.name) != recipes[job.name]
             or not os.path.exists(os.path.join(out_dir, job.name + '.ogg'))]

    new_index = {name: recipe for name, recipe in old_index.items()}
    if jobs_wanted is None:
        # Clips whose source is gone: drop them, but only the ones this builder made.
        for name in set(old_index) - set(recipes):
            gone = os.path.join(out_dir, name + '.ogg')
            if os.path.exists(gone):
                os.remove(gone)
            del new_index[name]
    for job in stale:
        new_index.pop(job.name, None)

    made, failures = [], []
    if stale:
        count = workers or min(len(stale), len(os.sched_getaffinity(0)))
        tasks = [(job, out_dir) for job in stale]
        if count > 1:
            with multiprocessing.get_context('fork').Pool(count) as pool:
                results = pool.map(build_one, tasks, chunksize=1)
        else:
            results = [build_one(task) for task in tasks]
        for name, error in results:
            if error is None:
                new_index[name] = recipes[name]
                made.append(name)
            else:
                failures.append((name, error))
    save_index(index_path, new_index)
    log(f'sounds: {len(made)} made, {len(jobs) - len(stale)} up to date, {len(failures)} failed')
    return made, failures


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--out', required=True, help='folder of the .ogg files')
    parser.add_argument('--index', required=True, help='recipe hash index (build folder)')
    parser.add_argument('--source', default=HERE, help='folder of voices.txt and score/')
    parser.add_argument('--stamp', help='file touched after a build without failures')
    parser.add_argument('--jobs', type=int, help='worker processes (default: one per core)')
    parser.add_argument('--only', nargs='+', metavar='NAME', help='make only these clips')
    args = parser.parse_args(argv)
    try:
        _, failures = build(args.source, args.out, args.index, args.only, args.jobs)
    except (OSError, ValueError) as error:
        print(f'sounds: {error}', file=sys.stderr)
        return 1
    for name, error in failures:
        print(f'sounds: {name}: {error}', file=sys.stderr)
    if failures:
        return 1
    if args.stamp:
        with open(args.stamp, 'w', encoding='utf-8') as stamp:
            stamp.write('sounds built\n')
    return 0


if __name__ == '__main__':
    sys.exit(main())
