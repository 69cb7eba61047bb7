"""The spoken clips: reading the voice script and turning one line into levelled samples,
either spoken by espeak-ng and shaped into the game's character voice by sox, or taken from a
recording in the drop-in folder (recorded/<name>.wav or .flac), which then replaces the line.
Both pass the same trimming, levelling and checks.

Script lines look like `name | text | settings`, where settings are optional `key=value`
words (voice=id+Annie speed=135 pitch=55 ...). A `default key=value ...` line sets the
settings of every clip after it. '#' starts a comment."""

import os
import re
import subprocess
import tempfile

import numpy as np

import audio_io
import loudness

SETTING_KEYS = ('voice', 'speed', 'pitch', 'gap', 'amplitude', 'range', 'tune', 'longest')
BASE_SETTINGS = {'voice': 'id', 'speed': '135', 'pitch': '65', 'gap': '0', 'amplitude': '100',
                 'range': '100', 'tune': 'written', 'longest': '4.0'}
# How a line's melody ends: espeak-ng picks its intonation from the closing mark, so `tune`
# speaks the line as if it ended so, without changing the text that a speaker reads.
TUNES = {'written': None, 'statement': '.', 'exclaim': '!', 'question': '?'}
_NAME = re.compile(r'^[a-z0-9_]+$')
# A word spelled for espeak-ng in its phonemes: `enam[[@n'am]]` is written "enam" (what a
# speaker reads, on the recording sheet) and spoken as [[@n'am]]; a bare [[...]] has no
# written form but its phonemes.
_READING = re.compile(r"([^\s\[\]]*)\[\[([^\]]+)\]\]")
_DECIMAL = re.compile(r'^\d+(\.\d+)?$')

TARGET_LUFS = -16.0  # integrated loudness of every voice (loudness.py: dual mono)
LEVEL_TOLERANCE_LU = 1.0  # a clip that cannot be brought this close fails
PEAK_CEILING_DBTP = -2.0
SHORTEST = 0.2  # seconds
TRIM_THRESHOLD = '-45d'
FADE_IN = 0.01   # seconds
FADE_OUT = 0.04  # seconds
# The character voice, the same for every spoken line: rumble cut, a semitone up (pitch and
# formants together: a smaller, younger speaker), espeak's buzzy band near 3.4 kHz softened,
# a little warmth at 230 Hz, and a small dry room (reverberance 22 %, no stereo, -8 dB wet).
CHARACTER = ['highpass', '80', 'pitch', '100', 'equalizer', '3400', '1.2q', '-5',
             'equalizer', '230', '0.9q', '2']
# Every voice, spoken or recorded: a gentle 2:1 compressor over the loudest 18 dB (3 ms
# look-ahead) evens out the syllables, so that a loud vowel does not hold the whole line under
# its loudness.
EVEN = ['compand', '0.003,0.12', '6:-70,-70,-18,-18,0,-9', '0', '-90', '0.003']
ROOM = ['pad', '0', '0.3', 'reverb', '22', '60', '35', '0', '6', '-8']
TAIL_THRESHOLD = '-55d'  # where the room's tail is cut
# Recordings: a sample this close to full scale, several in a row, means the take clipped.
CLIPPED_LEVEL = 0.999
CLIPPED_RUN = 3
RECORDING_EXTENSIONS = ('.wav', '.flac')
# A take is first brought to a peak of RECORDING_PEAK_DB; then its quietest 50 ms (the
# silence before and after the words) must lie under NOISE_FLOOR_DB, or the silence cannot be
# found, and its first and last 50 ms under EDGE_DB, or the take was cut off mid-word.
RECORDING_PEAK_DB = -1.0
NOISE_FLOOR_DB = -50.0
EDGE_DB = -40.0
EDGE_SECONDS = 0.05

class VoiceScriptError(ValueError):
    """A mistake in the voice script, with its line number."""


class VoiceCheckError(ValueError):
    """A clip (spoken or recorded) that fails a check: too long, clipped, too noisy..."""


def _parse_settings(words, where):
    settings = {}
    for word in words:
        key, sep, value = word.partition('=')
        if not sep or key not in SETTING_KEYS or not value:
            raise VoiceScriptError(f'{where}: cannot read setting {word!r} '
                                   f'(known: {", ".join(SETTING_KEYS)})')
        if key == 'tune' and value not in TUNES:
            raise VoiceScriptError(f'{where}: tune is one of {", ".join(TUNES)}, not {value!r}')
        if key == 'longest' and not _DECIMAL.match(value):
            raise VoiceScriptError(f'{where}: longest is a number of seconds, not {value!r}')
        if key not in ('voice', 'tune', 'longest') and not value.isdigit():
            raise VoiceScriptError(f'{where}: {key} must be a whole number, not {value!r}')
        settings[key] = value
    return settings


