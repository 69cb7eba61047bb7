"""The spoken clips: reading the voice script and turning one line into levelled samples
with espeak-ng (speech) and sox (trim, resample, fades).

Script lines look like `name | text | settings`, where settings are optional `key=value`
words (voice=id+f3 speed=135 pitch=65 gap=0). A `default key=value ...` line sets the
settings of every clip after it. '#' starts a comment."""

import os
import re
import subprocess
import tempfile

import numpy as np

import audio_io
import synth

SETTING_KEYS = ('voice', 'speed', 'pitch', 'gap', 'amplitude')
BASE_SETTINGS = {'voice': 'id', 'speed': '135', 'pitch': '65', 'gap': '0', 'amplitude': '100'}
_NAME = re.compile(r'^[a-z0-9_]+$')

# Every clip is levelled to the same loudness of its spoken part; the peak may not pass the
# ceiling, and sounds under the gate (relative to the clip's own peak) count as pauses.
TARGET_RMS_DB = -17.0
PEAK_CEILING_DB = synth.PEAK_CEILING_DB
GATE_DB = -30.0
TRIM_THRESHOLD = '-45d'
FADE_IN = 0.01   # seconds
FADE_OUT = 0.04  # seconds


class VoiceScriptError(ValueError):
    """A mistake in the voice script, with its line number."""


def _parse_settings(words, where):
    settings = {}
    for word in words:
        key, sep, value = word.partition('=')
        if not sep or key not in SETTING_KEYS or not value:
            raise VoiceScriptError(f'{where}: cannot read setting {word!r} '
                                   f'(known: {", ".join(SETTING_KEYS)})')
        if key != 'voice' and not value.isdigit():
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


def speak(text, settings, scratch):
    """espeak-ng speaks `text` into a WAV file in `scratch`; returns its path."""
    path = os.path.join(scratch, 'spoken.wav')
    subprocess.run(['espeak-ng', '-v', settings['voice'], '-s', settings['speed'],
                    '-p', settings['pitch'], '-g', settings['gap'], '-a', settings['amplitude'],
                    '-z', '-w', path, '--stdin'],
                   input=text.encode('utf-8'), check=True, capture_output=True)
    return path


def trim_and_resample(spoken_path, scratch):
    """sox: cut the silence before and after the words, resample, fade both ends.
    -R seeds sox's generators and -D turns dither off so every run gives the same samples."""
    path = os.path.join(scratch, 'trimmed.wav')
    subprocess.run(['sox', '-R', '-D', spoken_path, '-b', '16', path,
                    'silence', '1', '0.005', TRIM_THRESHOLD,
                    'reverse', 'silence', '1', '0.005', TRIM_THRESHOLD, 'reverse',
                    'rate', '-v', str(audio_io.SAMPLE_RATE),
                    'fade', 'h', str(FADE_IN), 'reverse', 'fade', 'h', str(FADE_OUT), 'reverse'],
                   check=True, capture_output=True)
    return path


def speech_rms(samples):
    """RMS over the 20 ms frames that are not pauses (see GATE_DB)."""
    frame = synth.sample_count(0.02)
    count = len(samples) // frame
    if count == 0:
        return float(np.sqrt(np.mean(samples ** 2))) if len(samples) else 0.0
    frames = samples[:count * frame].reshape(count, frame)
    levels = np.sqrt(np.mean(frames ** 2, axis=1))
    loud = levels[levels >= levels.max() * synth.db_to_linear(GATE_DB)]
    return float(np.sqrt(np.mean(loud ** 2)))


def level(samples):
    """Gain so that the spoken part reaches TARGET_RMS_DB, held back if the peak would pass
    PEAK_CEILING_DB."""
    rms = speech_rms(samples)
    peak = np.max(np.abs(samples)) if len(samples) else 0.0
    if rms <= 0 or peak <= 0:
        return samples
    gain = min(synth.db_to_linear(TARGET_RMS_DB) / rms, synth.db_to_linear(PEAK_CEILING_DB) / peak)
    return samples * gain


def render(text, settings):
    """One clip: speech, trimmed, resampled and levelled; raises CalledProcessError if a tool
    fails and ValueError if nothing audible was spoken."""
    with tempfile.TemporaryDirectory() as scratch:
        trimmed = trim_and_resample(speak(text, settings, scratch), scratch)
        samples, _ = audio_io.read_wav(trimmed)
    if len(samples) == 0:
        raise ValueError(f'espeak-ng said nothing audible for {text!r}')
    # A few milliseconds of silence after the fade keep the decoder's edge off the words.
    return np.concatenate([level(samples), np.zeros(synth.sample_count(0.02))])
