"""The game's short effects and the telephone touch-tones, synthesised from code.
The maker's jingle, the tunes and the soft "wrong" sound (salah) are scores (score/*.txt)
played on sampled instruments, not effects."""

import numpy as np

import loudness
import synth

# Integrated loudness in LUFS (loudness.py); the voices stand at -16.
TOUCHTONE_LOUDNESS = -17.0
STAR_LOUDNESS = -14.0  # the reward stands out a little
TOUCH_LOUDNESS = -21.0  # it follows every button press
PEAK_CEILING_DBTP = -2.0

# Telephone keypad: each key sounds its row and its column frequency together (Hz).
TOUCHTONE_FREQUENCIES = {
    1: (697, 1209), 2: (697, 1336), 3: (697, 1477),
    4: (770, 1209), 5: (770, 1336), 6: (770, 1477),
    7: (852, 1209), 8: (852, 1336), 9: (852, 1477),
    0: (941, 1336),
}
TOUCHTONE_SECONDS = 0.3
TOUCHTONE_FADE = 0.01


def _level(samples, target_lufs):
    return loudness.normalise(samples, synth.SAMPLE_RATE, target_lufs, PEAK_CEILING_DBTP)


def touch():
    """A soft pop: a sine whose pitch drops quickly, gone in under a tenth of a second."""
    duration = 0.09
    t = synth.times(duration)
    pitch = 380.0 + 900.0 * np.exp(-t / 0.012)
    phase = synth.TWO_PI * np.cumsum(pitch) / synth.SAMPLE_RATE
    pop = np.sin(phase) * synth.decaying(duration, 0.018, attack=0.0015)
    return _level(synth.fade_edges(pop), TOUCH_LOUDNESS)


def star():
    """A bright sparkle: a quick rising bell arpeggio over a faint shimmer."""
    duration = 0.65
    out = np.zeros(synth.sample_count(duration))
    for i, name in enumerate(['C6', 'E6', 'G6', 'C7', 'E7']):
        tone = synth.play('bell', synth.note_frequency(name), 0.1) * (1.0 - 0.1 * i)
        start = synth.sample_count(0.06 * i)
        length = min(len(tone), len(out) - start)
        out[start:start + length] += tone[:length]
    t = synth.times(duration)
    shimmer = np.sin(synth.TWO_PI * 3520.0 * t) * (0.5 + 0.5 * np.sin(synth.TWO_PI * 18.0 * t))
    out += 0.12 * shimmer * np.clip(t / 0.2, 0.0, 1.0) * np.exp(-t / 0.25)
    tail = synth.sample_count(0.15)
    out[-tail:] *= np.linspace(1.0, 0.0, tail)
    return _level(synth.fade_edges(out), STAR_LOUDNESS)


def touchtone(key):
    low, high = TOUCHTONE_FREQUENCIES[key]
    t = synth.times(TOUCHTONE_SECONDS)
    tone = 0.5 * np.sin(synth.TWO_PI * low * t) + 0.5 * np.sin(synth.TWO_PI * high * t)
    return _level(synth.fade_edges(tone, TOUCHTONE_FADE), TOUCHTONE_LOUDNESS)


def all_effects():
    """Sound name -> function that makes it."""
    effects = {'touch': touch, 'star': star}
    for key in TOUCHTONE_FREQUENCIES:
        effects[f'touchtone{key}'] = lambda key=key: touchtone(key)
    return effects