def parse_script(text, source='voices.txt'):
    """Returns {name: (text, settings)} in script order; raises VoiceScriptError naming the
    line of the first mistake (bad name, repeated name, empty text, unknown setting)."""
    clips = {}
    defaults = dict(BASE_SETTINGS)
    for number, raw in enumerate(text.splitlines(), start=1):
        where = f'{source}:{number}'
        line = raw.split('#', 1)[0].strip()
        if not line:
            continue
        if line.startswith('default ') or line == 'default':
            defaults.update(_parse_settings(line.split()[1:], where))
            continue
        fields = [field.strip() for field in line.split('|')]
        if len(fields) not in (2, 3):
            raise VoiceScriptError(f'{where}: expected "name | text | settings"')
        name, spoken = fields[0], fields[1]
        if not _NAME.match(name):
            raise VoiceScriptError(f'{where}: {name!r} is not a sound name (a-z, 0-9, _)')
        if name in clips:
            raise VoiceScriptError(f'{where}: {name!r} is already in the script')
        if not spoken:
            raise VoiceScriptError(f'{where}: {name!r} has no text to speak')
        settings = dict(defaults)
        if len(fields) == 3:
            settings.update(_parse_settings(fields[2].split(), where))
        clips[name] = (spoken, settings)
    return clips


def find_recordings(folder, names):
    """{sound name: recording path} for the files in the drop-in folder. Raises
    VoiceCheckError for a file that no line of the script names, or two takes of one line."""
    found = {}
    if not os.path.isdir(folder):
        return found
    for file_name in sorted(os.listdir(folder)):
        stem, extension = os.path.splitext(file_name)
        if extension.lower() not in RECORDING_EXTENSIONS:
            continue  # notes, session sheets and the like may lie beside the takes
        if stem not in names:
            raise VoiceCheckError(f'{os.path.join(folder, file_name)}: no line of the voice '
                                  f'script is called {stem!r}')
        if stem in found:
            raise VoiceCheckError(f'{folder}: two recordings of {stem!r}: '
                                  f'{os.path.basename(found[stem])} and {file_name}')
        found[stem] = os.path.join(folder, file_name)
    return found


def written(text):
    """The line as a speaker reads it: every word[[phonemes]] as its word."""
    return _READING.sub(lambda match: match.group(1) or f'[[{match.group(2)}]]', text)


def espeak_input(text, settings):
    """What espeak-ng is given for a line: the text with each word[[phonemes]] as its
    phonemes, its closing mark set by `tune`, wrapped in SSML when the pitch range is not the
    voice's own. Returns (input, is_ssml)."""
    text = _READING.sub(lambda match: f'[[{match.group(2)}]]', text)
    mark = TUNES[settings['tune']]
    if mark is not None:
        text = text.rstrip().rstrip('.!?') + mark
    if settings['range'] == '100':
        return text, False
    escaped = text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')
    return f'<speak><prosody range="{settings["range"]}%">{escaped}</prosody></speak>', True


def speak(text, settings, scratch):
    """espeak-ng speaks the line into a WAV file in `scratch`; returns its path."""
    path = os.path.join(scratch, 'spoken.wav')
    spoken, ssml = espeak_input(text, settings)
    subprocess.run(['espeak-ng', '-v', settings['voice'], '-s', settings['speed'],
                    '-p', settings['pitch'], '-g', settings['gap'], '-a', settings['amplitude'],
                    *(['-m'] if ssml else []), '-z', '-w', path, '--stdin'],
                   input=spoken.encode('utf-8'), check=True, capture_output=True)
    return path


def _sox(source, target, effects):
    """-R seeds sox's generators and -D turns dither off so every run gives the same samples."""
    subprocess.run(['sox', '-R', '-D', source, '-b', '16', '-c', '1', target, *effects],
                   check=True, capture_output=True)


_TRIM = ['silence', '1', '0.005', TRIM_THRESHOLD,
         'reverse', 'silence', '1', '0.005', TRIM_THRESHOLD, 'reverse']
_FADES = ['fade', 'h', str(FADE_IN), 'reverse', 'fade', 'h', str(FADE_OUT), 'reverse']


def shape_spoken(spoken_path, scratch):
    """sox: resample, trim the silence around the words, the character voice, evened, its room,
    the room's tail cut where it has died away, fades at both ends."""
    path = os.path.join(scratch, 'shaped.wav')
    # The words are faded where they were trimmed before the room is added: the room would
    # otherwise ring on past the trim and leave its step audible as a click.
    _sox(spoken_path, path, ['rate', '-v', str(audio_io.SAMPLE_RATE), *_TRIM, *_FADES,
                             *CHARACTER, *EVEN, *ROOM, 'reverse', 'silence', '1', '0.002',
                             TAIL_THRESHOLD, 'reverse', *_FADES])
    return path


def clipped_places(samples):
    """How many runs of CLIPPED_RUN or more samples sit at full scale."""
    at_top = np.abs(samples) >= CLIPPED_LEVEL
    if not at_top.any():
        return 0
    edges = np.diff(np.concatenate([[0], at_top.astype(np.int8), [0]]))
    starts, ends = np.nonzero(edges == 1)[0], np.nonzero(edges == -1)[0]
    return int(np.sum(ends - starts >= CLIPPED_RUN))


def _frame_levels_db(samples, seconds):
    frame = max(1, int(round(seconds * audio_io.SAMPLE_RATE)))
    count = max(1, len(samples) // frame)
    frames = np.resize(samples[:count * frame], (count, frame))
    return 20.0 * np.log10(np.maximum(np.sqrt(np.mean(frames ** 2, axis=1)), 1e-9))


def check_take(original, peaked, recording):
    """The checks of a raw take: it did not clip (`original`, as it came) and, brought to a
    peak of RECORDING_PEAK_DB (`peaked`), its background is quiet and it starts and ends in
    silence. Raises VoiceCheckError."""
    clipped = clipped_places(original)
    if clipped:
        raise VoiceCheckError(f'{recording}: the take clipped in {clipped} places; record it '
                              'again a little further from the microphone or with less gain')
    edge = int(round(EDGE_SECONDS * audio_io.SAMPLE_RATE))
    if len(peaked) < 4 * edge:
        raise VoiceCheckError(f'{recording}: too short to hold a word with silence around it')
    floor = float(np.min(_frame_levels_db(peaked, 0.05)))
    if floor > NOISE_FLOOR_DB:
        raise VoiceCheckError(f'{recording}: the background noise is only '
                              f'{RECORDING_PEAK_DB - floor:.0f} dB under the voice; record in a '
                              f'quieter room (at least {RECORDING_PEAK_DB - NOISE_FLOOR_DB:.0f} dB)')
    for end, piece in (('start', peaked[:edge]), ('end', peaked[-edge:])):
        if float(_frame_levels_db(piece, EDGE_SECONDS)[0]) > EDGE_DB:
            raise VoiceCheckError(f'{recording}: the take is cut off at its {end}; leave a '
                                  'moment of silence before and after the words')


def shape_recorded(recording, scratch):
    """sox: any format, rate and channel count to mono 44.1 kHz, checked (check_take),
    rumble cut, the silence before and after the words trimmed, evened, fades. Nothing
    colours a real voice."""
    original = os.path.join(scratch, 'original.wav')
    peaked = os.path.join(scratch, 'peaked.wav')
    _sox(recording, original, ['rate', '-v', str(audio_io.SAMPLE_RATE)])
    _sox(original, peaked, ['gain', '-n', str(RECORDING_PEAK_DB)])
    check_take(audio_io.read_wav(original)[0], audio_io.read_wav(peaked)[0], recording)
    path = os.path.join(scratch, 'shaped.wav')
    _sox(peaked, path, ['highpass', '80', *_TRIM, *EVEN, *_FADES])
    return path


def check(samples, longest, where):
    """The checks every finished voice clip passes, spoken or recorded: its length and its
    loudness. Raises VoiceCheckError."""
    seconds = len(samples) / audio_io.SAMPLE_RATE
    if seconds < SHORTEST:
        raise VoiceCheckError(f'{where}: {seconds:.2f} s of sound, at least {SHORTEST} s needed '
                              '(is the take silent or cut off?)')
    if seconds > longest:
        raise VoiceCheckError(f'{where}: {seconds:.2f} s long, the game waits only {longest:g} s '
                              'for this line; say it faster or cut the pauses')
    measured = loudness.integrated_lufs(samples, audio_io.SAMPLE_RATE)
    if abs(measured - TARGET_LUFS) > LEVEL_TOLERANCE_LU:
        raise VoiceCheckError(f'{where}: {measured:.1f} LUFS after levelling, {TARGET_LUFS:g} '
                              'wanted: the peaks are too high for the speech around them')


def render(text, settings, recording=None):
    """One clip: spoken (or the recording, when there is one), shaped, levelled and checked;
    raises CalledProcessError if a tool fails and VoiceCheckError when a check fails."""
    where = recording or f'the line {text!r}'
    with tempfile.TemporaryDirectory() as scratch:
        if recording:
            shaped = shape_recorded(recording, scratch)
        else:
            shaped = shape_spoken(speak(text, settings, scratch), scratch)
        samples, _ = audio_io.read_wav(shaped)
    if len(samples) == 0:
        raise VoiceCheckError(f'{where}: nothing audible')
    # A few milliseconds of silence after the fade keep the decoder's edge off the words.
    samples = np.concatenate([samples, np.zeros(int(0.02 * audio_io.SAMPLE_RATE))])
    samples = loudness.normalise(samples, audio_io.SAMPLE_RATE, TARGET_LUFS, PEAK_CEILING_DBTP)
    check(samples, float(settings['longest']), where)
    return samples
